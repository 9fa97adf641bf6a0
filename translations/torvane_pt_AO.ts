<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_AO" sourcelanguage="pt_BR">
<context>
    <name>AlertaEntrada</name>
    <message>
        <source>ESCONDER ALERTA</source>
        <translation>ESCONDER ALERTA</translation>
    </message>
    <message>
        <source>MENSALISTA INADIMPLENTE</source>
        <translation>MENSALISTA INADIMPLENTE</translation>
    </message>
    <message>
        <source>ENTRADA DE MENSALISTA</source>
        <translation>ENTRADA DE MENSALISTA</translation>
    </message>
    <message>
        <source>MENSALISTA SEM VAGA DISPONÍVEL</source>
        <translation>MENSALISTA SEM VAGA DISPONÍVEL</translation>
    </message>
    <message>
        <source>MENSALISTA FORA DO HORÁRIO</source>
        <translation>MENSALISTA FORA DO HORÁRIO</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Vagas</source>
        <translation>Vagas</translation>
    </message>
    <message>
        <source>Último uso</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>mês</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>meses</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Total devedor</source>
        <translation>Total devedor</translation>
    </message>
    <message>
        <source>IMPEDIDO DE ENTRAR</source>
        <translation>IMPEDIDO DE ENTRAR</translation>
    </message>
    <message>
        <source>ANOTAÇÃO</source>
        <translation>ANOTAÇÃO</translation>
    </message>
    <message>
        <source>Estes tipos de veículo não conseguem calcular o preço de uma permanência de 3 ou 8 horas; corrija as suas tabelas em Tipos de veículos:</source>
        <translation>Estes tipos de veículo não conseguem calcular o preço de uma permanência de 3 ou 8 horas; corrija as suas tabelas em Tipos de veículos:</translation>
    </message>
    <message>
        <source>TABELA DE PREÇOS INCOMPLETA</source>
        <translation>TABELA DE PREÇOS INCOMPLETA</translation>
    </message>
</context>
<context>
    <name>AnotacoesOperacoes</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Digite corretamente a PLACA do veículo.</translation>
    </message>
    <message>
        <source>PLACA EXISTENTE</source>
        <translation>PLACA EXISTENTE</translation>
    </message>
    <message>
        <source>JÁ EXISTE uma ANOTAÇÃO para a placa digitada, EDITE o registro existente.</source>
        <translation>JÁ EXISTE uma ANOTAÇÃO para a placa digitada, EDITE o registro existente.</translation>
    </message>
</context>
<context>
    <name>ArquivoBkp</name>
    <message>
        <source>O arquivo %1 não é um arquivo de cópia de segurança válido: %2</source>
        <translation>O arquivo %1 não é um arquivo de cópia de segurança válido: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um arquivo de cópia de segurança válido: ele deve conter um só arquivo.</source>
        <translation>O arquivo %1 não é um arquivo de cópia de segurança válido: ele deve conter um só arquivo.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Não foi possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível compactar %1: %2</source>
        <translation>Não foi possível compactar %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Não foi possível gravar o arquivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ArquivoRelatorio</name>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>AuditCommands</name>
    <message>
        <source>A cabeça deve ter 64 dígitos hexadecimais.</source>
        <translation>A cabeça deve ter 64 dígitos hexadecimais.</translation>
    </message>
    <message>
        <source>Não foi possível ler a trilha de auditoria: %1</source>
        <translation>Não foi possível ler a trilha de auditoria: %1</translation>
    </message>
</context>
<context>
    <name>AuditoriaPagamento</name>
    <message>
        <source>convênio %1 %2</source>
        <translation>convênio %1 %2</translation>
    </message>
    <message>
        <source>voucher %1</source>
        <translation>voucher %1</translation>
    </message>
    <message>
        <source>mensalista %1</source>
        <translation>mensalista %1</translation>
    </message>
    <message>
        <source>preço digitado</source>
        <translation>preço digitado</translation>
    </message>
    <message>
        <source>erro na tarifação</source>
        <translation>erro na tarifação</translation>
    </message>
    <message>
        <source>relógio do servidor atrasado</source>
        <translation>relógio do servidor atrasado</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>A cópia de segurança falhou: %1</source>
        <translation>A cópia de segurança falhou: %1</translation>
    </message>
    <message>
        <source>Cópia de segurança gravada em %1.</source>
        <translation>Cópia de segurança gravada em %1.</translation>
    </message>
    <message>
        <source>Restaurar %1 sobre o banco de dados %2? Os dados atuais serão guardados em outro banco de dados.</source>
        <translation>Restaurar %1 sobre o banco de dados %2? Os dados atuais serão guardados em outro banco de dados.</translation>
    </message>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Restauração cancelada; nada foi alterado.</source>
        <translation>Restauração cancelada; nada foi alterado.</translation>
    </message>
    <message>
        <source>A restauração falhou: %1</source>
        <translation>A restauração falhou: %1</translation>
    </message>
    <message>
        <source>Sem um terminal para a pergunta, use --yes para restaurar.</source>
        <translation>Sem um terminal para a pergunta, use --yes para restaurar.</translation>
    </message>
</context>
<context>
    <name>BotoesCadastro</name>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Gravar</translation>
    </message>
</context>
<context>
    <name>CabecalhoImpressao</name>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>IM</translation>
    </message>
</context>
<context>
    <name>CamposOrdemServico</name>
    <message>
        <source>Nome do cliente</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Data de entrega</source>
        <translation>Data de entrega</translation>
    </message>
    <message>
        <source>Hora de entrega</source>
        <translation>Hora de entrega</translation>
    </message>
</context>
<context>
    <name>CancelamentoMovimento</name>
    <message>
        <source>Placa %1, cupom %2</source>
        <translation>Placa %1, cupom %2</translation>
    </message>
</context>
<context>
    <name>ClienteHttp</name>
    <message>
        <source>Não foi possível ler os certificados de %1.</source>
        <translation>Não foi possível ler os certificados de %1.</translation>
    </message>
    <message>
        <source>O endereço %1 não é um endereço HTTP ou HTTPS.</source>
        <translation>O endereço %1 não é um endereço HTTP ou HTTPS.</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos.</source>
        <translation>O servidor não respondeu em %1 segundos.</translation>
    </message>
</context>
<context>
    <name>ComandoRelatorio</name>
    <message>
        <source>Não existe registro de código %1 para --%2.</source>
        <translation>Não existe registro de código %1 para --%2.</translation>
    </message>
    <message>
        <source>Não existe o usuário %1.</source>
        <translation>Não existe o usuário %1.</translation>
    </message>
    <message>
        <source>Há mais de um usuário chamado %1; use o login.</source>
        <translation>Há mais de um usuário chamado %1; use o login.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não existe.</source>
        <translation>O arquivo de configuração %1 não existe.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>Não foi possível conectar ao banco de dados: %1</translation>
    </message>
    <message>
        <source>Sem registros para exibir.</source>
        <translation>Sem registros para exibir.</translation>
    </message>
</context>
<context>
    <name>ConexaoRelatorios</name>
    <message>
        <source>O servidor dos relatórios (%1) não respondeu; os relatórios são lidos do servidor %2. %3</source>
        <translation>O servidor dos relatórios (%1) não respondeu; os relatórios são lidos do servidor %2. %3</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Não foi possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ConfiguracoesOperacoes</name>
    <message>
        <source>A tabela de configurações está vazia.</source>
        <translation>A tabela de configurações está vazia.</translation>
    </message>
</context>
<context>
    <name>CopiaRemota</name>
    <message>
        <source>Não foi possível criar a pasta temporária da cópia: %1</source>
        <translation>Não foi possível criar a pasta temporária da cópia: %1</translation>
    </message>
</context>
<context>
    <name>CopiaSeguranca</name>
    <message>
        <source>Não foi possível conectar ao banco de dados %1.</source>
        <translation>Não foi possível conectar ao banco de dados %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo temporário da cópia: %1</source>
        <translation>Não foi possível criar o arquivo temporário da cópia: %1</translation>
    </message>
    <message>
        <source>Copiando o banco de dados %1...</source>
        <translation>Copiando o banco de dados %1...</translation>
    </message>
    <message>
        <source>Compactando a cópia em %1...</source>
        <translation>Compactando a cópia em %1...</translation>
    </message>
    <message>
        <source>A cópia foi gravada em %1, mas a trilha de auditoria não pôde registrá-la: %2</source>
        <translation>A cópia foi gravada em %1, mas a trilha de auditoria não pôde registrá-la: %2</translation>
    </message>
</context>
<context>
    <name>CoresPatio</name>
    <message>
        <source>BEGE</source>
        <translation>BEGE</translation>
    </message>
    <message>
        <source>VERDE</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>ROXO</source>
        <translation>ROXO</translation>
    </message>
    <message>
        <source>AZUL</source>
        <translation>AZUL</translation>
    </message>
    <message>
        <source>MARROM</source>
        <translation>MARROM</translation>
    </message>
    <message>
        <source>BORDÔ</source>
        <translation>BORDÔ</translation>
    </message>
    <message>
        <source>ALARANJADO</source>
        <translation>ALARANJADO</translation>
    </message>
    <message>
        <source>ROSA</source>
        <translation>ROSA</translation>
    </message>
    <message>
        <source>VERDE LEVE</source>
        <translation>VERDE LEVE</translation>
    </message>
    <message>
        <source>VERMELHO (PADRÃO)</source>
        <translation>VERMELHO (PADRÃO)</translation>
    </message>
</context>
<context>
    <name>DadosGraficos</name>
    <message>
        <source>veículos</source>
        <translation>veículos</translation>
    </message>
    <message>
        <source>às</source>
        <translation>às</translation>
    </message>
    <message>
        <source>à</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Avulsos</source>
        <translation>Avulsos</translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Mensalistas</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>A porta &quot;%1&quot; do arquivo CONFIG.ini não é válida.</source>
        <translation>A porta &quot;%1&quot; do arquivo CONFIG.ini não é válida.</translation>
    </message>
    <message>
        <source>A biblioteca de acesso ao banco de dados não foi encontrada.</source>
        <translation>A biblioteca de acesso ao banco de dados não foi encontrada.</translation>
    </message>
</context>
<context>
    <name>DocumentoCaixa</name>
    <message>
        <source>RELATÓRIO ANALÍTICO DE CAIXAS</source>
        <translation>RELATÓRIO ANALÍTICO DE CAIXAS</translation>
    </message>
    <message>
        <source>RELATÓRIO DE CAIXAS</source>
        <translation>RELATÓRIO DE CAIXAS</translation>
    </message>
    <message>
        <source>ABERTOS</source>
        <translation>ABERTOS</translation>
    </message>
    <message>
        <source>ENCERRADOS</source>
        <translation>ENCERRADOS</translation>
    </message>
    <message>
        <source>USUÁRIO</source>
        <translation>USUÁRIO</translation>
    </message>
    <message>
        <source>TOTALIZADOR DO RELATÓRIO</source>
        <translation>TOTALIZADOR DO RELATÓRIO</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Fechamento</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Convênios</source>
        <translation>Convênios</translation>
    </message>
    <message>
        <source>SANGRIA</source>
        <translation>SANGRIA</translation>
    </message>
    <message>
        <source>SUPRIMENTO</source>
        <translation>SUPRIMENTO</translation>
    </message>
    <message>
        <source>ENTRADA</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Data / Hora</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Forma de pagamento</source>
        <translation>Forma de pagamento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Caixas</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsável</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Diferença na conferência</source>
        <translation>Diferença na conferência</translation>
    </message>
</context>
<context>
    <name>DocumentoConvenios</name>
    <message>
        <source>RELATÓRIO DE CONVÊNIOS</source>
        <translation>RELATÓRIO DE CONVÊNIOS</translation>
    </message>
    <message>
        <source>NÃO FATURADOS</source>
        <translation>NÃO FATURADOS</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLACA</translation>
    </message>
    <message>
        <source>CONVÊNIO</source>
        <translation>CONVÊNIO</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Tipo de veículo</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Cupom</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Data/Hora de entrada</source>
        <translation>Data/Hora de entrada</translation>
    </message>
    <message>
        <source>Data/Hora de saída</source>
        <translation>Data/Hora de saída</translation>
    </message>
    <message>
        <source>Valor convênio</source>
        <translation>Valor convênio</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>DocumentoMensalistas</name>
    <message>
        <source>RELATÓRIO DE MENSALISTAS</source>
        <translation>RELATÓRIO DE MENSALISTAS</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>INADIMPLENTES</source>
        <translation>INADIMPLENTES</translation>
    </message>
    <message>
        <source>EM DIA</source>
        <translation>EM DIA</translation>
    </message>
    <message>
        <source>DÍVIDA REC.</source>
        <translation>DÍVIDA REC.</translation>
    </message>
    <message>
        <source>1 MÊS</source>
        <translation>1 MÊS</translation>
    </message>
    <message>
        <source>MESES</source>
        <translation>MESES</translation>
    </message>
    <message>
        <source>SEM PLANO ASSOCIADO</source>
        <translation>SEM PLANO ASSOCIADO</translation>
    </message>
    <message>
        <source>EMITIDO EM</source>
        <translation>EMITIDO EM</translation>
    </message>
    <message>
        <source>Mensalista</source>
        <translation>Mensalista</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Venc/S.U.</source>
        <translation>Venc/S.U.</translation>
    </message>
    <message>
        <source>Atraso</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Saldo Devedor</source>
        <translation>Saldo Devedor</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Tipo de veículo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Nenhum mensalista inadimplente</source>
        <translation>Nenhum mensalista inadimplente</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Último vencimento</source>
        <translation>Último vencimento</translation>
    </message>
    <message>
        <source>Dias sem uso</source>
        <translation>Dias sem uso</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>DocumentoMovimento</name>
    <message>
        <source>RELATÓRIO DE</source>
        <translation>RELATÓRIO DE</translation>
    </message>
    <message>
        <source>VEÍCULOS NO PATIO</source>
        <translation>VEÍCULOS NO PATIO</translation>
    </message>
    <message>
        <source>ENTRADAS</source>
        <translation>ENTRADAS</translation>
    </message>
    <message>
        <source>SAÍDAS</source>
        <translation>SAÍDAS</translation>
    </message>
    <message>
        <source>DO MENSALISTA</source>
        <translation>DO MENSALISTA</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLACA</translation>
    </message>
    <message>
        <source>SOMENTE CONVÊNIOS</source>
        <translation>SOMENTE CONVÊNIOS</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Anotação</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Cupom</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Tipo de veículo</translation>
    </message>
    <message>
        <source>RPS</source>
        <translation>RPS</translation>
    </message>
    <message>
        <source>Data/Hora de entrada</source>
        <translation>Data/Hora de entrada</translation>
    </message>
    <message>
        <source>Data/Hora de saída</source>
        <translation>Data/Hora de saída</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Valor pago</source>
        <translation>Valor pago</translation>
    </message>
    <message>
        <source>TOTALIZADORES</source>
        <translation>TOTALIZADORES</translation>
    </message>
    <message>
        <source>Quantidade de veículos</source>
        <translation>Quantidade de veículos</translation>
    </message>
    <message>
        <source>Quantidade de avulsos</source>
        <translation>Quantidade de avulsos</translation>
    </message>
    <message>
        <source>Quantidade de mensalistas</source>
        <translation>Quantidade de mensalistas</translation>
    </message>
    <message>
        <source>Quantidade de convênios</source>
        <translation>Quantidade de convênios</translation>
    </message>
    <message>
        <source>CONVÊNIOS</source>
        <translation>CONVÊNIOS</translation>
    </message>
    <message>
        <source>TIPOS DE VEÍCULOS</source>
        <translation>TIPOS DE VEÍCULOS</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Convênio</source>
        <translation>Convênio</translation>
    </message>
</context>
<context>
    <name>DocumentoMovimentoPorDia</name>
    <message>
        <source>RELATÓRIO DE MOVIMENTAÇÃO POR DIA</source>
        <translation>RELATÓRIO DE MOVIMENTAÇÃO POR DIA</translation>
    </message>
    <message>
        <source>COM MENSALISTAS</source>
        <translation>COM MENSALISTAS</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Saídas</translation>
    </message>
</context>
<context>
    <name>DocumentoOcorrencias</name>
    <message>
        <source>RELATÓRIO DE OCORRÊNCIAS</source>
        <translation>RELATÓRIO DE OCORRÊNCIAS</translation>
    </message>
    <message>
        <source>Nenhuma no período.</source>
        <translation>Nenhuma no período.</translation>
    </message>
    <message>
        <source>Data / Hora</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>SAÍDAS COM DESCONTO POR OPERADOR</source>
        <translation>SAÍDAS COM DESCONTO POR OPERADOR</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Com desconto</source>
        <translation>Com desconto</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentual</translation>
    </message>
    <message>
        <source>Média do pátio</source>
        <translation>Média do pátio</translation>
    </message>
    <message>
        <source>Pátio</source>
        <translation>Pátio</translation>
    </message>
    <message>
        <source>OCORRÊNCIAS POR DIA E USUÁRIO</source>
        <translation>OCORRÊNCIAS POR DIA E USUÁRIO</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocorrência</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>CANCELAMENTOS APÓS PAGAMENTO</source>
        <translation>CANCELAMENTOS APÓS PAGAMENTO</translation>
    </message>
    <message>
        <source>SAÍDAS SEM VALOR (VALOR DA TARIFA)</source>
        <translation>SAÍDAS SEM VALOR (VALOR DA TARIFA)</translation>
    </message>
    <message>
        <source>PREÇOS DIGITADOS</source>
        <translation>PREÇOS DIGITADOS</translation>
    </message>
    <message>
        <source>DIFERENÇAS DE CAIXA (CONTADO - ESPERADO)</source>
        <translation>DIFERENÇAS DE CAIXA (CONTADO - ESPERADO)</translation>
    </message>
    <message>
        <source>Cancelamentos após pagamento</source>
        <translation>Cancelamentos após pagamento</translation>
    </message>
    <message>
        <source>Saídas sem valor</source>
        <translation>Saídas sem valor</translation>
    </message>
    <message>
        <source>Preços digitados</source>
        <translation>Preços digitados</translation>
    </message>
    <message>
        <source>Diferenças de caixa</source>
        <translation>Diferenças de caixa</translation>
    </message>
    <message>
        <source>Saídas com desconto: %1</source>
        <translation>Saídas com desconto: %1</translation>
    </message>
</context>
<context>
    <name>DocumentoPagamentosMensalistas</name>
    <message>
        <source>RELATÓRIO DE PAGAMENTOS (%1)</source>
        <translation>RELATÓRIO DE PAGAMENTOS (%1)</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>Nome do mensalista</source>
        <translation>Nome do mensalista</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totais:</translation>
    </message>
</context>
<context>
    <name>DocumentoRelatorio</name>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>INSC. MUNICIPAL</source>
        <translation>INSC. MUNICIPAL</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsável</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>À</source>
        <translation>À</translation>
    </message>
</context>
<context>
    <name>DocumentoServicos</name>
    <message>
        <source>RELATÓRIO DE SERVIÇOS</source>
        <translation>RELATÓRIO DE SERVIÇOS</translation>
    </message>
    <message>
        <source>DO MENSALISTA</source>
        <translation>DO MENSALISTA</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLACA</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Nome do cliente</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pago</translation>
    </message>
    <message>
        <source>Descrição do serviço</source>
        <translation>Descrição do serviço</translation>
    </message>
    <message>
        <source>Finalização</source>
        <translation>Finalização</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsável</translation>
    </message>
    <message>
        <source>Valor total</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Total pago</source>
        <translation>Total pago</translation>
    </message>
</context>
<context>
    <name>DocumentoSituacaoGeral</name>
    <message>
        <source>Situação geral do estacionamento (Overview)</source>
        <translation>Situação geral do estacionamento (Overview)</translation>
    </message>
    <message>
        <source>Sem dados</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>1 mês</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>meses</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movimentação</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Faturamento</translation>
    </message>
    <message>
        <source>Média do período</source>
        <translation>Média do período</translation>
    </message>
    <message>
        <source>veículos</source>
        <translation>veículos</translation>
    </message>
    <message>
        <source>Tempo médio</source>
        <translation>Tempo médio</translation>
    </message>
    <message>
        <source>:00 às </source>
        <translation>:00 às </translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Mensalistas</translation>
    </message>
    <message>
        <source>Inadimplência geral</source>
        <translation>Inadimplência geral</translation>
    </message>
    <message>
        <source>Dias de atraso (média)</source>
        <translation>Dias de atraso (média)</translation>
    </message>
    <message>
        <source>Perdas últimos 3 meses</source>
        <translation>Perdas últimos 3 meses</translation>
    </message>
    <message>
        <source>Perdas últimos 6 meses</source>
        <translation>Perdas últimos 6 meses</translation>
    </message>
    <message>
        <source>em</source>
        <translation>em</translation>
    </message>
    <message>
        <source>vezes</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>Clientes que menos atrasam</source>
        <translation>Clientes que menos atrasam</translation>
    </message>
    <message>
        <source>nunca atrasou</source>
        <translation>nunca atrasou</translation>
    </message>
    <message>
        <source>atrasou uma vez</source>
        <translation>atrasou uma vez</translation>
    </message>
    <message>
        <source>atrasou</source>
        <translation>atrasou</translation>
    </message>
    <message>
        <source>Usam pouco o estacionamento</source>
        <translation>Usam pouco o estacionamento</translation>
    </message>
    <message>
        <source>Clientes mais antigos</source>
        <translation>Clientes mais antigos</translation>
    </message>
    <message>
        <source>chegou agora</source>
        <translation>chegou agora</translation>
    </message>
    <message>
        <source>Usam muito o estacionamento</source>
        <translation>Usam muito o estacionamento</translation>
    </message>
    <message>
        <source>ao dia</source>
        <translation>ao dia</translation>
    </message>
    <message>
        <source>Clientes que mais atrasam</source>
        <translation>Clientes que mais atrasam</translation>
    </message>
    <message>
        <source>atrasou um dia</source>
        <translation>atrasou um dia</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Clientes que menos pagam</source>
        <translation>Clientes que menos pagam</translation>
    </message>
    <message>
        <source>pagou</source>
        <translation>pagou</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Veículos</translation>
    </message>
</context>
<context>
    <name>DumpBanco</name>
    <message>
        <source>A ferramenta de cópia do banco de dados (mariadb-dump) não está instalada.</source>
        <translation>A ferramenta de cópia do banco de dados (mariadb-dump) não está instalada.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo temporário de opções: %1</source>
        <translation>Não foi possível gravar o arquivo temporário de opções: %1</translation>
    </message>
    <message>
        <source>Não foi possível executar %1: %2</source>
        <translation>Não foi possível executar %1: %2</translation>
    </message>
    <message>
        <source>A ferramenta de cópia foi interrompida. %1</source>
        <translation>A ferramenta de cópia foi interrompida. %1</translation>
    </message>
    <message>
        <source>A ferramenta de cópia terminou com o código %1. %2</source>
        <translation>A ferramenta de cópia terminou com o código %1. %2</translation>
    </message>
    <message>
        <source>A cópia do banco de dados terminou incompleta. %1</source>
        <translation>A cópia do banco de dados terminou incompleta. %1</translation>
    </message>
    <message numerus="yes">
        <source>A cópia do banco de dados parou de crescer por %n minuto(s) e foi interrompida.</source>
        <translation>
            <numerusform>A cópia do banco de dados parou de crescer por %n minuto e foi interrompida.</numerusform>
            <numerusform>A cópia do banco de dados parou de crescer por %n minutos e foi interrompida.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntradaVeiculo</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>TIPO DE VEÍCULO</source>
        <translation>TIPO DE VEÍCULO</translation>
    </message>
    <message>
        <source>NUMERAÇÃO ESGOTADA</source>
        <translation>NUMERAÇÃO ESGOTADA</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Digite corretamente a PLACA do veículo.</translation>
    </message>
    <message>
        <source>Você deve escolher qual o TIPO DE VEÍCULO.</source>
        <translation>Você deve escolher qual o TIPO DE VEÍCULO.</translation>
    </message>
    <message>
        <source>Você deve digitar uma DESCRIÇÃO para o veículo.</source>
        <translation>Você deve digitar uma DESCRIÇÃO para o veículo.</translation>
    </message>
    <message>
        <source>O tipo de veículo escolhido foi desativado. Escolha outro tipo.</source>
        <translation>O tipo de veículo escolhido foi desativado. Escolha outro tipo.</translation>
    </message>
    <message>
        <source>Todos os números de cupom (1 a 9998) estão em veículos no pátio. Dê saída ou cancele estadias abertas antes de dar outra entrada.</source>
        <translation>Todos os números de cupom (1 a 9998) estão em veículos no pátio. Dê saída ou cancele estadias abertas antes de dar outra entrada.</translation>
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
    <name>EspacoDisco</name>
    <message>
        <source>Não há espaço em disco suficiente em %1: são necessários %2 MB e há %3 MB livres.</source>
        <translation>Não há espaço em disco suficiente em %1: são necessários %2 MB e há %3 MB livres.</translation>
    </message>
</context>
<context>
    <name>EtiquetasOperacoes</name>
    <message>
        <source>AZUL</source>
        <translation>AZUL</translation>
    </message>
    <message>
        <source>VERMELHO</source>
        <translation>VERMELHO</translation>
    </message>
    <message>
        <source>AMARELO</source>
        <translation>AMARELO</translation>
    </message>
    <message>
        <source>VERDE</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>ROXO</source>
        <translation>ROXO</translation>
    </message>
    <message>
        <source>LARANJA</source>
        <translation>LARANJA</translation>
    </message>
    <message>
        <source>CINZA</source>
        <translation>CINZA</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite corretamente a DESCRIÇÃO da etiqueta.</source>
        <translation>Digite corretamente a DESCRIÇÃO da etiqueta.</translation>
    </message>
</context>
<context>
    <name>EtiquetasSelecao</name>
    <message>
        <source>ETIQUETAS</source>
        <translation>ETIQUETAS</translation>
    </message>
    <message>
        <source>Há etiquetas demais marcadas para este veículo. Desmarque alguma e tente novamente.</source>
        <translation>Há etiquetas demais marcadas para este veículo. Desmarque alguma e tente novamente.</translation>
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
        <source>CONEXÃO RESTABELECIDA</source>
        <translation>CONEXÃO RESTABELECIDA</translation>
    </message>
    <message>
        <source>A conexão com o servidor caiu enquanto a última operação era gravada: ela pode ter sido gravada ou não. Confira antes de repeti-la.</source>
        <translation>A conexão com o servidor caiu enquanto a última operação era gravada: ela pode ter sido gravada ou não. Confira antes de repeti-la.</translation>
    </message>
    <message>
        <source>A conexão com o servidor caiu e a última operação não foi gravada. Repita a operação.</source>
        <translation>A conexão com o servidor caiu e a última operação não foi gravada. Repita a operação.</translation>
    </message>
</context>
<context>
    <name>FormularioMultipart</name>
    <message>
        <source>O arquivo %1 mudou depois de entrar no formulário.</source>
        <translation>O arquivo %1 mudou depois de entrar no formulário.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
</context>
<context>
    <name>Impressora</name>
    <message>
        <source>Não foi possível criar a pasta de impressão %1.</source>
        <translation>Não foi possível criar a pasta de impressão %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível executar %1: %2</source>
        <translation>Não foi possível executar %1: %2</translation>
    </message>
    <message>
        <source>A impressora não respondeu.</source>
        <translation>A impressora não respondeu.</translation>
    </message>
    <message>
        <source>A impressora recusou o trabalho: %1</source>
        <translation>A impressora recusou o trabalho: %1</translation>
    </message>
    <message>
        <source>A impressora continua ocupada com outro documento.</source>
        <translation>A impressora continua ocupada com outro documento.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Nenhuma impressora padrão está configurada.</source>
        <translation>Nenhuma impressora padrão está configurada.</translation>
    </message>
    <message>
        <source>A impressora %1 não aceitou o documento.</source>
        <translation>A impressora %1 não aceitou o documento.</translation>
    </message>
</context>
<context>
    <name>LeituraPedido</name>
    <message>
        <source>Referência das datas e da ordem: entrada (padrão) ou saida.</source>
        <translation>Referência das datas e da ordem: entrada (padrão) ou saida.</translation>
    </message>
    <message>
        <source>Primeiro dia do intervalo de datas (com --ate).</source>
        <translation>Primeiro dia do intervalo de datas (com --ate).</translation>
    </message>
    <message>
        <source>Último dia do intervalo de datas (com --de).</source>
        <translation>Último dia do intervalo de datas (com --de).</translation>
    </message>
    <message>
        <source>Somente esta placa (% vale qualquer trecho).</source>
        <translation>Somente esta placa (% vale qualquer trecho).</translation>
    </message>
    <message>
        <source>Somente as placas do mensalista de código ID.</source>
        <translation>Somente as placas do mensalista de código ID.</translation>
    </message>
    <message>
        <source>Somente o convênio de código ID.</source>
        <translation>Somente o convênio de código ID.</translation>
    </message>
    <message>
        <source>Somente os mensalistas do plano de código ID.</source>
        <translation>Somente os mensalistas do plano de código ID.</translation>
    </message>
    <message>
        <source>Mês/Ano referência (padrão: o mês corrente).</source>
        <translation>Mês/Ano referência (padrão: o mês corrente).</translation>
    </message>
    <message>
        <source>Somente os caixas do usuário (nome ou login).</source>
        <translation>Somente os caixas do usuário (nome ou login).</translation>
    </message>
    <message>
        <source>Caixas abertos (padrão).</source>
        <translation>Caixas abertos (padrão).</translation>
    </message>
    <message>
        <source>Caixas encerrados; --de e --ate escolhem os dias do encerramento.</source>
        <translation>Caixas encerrados; --de e --ate escolhem os dias do encerramento.</translation>
    </message>
    <message>
        <source>Relatório analítico (detalhado).</source>
        <translation>Relatório analítico (detalhado).</translation>
    </message>
    <message>
        <source>Somente convênios.</source>
        <translation>Somente convênios.</translation>
    </message>
    <message>
        <source>Somente veículos no pátio.</source>
        <translation>Somente veículos no pátio.</translation>
    </message>
    <message>
        <source>Mostrar anotações.</source>
        <translation>Mostrar anotações.</translation>
    </message>
    <message>
        <source>Mostrar etiquetas.</source>
        <translation>Mostrar etiquetas.</translation>
    </message>
    <message>
        <source>Incluir movimentação de mensalistas.</source>
        <translation>Incluir movimentação de mensalistas.</translation>
    </message>
    <message>
        <source>Somente convênios não faturados.</source>
        <translation>Somente convênios não faturados.</translation>
    </message>
    <message>
        <source>Somente inadimplentes.</source>
        <translation>Somente inadimplentes.</translation>
    </message>
    <message>
        <source>Mostrar pagamentos.</source>
        <translation>Mostrar pagamentos.</translation>
    </message>
    <message>
        <source>Mostrar veículos.</source>
        <translation>Mostrar veículos.</translation>
    </message>
    <message>
        <source>Mostrar inativos.</source>
        <translation>Mostrar inativos.</translation>
    </message>
    <message>
        <source>Ordenar por código (padrão), nome ou plano.</source>
        <translation>Ordenar por código (padrão), nome ou plano.</translation>
    </message>
    <message>
        <source>Sem a parte de movimentação.</source>
        <translation>Sem a parte de movimentação.</translation>
    </message>
    <message>
        <source>Sem a parte de mensalistas.</source>
        <translation>Sem a parte de mensalistas.</translation>
    </message>
    <message>
        <source>Relatório de movimentação</source>
        <translation>Relatório de movimentação</translation>
    </message>
    <message>
        <source>Relatório de movimentação por dia</source>
        <translation>Relatório de movimentação por dia</translation>
    </message>
    <message>
        <source>Relatório de convênios</source>
        <translation>Relatório de convênios</translation>
    </message>
    <message>
        <source>Relatório de mensalistas</source>
        <translation>Relatório de mensalistas</translation>
    </message>
    <message>
        <source>Relatório de pagamentos de mensalistas</source>
        <translation>Relatório de pagamentos de mensalistas</translation>
    </message>
    <message>
        <source>Relatório de serviços</source>
        <translation>Relatório de serviços</translation>
    </message>
    <message>
        <source>Situação geral</source>
        <translation>Situação geral</translation>
    </message>
    <message>
        <source>Relatório de caixa</source>
        <translation>Relatório de caixa</translation>
    </message>
    <message>
        <source>Forma do arquivo: html, pdf ou xlsx.</source>
        <translation>Forma do arquivo: html, pdf ou xlsx.</translation>
    </message>
    <message>
        <source>O arquivo a gravar, com este nome exato; um arquivo que já exista é substituído inteiro.</source>
        <translation>O arquivo a gravar, com este nome exato; um arquivo que já exista é substituído inteiro.</translation>
    </message>
    <message>
        <source>O arquivo de configuração com o servidor, o banco, o usuário e a senha (padrão: o CONFIG.ini da pasta do programa).</source>
        <translation>O arquivo de configuração com o servidor, o banco, o usuário e a senha (padrão: o CONFIG.ini da pasta do programa).</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Uso: torvane-relatorio %1 [filtros] --formato html|pdf|xlsx --saida ARQUIVO [--config ARQUIVO]</source>
        <translation>Uso: torvane-relatorio %1 [filtros] --formato html|pdf|xlsx --saida ARQUIVO [--config ARQUIVO]</translation>
    </message>
    <message>
        <source>RELATÓRIO</source>
        <translation>RELATÓRIO</translation>
    </message>
    <message>
        <source>Grava um relatório em arquivo com os números que o guichê mostra, para um agendamento (cron) ou uma consulta.</source>
        <translation>Grava um relatório em arquivo com os números que o guichê mostra, para um agendamento (cron) ou uma consulta.</translation>
    </message>
    <message>
        <source>Relatórios:</source>
        <translation>Relatórios:</translation>
    </message>
    <message>
        <source>Os filtros de cada relatório: torvane-relatorio RELATÓRIO --help</source>
        <translation>Os filtros de cada relatório: torvane-relatorio RELATÓRIO --help</translation>
    </message>
    <message>
        <source>Em outra língua, como o guichê: /LANG=en_US ou /LANG=pt_AO antes do relatório.</source>
        <translation>Em outra língua, como o guichê: /LANG=en_US ou /LANG=pt_AO antes do relatório.</translation>
    </message>
    <message>
        <source>Saída: 0 arquivo gravado; 3 sem registros (&quot;Sem registros para exibir.&quot; na saída de erros, nenhum arquivo gravado); 2 opções inválidas; 1 outra falha (banco de dados, gravação do arquivo).</source>
        <translation>Saída: 0 arquivo gravado; 3 sem registros (&quot;Sem registros para exibir.&quot; na saída de erros, nenhum arquivo gravado); 2 opções inválidas; 1 outra falha (banco de dados, gravação do arquivo).</translation>
    </message>
    <message>
        <source>A senha do banco de dados vem somente do arquivo de configuração.</source>
        <translation>A senha do banco de dados vem somente do arquivo de configuração.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>--de e --ate vão juntos: o intervalo de datas precisa dos dois dias.</source>
        <translation>--de e --ate vão juntos: o intervalo de datas precisa dos dois dias.</translation>
    </message>
    <message>
        <source>Digite corretamente a DATA (dia/mês/ano).</source>
        <translation>Digite corretamente a DATA (dia/mês/ano).</translation>
    </message>
    <message>
        <source>--%1 pede o código (um número inteiro maior que zero): %2</source>
        <translation>--%1 pede o código (um número inteiro maior que zero): %2</translation>
    </message>
    <message>
        <source>Falta o relatório.</source>
        <translation>Falta o relatório.</translation>
    </message>
    <message>
        <source>Relatório desconhecido: %1</source>
        <translation>Relatório desconhecido: %1</translation>
    </message>
    <message>
        <source>Argumento inesperado: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>A opção --%1 não vale para o relatório %2.</source>
        <translation>A opção --%1 não vale para o relatório %2.</translation>
    </message>
    <message>
        <source>Falta --formato html|pdf|xlsx.</source>
        <translation>Falta --formato html|pdf|xlsx.</translation>
    </message>
    <message>
        <source>--formato aceita html, pdf ou xlsx: %1</source>
        <translation>--formato aceita html, pdf ou xlsx: %1</translation>
    </message>
    <message>
        <source>Falta --saida ARQUIVO.</source>
        <translation>Falta --saida ARQUIVO.</translation>
    </message>
    <message>
        <source>--referencia aceita entrada ou saida: %1</source>
        <translation>--referencia aceita entrada ou saida: %1</translation>
    </message>
    <message>
        <source>--ordem aceita codigo, nome ou plano: %1</source>
        <translation>--ordem aceita codigo, nome ou plano: %1</translation>
    </message>
    <message>
        <source>Digite corretamente o MÊS (mês/ano).</source>
        <translation>Digite corretamente o MÊS (mês/ano).</translation>
    </message>
    <message>
        <source>Escolha --abertos ou --encerrados, não os dois.</source>
        <translation>Escolha --abertos ou --encerrados, não os dois.</translation>
    </message>
    <message>
        <source>O intervalo de datas vale somente com --encerrados.</source>
        <translation>O intervalo de datas vale somente com --encerrados.</translation>
    </message>
    <message>
        <source>--usuario pede o nome do usuário.</source>
        <translation>--usuario pede o nome do usuário.</translation>
    </message>
    <message>
        <source>Relatório de ocorrências (trilha de auditoria; padrão: hoje)</source>
        <translation>Relatório de ocorrências (trilha de auditoria; padrão: hoje)</translation>
    </message>
</context>
<context>
    <name>OrdensServicosOperacoes</name>
    <message>
        <source>SERVIÇO EXCLUÍDO</source>
        <translation>SERVIÇO EXCLUÍDO</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite o nome do cliente.</source>
        <translation>Digite o nome do cliente.</translation>
    </message>
    <message>
        <source>Digite a placa para anexar o serviço.</source>
        <translation>Digite a placa para anexar o serviço.</translation>
    </message>
    <message>
        <source>FALTA ITENS</source>
        <translation>FALTA ITENS</translation>
    </message>
    <message>
        <source>Você precisa especificar os itens do serviço.</source>
        <translation>Você precisa especificar os itens do serviço.</translation>
    </message>
    <message>
        <source>Você precisa especificar o item do serviço.</source>
        <translation>Você precisa especificar o item do serviço.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente a DATA de entrega (dia/mês).</source>
        <translation>Digite corretamente a DATA de entrega (dia/mês).</translation>
    </message>
    <message>
        <source>Digite corretamente a HORA de entrega (horas:minutos).</source>
        <translation>Digite corretamente a HORA de entrega (horas:minutos).</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>NUMERAÇÃO ESGOTADA</source>
        <translation>NUMERAÇÃO ESGOTADA</translation>
    </message>
    <message>
        <source>Todos os números de ordem de serviço (1 a 9998) estão em ordens abertas. Entregue ou receba ordens em aberto antes de incluir outra.</source>
        <translation>Todos os números de ordem de serviço (1 a 9998) estão em ordens abertas. Entregue ou receba ordens em aberto antes de incluir outra.</translation>
    </message>
    <message>
        <source>ORDEM EXCLUÍDA</source>
        <translation>ORDEM EXCLUÍDA</translation>
    </message>
    <message>
        <source>Esta ordem de serviço não existe mais.</source>
        <translation>Esta ordem de serviço não existe mais.</translation>
    </message>
    <message>
        <source>ORDEM ALTERADA</source>
        <translation>ORDEM ALTERADA</translation>
    </message>
    <message>
        <source>Esta ordem de serviço foi alterada em outro guichê depois de aberta. Feche e abra a ordem de novo para ver os serviços atuais.</source>
        <translation>Esta ordem de serviço foi alterada em outro guichê depois de aberta. Feche e abra a ordem de novo para ver os serviços atuais.</translation>
    </message>
</context>
<context>
    <name>PagamentoMensalOperacoes</name>
    <message>
        <source>SELECIONAR MENSALISTA</source>
        <translation>SELECIONAR MENSALISTA</translation>
    </message>
    <message>
        <source>Selecione o cliente digitando seu nome ou placa do veículo.</source>
        <translation>Selecione o cliente digitando seu nome ou placa do veículo.</translation>
    </message>
    <message>
        <source>SEM ASSOCIAÇÃO</source>
        <translation>SEM ASSOCIAÇÃO</translation>
    </message>
    <message>
        <source>Você deve associar um plano de mensalidades para o cliente.</source>
        <translation>Você deve associar um plano de mensalidades para o cliente.</translation>
    </message>
    <message>
        <source>PLANO EXCLUÍDO</source>
        <translation>PLANO EXCLUÍDO</translation>
    </message>
    <message>
        <source>O plano de mensalidade do cliente foi excluído, altere o cadastro do mensal.</source>
        <translation>O plano de mensalidade do cliente foi excluído, altere o cadastro do mensal.</translation>
    </message>
    <message>
        <source>INATIVO</source>
        <translation>INATIVO</translation>
    </message>
    <message>
        <source>Você não pode lançar um pagamento para um mensalista inativo.</source>
        <translation>Você não pode lançar um pagamento para um mensalista inativo.</translation>
    </message>
    <message>
        <source>MENSALISTA</source>
        <translation>MENSALISTA</translation>
    </message>
    <message>
        <source>Você deve selecionar um mensalista digitando seu nome ou placa.</source>
        <translation>Você deve selecionar um mensalista digitando seu nome ou placa.</translation>
    </message>
    <message>
        <source>PAGAMENTO</source>
        <translation>PAGAMENTO</translation>
    </message>
    <message>
        <source>Você deve informar um histórico.</source>
        <translation>Você deve informar um histórico.</translation>
    </message>
    <message>
        <source>VALOR da mensalidade INCONSISTENTE.</source>
        <translation>VALOR da mensalidade INCONSISTENTE.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite o valor da MULTA corretamente.</source>
        <translation>Digite o valor da MULTA corretamente.</translation>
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
    <name>PlanilhaRelatorio</name>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
</context>
<context>
    <name>ProtecaoRelogio</name>
    <message>
        <source>O relógio deste computador não pode ser acertado pelo do servidor: %1</source>
        <translation>O relógio deste computador não pode ser acertado pelo do servidor: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Serviços online do TORVANE</source>
        <translation>Serviços online do TORVANE</translation>
    </message>
</context>
<context>
    <name>RecibosRecentes</name>
    <message>
        <source>Horário</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Forma PGTO</source>
        <translation>Forma PGTO</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>RelatorioMovimento</name>
    <message>
        <source>[BLOQUEADO]</source>
        <translation>[BLOQUEADO]</translation>
    </message>
</context>
<context>
    <name>RelatorioOcorrencias</name>
    <message>
        <source>Estadia cancelada</source>
        <translation>Estadia cancelada</translation>
    </message>
    <message>
        <source>Saída sem valor</source>
        <translation>Saída sem valor</translation>
    </message>
    <message>
        <source>Saída abaixo da tarifa</source>
        <translation>Saída abaixo da tarifa</translation>
    </message>
    <message>
        <source>Preço digitado</source>
        <translation>Preço digitado</translation>
    </message>
    <message>
        <source>Convênio aplicado</source>
        <translation>Convênio aplicado</translation>
    </message>
    <message>
        <source>Voucher aplicado</source>
        <translation>Voucher aplicado</translation>
    </message>
    <message>
        <source>Declaração de perda</source>
        <translation>Declaração de perda</translation>
    </message>
    <message>
        <source>Recibo reimpresso</source>
        <translation>Recibo reimpresso</translation>
    </message>
    <message>
        <source>Suprimento</source>
        <translation>Suprimento</translation>
    </message>
    <message>
        <source>Sangria</source>
        <translation>Sangria</translation>
    </message>
    <message>
        <source>Encerramento de caixa</source>
        <translation>Encerramento de caixa</translation>
    </message>
    <message>
        <source>Cadastro alterado</source>
        <translation>Cadastro alterado</translation>
    </message>
    <message>
        <source>Relógio desbloqueado</source>
        <translation>Relógio desbloqueado</translation>
    </message>
    <message>
        <source>Configuração alterada</source>
        <translation>Configuração alterada</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Cópia restaurada</source>
        <translation>Cópia restaurada</translation>
    </message>
</context>
<context>
    <name>RelogioSistema</name>
    <message>
        <source>este usuário não tem permissão para acertar o relógio</source>
        <translation>este usuário não tem permissão para acertar o relógio</translation>
    </message>
</context>
<context>
    <name>RestauracaoBanco</name>
    <message>
        <source>O banco de dados %1 não foi alterado.</source>
        <translation>O banco de dados %1 não foi alterado.</translation>
    </message>
    <message>
        <source>O programa cliente do banco de dados (mariadb) não está instalado.</source>
        <translation>O programa cliente do banco de dados (mariadb) não está instalado.</translation>
    </message>
    <message>
        <source>Verificando %1...</source>
        <translation>Verificando %1...</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo temporário: %1</source>
        <translation>Não foi possível criar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>O arquivo %1 não contém uma cópia completa do banco de dados.</source>
        <translation>O arquivo %1 não contém uma cópia completa do banco de dados.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor do banco de dados.</source>
        <translation>Não foi possível conectar ao servidor do banco de dados.</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de dados %1: %2</source>
        <translation>Não foi possível criar o banco de dados %1: %2</translation>
    </message>
    <message>
        <source>Carregando a cópia em %1...</source>
        <translation>Carregando a cópia em %1...</translation>
    </message>
    <message>
        <source>Não foi possível trocar as tabelas: %1</source>
        <translation>Não foi possível trocar as tabelas: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar a cópia: %1</source>
        <translation>Não foi possível carregar a cópia: %1</translation>
    </message>
    <message>
        <source>O banco de dados %1 foi restaurado de %2. Os dados anteriores foram guardados no banco de dados %3.</source>
        <translation>O banco de dados %1 foi restaurado de %2. Os dados anteriores foram guardados no banco de dados %3.</translation>
    </message>
    <message>
        <source>O banco de dados %1 foi restaurado de %2.</source>
        <translation>O banco de dados %1 foi restaurado de %2.</translation>
    </message>
    <message>
        <source>o programa cliente terminou com o código %1.</source>
        <translation>o programa cliente terminou com o código %1.</translation>
    </message>
    <message>
        <source>a cópia não contém tabelas.</source>
        <translation>a cópia não contém tabelas.</translation>
    </message>
    <message>
        <source>Trocando as tabelas de %1...</source>
        <translation>Trocando as tabelas de %1...</translation>
    </message>
    <message>
        <source>A trilha de auditoria não pôde registrar a restauração: %1</source>
        <translation>A trilha de auditoria não pôde registrar a restauração: %1</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>O servidor do banco de dados não está instalado em %1.</source>
        <translation>O servidor do banco de dados não está instalado em %1.</translation>
    </message>
    <message>
        <source>A pasta do programa %1 não está acessível.</source>
        <translation>A pasta do programa %1 não está acessível.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está rodando na porta %2.</source>
        <translation>O servidor do banco de dados em %1 está em execução na porta %2.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o servidor do banco de dados: %1</source>
        <translation>Não foi possível iniciar o servidor do banco de dados: %1</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 não estava rodando.</source>
        <translation>O servidor do banco de dados em %1 não estava em execução.</translation>
    </message>
    <message>
        <source>Não foi possível parar o servidor do banco de dados: %1</source>
        <translation>Não foi possível parar o servidor do banco de dados: %1</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 foi parado.</source>
        <translation>O servidor do banco de dados em %1 foi parado.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está instalado, mas sua pasta de dados não pode ser usada.</source>
        <translation>O servidor do banco de dados em %1 está instalado, mas a sua pasta de dados não pode ser usada.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está iniciando na porta %2, mas ainda não responde.</source>
        <translation>O servidor do banco de dados em %1 está a iniciar na porta %2, mas ainda não responde.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está parado (porta %2).</source>
        <translation>O servidor do banco de dados em %1 está parado (porta %2).</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>  AGUARDANDO SERVIDOR...</source>
        <translation>  AGUARDANDO SERVIDOR...</translation>
    </message>
    <message>
        <source>&amp;Sair do sistema</source>
        <translation>&amp;Sair do sistema</translation>
    </message>
    <message>
        <source>O servidor não respondeu (tentativa %1): %2</source>
        <translation>O servidor não respondeu (tentativa %1): %2</translation>
    </message>
</context>
<context>
    <name>ServicoWeb</name>
    <message>
        <source>O envio ao servidor não está configurado: informe o endereço (URL) e a chave da instalação (CHAVE) na seção [WEB] do arquivo CONFIG.ini.</source>
        <translation>O envio ao servidor não está configurado: informe o endereço (URL) e a chave da instalação (CHAVE) na seção [WEB] do arquivo CONFIG.ini.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o servidor: %1</source>
        <translation>Falha na comunicação com o servidor: %1</translation>
    </message>
    <message>
        <source>O servidor redirecionou o envio para %1.</source>
        <translation>O servidor redirecionou o envio para %1.</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código HTTP %1.</source>
        <translation>O servidor respondeu com o código HTTP %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor não é um objeto JSON.</source>
        <translation>A resposta do servidor não é um objeto JSON.</translation>
    </message>
    <message>
        <source>O servidor recusou o envio: %1</source>
        <translation>O servidor recusou o envio: %1</translation>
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
    <message>
        <source>RELATÓRIO DE OCORRÊNCIAS</source>
        <translation>RELATÓRIO DE OCORRÊNCIAS</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de ocorrências.</source>
        <translation>Você não possui permissão para acessar o relatório de ocorrências.</translation>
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
    <name>TCaixaOperacoes</name>
    <message>
        <source>PERMISSÃO</source>
        <translation>PERMISSÃO</translation>
    </message>
    <message>
        <source>Você não possui permissão para registrar sangrias no caixa.</source>
        <translation>Você não possui permissão para registrar sangrias no caixa.</translation>
    </message>
    <message>
        <source>Você não possui permissão para registrar suprimentos no caixa.</source>
        <translation>Você não possui permissão para registrar suprimentos no caixa.</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Você deve digitar a DESCRIÇÃO do lançamento.</source>
        <translation>Você deve digitar a DESCRIÇÃO do lançamento.</translation>
    </message>
    <message>
        <source>Você deve digitar um VALOR.</source>
        <translation>Você deve digitar um VALOR.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.</source>
        <translation>Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.</translation>
    </message>
</context>
<context>
    <name>TConferencia</name>
    <message>
        <source>DEMONSTRATIVO DE CONFERENCIA</source>
        <translation>DEMONSTRATIVO DE CONFERENCIA</translation>
    </message>
    <message>
        <source>EMISSAO</source>
        <translation>EMISSAO</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
</context>
<context>
    <name>TConvenio</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Escolha o tipo do convênio.</source>
        <translation>Escolha o tipo do convênio.</translation>
    </message>
    <message>
        <source>Escolha quem paga o convênio.</source>
        <translation>Escolha quem paga o convênio.</translation>
    </message>
    <message>
        <source>Desconto percentual</source>
        <translation>Desconto percentual</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Valor de:</source>
        <translation>Valor de:</translation>
    </message>
    <message>
        <source>Desconto em valor</source>
        <translation>Desconto em valor</translation>
    </message>
</context>
<context>
    <name>TCupom</name>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Descricao</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Pre-pago</source>
        <translation>Pre-pago</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>MENSAGEM:</source>
        <translation>MENSAGEM:</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15min</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30min</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Fracao 15min</source>
        <translation>Fracao 15min</translation>
    </message>
    <message>
        <source>Fracao 30min</source>
        <translation>Fracao 30min</translation>
    </message>
    <message>
        <source>Fracao Hora</source>
        <translation>Fracao Hora</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>INDISPENSAVEL A APRESENTACAO DESTE</source>
        <translation>INDISPENSAVEL A APRESENTACAO DESTE</translation>
    </message>
    <message>
        <source>PARA RETIRADA DO VEICULO</source>
        <translation>PARA RETIRADA DO VEICULO</translation>
    </message>
    <message>
        <source>MENSAGEM</source>
        <translation>MENSAGEM</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Indispensavel a apresentacao deste</source>
        <translation>Indispensavel a apresentacao deste</translation>
    </message>
    <message>
        <source>cupom para a retirada do veiculo</source>
        <translation>cupom para a retirada do veiculo</translation>
    </message>
    <message>
        <source>SOFTWARE PARA ESTACIONAMENTOS</source>
        <translation>SOFTWARE PARA ESTACIONAMENTOS</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>15 MIN</source>
        <translation>15 MIN</translation>
    </message>
    <message>
        <source>FRACAO 15 MIN</source>
        <translation>FRACAO 15 MIN</translation>
    </message>
    <message>
        <source>30 MIN</source>
        <translation>30 MIN</translation>
    </message>
    <message>
        <source>FRACAO 30 MIN</source>
        <translation>FRACAO 30 MIN</translation>
    </message>
    <message>
        <source>HORA</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>FRACAO HORA</source>
        <translation>FRACAO HORA</translation>
    </message>
</context>
<context>
    <name>TCupomServicos</name>
    <message>
        <source>PLACA</source>
        <translation>PLACA</translation>
    </message>
    <message>
        <source>EMISSAO</source>
        <translation>EMISSAO</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>TELEFONE</source>
        <translation>TELEFONE</translation>
    </message>
    <message>
        <source>ENTREGA</source>
        <translation>ENTREGA</translation>
    </message>
    <message>
        <source>CUPOM  DE  SERVICOS</source>
        <translation>CUPOM  DE  SERVICOS</translation>
    </message>
    <message>
        <source>CUPOM DE SERVICOS</source>
        <translation>CUPOM DE SERVICOS</translation>
    </message>
</context>
<context>
    <name>TDemonstrativoCaixa</name>
    <message>
        <source>Entrada turno</source>
        <translation>Entrada turno</translation>
    </message>
    <message>
        <source>Saida turno</source>
        <translation>Saida turno</translation>
    </message>
    <message>
        <source>Cupons emitidos</source>
        <translation>Cupons emitidos</translation>
    </message>
    <message>
        <source>ate</source>
        <translation>ate</translation>
    </message>
    <message>
        <source>Sangrias</source>
        <translation>Sangrias</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suprimentos</translation>
    </message>
    <message>
        <source>Convenios</source>
        <translation>Convenios</translation>
    </message>
    <message>
        <source>DEMONSTRATIVO DE CAIXA</source>
        <translation>DEMONSTRATIVO DE CAIXA</translation>
    </message>
    <message>
        <source>Cancelamentos</source>
        <translation>Cancelamentos</translation>
    </message>
    <message>
        <source>VEICULOS NO PATIO</source>
        <translation>VEICULOS NO PATIO</translation>
    </message>
    <message>
        <source>SUPRIMENTOS E SANGRIAS</source>
        <translation>SUPRIMENTOS E SANGRIAS</translation>
    </message>
    <message>
        <source>CANCELAMENTOS</source>
        <translation>CANCELAMENTOS</translation>
    </message>
    <message>
        <source>RG/CPF</source>
        <translation>RG/CPF</translation>
    </message>
    <message>
        <source>Dinheiro esperado</source>
        <translation>Dinheiro esperado</translation>
    </message>
    <message>
        <source>Dinheiro contado</source>
        <translation>Dinheiro contado</translation>
    </message>
    <message>
        <source>Diferenca dinheiro</source>
        <translation>Diferenca dinheiro</translation>
    </message>
    <message>
        <source>Cartoes esperado</source>
        <translation>Cartoes esperado</translation>
    </message>
    <message>
        <source>Cartoes contado</source>
        <translation>Cartoes contado</translation>
    </message>
    <message>
        <source>Diferenca cartoes</source>
        <translation>Diferenca cartoes</translation>
    </message>
    <message>
        <source>AUDITORIA: %1 linhas</source>
        <translation>AUDITORIA: %1 linhas</translation>
    </message>
    <message>
        <source>CONFERENCIA CEGA</source>
        <translation>CONFERENCIA CEGA</translation>
    </message>
</context>
<context>
    <name>TDetalhePagamento</name>
    <message>
        <source>minuto</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>MENSALISTA</source>
        <translation>MENSALISTA</translation>
    </message>
    <message>
        <source>Ultimo uso:</source>
        <translation>Ultimo uso:</translation>
    </message>
    <message>
        <source>Usado este mês:</source>
        <translation>Usado este mês:</translation>
    </message>
    <message>
        <source>EM ATRASO:</source>
        <translation>EM ATRASO:</translation>
    </message>
    <message>
        <source>dia</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Usado agora</source>
        <translation>Usado agora</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>Primeiros</source>
        <translation>Primeiros</translation>
    </message>
    <message>
        <source>Diarias</source>
        <translation>Diarias</translation>
    </message>
    <message>
        <source>Pernoites</source>
        <translation>Pernoites</translation>
    </message>
    <message>
        <source>Turno manha</source>
        <translation>Turno manha</translation>
    </message>
    <message>
        <source>Turno tarde</source>
        <translation>Turno tarde</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>15 minutos</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>Cortesia ate</source>
        <translation>Cortesia ate</translation>
    </message>
    <message>
        <source>Nao faturado</source>
        <translation>Nao faturado</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Saldo antigo</source>
        <translation>Saldo antigo</translation>
    </message>
    <message>
        <source>Valor debitado</source>
        <translation>Valor debitado</translation>
    </message>
    <message>
        <source>Novo saldo</source>
        <translation>Novo saldo</translation>
    </message>
    <message>
        <source>Convênio tabela</source>
        <translation>Convênio tabela</translation>
    </message>
    <message>
        <source>Convênio pré-pago</source>
        <translation>Convênio pré-pago</translation>
    </message>
    <message>
        <source>Convênio</source>
        <translation>Convênio</translation>
    </message>
    <message>
        <source>Convenio</source>
        <translation>Convenio</translation>
    </message>
    <message>
        <source>DESCONTO MENSAL:</source>
        <translation>DESCONTO MENSAL:</translation>
    </message>
    <message>
        <source>VENCIMENTO</source>
        <translation>VENCIMENTO</translation>
    </message>
    <message>
        <source>DESCONTO</source>
        <translation>DESCONTO</translation>
    </message>
    <message>
        <source>ACRESCIMO</source>
        <translation>ACRESCIMO</translation>
    </message>
    <message>
        <source>MULTA</source>
        <translation>MULTA</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>VENDA DE CREDITO</source>
        <translation>VENDA DE CREDITO</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Pago na entrada</source>
        <translation>Pago na entrada</translation>
    </message>
</context>
<context>
    <name>TFechamentoPagamento</name>
    <message>
        <source>PGTO SERV VEIC</source>
        <translation>PGTO SERV VEIC</translation>
    </message>
    <message>
        <source>PGTO SERV</source>
        <translation>PGTO SERV</translation>
    </message>
    <message>
        <source>CONV PRE-PAGO #</source>
        <translation>CONV PRE-PAGO #</translation>
    </message>
    <message>
        <source>PGTO ESTAC</source>
        <translation>PGTO ESTAC</translation>
    </message>
    <message>
        <source>ERRO</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Valor inválido: informe o valor em reais, com até duas casas decimais.</source>
        <translation>Valor inválido: informe o valor em reais, com até duas casas decimais.</translation>
    </message>
    <message>
        <source>O valor informado é menor que o total à pagar.</source>
        <translation>O valor informado é menor que o total à pagar.</translation>
    </message>
    <message>
        <source>DÉBITO NA FATURA</source>
        <translation>DÉBITO NA FATURA</translation>
    </message>
    <message>
        <source>O cliente da operação não corresponde a um mensalista.</source>
        <translation>O cliente da operação não corresponde a um mensalista.</translation>
    </message>
    <message>
        <source>Já foi efetuada a saída deste veículo.</source>
        <translation>Já foi efetuada a saída deste veículo.</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>O voucher desta operação não foi encontrado.</source>
        <translation>O voucher desta operação não foi encontrado.</translation>
    </message>
    <message>
        <source>Saldo insuficiente.</source>
        <translation>Saldo insuficiente.</translation>
    </message>
    <message>
        <source>MENSALISTA</source>
        <translation>MENSALISTA</translation>
    </message>
    <message>
        <source>O mensalista desta operação não está mais ativo. Refaça a operação.</source>
        <translation>O mensalista desta operação não está mais ativo. Refaça a operação.</translation>
    </message>
    <message>
        <source>ORDEM DE SERVIÇO</source>
        <translation>ORDEM DE SERVIÇO</translation>
    </message>
    <message>
        <source>A ordem de serviço foi alterada ou paga em outro terminal.</source>
        <translation>A ordem de serviço foi alterada ou paga em outro terminal.</translation>
    </message>
    <message>
        <source>O mensalista não tem mensalidade lançada para receber este valor. Escolha outra forma de pagamento.</source>
        <translation>O mensalista não tem mensalidade lançada para receber este valor. Escolha outra forma de pagamento.</translation>
    </message>
    <message>
        <source>PGTO MENSAL</source>
        <translation>PGTO MENSAL</translation>
    </message>
    <message>
        <source>VENDA VOUCHER</source>
        <translation>VENDA VOUCHER</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>O valor a pagar é inválido.</source>
        <translation>O valor a pagar é inválido.</translation>
    </message>
    <message>
        <source>Esta operação não pode ser lançada na fatura do mensalista.</source>
        <translation>Esta operação não pode ser lançada na fatura do mensalista.</translation>
    </message>
    <message>
        <source>O CÓDIGO do voucher deve conter 6 CARACTERES.</source>
        <translation>O CÓDIGO do voucher deve conter 6 CARACTERES.</translation>
    </message>
    <message>
        <source>O sistema encontrou uma INCONSISTÊNCIA no código ou na placa do voucher.</source>
        <translation>O sistema encontrou uma INCONSISTÊNCIA no código ou na placa do voucher.</translation>
    </message>
    <message>
        <source>O CÓDIGO informado já está em uso.</source>
        <translation>O CÓDIGO informado já está em uso.</translation>
    </message>
    <message>
        <source>A PLACA informada já está associada a outro voucher.</source>
        <translation>A PLACA informada já está associada a outro voucher.</translation>
    </message>
    <message>
        <source>MENSALIDADE</source>
        <translation>MENSALIDADE</translation>
    </message>
    <message>
        <source>A mensalidade deste cliente foi paga ou alterada em outro terminal. Refaça a operação.</source>
        <translation>A mensalidade deste cliente foi paga ou alterada em outro terminal. Refaça a operação.</translation>
    </message>
    <message>
        <source>VALOR A COBRAR</source>
        <translation>VALOR A COBRAR</translation>
    </message>
    <message>
        <source>O preço desta permanência não pôde ser calculado: digite o valor a cobrar. Só um administrador pode liberar a saída por 0,00.</source>
        <translation>O preço desta permanência não pôde ser calculado: digite o valor a cobrar. Só um administrador pode liberar a saída por 0,00.</translation>
    </message>
    <message>
        <source>relógio do servidor atrasado</source>
        <translation>relógio do servidor atrasado</translation>
    </message>
    <message>
        <source>erro na tarifação</source>
        <translation>erro na tarifação</translation>
    </message>
    <message>
        <source>O plano deste mensalista foi usado por outro veículo depois que esta saída foi calculada. Refaça a saída do veículo para calcular o valor novamente.</source>
        <translation>O plano deste mensalista foi usado por outro veículo depois que esta saída foi calculada. Refaça a saída do veículo para calcular o valor novamente.</translation>
    </message>
    <message>
        <source>Valor digitado pelo operador</source>
        <translation>Valor digitado pelo operador</translation>
    </message>
    <message>
        <source>(%1): R$ %2</source>
        <translation>(%1): R$ %2</translation>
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
    <name>TFrmAnotacoes</name>
    <message>
        <source>  ANOTAÇÕES</source>
        <translation>  ANOTAÇÕES</translation>
    </message>
    <message>
        <source>Não permitir entrada</source>
        <translation>Não permitir entrada</translation>
    </message>
    <message>
        <source>Imprimir mensagem no cupom</source>
        <translation>Imprimir mensagem no cupom</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>TFrmAplicativoSelecao</name>
    <message>
        <source>SELECIONAR APLICATIVO</source>
        <translation>SELECIONAR APLICATIVO</translation>
    </message>
</context>
<context>
    <name>TFrmAtendimento</name>
    <message>
        <source>Menú do sistema</source>
        <translation>Menú do sistema</translation>
    </message>
    <message>
        <source>Muda o usuário do sistema</source>
        <translation>Muda o usuário do sistema</translation>
    </message>
    <message>
        <source>Sair do ATENDIMENTO</source>
        <translation>Sair do ATENDIMENTO</translation>
    </message>
    <message>
        <source>ENTER para EDITAR</source>
        <translation>ENTER para EDITAR</translation>
    </message>
    <message>
        <source>ENTER para IMPRIMIR</source>
        <translation>ENTER para IMPRIMIR</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>FALTA BIBLIOTECA</source>
        <translation>FALTA BIBLIOTECA</translation>
    </message>
    <message>
        <source>A biblioteca de acesso ao banco de dados não foi encontrada.</source>
        <translation>A biblioteca de acesso ao banco de dados não foi encontrada.</translation>
    </message>
    <message>
        <source>CONFIGURAÇÕES DE CONEXÃO</source>
        <translation>CONFIGURAÇÕES DE CONEXÃO</translation>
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
        <source>Online services not installed!</source>
        <translation>Online services not installed!</translation>
    </message>
    <message>
        <source>Reinstale o TORVANE ou procure o suporte técnico.</source>
        <translation>Reinstale o TORVANE ou procure o suporte técnico.</translation>
    </message>
    <message>
        <source>PERMISSÃO</source>
        <translation>PERMISSÃO</translation>
    </message>
    <message>
        <source>Esta função não está disponível nesta versão do TORVANE.</source>
        <translation>Esta função não está disponível nesta versão do TORVANE.</translation>
    </message>
    <message>
        <source>MÓDULO NÃO ENCONTRADO</source>
        <translation>MÓDULO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo fiscal.</source>
        <translation>Não foi possível carregar o módulo fiscal.</translation>
    </message>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACESSO NEGADO</translation>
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
        <source>SAIR</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Deseja sair do aplicativo?</source>
        <translation>Deseja sair do aplicativo?</translation>
    </message>
    <message>
        <source>Pátio</source>
        <translation>Pátio</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anotações</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Pgto. Mensal</source>
        <translation>Pgto. Mensal</translation>
    </message>
    <message>
        <source>Vender voucher</source>
        <translation>Vender voucher</translation>
    </message>
    <message>
        <source>Extravio cupom</source>
        <translation>Extravio cupom</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Conferência</translation>
    </message>
    <message>
        <source>Convênio</source>
        <translation>Convênio</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Excluir OS</source>
        <translation>Excluir OS</translation>
    </message>
    <message>
        <source>IMPRESSÃO DO RECIBO</source>
        <translation>IMPRESSÃO DO RECIBO</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o recibo, para cancelar aperte ESC.</source>
        <translation>Aperte ENTER para imprimir o recibo, para cancelar aperte ESC.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
    <message>
        <source>VEÍCULO JÁ SAIU</source>
        <translation>VEÍCULO JÁ SAIU</translation>
    </message>
    <message>
        <source>Já foi efetuada a saída deste veículo em outro terminal, aperte ENTER.</source>
        <translation>Já foi efetuada a saída deste veículo em outro terminal, aperte ENTER.</translation>
    </message>
    <message>
        <source>ERRO NA TARIFAÇÃO</source>
        <translation>ERRO NA TARIFAÇÃO</translation>
    </message>
    <message>
        <source>OS QUITADA</source>
        <translation>OS QUITADA</translation>
    </message>
    <message>
        <source>Não há valores a serem pagos na OS.</source>
        <translation>Não há valores a serem pagos na OS.</translation>
    </message>
    <message>
        <source>Incluir OS</source>
        <translation>Incluir OS</translation>
    </message>
    <message>
        <source>Editar OS</source>
        <translation>Editar OS</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>RELÓGIO ATRASADO</source>
        <translation>RELÓGIO ATRASADO</translation>
    </message>
    <message>
        <source>O relógio do servidor marca uma hora anterior à entrada deste veículo: acerte o relógio e digite o valor a cobrar.</source>
        <translation>O relógio do servidor marca uma hora anterior à entrada deste veículo: acerte o relógio e digite o valor a cobrar.</translation>
    </message>
    <message>
        <source>O relógio não é acertado pelo do servidor: %1</source>
        <translation>O relógio não é acertado pelo do servidor: %1</translation>
    </message>
</context>
<context>
    <name>TFrmCadastro</name>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
</context>
<context>
    <name>TFrmCaixa</name>
    <message>
        <source>Lançamento</source>
        <translation>Lançamento</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Suprimento (Crédito em caixa)</source>
        <translation>Suprimento (Crédito em caixa)</translation>
    </message>
    <message>
        <source>Sangria (Saque)</source>
        <translation>Sangria (Saque)</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>CAIXA</source>
        <translation>CAIXA</translation>
    </message>
    <message>
        <source>Descrição do lançamento</source>
        <translation>Descrição do lançamento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>ROTINA DE FECHAMENTO</source>
        <translation>ROTINA DE FECHAMENTO</translation>
    </message>
    <message>
        <source>Esta rotina irá ZERAR o caixa, e imprimir o demonstrativo de caixa, CONFIRMA?</source>
        <translation>Esta rotina irá ZERAR o caixa, e imprimir o demonstrativo de caixa, CONFIRMA?</translation>
    </message>
    <message>
        <source>CAIXA JÁ ENCERRADO</source>
        <translation>CAIXA JÁ ENCERRADO</translation>
    </message>
    <message>
        <source>Este caixa já foi encerrado em outro guichê; nada foi alterado. A lista foi atualizada.</source>
        <translation>Este caixa já foi encerrado em outro guichê; nada foi alterado. A lista foi atualizada.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
    <message>
        <source>O caixa foi encerrado. Deseja imprimir o demonstrativo de caixa novamente?</source>
        <translation>O caixa foi encerrado. Deseja imprimir o demonstrativo de caixa novamente?</translation>
    </message>
    <message>
        <source>%1: esperado %2, contado %3, diferença %4</source>
        <translation>%1: esperado %2, contado %3, diferença %4</translation>
    </message>
    <message>
        <source>Dinheiro</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Cartões</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>CONFERÊNCIA CEGA</source>
        <translation>CONFERÊNCIA CEGA</translation>
    </message>
    <message>
        <source>Conferência cega: os valores aparecem depois da contagem, no encerramento.</source>
        <translation>Conferência cega: os valores aparecem depois da contagem, no encerramento.</translation>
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
    <message>
        <source>Porta:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>A porta deve ser um número inteiro de 1 a 65535.</source>
        <translation>A porta deve ser um número inteiro de 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>TFrmConfiguracoes</name>
    <message>
        <source>« &amp;Anterior</source>
        <translation>« &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Próximo »</source>
        <translation>&amp;Próximo »</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>  CONFIGURAÇÕES</source>
        <translation>  CONFIGURAÇÕES</translation>
    </message>
    <message>
        <source>Este é o assistente de configuração do TORVANE, parametrize o software para atender as suas necessidades. </source>
        <translation>Este é o assistente de configuração do TORVANE, parametrize o software para atender as suas necessidades. </translation>
    </message>
    <message>
        <source>1 - Bem vindo!</source>
        <translation>1 - Bem vindo!</translation>
    </message>
    <message>
        <source>PARTICULAR</source>
        <translation>PARTICULAR</translation>
    </message>
    <message>
        <source>EMPRESA</source>
        <translation>EMPRESA</translation>
    </message>
    <message>
        <source>Tipo de pessoa</source>
        <translation>Tipo de pessoa</translation>
    </message>
    <message>
        <source>Razão social</source>
        <translation>Razão social</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Inscrição municipal</source>
        <translation>Inscrição municipal</translation>
    </message>
    <message>
        <source>CCMOB</source>
        <translation>CCMOB</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Habilitar módulo fiscal (RPS-e/NFS-e)</source>
        <translation>Habilitar módulo fiscal (RPS-e/NFS-e)</translation>
    </message>
    <message>
        <source>* Desabilita recibos não fiscais e chama o módulo fiscal na emissão</source>
        <translation>* Desabilita recibos não fiscais e chama o módulo fiscal na emissão</translation>
    </message>
    <message>
        <source>2 - Dados do estacionamento</source>
        <translation>2 - Dados do estacionamento</translation>
    </message>
    <message>
        <source>Estes dados serão utilizados para emissão de relatórios, boletos de cobrança, etc.</source>
        <translation>Estes dados serão utilizados para emissão de relatórios, boletos de cobrança, etc.</translation>
    </message>
    <message>
        <source>Pátio e recibos em ordem descrescente</source>
        <translation>Pátio e recibos em ordem descrescente</translation>
    </message>
    <message>
        <source>* Altera a ordenação da lista de pátio e recibos (tela de atendimento).</source>
        <translation>* Altera a ordenação da lista de pátio e recibos (tela de atendimento).</translation>
    </message>
    <message>
        <source>Sincronizar horário pelo servidor</source>
        <translation>Sincronizar horário pelo servidor</translation>
    </message>
    <message>
        <source>* Sincroniza o horário de todas estações pelo servidor do programa.</source>
        <translation>* Sincroniza o horário de todas estações pelo servidor do programa.</translation>
    </message>
    <message>
        <source>Descrição opcional</source>
        <translation>Descrição opcional</translation>
    </message>
    <message>
        <source>* Torna a descrição do veículo opcional ao preenchimento</source>
        <translation>* Torna a descrição do veículo opcional ao preenchimento</translation>
    </message>
    <message>
        <source>Cor para mensalistas (na lista do pátio)</source>
        <translation>Cor para mensalistas (na lista do pátio)</translation>
    </message>
    <message>
        <source>3 - Dados de tarifação e opções do sistema</source>
        <translation>3 - Dados de tarifação e opções do sistema</translation>
    </message>
    <message>
        <source>Configurações para o calculo de frações de horário, valores e opções gerais da interface do sistema.</source>
        <translation>Configurações para o calculo de frações de horário, valores e opções gerais da interface do sistema.</translation>
    </message>
    <message>
        <source>Linhas extras:</source>
        <translation>Linhas extras:</translation>
    </message>
    <message>
        <source>* Número de linhas extras no final do cupom (espaço para corte do papel).</source>
        <translation>* Número de linhas extras no final do cupom (espaço para corte do papel).</translation>
    </message>
    <message>
        <source>Utilizar impressão matricial</source>
        <translation>Utilizar impressão matricial</translation>
    </message>
    <message>
        <source>* Caso sua impressora seja matricial (impressão por agulha), marque esta opção.</source>
        <translation>* Caso sua impressora seja matricial (impressão por agulha), marque esta opção.</translation>
    </message>
    <message>
        <source>Sempre imprimir recibo (saída)</source>
        <translation>Sempre imprimir recibo (saída)</translation>
    </message>
    <message>
        <source>* Imprimir o recibo do cliente sempre que efetuar uma saída.</source>
        <translation>* Imprimir o recibo do cliente sempre que efetuar uma saída.</translation>
    </message>
    <message>
        <source>Cabeçalho de cupons</source>
        <translation>Cabeçalho de cupons</translation>
    </message>
    <message>
        <source>* Mensagem padrão para todos cabeçalhos de cupons impressos no sistema, inclusive recibos, demonstrativos de fechamento, listagens, etc.</source>
        <translation>* Mensagem padrão para todos cabeçalhos de cupons impressos no sistema, inclusive recibos, demonstrativos de fechamento, listagens, etc.</translation>
    </message>
    <message>
        <source>Imprimir código de barras no cupom</source>
        <translation>Imprimir código de barras no cupom</translation>
    </message>
    <message>
        <source>* Imprime um código de barras no ticket para agilizar a saída.</source>
        <translation>* Imprime um código de barras no ticket para agilizar a saída.</translation>
    </message>
    <message>
        <source>Imprimir valores no cupom</source>
        <translation>Imprimir valores no cupom</translation>
    </message>
    <message>
        <source>* Imprime uma tabela resumida de valores no cupom.</source>
        <translation>* Imprime uma tabela resumida de valores no cupom.</translation>
    </message>
    <message>
        <source>Imprimir 2 vias do cupom </source>
        <translation>Imprimir 2 vias do cupom </translation>
    </message>
    <message>
        <source>* Imprime o cupom de retirada do veículo duas vezes.</source>
        <translation>* Imprime o cupom de retirada do veículo duas vezes.</translation>
    </message>
    <message>
        <source>4 - Impressão e outros dispositivos</source>
        <translation>4 - Impressão e outros dispositivos</translation>
    </message>
    <message>
        <source>Configurações para impressão dos cupons de entrada e saída, acionamento de cancelas, e outros dispositivos.</source>
        <translation>Configurações para impressão dos cupons de entrada e saída, acionamento de cancelas, e outros dispositivos.</translation>
    </message>
    <message>
        <source>Não imprimir cupom para mensalistas</source>
        <translation>Não imprimir cupom para mensalistas</translation>
    </message>
    <message>
        <source>* Não imprime o cupom de retirada de veículos para os mensalistas.</source>
        <translation>* Não imprime o cupom de retirada de veículos para os mensalistas.</translation>
    </message>
    <message>
        <source>Avisar quando entrar um mensalista</source>
        <translation>Avisar quando entrar um mensalista</translation>
    </message>
    <message>
        <source>* Mostra um aviso quando um mensalista der entrada na permanência.</source>
        <translation>* Mostra um aviso quando um mensalista der entrada na permanência.</translation>
    </message>
    <message>
        <source>Após</source>
        <translation>Após</translation>
    </message>
    <message>
        <source>dias de atraso, tarifar normalmente</source>
        <translation>dias de atraso, tarifar normalmente</translation>
    </message>
    <message>
        <source>* Quando o mensalista estiver inadimplente pelo número de dias digitado, a tarifação ignora o cadastro de mensalista do cliente e transcorre a tarifação normal, de acordo com o tipo de veículo.</source>
        <translation>* Quando o mensalista estiver inadimplente pelo número de dias digitado, a tarifação ignora o cadastro de mensalista do cliente e transcorre a tarifação normal, de acordo com o tipo de veículo.</translation>
    </message>
    <message>
        <source>Mensagem para inadimplentes</source>
        <translation>Mensagem para inadimplentes</translation>
    </message>
    <message>
        <source>* Impresso no rodapé do cupom de retirada do veículo (se impresso)  para clientes que estão devendo.</source>
        <translation>* Impresso no rodapé do cupom de retirada do veículo (se impresso)  para clientes que estão devendo.</translation>
    </message>
    <message>
        <source>Lançar excedentes na mensalidade</source>
        <translation>Lançar excedentes na mensalidade</translation>
    </message>
    <message>
        <source>* Lança todos excedentes ao plano contratado na fatura mensal do cliente.</source>
        <translation>* Lança todos excedentes ao plano contratado na fatura mensal do cliente.</translation>
    </message>
    <message>
        <source>Mensalista só após pagamento</source>
        <translation>Mensalista só após pagamento</translation>
    </message>
    <message>
        <source>* Clientes só são considerados mensalistas após a primeira fatura ter sido gerada.</source>
        <translation>* Clientes só são considerados mensalistas após a primeira fatura ter sido gerada.</translation>
    </message>
    <message>
        <source>5 - Mensalistas</source>
        <translation>5 - Mensalistas</translation>
    </message>
    <message>
        <source>Configure as opções para mensalistas.</source>
        <translation>Configure as opções para mensalistas.</translation>
    </message>
    <message>
        <source>dias de inadimplência</source>
        <translation>dias de inadimplência</translation>
    </message>
    <message>
        <source>% de acréscimo</source>
        <translation>% de acréscimo</translation>
    </message>
    <message>
        <source>   Até</source>
        <translation>   Até</translation>
    </message>
    <message>
        <source>dias de adiantamento</source>
        <translation>dias de adiantamento</translation>
    </message>
    <message>
        <source>% de desconto</source>
        <translation>% de desconto</translation>
    </message>
    <message>
        <source>* Desconto e/ou acréscimo para pagamento de mensalistas que forem realizados com antecedência ou atraso.</source>
        <translation>* Desconto e/ou acréscimo para pagamento de mensalistas que forem realizados com antecedência ou atraso.</translation>
    </message>
    <message>
        <source>Desconto de</source>
        <translation>Desconto de</translation>
    </message>
    <message>
        <source>% sobre os excedentes</source>
        <translation>% sobre os excedentes</translation>
    </message>
    <message>
        <source>* Aplica um desconto automático sobre o tempo utilizado além do previsto no plano do mensalista</source>
        <translation>* Aplica um desconto automático sobre o tempo utilizado além do previsto no plano do mensalista</translation>
    </message>
    <message>
        <source> Enviar avisos por e-mail </source>
        <translation> Enviar avisos por e-mail </translation>
    </message>
    <message>
        <source>Avisar do vencimento (7 dias)</source>
        <translation>Avisar do vencimento (7 dias)</translation>
    </message>
    <message>
        <source>* Envia um e-mail ao cliente avisando que irá vencer a mensalidade</source>
        <translation>* Envia um e-mail ao cliente avisando que irá vencer a mensalidade</translation>
    </message>
    <message>
        <source>Avisar que venceu</source>
        <translation>Avisar que venceu</translation>
    </message>
    <message>
        <source>* Envia um e-mail ao cliente avisando que venceu sua mensalidade</source>
        <translation>* Envia um e-mail ao cliente avisando que venceu sua mensalidade</translation>
    </message>
    <message>
        <source>Enviar histórico</source>
        <translation>Enviar histórico</translation>
    </message>
    <message>
        <source>* Envia no corpo do e-mail um histórico das utilizações do cliente desde o último vencimento</source>
        <translation>* Envia no corpo do e-mail um histórico das utilizações do cliente desde o último vencimento</translation>
    </message>
    <message>
        <source>6 - Mensalistas (continuação)</source>
        <translation>6 - Mensalistas (continuação)</translation>
    </message>
    <message>
        <source>7 - Acessos</source>
        <translation>7 - Acessos</translation>
    </message>
    <message>
        <source>Configure as senhas de acesso ao sistema. </source>
        <translation>Configure as senhas de acesso ao sistema. </translation>
    </message>
    <message>
        <source>O CPF está incorreto.</source>
        <translation>O CPF está incorreto.</translation>
    </message>
    <message>
        <source>O CNPJ está incorreto.</source>
        <translation>O CNPJ está incorreto.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite a razão social da empresa.</source>
        <translation>Digite a razão social da empresa.</translation>
    </message>
    <message>
        <source>Conferência cega no encerramento</source>
        <translation>Conferência cega no encerramento</translation>
    </message>
    <message>
        <source>* No encerramento do caixa, o operador digita o dinheiro contado (e os comprovantes de cartão) antes de ver o valor esperado; a diferença fica registrada.</source>
        <translation>* No encerramento do caixa, o operador digita o dinheiro contado (e os comprovantes de cartão) antes de ver o valor esperado; a diferença fica registrada.</translation>
    </message>
</context>
<context>
    <name>TFrmContagemCaixa</name>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Conte a gaveta e digite o que encontrou. O valor esperado será mostrado depois do encerramento.</source>
        <translation>Conte a gaveta e digite o que encontrou. O valor esperado será mostrado depois do encerramento.</translation>
    </message>
    <message>
        <source>Dinheiro contado</source>
        <translation>Dinheiro contado</translation>
    </message>
    <message>
        <source>Comprovantes de cartão (opcional)</source>
        <translation>Comprovantes de cartão (opcional)</translation>
    </message>
    <message>
        <source>  CONFERÊNCIA CEGA</source>
        <translation>  CONFERÊNCIA CEGA</translation>
    </message>
    <message>
        <source>Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.</source>
        <translation>Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite o valor contado em DINHEIRO (0,00 se a gaveta está vazia).</source>
        <translation>Digite o valor contado em DINHEIRO (0,00 se a gaveta está vazia).</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
</context>
<context>
    <name>TFrmConvenios</name>
    <message>
        <source>  CONVÊNIOS</source>
        <translation>  CONVÊNIOS</translation>
    </message>
    <message>
        <source>Pré-pago (pagamento na entrada do veículo)</source>
        <translation>Pré-pago (pagamento na entrada do veículo)</translation>
    </message>
    <message>
        <source>% </source>
        <translation>% </translation>
    </message>
    <message>
        <source>CLIENTE</source>
        <translation>CLIENTE</translation>
    </message>
    <message>
        <source>CONVENIADO</source>
        <translation>CONVENIADO</translation>
    </message>
    <message>
        <source>Por tempo</source>
        <translation>Por tempo</translation>
    </message>
    <message>
        <source>Desconto percentual</source>
        <translation>Desconto percentual</translation>
    </message>
    <message>
        <source>Desconto em valor</source>
        <translation>Desconto em valor</translation>
    </message>
    <message>
        <source>Quem paga?</source>
        <translation>Quem paga?</translation>
    </message>
    <message>
        <source>Valor de:</source>
        <translation>Valor de:</translation>
    </message>
    <message>
        <source>para</source>
        <translation>para</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Desconto de</source>
        <translation>Desconto de</translation>
    </message>
    <message>
        <source>sobre o total</source>
        <translation>sobre o total</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>TFrmConveniosSelecao</name>
    <message>
        <source>SELECIONAR CONVÊNIO</source>
        <translation>SELECIONAR CONVÊNIO</translation>
    </message>
</context>
<context>
    <name>TFrmCopiaSeguranca</name>
    <message>
        <source>Backup na nuvem </source>
        <translation>Backup na nuvem </translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Selecione o dispositivo</source>
        <translation>Selecione o dispositivo</translation>
    </message>
    <message>
        <source>CÓPIA DE SEGURANÇA</source>
        <translation>CÓPIA DE SEGURANÇA</translation>
    </message>
    <message>
        <source>Copiando..</source>
        <translation>Copiando..</translation>
    </message>
    <message>
        <source>SEM ACESSO</source>
        <translation>SEM ACESSO</translation>
    </message>
    <message>
        <source>Esta operação deverá ser executada no SERVIDOR.</source>
        <translation>Esta operação deverá ser executada no SERVIDOR.</translation>
    </message>
    <message>
        <source>ERRO NA CÓPIA</source>
        <translation>ERRO NA CÓPIA</translation>
    </message>
    <message>
        <source>Nenhum dispositivo gravável foi encontrado.</source>
        <translation>Nenhum dispositivo gravável foi encontrado.</translation>
    </message>
    <message>
        <source>CÓPIA COMPLETA</source>
        <translation>CÓPIA COMPLETA</translation>
    </message>
    <message>
        <source>Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO</source>
        <translation>Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO</translation>
    </message>
    <message>
        <source>Ocorreu uma falha ao gerar sua CÓPIA de SEGURANÇA.</source>
        <translation>Ocorreu uma falha ao gerar sua CÓPIA de SEGURANÇA.</translation>
    </message>
</context>
<context>
    <name>TFrmEstatisticas</name>
    <message>
        <source>  ESTATÍSTICAS</source>
        <translation>  ESTATÍSTICAS</translation>
    </message>
    <message>
        <source>SEM REGISTROS</source>
        <translation>SEM REGISTROS</translation>
    </message>
    <message>
        <source>Não existem veículos na PERMANÊNCIA para gerar uma ESTATÍSTICA.</source>
        <translation>Não existem veículos na PERMANÊNCIA para gerar uma ESTATÍSTICA.</translation>
    </message>
</context>
<context>
    <name>TFrmEtiquetas</name>
    <message>
        <source>  ETIQUETAS</source>
        <translation>  ETIQUETAS</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>TFrmEtiquetasSelecao</name>
    <message>
        <source>SELECIONAR ETIQUETA</source>
        <translation>SELECIONAR ETIQUETA</translation>
    </message>
</context>
<context>
    <name>TFrmLog</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>TFrmManager</name>
    <message>
        <source>BUSCANDO / SEARCHING</source>
        <translation>BUSCANDO / SEARCHING</translation>
    </message>
    <message>
        <source>Situação/Status:</source>
        <translation>Situação/Status:</translation>
    </message>
    <message>
        <source>&amp;Iniciar BD / Start DB</source>
        <translation>&amp;Iniciar BD / Start DB</translation>
    </message>
    <message>
        <source>&amp;Parar BD / Stop DB</source>
        <translation>&amp;Parar BD / Stop DB</translation>
    </message>
    <message>
        <source>&amp;Reinstalar serviço / Reinstall service</source>
        <translation>&amp;Reinstalar serviço / Reinstall service</translation>
    </message>
    <message>
        <source>I&amp;nstalar serviço / Install service</source>
        <translation>I&amp;nstalar serviço / Install service</translation>
    </message>
    <message>
        <source>R&amp;emover serviço / Remove service</source>
        <translation>R&amp;emover serviço / Remove service</translation>
    </message>
    <message>
        <source>Computador não localizado (computer not found)</source>
        <translation>Computador não localizado (computer not found)</translation>
    </message>
    <message>
        <source>NÃO INSTALADO / NOT INSTALLED</source>
        <translation>NÃO INSTALADO / NOT INSTALLED</translation>
    </message>
    <message>
        <source>RODANDO / RUNNING</source>
        <translation>RODANDO / RUNNING</translation>
    </message>
    <message>
        <source>COM ERRO / WITH ERROR</source>
        <translation>COM ERRO / WITH ERROR</translation>
    </message>
    <message>
        <source>PARADO / STOPPED</source>
        <translation>PARADO / STOPPED</translation>
    </message>
    <message>
        <source>INSTALANDO...</source>
        <translation>INSTALANDO...</translation>
    </message>
    <message>
        <source>Erro ao instalar o serviço (Error on install service).</source>
        <translation>Erro ao instalar o serviço (Error on install service).</translation>
    </message>
    <message>
        <source>O banco de dados existente em %1 foi mantido.</source>
        <translation>O banco de dados existente em %1 foi mantido.</translation>
    </message>
    <message>
        <source>Serviço instalado com sucesso (Service successfully installed).</source>
        <translation>Serviço instalado com sucesso (Service successfully installed).</translation>
    </message>
    <message>
        <source>Serviço removido com sucesso (Service successfully removed).</source>
        <translation>Serviço removido com sucesso (Service successfully removed).</translation>
    </message>
    <message>
        <source>Serviço re-instalado com sucesso (Service successfully reinstalled).</source>
        <translation>Serviço re-instalado com sucesso (Service successfully reinstalled).</translation>
    </message>
    <message>
        <source>A criação do banco de dados foi interrompida numa instalação anterior. Os dados em %1 foram mantidos; remova essa pasta e instale de novo.</source>
        <translation>A criação do banco de dados foi interrompida numa instalação anterior. Os dados em %1 foram mantidos; remova essa pasta e instale de novo.</translation>
    </message>
    <message>
        <source>A instalação foi desfeita.</source>
        <translation>A instalação foi desfeita.</translation>
    </message>
    <message>
        <source>Res&amp;taurar cópia / Restore backup</source>
        <translation>Res&amp;taurar cópia / Restore backup</translation>
    </message>
    <message>
        <source>Restaurar cópia / Restore backup</source>
        <translation>Restaurar cópia / Restore backup</translation>
    </message>
    <message>
        <source>Cópias de segurança (*.BKP *.bkp)</source>
        <translation>Cópias de segurança (*.BKP *.bkp)</translation>
    </message>
    <message>
        <source>RESTAURANDO...</source>
        <translation>RESTAURANDO...</translation>
    </message>
</context>
<context>
    <name>TFrmMensalistas</name>
    <message>
        <source>MENSALISTAS</source>
        <translation>MENSALISTAS</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Listagem</translation>
    </message>
    <message>
        <source>Pagamentos</source>
        <translation>Pagamentos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Veículos</translation>
    </message>
    <message>
        <source>PARTICULAR</source>
        <translation>PARTICULAR</translation>
    </message>
    <message>
        <source>EMPRESA</source>
        <translation>EMPRESA</translation>
    </message>
    <message>
        <source>MENSALISTA VENCIDO</source>
        <translation>MENSALISTA VENCIDO</translation>
    </message>
    <message>
        <source>Tipo de pessoa</source>
        <translation>Tipo de pessoa</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>Nome do cliente</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Província</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Celular</source>
        <translation>Telemóvel</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Inativo após</source>
        <translation>Inativo após</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Valor total</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Valor pago</source>
        <translation>Valor pago</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Acréscimo</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>(Shift + Enter: Nova linha)</source>
        <translation>(Shift + Enter: Nova linha)</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Tipo de veículo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite uma data válida.</source>
        <translation>Digite uma data válida.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
    <message>
        <source>Lançamento</source>
        <translation>Lançamento</translation>
    </message>
</context>
<context>
    <name>TFrmPlanos</name>
    <message>
        <source>DOM</source>
        <translation>DOM</translation>
    </message>
    <message>
        <source>SEG</source>
        <translation>SEG</translation>
    </message>
    <message>
        <source>TER</source>
        <translation>TER</translation>
    </message>
    <message>
        <source>QUA</source>
        <translation>QUA</translation>
    </message>
    <message>
        <source>QUI</source>
        <translation>QUI</translation>
    </message>
    <message>
        <source>SEX</source>
        <translation>SEX</translation>
    </message>
    <message>
        <source>SAB</source>
        <translation>SAB</translation>
    </message>
    <message>
        <source>PLANOS DE MENSALIDADE</source>
        <translation>PLANOS DE MENSALIDADE</translation>
    </message>
    <message>
        <source>Por dias da semana</source>
        <translation>Por dias da semana</translation>
    </message>
    <message>
        <source>Nesta opção o mensalista poderá utilizar o seu horário dia sim e dia não.</source>
        <translation>Nesta opção o mensalista poderá utilizar o seu horário dia sim e dia não.</translation>
    </message>
    <message>
        <source>Dias alternados</source>
        <translation>Dias alternados</translation>
    </message>
    <message>
        <source>Nesta opção o mensalista poderá utilizar o número de créditos em horas e minutos dentro do intervalo de horários especificado ao lado.</source>
        <translation>Nesta opção o mensalista poderá utilizar o número de créditos em horas e minutos dentro do intervalo de horários especificado ao lado.</translation>
    </message>
    <message>
        <source>Créditos mensais</source>
        <translation>Créditos mensais</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Vagas:</source>
        <translation>Vagas:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>Você deve especificar o tempo que o cliente pode usar mensalmente.</source>
        <translation>Você deve especificar o tempo que o cliente pode usar mensalmente.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
    <message>
        <source>Não pode excluir o plano porque tem mensalistas que utilizam ele.</source>
        <translation>Não pode excluir o plano porque tem mensalistas que utilizam ele.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TFrmSenha</name>
    <message>
        <source>&amp;Entrar</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>SENHA INCORRETA!</source>
        <translation>SENHA INCORRETA!</translation>
    </message>
    <message>
        <source>AGUARDE, ATUALIZANDO DADOS...</source>
        <translation>AGUARDE, ATUALIZANDO DADOS...</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>CONEXÃO FALHOU</source>
        <translation>CONEXÃO FALHOU</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados da rede local falhou, verifique o endereço.</source>
        <translation>A conexão com o banco de dados da rede local falhou, verifique o endereço.</translation>
    </message>
    <message>
        <source>ERRO DE VERSÃO</source>
        <translation>ERRO DE VERSÃO</translation>
    </message>
    <message>
        <source>A versao do servidor é mais recente que a utilizada nesta estação.</source>
        <translation>A versao do servidor é mais recente que a utilizada nesta estação.</translation>
    </message>
</context>
<context>
    <name>TFrmSenhaAlterar</name>
    <message>
        <source>&amp;Mudar</source>
        <translation>&amp;Mudar</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Senha antiga</source>
        <translation>Senha antiga</translation>
    </message>
    <message>
        <source>Nova senha</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirme a senha</source>
        <translation>Confirme a senha</translation>
    </message>
    <message>
        <source>ALTERAR A SENHA</source>
        <translation>ALTERAR A SENHA</translation>
    </message>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACESSO NEGADO</translation>
    </message>
    <message>
        <source>Senha INCORRETA!</source>
        <translation>Senha INCORRETA!</translation>
    </message>
    <message>
        <source>As senha não pode ser em branco.</source>
        <translation>As senha não pode ser em branco.</translation>
    </message>
    <message>
        <source>Digite a mesma senha para a nova senha e a confirmação.</source>
        <translation>Digite a mesma senha para a nova senha e a confirmação.</translation>
    </message>
    <message>
        <source>VALIDAÇÃO</source>
        <translation>VALIDAÇÃO</translation>
    </message>
    <message>
        <source>O usuário %1 não existe mais; a senha não foi alterada.</source>
        <translation>O usuário %1 não existe mais; a senha não foi alterada.</translation>
    </message>
    <message>
        <source>SENHA ALTERADA</source>
        <translation>SENHA ALTERADA</translation>
    </message>
    <message>
        <source>Sua senha foi alterada, lembre-se dela.</source>
        <translation>Sua senha foi alterada, lembre-se dela.</translation>
    </message>
</context>
<context>
    <name>TFrmServico</name>
    <message>
        <source>INFO: A área de notificação não está disponível; o programa continua sem o ícone.</source>
        <translation>INFO: A área de notificação não está disponível; o programa continua sem o ícone.</translation>
    </message>
    <message>
        <source>&amp;Ver log</source>
        <translation>&amp;Ver log</translation>
    </message>
    <message>
        <source>CÓPIA DE SEGURANÇA</source>
        <translation>CÓPIA DE SEGURANÇA</translation>
    </message>
    <message>
        <source>INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); as cópias ficam só na pasta backups.</source>
        <translation>INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); as cópias ficam só na pasta backups.</translation>
    </message>
    <message>
        <source>INFO: A cópia de segurança é feita pelo computador do servidor do banco de dados.</source>
        <translation>INFO: A cópia de segurança é feita pelo computador do servidor do banco de dados.</translation>
    </message>
    <message>
        <source>AVISOS AOS MENSALISTAS</source>
        <translation>AVISOS AOS MENSALISTAS</translation>
    </message>
</context>
<context>
    <name>TFrmServicosFicha</name>
    <message>
        <source>Veículo:</source>
        <translation>Veículo:</translation>
    </message>
    <message>
        <source>&amp;Incluir serviço</source>
        <translation>&amp;Incluir serviço</translation>
    </message>
    <message>
        <source>E&amp;ditar serviço</source>
        <translation>E&amp;ditar serviço</translation>
    </message>
    <message>
        <source>&amp;Excluir serviço</source>
        <translation>&amp;Excluir serviço</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsável</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source> Serviços </source>
        <translation> Serviços </translation>
    </message>
    <message>
        <source>&amp;nserir / Editar</source>
        <translation>&amp;nserir / Editar</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>ORDEM EXCLUÍDA</source>
        <translation>ORDEM EXCLUÍDA</translation>
    </message>
    <message>
        <source>Esta ordem de serviço não existe mais.</source>
        <translation>Esta ordem de serviço não existe mais.</translation>
    </message>
    <message>
        <source>ALTERAÇÃO DA ORDEM DE SERVIÇO</source>
        <translation>ALTERAÇÃO DA ORDEM DE SERVIÇO</translation>
    </message>
    <message>
        <source>INCLUSÃO DE ORDEM DE SERVIÇO</source>
        <translation>INCLUSÃO DE ORDEM DE SERVIÇO</translation>
    </message>
    <message>
        <source>FALTA CADASTRAR</source>
        <translation>FALTA CADASTRAR</translation>
    </message>
    <message>
        <source>Para incluir um serviço você precisa antes cadastrar os tipos de serviço.</source>
        <translation>Para incluir um serviço você precisa antes cadastrar os tipos de serviço.</translation>
    </message>
    <message>
        <source>Unitário:</source>
        <translation>Unitário:</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Escolha o serviço.</source>
        <translation>Escolha o serviço.</translation>
    </message>
    <message>
        <source>FALTA ITENS</source>
        <translation>FALTA ITENS</translation>
    </message>
</context>
<context>
    <name>TFrmServicosRapido</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>SERVIÇO (SIMPLES)</source>
        <translation>SERVIÇO (SIMPLES)</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>FALTA CADASTRAR</source>
        <translation>FALTA CADASTRAR</translation>
    </message>
    <message>
        <source>Para incluir um serviço você precisa antes cadastrar os tipos de serviços.</source>
        <translation>Para incluir um serviço você precisa antes cadastrar os tipos de serviços.</translation>
    </message>
    <message>
        <source>IMPRESSÃO DO CUPOM</source>
        <translation>IMPRESSÃO DO CUPOM</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o cupom de serviços, para cancelar aperte ESC.</source>
        <translation>Aperte ENTER para imprimir o cupom de serviços, para cancelar aperte ESC.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
</context>
<context>
    <name>TFrmTermoExtravioCupom</name>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nome do cliente</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>RG/CPF</source>
        <translation>RG/CPF</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Descrição do veículo</source>
        <translation>Descrição do veículo</translation>
    </message>
    <message>
        <source>  TERMO DE EXTRAVIO DO CUPOM</source>
        <translation>  TERMO DE EXTRAVIO DO CUPOM</translation>
    </message>
    <message>
        <source>VEÍCULO NÃO ENCONTRADO</source>
        <translation>VEÍCULO NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>O veículo precisa estar na permanência para realizar o procedimento.</source>
        <translation>O veículo precisa estar na permanência para realizar o procedimento.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
</context>
<context>
    <name>TFrmTiposServicos</name>
    <message>
        <source>  TIPOS DE SERVIÇOS</source>
        <translation>  TIPOS DE SERVIÇOS</translation>
    </message>
    <message>
        <source>Cobrança por tamanho (medida)</source>
        <translation>Cobrança por tamanho (medida)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TFrmTiposVeiculos</name>
    <message>
        <source>  TIPOS DE VEÍCULOS</source>
        <translation>  TIPOS DE VEÍCULOS</translation>
    </message>
    <message>
        <source>Clássica</source>
        <translation>Clássica</translation>
    </message>
    <message>
        <source>Não converte em diária/pernoite</source>
        <translation>Não converte em diária/pernoite</translation>
    </message>
    <message>
        <source>Limitar pernoite</source>
        <translation>Limitar pernoite</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>CONVÊNIO</source>
        <translation>CONVÊNIO</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Lotação</source>
        <translation>Lotação</translation>
    </message>
    <message>
        <source>Cor (lista do pátio)</source>
        <translation>Cor (lista do pátio)</translation>
    </message>
    <message>
        <source>Aplicação</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Tipo de tarifação:</source>
        <translation>Tipo de tarifação:</translation>
    </message>
    <message>
        <source>1 - Cortesia até:</source>
        <translation>1 - Cortesia até:</translation>
    </message>
    <message>
        <source>minutos, tolerância de:</source>
        <translation>minutos, tolerância de:</translation>
    </message>
    <message>
        <source>minutos.</source>
        <translation>minutos.</translation>
    </message>
    <message>
        <source>2 - Valor dos primeiros 15 minutos:</source>
        <translation>2 - Valor dos primeiros 15 minutos:</translation>
    </message>
    <message>
        <source>, seguintes:</source>
        <translation>, seguintes:</translation>
    </message>
    <message>
        <source>3 - Valor dos primeiros 30 minutos:</source>
        <translation>3 - Valor dos primeiros 30 minutos:</translation>
    </message>
    <message>
        <source>4 - Os primeiros </source>
        <translation>4 - Os primeiros </translation>
    </message>
    <message>
        <source>minutos, valor:</source>
        <translation>minutos, valor:</translation>
    </message>
    <message>
        <source>5 - Valor da hora:</source>
        <translation>5 - Valor da hora:</translation>
    </message>
    <message>
        <source>, até:</source>
        <translation>, até:</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>horas.</translation>
    </message>
    <message>
        <source>6 - Valor pernoite:</source>
        <translation>6 - Valor pernoite:</translation>
    </message>
    <message>
        <source>Das:</source>
        <translation>Das:</translation>
    </message>
    <message>
        <source>às</source>
        <translation>às</translation>
    </message>
    <message>
        <source>7 - Valor diária:</source>
        <translation>7 - Valor diária:</translation>
    </message>
    <message>
        <source>8 - Manhã, das:</source>
        <translation>8 - Manhã, das:</translation>
    </message>
    <message>
        <source>, valor:</source>
        <translation>, valor:</translation>
    </message>
    <message>
        <source>9 - Tarde, das:</source>
        <translation>9 - Tarde, das:</translation>
    </message>
    <message>
        <source>Quanto custa (entrada às 08:00)</source>
        <translation>Quanto custa (entrada às 08:00)</translation>
    </message>
</context>
<context>
    <name>TFrmVouchers</name>
    <message>
        <source>  VOUCHERS</source>
        <translation>  VOUCHERS</translation>
    </message>
    <message>
        <source>Valor original</source>
        <translation>Valor original</translation>
    </message>
    <message>
        <source>Código do voucher:</source>
        <translation>Código do voucher:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Saldo atual</source>
        <translation>Saldo atual</translation>
    </message>
</context>
<context>
    <name>TFrmVouchersSelecao</name>
    <message>
        <source>DIGITE O VOUCHER</source>
        <translation>DIGITE O VOUCHER</translation>
    </message>
</context>
<context>
    <name>TGraFaturamento</name>
    <message>
        <source>Gráfico de faturamento (últimos 3 meses)</source>
        <translation>Gráfico de faturamento (últimos 3 meses)</translation>
    </message>
</context>
<context>
    <name>TGraMovimentoHora</name>
    <message>
        <source>Gráfico de movimentação por horário</source>
        <translation>Gráfico de movimentação por horário</translation>
    </message>
</context>
<context>
    <name>TGraMovimentoPermanencia</name>
    <message>
        <source>Gráfico de movimentação por permanência</source>
        <translation>Gráfico de movimentação por permanência</translation>
    </message>
</context>
<context>
    <name>TGraMovimentoTipoVeiculo</name>
    <message>
        <source>Gráfico de movimentação por tipo de veículo</source>
        <translation>Gráfico de movimentação por tipo de veículo</translation>
    </message>
</context>
<context>
    <name>TGuardaCaracteres</name>
    <message>
        <source>CARACTERES INVÁLIDOS</source>
        <translation>CARACTERES INVÁLIDOS</translation>
    </message>
    <message>
        <source>O texto colado contém caracteres que o sistema não aceita: %1</source>
        <translation>O texto colado contém caracteres que o sistema não aceita: %1</translation>
    </message>
</context>
<context>
    <name>TJanelaGrafico</name>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Gerando gráfico... aguarde...</source>
        <translation>Gerando gráfico... aguarde...</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
</context>
<context>
    <name>TJanelaRelatorio</name>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente a DATA (dia/mês/ano).</source>
        <translation>Digite corretamente a DATA (dia/mês/ano).</translation>
    </message>
    <message>
        <source>RELATÓRIO</source>
        <translation>RELATÓRIO</translation>
    </message>
    <message>
        <source>Sem registros para exibir.</source>
        <translation>Sem registros para exibir.</translation>
    </message>
</context>
<context>
    <name>TListaServicoItem</name>
    <message>
        <source>TOTAL:</source>
        <translation>TOTAL:</translation>
    </message>
    <message>
        <source>PAGO:</source>
        <translation>PAGO:</translation>
    </message>
    <message>
        <source>ENTREGA:</source>
        <translation>ENTREGA:</translation>
    </message>
    <message>
        <source>E MAIS %d...</source>
        <translation>E MAIS %d...</translation>
    </message>
</context>
<context>
    <name>TMensalistasAdapter</name>
    <message>
        <source>PGTO MENSAL ATE</source>
        <translation>PGTO MENSAL ATE</translation>
    </message>
</context>
<context>
    <name>TMensalistasCadastro</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Você deve selecionar o PLANO do mensalista.</source>
        <translation>Você deve selecionar o PLANO do mensalista.</translation>
    </message>
    <message>
        <source>Você deve digitar a PLACA do veículo.</source>
        <translation>Você deve digitar a PLACA do veículo.</translation>
    </message>
    <message>
        <source>Você deve escolher qual o TIPO DE VEÍCULO.</source>
        <translation>Você deve escolher qual o TIPO DE VEÍCULO.</translation>
    </message>
    <message>
        <source>Você deve digitar uma DESCRIÇÃO para o veículo.</source>
        <translation>Você deve digitar uma DESCRIÇÃO para o veículo.</translation>
    </message>
    <message>
        <source>PLACA JÁ CADASTRADA</source>
        <translation>PLACA JÁ CADASTRADA</translation>
    </message>
    <message>
        <source>Esta placa já se encontra cadastrada para:</source>
        <translation>Esta placa já se encontra cadastrada para:</translation>
    </message>
    <message>
        <source>Você deve digitar a data de VENCIMENTO.</source>
        <translation>Você deve digitar a data de VENCIMENTO.</translation>
    </message>
    <message>
        <source>LANÇAMENTO ALTERADO</source>
        <translation>LANÇAMENTO ALTERADO</translation>
    </message>
    <message>
        <source>Este lançamento foi alterado em outro guichê depois de ser lido. Os lançamentos foram carregados de novo: confira o lançamento e repita a alteração se ainda for preciso.</source>
        <translation>Este lançamento foi alterado em outro guichê depois de ser lido. Os lançamentos foram carregados de novo: confira o lançamento e repita a alteração se ainda for preciso.</translation>
    </message>
    <message>
        <source>Valor total</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Valor pago</source>
        <translation>Valor pago</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Acréscimo</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Desconto</translation>
    </message>
</context>
<context>
    <name>TPaginaEntrada</name>
    <message>
        <source>Veículos no pátio</source>
        <translation>Veículos no pátio</translation>
    </message>
    <message>
        <source>Entrada de bicicleta</source>
        <translation>Entrada de bicicleta</translation>
    </message>
    <message>
        <source>Entrada ou saída</source>
        <translation>Entrada ou saída</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Você deve digitar a PLACA do veículo.</source>
        <translation>Você deve digitar a PLACA do veículo.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Digite corretamente a PLACA do veículo.</translation>
    </message>
    <message>
        <source>IMPRESSÃO DO CUPOM</source>
        <translation>IMPRESSÃO DO CUPOM</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o cupom, para cancelar aperte ESC.</source>
        <translation>Aperte ENTER para imprimir o cupom, para cancelar aperte ESC.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
    <message>
        <source>ENTRADA ESPECIAL</source>
        <translation>ENTRADA ESPECIAL</translation>
    </message>
    <message>
        <source>Você deve cadastrar um tipo de veículo com descrição &quot;BICICLETA&quot; para usar esta opção.</source>
        <translation>Você deve cadastrar um tipo de veículo com descrição &quot;BICICLETA&quot; para usar esta opção.</translation>
    </message>
    <message>
        <source>SELECIONAR MOVIMENTO</source>
        <translation>SELECIONAR MOVIMENTO</translation>
    </message>
    <message>
        <source>Selecione na lista do pátio qual movimento quer cancelar.</source>
        <translation>Selecione na lista do pátio qual movimento quer cancelar.</translation>
    </message>
    <message>
        <source>CANCELAR MOVIMENTO</source>
        <translation>CANCELAR MOVIMENTO</translation>
    </message>
    <message>
        <source>Deseja mesmo cancelar a entrada do veículo %1?</source>
        <translation>Deseja mesmo cancelar a entrada do veículo %1?</translation>
    </message>
    <message>
        <source>A saída deste veículo já foi registrada em outro guichê.</source>
        <translation>A saída deste veículo já foi registrada em outro guichê.</translation>
    </message>
    <message>
        <source>CONFERÊNCIA</source>
        <translation>CONFERÊNCIA</translation>
    </message>
    <message>
        <source>Nenhum veículo na PERMANÊNCIA.</source>
        <translation>Nenhum veículo na PERMANÊNCIA.</translation>
    </message>
    <message>
        <source>IMPRESSÃO DA CONFERÊNCIA</source>
        <translation>IMPRESSÃO DA CONFERÊNCIA</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o demonstrativo de conferência, para cancelar aperte ESC.</source>
        <translation>Aperte ENTER para imprimir o demonstrativo de conferência, para cancelar aperte ESC.</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLACA</translation>
    </message>
    <message>
        <source>TIPO DE VEÍCULO</source>
        <translation>TIPO DE VEÍCULO</translation>
    </message>
    <message>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Cupom</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>TPaginaPagamento</name>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>DÉBITO NA FATURA</source>
        <translation>DÉBITO NA FATURA</translation>
    </message>
    <message>
        <source>O cliente da operação não corresponde a um mensalista.</source>
        <translation>O cliente da operação não corresponde a um mensalista.</translation>
    </message>
    <message>
        <source>TROCO</source>
        <translation>TROCO</translation>
    </message>
    <message>
        <source>ESCONDER ALERTA</source>
        <translation>ESCONDER ALERTA</translation>
    </message>
    <message>
        <source>FINALIZAÇÃO DE SERVIÇOS</source>
        <translation>FINALIZAÇÃO DE SERVIÇOS</translation>
    </message>
    <message>
        <source>Existem serviços não finalizados na OS, deseja finalizá-los agora?</source>
        <translation>Existem serviços não finalizados na OS, deseja finalizá-los agora?</translation>
    </message>
    <message>
        <source>ENTER para FINALIZAR</source>
        <translation>ENTER para FINALIZAR</translation>
    </message>
    <message>
        <source>VALOR A COBRAR</source>
        <translation>VALOR A COBRAR</translation>
    </message>
</context>
<context>
    <name>TPaginaPgtoMensal</name>
    <message>
        <source>PAGAMENTO DE MENSALISTAS</source>
        <translation>PAGAMENTO DE MENSALISTAS</translation>
    </message>
    <message>
        <source>NOME OU PLACA</source>
        <translation>NOME OU PLACA</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pagar</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>(Shift + Enter: Nova linha)</source>
        <translation>(Shift + Enter: Nova linha)</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Acréscimo</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Multa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>BUSCA</source>
        <translation>BUSCA</translation>
    </message>
    <message>
        <source>Nenhum mensalista ativo encontrado.</source>
        <translation>Nenhum mensalista ativo encontrado.</translation>
    </message>
</context>
<context>
    <name>TPaginaServicos</name>
    <message>
        <source>APAGAR REGISTRO</source>
        <translation>APAGAR REGISTRO</translation>
    </message>
    <message>
        <source>Deseja realmente apagar o registro deste serviço?</source>
        <translation>Deseja realmente apagar o registro deste serviço?</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Serviços</translation>
    </message>
</context>
<context>
    <name>TPaginaUsuarios</name>
    <message>
        <source>Administrador</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Mensalistas (editar)</source>
        <translation>Mensalistas (editar)</translation>
    </message>
    <message>
        <source>Relatório movimentação</source>
        <translation>Relatório movimentação</translation>
    </message>
    <message>
        <source>Relatório convênio</source>
        <translation>Relatório convênio</translation>
    </message>
    <message>
        <source>Relatório caixa</source>
        <translation>Relatório caixa</translation>
    </message>
    <message>
        <source>Relatório mensalista</source>
        <translation>Relatório mensalista</translation>
    </message>
    <message>
        <source>Gráfico tipos veículos</source>
        <translation>Gráfico tipos veículos</translation>
    </message>
    <message>
        <source>Gráfico horário</source>
        <translation>Gráfico horário</translation>
    </message>
    <message>
        <source>Gráfico de permanência</source>
        <translation>Gráfico de permanência</translation>
    </message>
    <message>
        <source>Relatório de pagamentos</source>
        <translation>Relatório de pagamentos</translation>
    </message>
    <message>
        <source>Gráfico de faturamento</source>
        <translation>Gráfico de faturamento</translation>
    </message>
    <message>
        <source>Tipos de veículos</source>
        <translation>Tipos de veículos</translation>
    </message>
    <message>
        <source>Tipos de serviços</source>
        <translation>Tipos de serviços</translation>
    </message>
    <message>
        <source>Convênios</source>
        <translation>Convênios</translation>
    </message>
    <message>
        <source>Anotações (editar)</source>
        <translation>Anotações (editar)</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Vouchers (editar)</source>
        <translation>Vouchers (editar)</translation>
    </message>
    <message>
        <source>Novos mensalistas</source>
        <translation>Novos mensalistas</translation>
    </message>
    <message>
        <source>Cancelar movimentos</source>
        <translation>Cancelar movimentos</translation>
    </message>
    <message>
        <source>Sangria de caixa</source>
        <translation>Sangria de caixa</translation>
    </message>
    <message>
        <source>Suprimento de caixa</source>
        <translation>Suprimento de caixa</translation>
    </message>
    <message>
        <source>Vouchers (vender)</source>
        <translation>Vouchers (vender)</translation>
    </message>
    <message>
        <source>Acesso ao caixa</source>
        <translation>Acesso ao caixa</translation>
    </message>
    <message>
        <source>Editar OS</source>
        <translation>Editar OS</translation>
    </message>
    <message>
        <source>Excluir OS</source>
        <translation>Excluir OS</translation>
    </message>
    <message>
        <source>Mudar senha</source>
        <translation>Mudar senha</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Incluir</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Cance&amp;lar</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Nome completo</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>* Nome para entrar no sistema.</source>
        <translation>* Nome para entrar no sistema.</translation>
    </message>
    <message>
        <source>* Nome completo do usuário.</source>
        <translation>* Nome completo do usuário.</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>   * Áreas do sistema onde o usuário terá acesso.</source>
        <translation>   * Áreas do sistema onde o usuário terá acesso.</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>* Senha de acesso ao sistema.</source>
        <translation>* Senha de acesso ao sistema.</translation>
    </message>
    <message>
        <source>Definir senha</source>
        <translation>Definir senha</translation>
    </message>
</context>
<context>
    <name>TPaginaVendaVoucher</name>
    <message>
        <source>VENDA DE VOUCHER</source>
        <translation>VENDA DE VOUCHER</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Gerar código</source>
        <translation>Gerar código</translation>
    </message>
    <message>
        <source>Placa (opcional)</source>
        <translation>Placa (opcional)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Saldo atual</source>
        <translation>Saldo atual</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TPlanosCadastro</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Você deve digitar a DESCRIÇÃO do plano.</source>
        <translation>Você deve digitar a DESCRIÇÃO do plano.</translation>
    </message>
    <message>
        <source>O número de VAGAS deve estar entre 0 e 99.</source>
        <translation>O número de VAGAS deve estar entre 0 e 99.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
    <message>
        <source>Não pode excluir o plano porque tem mensalistas que utilizam ele.</source>
        <translation>Não pode excluir o plano porque tem mensalistas que utilizam ele.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TPreparacaoSaida</name>
    <message>
        <source>Erro na tarifação:</source>
        <translation>Erro na tarifação:</translation>
    </message>
    <message>
        <source>verifique o cadastro do tipo de veículo selecionado.</source>
        <translation>verifique o cadastro do tipo de veículo selecionado.</translation>
    </message>
    <message>
        <source>Entrega:</source>
        <translation>Entrega:</translation>
    </message>
</context>
<context>
    <name>TPrevisaoPreco</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 dias</translation>
    </message>
</context>
<context>
    <name>TRecibo</name>
    <message>
        <source>RECIBO DE SERVICOS</source>
        <translation>RECIBO DE SERVICOS</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Cupom</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Descricao</translation>
    </message>
    <message>
        <source>Emissao</source>
        <translation>Emissao</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Saida</source>
        <translation>Saida</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Nome/Razao</source>
        <translation>Nome/Razao</translation>
    </message>
    <message>
        <source>E X T R A T O</source>
        <translation>E X T R A T O</translation>
    </message>
    <message>
        <source>VALOR TOTAL</source>
        <translation>VALOR TOTAL</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>FORMA</source>
        <translation>FORMA</translation>
    </message>
    <message>
        <source>EXTRATO</source>
        <translation>EXTRATO</translation>
    </message>
    <message>
        <source>Recibo para simples conferencia - sem valor fiscal</source>
        <translation>Recibo para simples conferencia - sem valor fiscal</translation>
    </message>
</context>
<context>
    <name>TRelCaixa</name>
    <message>
        <source>  RELATÓRIO DE CAIXA</source>
        <translation>  RELATÓRIO DE CAIXA</translation>
    </message>
    <message>
        <source>Caixas abertos</source>
        <translation>Caixas abertos</translation>
    </message>
    <message>
        <source>Caixas encerrados</source>
        <translation>Caixas encerrados</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>até</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Relatório analítico (detalhado)</source>
        <translation>Relatório analítico (detalhado)</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>* Este relatório pode ser impresso na impressora térmica (80mm)</source>
        <translation>* Este relatório pode ser impresso na impressora térmica (80mm)</translation>
    </message>
</context>
<context>
    <name>TRelConvenios</name>
    <message>
        <source>  RELATÓRIO DE CONVÊNIOS</source>
        <translation>  RELATÓRIO DE CONVÊNIOS</translation>
    </message>
    <message>
        <source>Somente convênios não faturados</source>
        <translation>Somente convênios não faturados</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Convênio:</source>
        <translation>Convênio:</translation>
    </message>
</context>
<context>
    <name>TRelMensalistas</name>
    <message>
        <source>RELATÓRIO DE MENSALISTAS</source>
        <translation>RELATÓRIO DE MENSALISTAS</translation>
    </message>
    <message>
        <source>Somente inadimplentes</source>
        <translation>Somente inadimplentes</translation>
    </message>
    <message>
        <source>Mostrar pagamentos</source>
        <translation>Mostrar pagamentos</translation>
    </message>
    <message>
        <source>Mostrar veículos</source>
        <translation>Mostrar veículos</translation>
    </message>
    <message>
        <source>Mostrar inativos</source>
        <translation>Mostrar inativos</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLANO</translation>
    </message>
    <message>
        <source>Plano:</source>
        <translation>Plano:</translation>
    </message>
    <message>
        <source>Ordenar por:</source>
        <translation>Ordenar por:</translation>
    </message>
</context>
<context>
    <name>TRelMovimento</name>
    <message>
        <source>  RELATÓRIO DE MOVIMENTAÇÃO</source>
        <translation>  RELATÓRIO DE MOVIMENTAÇÃO</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Mensalista:</source>
        <translation>Mensalista:</translation>
    </message>
    <message>
        <source>Somente convênios</source>
        <translation>Somente convênios</translation>
    </message>
    <message>
        <source>Somente veículos no pátio</source>
        <translation>Somente veículos no pátio</translation>
    </message>
    <message>
        <source>Mostrar anotações</source>
        <translation>Mostrar anotações</translation>
    </message>
    <message>
        <source>Mostrar etiquetas</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message>
        <source>ENTRADA</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>SAÍDA</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>Referência:</source>
        <translation>Referência:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
</context>
<context>
    <name>TRelMovimentoPorDia</name>
    <message>
        <source>  RELATÓRIO DE MOVIMENTAÇÃO POR DIA</source>
        <translation>  RELATÓRIO DE MOVIMENTAÇÃO POR DIA</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Incluir movimentação de mensalistas</source>
        <translation>Incluir movimentação de mensalistas</translation>
    </message>
</context>
<context>
    <name>TRelOcorrencias</name>
    <message>
        <source>  RELATÓRIO DE OCORRÊNCIAS</source>
        <translation>  RELATÓRIO DE OCORRÊNCIAS</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>* Cancelamentos, saídas sem valor ou com desconto, preços digitados, diferenças de caixa e os demais registros da trilha de auditoria, por dia e por usuário.</source>
        <translation>* Cancelamentos, saídas sem valor ou com desconto, preços digitados, diferenças de caixa e os demais registros da trilha de auditoria, por dia e por usuário.</translation>
    </message>
</context>
<context>
    <name>TRelPagamentosMensalistas</name>
    <message>
        <source>  RELATÓRIO DE PAGAMENTOS</source>
        <translation>  RELATÓRIO DE PAGAMENTOS</translation>
    </message>
    <message>
        <source>Plano:</source>
        <translation>Plano:</translation>
    </message>
    <message>
        <source>Mês/Ano referência:</source>
        <translation>Mês/Ano referência:</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente o MÊS (mês/ano).</source>
        <translation>Digite corretamente o MÊS (mês/ano).</translation>
    </message>
</context>
<context>
    <name>TRelServicos</name>
    <message>
        <source>  RELATÓRIO DE SERVIÇOS</source>
        <translation>  RELATÓRIO DE SERVIÇOS</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Mensalista:</source>
        <translation>Mensalista:</translation>
    </message>
</context>
<context>
    <name>TRelSituacaoGeral</name>
    <message>
        <source>Movimentação</source>
        <translation>Movimentação</translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Mensalistas</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Serviços</translation>
    </message>
</context>
<context>
    <name>TResumoCaixa</name>
    <message>
        <source>SANGRIA</source>
        <translation>SANGRIA</translation>
    </message>
    <message>
        <source>SUPRIMENTO</source>
        <translation>SUPRIMENTO</translation>
    </message>
    <message>
        <source>Convênios</source>
        <translation>Convênios</translation>
    </message>
    <message>
        <source>Sangrias</source>
        <translation>Sangrias</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suprimentos</translation>
    </message>
    <message>
        <source>Cancelamentos</source>
        <translation>Cancelamentos</translation>
    </message>
</context>
<context>
    <name>TServicoItemModel</name>
    <message>
        <source>ENTREGUE</source>
        <translation>ENTREGUE</translation>
    </message>
    <message>
        <source>PRONTO</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>AGUARDANDO</source>
        <translation>AGUARDANDO</translation>
    </message>
    <message>
        <source>3 - ENTREGUE</source>
        <translation>3 - ENTREGUE</translation>
    </message>
    <message>
        <source>2 - PRONTO</source>
        <translation>2 - PRONTO</translation>
    </message>
    <message>
        <source>1 - AGUARDANDO</source>
        <translation>1 - AGUARDANDO</translation>
    </message>
</context>
<context>
    <name>TTarifacaoServicos</name>
    <message>
        <source>Valor Pago:</source>
        <translation>Valor Pago:</translation>
    </message>
</context>
<context>
    <name>TTermoExtravio</name>
    <message>
        <source>Eu,</source>
        <translation>Eu,</translation>
    </message>
    <message>
        <source>portador do documento:</source>
        <translation>portador do documento:</translation>
    </message>
    <message>
        <source>declaro para os devidos fins, ser o</source>
        <translation>declaro para os devidos fins, ser o</translation>
    </message>
    <message>
        <source>responsavel legal pelo veiculo: </source>
        <translation>responsavel legal pelo veiculo: </translation>
    </message>
    <message>
        <source>placa:</source>
        <translation>placa:</translation>
    </message>
    <message>
        <source>e após, assumidamente, haver extraviado</source>
        <translation>e após, assumidamente, haver extraviado</translation>
    </message>
    <message>
        <source>o cupom de retirada do veiculo, emitido</source>
        <translation>o cupom de retirada do veiculo, emitido</translation>
    </message>
    <message>
        <source>por este estabelecimento venho requerer</source>
        <translation>por este estabelecimento venho requerer</translation>
    </message>
    <message>
        <source>a retirada do veiculo em atencao desta</source>
        <translation>a retirada do veiculo em atencao desta</translation>
    </message>
    <message>
        <source>empresa com o Art. 148 do Codigo Penal</source>
        <translation>empresa com o Art. 148 do Codigo Penal</translation>
    </message>
    <message>
        <source>Brasileiro, e em minha plena ciencia</source>
        <translation>Brasileiro, e em minha plena ciencia</translation>
    </message>
    <message>
        <source>dos Artigos 155 e 157 do mesmo codigo.</source>
        <translation>dos Artigos 155 e 157 do mesmo codigo.</translation>
    </message>
    <message>
        <source>dos artigos 155 e 157 do mesmo codigo.</source>
        <translation>dos artigos 155 e 157 do mesmo codigo.</translation>
    </message>
    <message>
        <source>Entrada:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>TERMO DE EXTRAVIO</source>
        <translation>TERMO DE EXTRAVIO</translation>
    </message>
</context>
<context>
    <name>TTipoVeiculo</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Digite corretamente a DESCRIÇÃO do tipo de veículo.</source>
        <translation>Digite corretamente a DESCRIÇÃO do tipo de veículo.</translation>
    </message>
</context>
<context>
    <name>TTravaNomeada</name>
    <message>
        <source>Outro guichê está gravando neste cadastro. Tente de novo em instantes.</source>
        <translation>Outro guichê está gravando neste cadastro. Tente de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>T_Autenticacao</name>
    <message>
        <source>&amp;Entrar</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>AUTENTICAÇÃO</source>
        <translation>AUTENTICAÇÃO</translation>
    </message>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACESSO NEGADO</translation>
    </message>
    <message>
        <source>Senha INCORRETA!</source>
        <translation>Senha INCORRETA!</translation>
    </message>
</context>
<context>
    <name>T_BloqueioSistema</name>
    <message>
        <source>PROTEÇÃO DO SISTEMA</source>
        <translation>PROTEÇÃO DO SISTEMA</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Foi detectada uma alteração na data ou na hora do sistema operacional, o sistema está bloqueado. Solicite a presença de um administrador para desbloqueá-lo.</source>
        <translation>Foi detectada uma alteração na data ou na hora do sistema operacional, o sistema está bloqueado. Solicite a presença de um administrador para desbloqueá-lo.</translation>
    </message>
</context>
<context>
    <name>T_CopiaRemota</name>
    <message>
        <source>VERIFICANDO...</source>
        <translation>VERIFICANDO...</translation>
    </message>
    <message>
        <source>GERANDO BACKUP...</source>
        <translation>GERANDO BACKUP...</translation>
    </message>
    <message>
        <source>ENVIANDO BACKUP...</source>
        <translation>ENVIANDO BACKUP...</translation>
    </message>
    <message>
        <source>CÓPIA</source>
        <translation>CÓPIA</translation>
    </message>
    <message>
        <source>Não foi possível enviar uma cópia de segurança para o servidor.</source>
        <translation>Não foi possível enviar uma cópia de segurança para o servidor.</translation>
    </message>
    <message>
        <source>Sua CÓPIA de SEGURANÇA foi enviada ao servidor.</source>
        <translation>Sua CÓPIA de SEGURANÇA foi enviada ao servidor.</translation>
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
    <name>T_Visualizador</name>
    <message>
        <source>VISUALIZAÇÃO DO RELATÓRIO</source>
        <translation>VISUALIZAÇÃO DO RELATÓRIO</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Salvar &amp;PDF</source>
        <translation>Salvar &amp;PDF</translation>
    </message>
    <message>
        <source>Salvar p&amp;lanilha</source>
        <translation>Salvar p&amp;lanilha</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>IMPRESSÃO</translation>
    </message>
    <message>
        <source>SALVAR RELATÓRIO</source>
        <translation>SALVAR RELATÓRIO</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe. Deseja substituí-lo?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>Arquivos HTML (*.html)</source>
        <translation>Arquivos HTML (*.html)</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Planilhas (*.xlsx)</source>
        <translation>Planilhas (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TarefaAvisosMensalistas</name>
    <message>
        <source>INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); nenhum aviso foi enviado.</source>
        <translation>INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); nenhum aviso foi enviado.</translation>
    </message>
    <message>
        <source>INFO: Outro computador está verificando os mensalistas.</source>
        <translation>INFO: Outro computador está verificando os mensalistas.</translation>
    </message>
    <message>
        <source>INFO: Outro computador assumiu a verificação dos mensalistas.</source>
        <translation>INFO: Outro computador assumiu a verificação dos mensalistas.</translation>
    </message>
    <message>
        <source>Aviso de mensalidade vencida</source>
        <translation>Aviso de mensalidade vencida</translation>
    </message>
    <message>
        <source>Aviso de vencimento</source>
        <translation>Aviso de vencimento</translation>
    </message>
    <message>
        <source>Olá</source>
        <translation>Olá</translation>
    </message>
    <message>
        <source>Não identificamos o pagamento da seguinte mensalidade:</source>
        <translation>Não identificamos o pagamento da seguinte mensalidade:</translation>
    </message>
    <message>
        <source>Este é um aviso que sua mensalidade vence em alguns dias, veja as informações:</source>
        <translation>Este é um aviso que sua mensalidade vence em alguns dias, veja as informações:</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Este e-mail é enviado automaticamente pelo sistema</source>
        <translation>Este e-mail é enviado automaticamente pelo sistema</translation>
    </message>
    <message>
        <source>NÃO RESPONDA ESTE E-MAIL</source>
        <translation>NÃO RESPONDA ESTE E-MAIL</translation>
    </message>
    <message>
        <source>Em caso de dúvidas, procure o estacionamento contratado</source>
        <translation>Em caso de dúvidas, procure o estacionamento contratado</translation>
    </message>
    <message>
        <source>Nenhum movimento foi registrado neste período</source>
        <translation>Nenhum movimento foi registrado neste período</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Seu histórico de uso no último mês</source>
        <translation>Seu histórico de uso no último mês</translation>
    </message>
</context>
<context>
    <name>TarefaBackup</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>CÓPIA GRAVADA EM %1</source>
        <translation>CÓPIA GRAVADA EM %1</translation>
    </message>
</context>
<context>
    <name>TextoImpressao</name>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/yyyy</translation>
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
    <name>TiposServicosOperacoes</name>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TiposVeiculosOperacoes</name>
    <message>
        <source>REGISTRO EXCLUÍDO</source>
        <translation>REGISTRO EXCLUÍDO</translation>
    </message>
    <message>
        <source>Este tipo de veículo não existe mais. Feche e abra o cadastro de novo.</source>
        <translation>Este tipo de veículo não existe mais. Feche e abra o cadastro de novo.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
    <message>
        <source>Não pode excluir o tipo de veículo porque tem veículos no pátio com esse tipo.</source>
        <translation>Não pode excluir o tipo de veículo porque tem veículos no pátio com esse tipo.</translation>
    </message>
    <message>
        <source>Não pode excluir o tipo de veículo porque tem mensalistas com veículos deste tipo.</source>
        <translation>Não pode excluir o tipo de veículo porque tem mensalistas com veículos deste tipo.</translation>
    </message>
</context>
<context>
    <name>TrabalhoImpressao</name>
    <message>
        <source>Erro ao imprimir</source>
        <translation>Erro ao imprimir</translation>
    </message>
</context>
<context>
    <name>ValidacaoCadastro</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente o valor de &quot;%1&quot;: sem sinal negativo, com no máximo duas casas decimais e até %2.</source>
        <translation>Digite corretamente o valor de &quot;%1&quot;: sem sinal negativo, com no máximo duas casas decimais e até %2.</translation>
    </message>
    <message>
        <source>Digite corretamente o número de &quot;%1&quot;, de 0 a %2.</source>
        <translation>Digite corretamente o número de &quot;%1&quot;, de 0 a %2.</translation>
    </message>
    <message>
        <source>Digite corretamente o horário de &quot;%1&quot;, de 00:00 a 23:59.</source>
        <translation>Digite corretamente o horário de &quot;%1&quot;, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o registro de</source>
        <translation>Deseja realmente excluir o registro de</translation>
    </message>
</context>
<context>
    <name>ValidacaoUsuario</name>
    <message>
        <source>EXCLUSÃO</source>
        <translation>EXCLUSÃO</translation>
    </message>
    <message>
        <source>ERRO DE INTEGRIDADE</source>
        <translation>ERRO DE INTEGRIDADE</translation>
    </message>
    <message>
        <source>Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR.</source>
        <translation>Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR.</translation>
    </message>
</context>
<context>
    <name>VendaVoucherOperacoes</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>O CÓDIGO do voucher deve conter 6 CARACTERES.</source>
        <translation>O CÓDIGO do voucher deve conter 6 CARACTERES.</translation>
    </message>
    <message>
        <source>Digite a PLACA corretamente.</source>
        <translation>Digite a PLACA corretamente.</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>Você deve digitar um VALOR.</source>
        <translation>Você deve digitar um VALOR.</translation>
    </message>
    <message>
        <source>Use a vírgula para os centavos do VALOR (ex.: 12,50).</source>
        <translation>Use a vírgula para os centavos do VALOR (ex.: 12,50).</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>VerificacaoAuditoria</name>
    <message>
        <source>a linha %1 não pertence à cadeia (número inválido)</source>
        <translation>a linha %1 não pertence à cadeia (número inválido)</translation>
    </message>
    <message>
        <source>faltam as linhas %1 a %2 (removidas)</source>
        <translation>faltam as linhas %1 a %2 (removidas)</translation>
    </message>
    <message>
        <source>a linha %1 está depois do fim registrado da cadeia (linha %2): inserida fora da ordem</source>
        <translation>a linha %1 está depois do fim registrado da cadeia (linha %2): inserida fora da ordem</translation>
    </message>
    <message>
        <source>o selo da linha %1 não confere: a linha foi alterada, ou outra foi inserida ou removida antes dela</source>
        <translation>o selo da linha %1 não confere: a linha foi alterada, ou outra foi inserida ou removida antes dela</translation>
    </message>
    <message>
        <source>a cadeia termina na linha %1, mas o seu fim registrado é a linha %2: linhas removidas do fim</source>
        <translation>a cadeia termina na linha %1, mas o seu fim registrado é a linha %2: linhas removidas do fim</translation>
    </message>
    <message numerus="yes">
        <source>ok: %n linha(s), cabeça %1</source>
        <translation>
            <numerusform>ok: %n linha, cabeça %1</numerusform>
            <numerusform>ok: %n linhas, cabeça %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QUEBRA na linha %1: %2</source>
        <translation>QUEBRA na linha %1: %2</translation>
    </message>
    <message>
        <source>A cabeça %1 está na cadeia (linha %2).</source>
        <translation>A cabeça %1 está na cadeia (linha %2).</translation>
    </message>
    <message>
        <source>A cabeça %1 não está na parte íntegra da cadeia.</source>
        <translation>A cabeça %1 não está na parte íntegra da cadeia.</translation>
    </message>
</context>
<context>
    <name>VouchersOperacoes</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>DADOS INCORRETOS</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Digite corretamente a PLACA do veículo.</translation>
    </message>
    <message>
        <source>Digite corretamente o CÓDIGO do voucher.</source>
        <translation>Digite corretamente o CÓDIGO do voucher.</translation>
    </message>
    <message>
        <source>CÓDIGO EXISTENTE</source>
        <translation>CÓDIGO EXISTENTE</translation>
    </message>
    <message>
        <source>O CÓDIGO gerado pra este voucher já existe, digite ou gere outro código.</source>
        <translation>O CÓDIGO gerado pra este voucher já existe, digite ou gere outro código.</translation>
    </message>
    <message>
        <source>PLACA EXISTENTE</source>
        <translation>PLACA EXISTENTE</translation>
    </message>
    <message>
        <source>JÁ EXISTE um VOUCHER para a placa digitada, COMPRE vouchers ou EDITE o registro existente.</source>
        <translation>JÁ EXISTE um VOUCHER para a placa digitada, COMPRE vouchers ou EDITE o registro existente.</translation>
    </message>
    <message>
        <source>Valor do voucher não pode ser negativo.</source>
        <translation>Valor do voucher não pode ser negativo.</translation>
    </message>
    <message>
        <source>Saldo atual</source>
        <translation>Saldo atual</translation>
    </message>
    <message>
        <source>VOUCHER ALTERADO</source>
        <translation>VOUCHER ALTERADO</translation>
    </message>
    <message>
        <source>O saldo deste voucher mudou em outro guichê depois de ser lido. Feche e abra o cadastro para ver o saldo atual e corrija de novo.</source>
        <translation>O saldo deste voucher mudou em outro guichê depois de ser lido. Feche e abra o cadastro para ver o saldo atual e corrija de novo.</translation>
    </message>
</context>
<context>
    <name>VouchersSelecao</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>FALTA DADOS</translation>
    </message>
    <message>
        <source>NÃO ENCONTRADO</source>
        <translation>NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>Você deve digitar o CÓDIGO do voucher corretamente.</source>
        <translation>Você deve digitar o CÓDIGO do voucher corretamente.</translation>
    </message>
    <message>
        <source>O VOUCHER que você digitou não foi encontrado.</source>
        <translation>O VOUCHER que você digitou não foi encontrado.</translation>
    </message>
</context>
</TS>
