<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ConfigIni</name>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Could not create the file %1: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>A porta "%1" do arquivo CONFIG.ini não é válida.</source>
        <translation>The port "%1" in the CONFIG.ini file is not valid.</translation>
    </message>
    <message>
        <source>A biblioteca de acesso ao banco de dados não foi encontrada.</source>
        <translation>The database access library was not found.</translation>
    </message>
</context>
<context>
    <name>ErrorClassification</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>DATA inválida.</source>
        <translation>Invalid DATE.</translation>
    </message>
    <message>
        <source>Digite a DATA/HORA corretamente.</source>
        <translation>Enter the DATE/TIME correctly.</translation>
    </message>
    <message>
        <source>O campo</source>
        <translation>The field</translation>
    </message>
    <message>
        <source>é obrigatório</source>
        <translation>is required</translation>
    </message>
    <message>
        <source>ERRO DE CONEXÃO</source>
        <translation>CONNECTION ERROR</translation>
    </message>
    <message>
        <source>Não foi possível conectar no banco de dados.</source>
        <translation>Could not connect to the database.</translation>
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
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>INICIO DA MENSAGEM DE ERRO</source>
        <translation>START OF ERROR MESSAGE</translation>
    </message>
    <message>
        <source>FINAL DA MENSAGEM</source>
        <translation>END OF MESSAGE</translation>
    </message>
</context>
<context>
    <name>ExceptionHandler</name>
    <message>
        <source>REGISTRO DE ERRO</source>
        <translation>ERROR LOG</translation>
    </message>
    <message>
        <source>O registro do erro não pôde ser gravado. %1</source>
        <translation>The error log could not be written. %1</translation>
    </message>
    <message>
        <source>ERRO DE CONEXÃO</source>
        <translation>CONNECTION ERROR</translation>
    </message>
    <message>
        <source>O cliente perdeu a conexão com o servidor.</source>
        <translation>The client lost the connection to the server.</translation>
    </message>
</context>
<context>
    <name>Permissoes</name>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACCESS DENIED</translation>
    </message>
    <message>
        <source>PERMISSÃO</source>
        <translation>PERMISSION</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso ao cadastro de mensalistas.</source>
        <translation>You are not allowed to access the monthly subscriber register.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso as anotações para veículos.</source>
        <translation>You are not allowed to access the vehicle notes.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso ao cadastro dos convênios.</source>
        <translation>You are not allowed to access the partner agreement register.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso aos tipos de veículos.</source>
        <translation>You are not allowed to access the vehicle types.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso aos tipos de serviços.</source>
        <translation>You are not allowed to access the service types.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso aos planos de mensalidade.</source>
        <translation>You are not allowed to access the monthly plans.</translation>
    </message>
    <message>
        <source>Você não possui permissão para editar vouchers.</source>
        <translation>You are not allowed to edit vouchers.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de movimentação.</source>
        <translation>You are not allowed to access the traffic report.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de convênios.</source>
        <translation>You are not allowed to access the partner agreement report.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de mensalistas.</source>
        <translation>You are not allowed to access the monthly subscriber report.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar dados de mensalistas.</source>
        <translation>You are not allowed to access monthly subscriber data.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de caixas.</source>
        <translation>You are not allowed to access the cash report.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico de tipos de veículos.</source>
        <translation>You are not allowed to access the vehicle type chart.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico por horário.</source>
        <translation>You are not allowed to access the hourly chart.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico de permanência.</source>
        <translation>You are not allowed to access the length of stay chart.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o gráfico de faturamento.</source>
        <translation>You are not allowed to access the revenue chart.</translation>
    </message>
    <message>
        <source>Você precisa de permissão para acessar o caixa.</source>
        <translation>You need permission to access the cash register.</translation>
    </message>
    <message>
        <source>Você precisa de permissão para cancelar movimentos.</source>
        <translation>You need permission to cancel stays.</translation>
    </message>
    <message>
        <source>Você não possui permissão de acesso ao cadastro de etiquetas.</source>
        <translation>You are not allowed to access the label register.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de situação geral.</source>
        <translation>You are not allowed to access the overview report.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de serviços.</source>
        <translation>You are not allowed to access the services report.</translation>
    </message>
    <message>
        <source>Você não possui permissão para realizar cópias de segurança.</source>
        <translation>You are not allowed to make backups.</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar configurações.</source>
        <translation>You are not allowed to access the settings.</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>  AGUARDANDO SERVIDOR...</source>
        <translation>  WAITING FOR THE SERVER...</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>MENSALISTAS</source>
        <translation>MONTHLY SUBSCRIBERS</translation>
    </message>
    <message>
        <source>ANOTAÇÕES</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>CONVÊNIOS</source>
        <translation>PARTNER AGREEMENTS</translation>
    </message>
    <message>
        <source>ETIQUETAS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>TIPOS DE VEÍCULOS (TABELAS)</source>
        <translation>VEHICLE TYPES (TARIFFS)</translation>
    </message>
    <message>
        <source>TIPOS DE SERVIÇOS</source>
        <translation>SERVICE TYPES</translation>
    </message>
    <message>
        <source>PLANOS DE MENSALIDADE</source>
        <translation>MONTHLY PLANS</translation>
    </message>
    <message>
        <source>VOUCHERS</source>
        <translation>VOUCHERS</translation>
    </message>
    <message>
        <source>OVERVIEW DO ESTACIONAMENTO</source>
        <translation>PARKING OVERVIEW</translation>
    </message>
    <message>
        <source>MOVIMENTAÇÃO (ANALÍTICO)</source>
        <translation>TRAFFIC (DETAILED)</translation>
    </message>
    <message>
        <source>MOVIMENTO (POR DIA)</source>
        <translation>TRAFFIC (BY DAY)</translation>
    </message>
    <message>
        <source>RELATÓRIO DE CONVÊNIOS</source>
        <translation>PARTNER AGREEMENT REPORT</translation>
    </message>
    <message>
        <source>RELATÓRIO DE MENSALISTAS</source>
        <translation>MONTHLY SUBSCRIBER REPORT</translation>
    </message>
    <message>
        <source>RELATÓRIO DE PAGAMENTOS</source>
        <translation>PAYMENT REPORT</translation>
    </message>
    <message>
        <source>RELATÓRIO DE SERVIÇOS</source>
        <translation>SERVICES REPORT</translation>
    </message>
    <message>
        <source>RELATÓRIO DE CAIXA</source>
        <translation>CASH REPORT</translation>
    </message>
    <message>
        <source>GRÁFICO POR TIPO DE VEÍCULO</source>
        <translation>CHART BY VEHICLE TYPE</translation>
    </message>
    <message>
        <source>GRÁFICO POR HORÁRIO</source>
        <translation>CHART BY HOUR</translation>
    </message>
    <message>
        <source>GRÁFICO POR PERMANÊNCIA</source>
        <translation>CHART BY LENGTH OF STAY</translation>
    </message>
    <message>
        <source>GRÁFICO DE FATURAMENTO</source>
        <translation>REVENUE CHART</translation>
    </message>
    <message>
        <source>ALTERAR SENHA</source>
        <translation>CHANGE PASSWORD</translation>
    </message>
    <message>
        <source>CÓPIA DE SEGURANÇA</source>
        <translation>BACKUP</translation>
    </message>
    <message>
        <source>MÓDULO FISCAL</source>
        <translation>FISCAL MODULE</translation>
    </message>
    <message>
        <source>CONFIGURAÇÕES</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>AJUDA</source>
        <translation>HELP</translation>
    </message>
</context>
<context>
    <name>TAdaptaDB</name>
    <message>
        <source>ERRO NA ATUALIZAÇÃO</source>
        <translation>UPDATE ERROR</translation>
    </message>
    <message>
        <source>ERRO DE ADAPTAÇÃO</source>
        <translation>ADAPTATION ERROR</translation>
    </message>
    <message>
        <source>Arquivo de municipios (versão 132) não encontrado.</source>
        <translation>Municipalities file (version 132) not found.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao adaptar a base de dados para a nova versão:</source>
        <translation>An error occurred while adapting the database to the new version:</translation>
    </message>
</context>
<context>
    <name>TFormasPgtoModel</name>
    <message>
        <source>INDEFINIDO</source>
        <translation>UNDEFINED</translation>
    </message>
    <message>
        <source>Dinheiro</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Fatura (Mensalista)</source>
        <translation>Invoice (Subscriber)</translation>
    </message>
    <message>
        <source>Cancelamento</source>
        <translation>Cancellation</translation>
    </message>
</context>
<context>
    <name>TFrmConfigConexao</name>
    <message>
        <source>CONFIGURAÇÕES DE CONEXÃO</source>
        <translation>CONNECTION SETTINGS</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Servidor remoto:</source>
        <translation>Remote server:</translation>
    </message>
    <message>
        <source>Servidor local:</source>
        <translation>Local server:</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo CONFIG.ini: %1</source>
        <translation>Could not write the CONFIG.ini file: %1</translation>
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
        <translation>&amp;NO</translation>
    </message>
    <message>
        <source>&amp;SIM</source>
        <translation>&amp;YES</translation>
    </message>
</context>
<context>
    <name>TipoLancamentoCaixa</name>
    <message>
        <source>Variável</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Subscribers</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Sangrias</source>
        <translation>Withdrawals</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Vouchers</source>
        <translation>Vouchers</translation>
    </message>
    <message>
        <source>Aplicativos</source>
        <translation>Apps</translation>
    </message>
</context>
<context>
    <name>ValidacaoUsuario</name>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o registro de</source>
        <translation>Do you really want to delete the record of</translation>
    </message>
</context>
</TS>
