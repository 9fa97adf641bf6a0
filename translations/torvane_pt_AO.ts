<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_AO" sourcelanguage="pt_BR">
<context>
    <name>ConfigIni</name>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Não foi possível criar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>A porta "%1" do arquivo CONFIG.ini não é válida.</source>
        <translation>A porta "%1" do arquivo CONFIG.ini não é válida.</translation>
    </message>
    <message>
        <source>A biblioteca de acesso ao banco de dados não foi encontrada.</source>
        <translation>A biblioteca de acesso ao banco de dados não foi encontrada.</translation>
    </message>
</context>
<context>
    <name>ErrorClassification</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>DATA inválida.</source>
        <translation>DATA inválida.</translation>
    </message>
    <message>
        <source>Digite a DATA/HORA corretamente.</source>
        <translation>Digite a DATA/HORA corretamente.</translation>
    </message>
    <message>
        <source>O campo</source>
        <translation>O campo</translation>
    </message>
    <message>
        <source>é obrigatório</source>
        <translation>é obrigatório</translation>
    </message>
    <message>
        <source>ERRO DE CONEXÃO</source>
        <translation>ERRO DE CONEXÃO</translation>
    </message>
    <message>
        <source>Não foi possível conectar no banco de dados.</source>
        <translation>Não foi possível conectar no banco de dados.</translation>
    </message>
    <message>
        <source>ERRO NO SISTEMA - SYSTEM ERROR</source>
        <translation>ERRO NO SISTEMA - SYSTEM ERROR</translation>
    </message>
</context>
<context>
    <name>ErrorLog</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>INICIO DA MENSAGEM DE ERRO</source>
        <translation>INICIO DA MENSAGEM DE ERRO</translation>
    </message>
    <message>
        <source>FINAL DA MENSAGEM</source>
        <translation>FINAL DA MENSAGEM</translation>
    </message>
</context>
<context>
    <name>ExceptionHandler</name>
    <message>
        <source>REGISTRO DE ERRO</source>
        <translation>REGISTRO DE ERRO</translation>
    </message>
    <message>
        <source>O registro do erro não pôde ser gravado. %1</source>
        <translation>O registro do erro não pôde ser gravado. %1</translation>
    </message>
    <message>
        <source>ERRO DE CONEXÃO</source>
        <translation>ERRO DE CONEXÃO</translation>
    </message>
    <message>
        <source>O cliente perdeu a conexão com o servidor.</source>
        <translation>O cliente perdeu a conexão com o servidor.</translation>
    </message>
</context>
<context>
    <name>Permissoes</name>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACESSO NEGADO</translation>
    </message>
    <message>
        <source>PERMISSÃO</source>
        <translation>PERMISSÃO</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso ao cadastro de mensalistas.</source>
        <translation>Você não possui permissão de acesso ao cadastro de mensalistas.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso as anotações para veículos.</source>
        <translation>Você não possui permissão de acesso as anotações para veículos.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso ao cadastro dos convênios.</source>
        <translation>Você não possui permissão de acesso ao cadastro dos convênios.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso aos tipos de veículos.</source>
        <translation>Você não possui permissão de acesso aos tipos de veículos.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso aos tipos de serviços.</source>
        <translation>Você não possui permissão de acesso aos tipos de serviços.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso aos planos de mensalidade.</source>
        <translation>Você não possui permissão de acesso aos planos de mensalidade.</translation>
    </message>
    <message>
        <source>Você não possui permissão para editar vouchers.</source>
        <translation>Você não possui permissão para editar vouchers.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de movimentação.</source>
        <translation>Você não possui permissão para acessar o relatório de movimentação.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de convênios.</source>
        <translation>Você não possui permissão para acessar o relatório de convênios.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de mensalistas.</source>
        <translation>Você não possui permissão para acessar o relatório de mensalistas.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar dados de mensalistas.</source>
        <translation>Você não possui permissão para acessar dados de mensalistas.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de caixas.</source>
        <translation>Você não possui permissão para acessar o relatório de caixas.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico de tipos de veículos.</source>
        <translation>Você não possui permissão para acessar o gráfico de tipos de veículos.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico por horário.</source>
        <translation>Você não possui permissão para acessar o gráfico por horário.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico de permanência.</source>
        <translation>Você não possui permissão para acessar o gráfico de permanência.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico de faturamento.</source>
        <translation>Você não possui permissão para acessar o gráfico de faturamento.</translation>
    </message>
    <message>
        <source>Você precisa de permissão para acessar o caixa.</source>
        <translation>Você precisa de permissão para acessar o caixa.</translation>
    </message>
    <message>
        <source>Você precisa de permissão para cancelar movimentos.</source>
        <translation>Você precisa de permissão para cancelar movimentos.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso ao cadastro de etiquetas.</source>
        <translation>Você não possui permissão de acesso ao cadastro de etiquetas.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de situação geral.</source>
        <translation>Você não possui permissão para acessar o relatório de situação geral.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de serviços.</source>
        <translation>Você não possui permissão para acessar o relatório de serviços.</translation>
    </message>
    <message>
        <source>Você não possui permissão para realizar cópias de segurança.</source>
        <translation>Você não possui permissão para realizar cópias de segurança.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar configurações.</source>
        <translation>Você não possui permissão para acessar configurações.</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>  AGUARDANDO SERVIDOR...</source>
        <translation>  AGUARDANDO SERVIDOR...</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>MENSALISTAS</source>
        <translation>MENSALISTAS</translation>
    </message>
    <message>
        <source>ANOTAÇÕES</source>
        <translation>ANOTAÇÕES</translation>
    </message>
    <message>
        <source>CONVÊNIOS</source>
        <translation>CONVÊNIOS</translation>
    </message>
    <message>
        <source>ETIQUETAS</source>
        <translation>ETIQUETAS</translation>
    </message>
    <message>
        <source>TIPOS DE VEÍCULOS (TABELAS)</source>
        <translation>TIPOS DE VEÍCULOS (TABELAS)</translation>
    </message>
    <message>
        <source>TIPOS DE SERVIÇOS</source>
        <translation>TIPOS DE SERVIÇOS</translation>
    </message>
    <message>
        <source>PLANOS DE MENSALIDADE</source>
        <translation>PLANOS DE MENSALIDADE</translation>
    </message>
    <message>
        <source>VOUCHERS</source>
        <translation>VOUCHERS</translation>
    </message>
    <message>
        <source>OVERVIEW DO ESTACIONAMENTO</source>
        <translation>OVERVIEW DO ESTACIONAMENTO</translation>
    </message>
    <message>
        <source>MOVIMENTAÇÃO (ANALÍTICO)</source>
        <translation>MOVIMENTAÇÃO (ANALÍTICO)</translation>
    </message>
    <message>
        <source>MOVIMENTO (POR DIA)</source>
        <translation>MOVIMENTO (POR DIA)</translation>
    </message>
    <message>
        <source>RELATÓRIO DE CONVÊNIOS</source>
        <translation>RELATÓRIO DE CONVÊNIOS</translation>
    </message>
    <message>
        <source>RELATÓRIO DE MENSALISTAS</source>
        <translation>RELATÓRIO DE MENSALISTAS</translation>
    </message>
    <message>
        <source>RELATÓRIO DE PAGAMENTOS</source>
        <translation>RELATÓRIO DE PAGAMENTOS</translation>
    </message>
    <message>
        <source>RELATÓRIO DE SERVIÇOS</source>
        <translation>RELATÓRIO DE SERVIÇOS</translation>
    </message>
    <message>
        <source>RELATÓRIO DE CAIXA</source>
        <translation>RELATÓRIO DE CAIXA</translation>
    </message>
    <message>
        <source>GRÁFICO POR TIPO DE VEÍCULO</source>
        <translation>GRÁFICO POR TIPO DE VEÍCULO</translation>
    </message>
    <message>
        <source>GRÁFICO POR HORÁRIO</source>
        <translation>GRÁFICO POR HORÁRIO</translation>
    </message>
    <message>
        <source>GRÁFICO POR PERMANÊNCIA</source>
        <translation>GRÁFICO POR PERMANÊNCIA</translation>
    </message>
    <message>
        <source>GRÁFICO DE FATURAMENTO</source>
        <translation>GRÁFICO DE FATURAMENTO</translation>
    </message>
    <message>
        <source>ALTERAR SENHA</source>
        <translation>ALTERAR SENHA</translation>
    </message>
    <message>
        <source>CÓPIA DE SEGURANÇA</source>
        <translation>CÓPIA DE SEGURANÇA</translation>
    </message>
    <message>
        <source>MÓDULO FISCAL</source>
        <translation>MÓDULO FISCAL</translation>
    </message>
    <message>
        <source>CONFIGURAÇÕES</source>
        <translation>CONFIGURAÇÕES</translation>
    </message>
    <message>
        <source>AJUDA</source>
        <translation>AJUDA</translation>
    </message>
</context>
<context>
    <name>TAdaptaDB</name>
    <message>
        <source>ERRO NA ATUALIZAÇÃO</source>
        <translation>ERRO NA ATUALIZAÇÃO</translation>
    </message>
    <message>
        <source>ERRO DE ADAPTAÇÃO</source>
        <translation>ERRO DE ADAPTAÇÃO</translation>
    </message>
    <message>
        <source>Arquivo de municipios (versão 132) não encontrado.</source>
        <translation>Arquivo de municipios (versão 132) não encontrado.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao adaptar a base de dados para a nova versão:</source>
        <translation>Ocorreu um erro ao adaptar a base de dados para a nova versão:</translation>
    </message>
</context>
<context>
    <name>TFormasPgtoModel</name>
    <message>
        <source>INDEFINIDO</source>
        <translation>INDEFINIDO</translation>
    </message>
    <message>
        <source>Dinheiro</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Fatura (Mensalista)</source>
        <translation>Factura (Mensalista)</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancelamento</translation>
    </message>
</context>
<context>
    <name>TFrmConfigConexao</name>
    <message>
        <source>CONFIGURAÇÕES DE CONEXÃO</source>
        <translation>CONFIGURAÇÕES DE CONEXÃO</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Servidor remoto:</source>
        <translation>Servidor remoto:</translation>
    </message>
    <message>
        <source>Servidor local:</source>
        <translation>Servidor local:</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo CONFIG.ini: %1</source>
        <translation>Não foi possível gravar o arquivo CONFIG.ini: %1</translation>
    </message>
</context>
<context>
    <name>T_Mensagem</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>T_Pergunta</name>
    <message>
        <source>&amp;NÃO</source>
        <translation>&amp;NÃO</translation>
    </message>
    <message>
        <source>&amp;SIM</source>
        <translation>&amp;SIM</translation>
    </message>
</context>
<context>
    <name>TipoLancamentoCaixa</name>
    <message>
        <source>Variável</source>
        <translation>Variável</translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Mensalistas</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suprimentos</translation>
    </message>
    <message>
        <source>Sangrias</source>
        <translation>Sangrias</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Vouchers</source>
        <translation>Vouchers</translation>
    </message>
    <message>
        <source>Aplicativos</source>
        <translation>Aplicações</translation>
    </message>
</context>
<context>
    <name>ValidacaoUsuario</name>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o registro de</source>
        <translation>Deseja realmente excluir o registro de</translation>
    </message>
</context>
</TS>
