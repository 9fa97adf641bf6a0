<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AlertaEntrada</name>
    <message>
        <source>ESCONDER ALERTA</source>
        <translation>HIDE ALERT</translation>
    </message>
    <message>
        <source>MENSALISTA INADIMPLENTE</source>
        <translation>SUBSCRIBER IN ARREARS</translation>
    </message>
    <message>
        <source>ENTRADA DE MENSALISTA</source>
        <translation>SUBSCRIBER ENTRY</translation>
    </message>
    <message>
        <source>MENSALISTA SEM VAGA DISPONÍVEL</source>
        <translation>SUBSCRIBER WITHOUT A FREE SPOT</translation>
    </message>
    <message>
        <source>MENSALISTA FORA DO HORÁRIO</source>
        <translation>SUBSCRIBER OUTSIDE PLAN HOURS</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Vagas</source>
        <translation>Spots</translation>
    </message>
    <message>
        <source>Último uso</source>
        <translation>Last use</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>mês</source>
        <translation>month</translation>
    </message>
    <message>
        <source>meses</source>
        <translation>months</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>Total devedor</source>
        <translation>Total owed</translation>
    </message>
    <message>
        <source>IMPEDIDO DE ENTRAR</source>
        <translation>ENTRY BLOCKED</translation>
    </message>
    <message>
        <source>ANOTAÇÃO</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Estes tipos de veículo não conseguem calcular o preço de uma permanência de 3 ou 8 horas; corrija as suas tabelas em Tipos de veículos:</source>
        <translation>These vehicle types cannot price a stay of 3 or 8 hours; correct their tables in Vehicle types:</translation>
    </message>
    <message>
        <source>TABELA DE PREÇOS INCOMPLETA</source>
        <translation>INCOMPLETE PRICE TABLE</translation>
    </message>
</context>
<context>
    <name>AnotacoesOperacoes</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Enter the vehicle&apos;s PLATE correctly.</translation>
    </message>
    <message>
        <source>PLACA EXISTENTE</source>
        <translation>EXISTING PLATE</translation>
    </message>
    <message>
        <source>JÁ EXISTE uma ANOTAÇÃO para a placa digitada, EDITE o registro existente.</source>
        <translation>A NOTE ALREADY EXISTS for the plate entered, EDIT the existing record.</translation>
    </message>
</context>
<context>
    <name>ArquivoBkp</name>
    <message>
        <source>O arquivo %1 não é um arquivo de cópia de segurança válido: %2</source>
        <translation>The file %1 is not a valid backup file: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um arquivo de cópia de segurança válido: ele deve conter um só arquivo.</source>
        <translation>The file %1 is not a valid backup file: it must hold exactly one file.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Could not create the file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível compactar %1: %2</source>
        <translation>Could not compress %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ArquivoRelatorio</name>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
</context>
<context>
    <name>AuditCommands</name>
    <message>
        <source>A cabeça deve ter 64 dígitos hexadecimais.</source>
        <translation>The head must be 64 hexadecimal digits.</translation>
    </message>
    <message>
        <source>Não foi possível ler a trilha de auditoria: %1</source>
        <translation>The audit trail could not be read: %1</translation>
    </message>
</context>
<context>
    <name>AuditoriaPagamento</name>
    <message>
        <source>convênio %1 %2</source>
        <translation>agreement %1 %2</translation>
    </message>
    <message>
        <source>voucher %1</source>
        <translation>voucher %1</translation>
    </message>
    <message>
        <source>mensalista %1</source>
        <translation>subscriber %1</translation>
    </message>
    <message>
        <source>preço digitado</source>
        <translation>price typed</translation>
    </message>
    <message>
        <source>erro na tarifação</source>
        <translation>pricing error</translation>
    </message>
    <message>
        <source>relógio do servidor atrasado</source>
        <translation>server clock behind</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>A cópia de segurança falhou: %1</source>
        <translation>The backup failed: %1</translation>
    </message>
    <message>
        <source>Cópia de segurança gravada em %1.</source>
        <translation>Backup written to %1.</translation>
    </message>
    <message>
        <source>Restaurar %1 sobre o banco de dados %2? Os dados atuais serão guardados em outro banco de dados.</source>
        <translation>Restore %1 over the database %2? The current data will be kept in another database.</translation>
    </message>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Restauração cancelada; nada foi alterado.</source>
        <translation>Restore cancelled; nothing was changed.</translation>
    </message>
    <message>
        <source>A restauração falhou: %1</source>
        <translation>The restore failed: %1</translation>
    </message>
    <message>
        <source>Sem um terminal para a pergunta, use --yes para restaurar.</source>
        <translation>There is no terminal to ask on; use --yes to restore.</translation>
    </message>
</context>
<context>
    <name>BotoesCadastro</name>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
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
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Data de entrega</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Hora de entrega</source>
        <translation>Delivery time</translation>
    </message>
</context>
<context>
    <name>CancelamentoMovimento</name>
    <message>
        <source>Placa %1, cupom %2</source>
        <translation>Plate %1, ticket %2</translation>
    </message>
</context>
<context>
    <name>ClienteHttp</name>
    <message>
        <source>Não foi possível ler os certificados de %1.</source>
        <translation>Could not read the certificates in %1.</translation>
    </message>
    <message>
        <source>O endereço %1 não é um endereço HTTP ou HTTPS.</source>
        <translation>The address %1 is not an HTTP or HTTPS address.</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos.</source>
        <translation>The server did not answer within %1 seconds.</translation>
    </message>
</context>
<context>
    <name>ComandoRelatorio</name>
    <message>
        <source>Não existe registro de código %1 para --%2.</source>
        <translation>There is no record with code %1 for --%2.</translation>
    </message>
    <message>
        <source>Não existe o usuário %1.</source>
        <translation>There is no user %1.</translation>
    </message>
    <message>
        <source>Há mais de um usuário chamado %1; use o login.</source>
        <translation>More than one user is called %1; use the login.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não existe.</source>
        <translation>The settings file %1 does not exist.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>Could not connect to the database: %1</translation>
    </message>
    <message>
        <source>Sem registros para exibir.</source>
        <translation>No records to show.</translation>
    </message>
</context>
<context>
    <name>ConexaoRelatorios</name>
    <message>
        <source>O servidor dos relatórios (%1) não respondeu; os relatórios são lidos do servidor %2. %3</source>
        <translation>The reports server (%1) did not answer; the reports are read from the server %2. %3</translation>
    </message>
</context>
<context>
    <name>ConfigIni</name>
    <message>
        <source>Não foi possível criar o arquivo %1: %2</source>
        <translation>Could not create the file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>ConfiguracoesOperacoes</name>
    <message>
        <source>A tabela de configurações está vazia.</source>
        <translation>The settings table is empty.</translation>
    </message>
</context>
<context>
    <name>CopiaRemota</name>
    <message>
        <source>Não foi possível criar a pasta temporária da cópia: %1</source>
        <translation>Could not create the backup&apos;s temporary folder: %1</translation>
    </message>
</context>
<context>
    <name>CopiaSeguranca</name>
    <message>
        <source>Não foi possível conectar ao banco de dados %1.</source>
        <translation>Could not connect to the database %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo temporário da cópia: %1</source>
        <translation>Could not create the backup&apos;s temporary file: %1</translation>
    </message>
    <message>
        <source>Copiando o banco de dados %1...</source>
        <translation>Copying the database %1...</translation>
    </message>
    <message>
        <source>Compactando a cópia em %1...</source>
        <translation>Compressing the backup into %1...</translation>
    </message>
    <message>
        <source>A cópia foi gravada em %1, mas a trilha de auditoria não pôde registrá-la: %2</source>
        <translation>The backup was written to %1, but the audit trail could not record it: %2</translation>
    </message>
</context>
<context>
    <name>CoresPatio</name>
    <message>
        <source>BEGE</source>
        <translation>BEIGE</translation>
    </message>
    <message>
        <source>VERDE</source>
        <translation>GREEN</translation>
    </message>
    <message>
        <source>ROXO</source>
        <translation>PURPLE</translation>
    </message>
    <message>
        <source>AZUL</source>
        <translation>BLUE</translation>
    </message>
    <message>
        <source>MARROM</source>
        <translation>BROWN</translation>
    </message>
    <message>
        <source>BORDÔ</source>
        <translation>MAROON</translation>
    </message>
    <message>
        <source>ALARANJADO</source>
        <translation>ORANGE</translation>
    </message>
    <message>
        <source>ROSA</source>
        <translation>PINK</translation>
    </message>
    <message>
        <source>VERDE LEVE</source>
        <translation>LIGHT GREEN</translation>
    </message>
    <message>
        <source>VERMELHO (PADRÃO)</source>
        <translation>RED (DEFAULT)</translation>
    </message>
</context>
<context>
    <name>DadosGraficos</name>
    <message>
        <source>veículos</source>
        <translation>vehicles</translation>
    </message>
    <message>
        <source>às</source>
        <translation>to</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Avulsos</source>
        <translation>Single stays</translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Subscribers</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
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
        <translation>The port &quot;%1&quot; in the CONFIG.ini file is not valid.</translation>
    </message>
    <message>
        <source>A biblioteca de acesso ao banco de dados não foi encontrada.</source>
        <translation>The database access library was not found.</translation>
    </message>
</context>
<context>
    <name>DocumentoCaixa</name>
    <message>
        <source>RELATÓRIO ANALÍTICO DE CAIXAS</source>
        <translation>ANALYTIC CASH REPORT</translation>
    </message>
    <message>
        <source>RELATÓRIO DE CAIXAS</source>
        <translation>CASH REPORT</translation>
    </message>
    <message>
        <source>ABERTOS</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>ENCERRADOS</source>
        <translation>CLOSED</translation>
    </message>
    <message>
        <source>USUÁRIO</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>TOTALIZADOR DO RELATÓRIO</source>
        <translation>REPORT TOTALS</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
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
        <translation>Agreements</translation>
    </message>
    <message>
        <source>SANGRIA</source>
        <translation>WITHDRAWAL</translation>
    </message>
    <message>
        <source>SUPRIMENTO</source>
        <translation>SUPPLY</translation>
    </message>
    <message>
        <source>ENTRADA</source>
        <translation>ENTRY</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data / Hora</source>
        <translation>Date / Time</translation>
    </message>
    <message>
        <source>Forma de pagamento</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cash boxes</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Diferença na conferência</source>
        <translation>Blind count difference</translation>
    </message>
</context>
<context>
    <name>DocumentoConvenios</name>
    <message>
        <source>RELATÓRIO DE CONVÊNIOS</source>
        <translation>PARTNER AGREEMENT REPORT</translation>
    </message>
    <message>
        <source>NÃO FATURADOS</source>
        <translation>NOT INVOICED</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLATE</translation>
    </message>
    <message>
        <source>CONVÊNIO</source>
        <translation>AGREEMENT</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data/Hora de entrada</source>
        <translation>Entry date/time</translation>
    </message>
    <message>
        <source>Data/Hora de saída</source>
        <translation>Exit date/time</translation>
    </message>
    <message>
        <source>Valor convênio</source>
        <translation>Agreement amount</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Records</translation>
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
        <translation>MONTHLY SUBSCRIBER REPORT</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>INADIMPLENTES</source>
        <translation>IN ARREARS</translation>
    </message>
    <message>
        <source>EM DIA</source>
        <translation>UP TO DATE</translation>
    </message>
    <message>
        <source>DÍVIDA REC.</source>
        <translation>REC. DEBT</translation>
    </message>
    <message>
        <source>1 MÊS</source>
        <translation>1 MONTH</translation>
    </message>
    <message>
        <source>MESES</source>
        <translation>MONTHS</translation>
    </message>
    <message>
        <source>SEM PLANO ASSOCIADO</source>
        <translation>NO PLAN ASSIGNED</translation>
    </message>
    <message>
        <source>EMITIDO EM</source>
        <translation>ISSUED ON</translation>
    </message>
    <message>
        <source>Mensalista</source>
        <translation>Subscriber</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Venc/S.U.</source>
        <translation>Due/D.U.</translation>
    </message>
    <message>
        <source>Atraso</source>
        <translation>Arrears</translation>
    </message>
    <message>
        <source>Saldo Devedor</source>
        <translation>Balance due</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nenhum mensalista inadimplente</source>
        <translation>No subscriber in arrears</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Último vencimento</source>
        <translation>Last due date</translation>
    </message>
    <message>
        <source>Dias sem uso</source>
        <translation>Days without use</translation>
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
        <translation>REPORT OF</translation>
    </message>
    <message>
        <source>VEÍCULOS NO PATIO</source>
        <translation>VEHICLES IN THE YARD</translation>
    </message>
    <message>
        <source>ENTRADAS</source>
        <translation>ENTRIES</translation>
    </message>
    <message>
        <source>SAÍDAS</source>
        <translation>EXITS</translation>
    </message>
    <message>
        <source>DO MENSALISTA</source>
        <translation>OF SUBSCRIBER</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLATE</translation>
    </message>
    <message>
        <source>SOMENTE CONVÊNIOS</source>
        <translation>AGREEMENTS ONLY</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Anotação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>RPS</source>
        <translation>RPS</translation>
    </message>
    <message>
        <source>Data/Hora de entrada</source>
        <translation>Entry date/time</translation>
    </message>
    <message>
        <source>Data/Hora de saída</source>
        <translation>Exit date/time</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Valor pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>TOTALIZADORES</source>
        <translation>TOTALS</translation>
    </message>
    <message>
        <source>Quantidade de veículos</source>
        <translation>Number of vehicles</translation>
    </message>
    <message>
        <source>Quantidade de avulsos</source>
        <translation>Number of casual stays</translation>
    </message>
    <message>
        <source>Quantidade de mensalistas</source>
        <translation>Number of subscriber stays</translation>
    </message>
    <message>
        <source>Quantidade de convênios</source>
        <translation>Number of agreement stays</translation>
    </message>
    <message>
        <source>CONVÊNIOS</source>
        <translation>AGREEMENTS</translation>
    </message>
    <message>
        <source>TIPOS DE VEÍCULOS</source>
        <translation>VEHICLE TYPES</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Convênio</source>
        <translation>Agreement</translation>
    </message>
</context>
<context>
    <name>DocumentoMovimentoPorDia</name>
    <message>
        <source>RELATÓRIO DE MOVIMENTAÇÃO POR DIA</source>
        <translation>MOVEMENT REPORT BY DAY</translation>
    </message>
    <message>
        <source>COM MENSALISTAS</source>
        <translation>WITH SUBSCRIBERS</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Exits</translation>
    </message>
</context>
<context>
    <name>DocumentoOcorrencias</name>
    <message>
        <source>RELATÓRIO DE OCORRÊNCIAS</source>
        <translation>EXCEPTIONS REPORT</translation>
    </message>
    <message>
        <source>Nenhuma no período.</source>
        <translation>None in the period.</translation>
    </message>
    <message>
        <source>Data / Hora</source>
        <translation>Date / Time</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>SAÍDAS COM DESCONTO POR OPERADOR</source>
        <translation>EXITS WITH A DISCOUNT BY OPERATOR</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Exits</translation>
    </message>
    <message>
        <source>Com desconto</source>
        <translation>With a discount</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Média do pátio</source>
        <translation>Lot average</translation>
    </message>
    <message>
        <source>Pátio</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>OCORRÊNCIAS POR DIA E USUÁRIO</source>
        <translation>EVENTS BY DAY AND USER</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>CANCELAMENTOS APÓS PAGAMENTO</source>
        <translation>CANCELLATIONS AFTER PAYMENT</translation>
    </message>
    <message>
        <source>SAÍDAS SEM VALOR (VALOR DA TARIFA)</source>
        <translation>EXITS AT 0.00 (TARIFF PRICE)</translation>
    </message>
    <message>
        <source>PREÇOS DIGITADOS</source>
        <translation>TYPED PRICES</translation>
    </message>
    <message>
        <source>DIFERENÇAS DE CAIXA (CONTADO - ESPERADO)</source>
        <translation>CASH DIFFERENCES (COUNTED - EXPECTED)</translation>
    </message>
    <message>
        <source>Cancelamentos após pagamento</source>
        <translation>Cancellations after payment</translation>
    </message>
    <message>
        <source>Saídas sem valor</source>
        <translation>Exits at 0.00</translation>
    </message>
    <message>
        <source>Preços digitados</source>
        <translation>Typed prices</translation>
    </message>
    <message>
        <source>Diferenças de caixa</source>
        <translation>Cash differences</translation>
    </message>
    <message>
        <source>Saídas com desconto: %1</source>
        <translation>Exits with a discount: %1</translation>
    </message>
</context>
<context>
    <name>DocumentoPagamentosMensalistas</name>
    <message>
        <source>RELATÓRIO DE PAGAMENTOS (%1)</source>
        <translation>PAYMENTS REPORT (%1)</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>Nome do mensalista</source>
        <translation>Subscriber name</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Totais:</source>
        <translation>Totals:</translation>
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
        <translation>MUNICIPAL REG.</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>À</source>
        <translation>TO</translation>
    </message>
</context>
<context>
    <name>DocumentoServicos</name>
    <message>
        <source>RELATÓRIO DE SERVIÇOS</source>
        <translation>SERVICES REPORT</translation>
    </message>
    <message>
        <source>DO MENSALISTA</source>
        <translation>OF SUBSCRIBER</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLATE</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Nome do cliente</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Descrição do serviço</source>
        <translation>Service description</translation>
    </message>
    <message>
        <source>Finalização</source>
        <translation>Completion</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>Valor total</source>
        <translation>Total amount</translation>
    </message>
    <message>
        <source>Registros</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Total pago</source>
        <translation>Total paid</translation>
    </message>
</context>
<context>
    <name>DocumentoSituacaoGeral</name>
    <message>
        <source>Situação geral do estacionamento (Overview)</source>
        <translation>Parking lot overview</translation>
    </message>
    <message>
        <source>Sem dados</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>1 mês</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>meses</source>
        <translation>months</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movements</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Média do período</source>
        <translation>Period average</translation>
    </message>
    <message>
        <source>veículos</source>
        <translation>vehicles</translation>
    </message>
    <message>
        <source>Tempo médio</source>
        <translation>Average time</translation>
    </message>
    <message>
        <source>:00 às </source>
        <translation>:00 to </translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Subscribers</translation>
    </message>
    <message>
        <source>Inadimplência geral</source>
        <translation>Overall late payment</translation>
    </message>
    <message>
        <source>Dias de atraso (média)</source>
        <translation>Days late (average)</translation>
    </message>
    <message>
        <source>Perdas últimos 3 meses</source>
        <translation>Losses last 3 months</translation>
    </message>
    <message>
        <source>Perdas últimos 6 meses</source>
        <translation>Losses last 6 months</translation>
    </message>
    <message>
        <source>em</source>
        <translation>in</translation>
    </message>
    <message>
        <source>vezes</source>
        <translation>times</translation>
    </message>
    <message>
        <source>Clientes que menos atrasam</source>
        <translation>Customers who are least late</translation>
    </message>
    <message>
        <source>nunca atrasou</source>
        <translation>never late</translation>
    </message>
    <message>
        <source>atrasou uma vez</source>
        <translation>late once</translation>
    </message>
    <message>
        <source>atrasou</source>
        <translation>late</translation>
    </message>
    <message>
        <source>Usam pouco o estacionamento</source>
        <translation>Use the lot little</translation>
    </message>
    <message>
        <source>Clientes mais antigos</source>
        <translation>Oldest customers</translation>
    </message>
    <message>
        <source>chegou agora</source>
        <translation>just arrived</translation>
    </message>
    <message>
        <source>Usam muito o estacionamento</source>
        <translation>Use the lot a lot</translation>
    </message>
    <message>
        <source>ao dia</source>
        <translation>a day</translation>
    </message>
    <message>
        <source>Clientes que mais atrasam</source>
        <translation>Customers who are most late</translation>
    </message>
    <message>
        <source>atrasou um dia</source>
        <translation>one day late</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Clientes que menos pagam</source>
        <translation>Customers who pay least</translation>
    </message>
    <message>
        <source>pagou</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
</context>
<context>
    <name>DumpBanco</name>
    <message>
        <source>A ferramenta de cópia do banco de dados (mariadb-dump) não está instalada.</source>
        <translation>The database dump tool (mariadb-dump) is not installed.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo temporário de opções: %1</source>
        <translation>Could not write the temporary option file: %1</translation>
    </message>
    <message>
        <source>Não foi possível executar %1: %2</source>
        <translation>Could not run %1: %2</translation>
    </message>
    <message>
        <source>A ferramenta de cópia foi interrompida. %1</source>
        <translation>The dump tool was interrupted. %1</translation>
    </message>
    <message>
        <source>A ferramenta de cópia terminou com o código %1. %2</source>
        <translation>The dump tool ended with code %1. %2</translation>
    </message>
    <message>
        <source>A cópia do banco de dados terminou incompleta. %1</source>
        <translation>The database dump ended incomplete. %1</translation>
    </message>
    <message numerus="yes">
        <source>A cópia do banco de dados parou de crescer por %n minuto(s) e foi interrompida.</source>
        <translation>
            <numerusform>The database copy stopped growing for %n minute and was stopped.</numerusform>
            <numerusform>The database copy stopped growing for %n minutes and was stopped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntradaVeiculo</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>TIPO DE VEÍCULO</source>
        <translation>VEHICLE TYPE</translation>
    </message>
    <message>
        <source>NUMERAÇÃO ESGOTADA</source>
        <translation>NUMBERS EXHAUSTED</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Enter the vehicle&apos;s PLATE correctly.</translation>
    </message>
    <message>
        <source>Você deve escolher qual o TIPO DE VEÍCULO.</source>
        <translation>You must choose the VEHICLE TYPE.</translation>
    </message>
    <message>
        <source>Você deve digitar uma DESCRIÇÃO para o veículo.</source>
        <translation>You must enter a DESCRIPTION for the vehicle.</translation>
    </message>
    <message>
        <source>O tipo de veículo escolhido foi desativado. Escolha outro tipo.</source>
        <translation>The chosen vehicle type was deactivated. Choose another type.</translation>
    </message>
    <message>
        <source>Todos os números de cupom (1 a 9998) estão em veículos no pátio. Dê saída ou cancele estadias abertas antes de dar outra entrada.</source>
        <translation>Every ticket number (1 to 9998) belongs to a vehicle in the yard. Check out or cancel open stays before another entry.</translation>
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
    <name>EspacoDisco</name>
    <message>
        <source>Não há espaço em disco suficiente em %1: são necessários %2 MB e há %3 MB livres.</source>
        <translation>There is not enough disk space on %1: %2 MB are needed and %3 MB are free.</translation>
    </message>
</context>
<context>
    <name>EtiquetasOperacoes</name>
    <message>
        <source>AZUL</source>
        <translation>BLUE</translation>
    </message>
    <message>
        <source>VERMELHO</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>AMARELO</source>
        <translation>YELLOW</translation>
    </message>
    <message>
        <source>VERDE</source>
        <translation>GREEN</translation>
    </message>
    <message>
        <source>ROXO</source>
        <translation>PURPLE</translation>
    </message>
    <message>
        <source>LARANJA</source>
        <translation>ORANGE</translation>
    </message>
    <message>
        <source>CINZA</source>
        <translation>GREY</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a DESCRIÇÃO da etiqueta.</source>
        <translation>Enter the label&apos;s DESCRIPTION correctly.</translation>
    </message>
</context>
<context>
    <name>EtiquetasSelecao</name>
    <message>
        <source>ETIQUETAS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>Há etiquetas demais marcadas para este veículo. Desmarque alguma e tente novamente.</source>
        <translation>Too many labels are checked for this vehicle. Uncheck one and try again.</translation>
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
        <source>CONEXÃO RESTABELECIDA</source>
        <translation>CONNECTION RESTORED</translation>
    </message>
    <message>
        <source>A conexão com o servidor caiu enquanto a última operação era gravada: ela pode ter sido gravada ou não. Confira antes de repeti-la.</source>
        <translation>The connection to the server dropped while the last operation was being saved: it may or may not have been saved. Check before repeating it.</translation>
    </message>
    <message>
        <source>A conexão com o servidor caiu e a última operação não foi gravada. Repita a operação.</source>
        <translation>The connection to the server dropped and the last operation was not saved. Repeat the operation.</translation>
    </message>
</context>
<context>
    <name>FormularioMultipart</name>
    <message>
        <source>O arquivo %1 mudou depois de entrar no formulário.</source>
        <translation>The file %1 changed after it was added to the form.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
</context>
<context>
    <name>Impressora</name>
    <message>
        <source>Não foi possível criar a pasta de impressão %1.</source>
        <translation>Could not create the print folder %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível executar %1: %2</source>
        <translation>Could not run %1: %2</translation>
    </message>
    <message>
        <source>A impressora não respondeu.</source>
        <translation>The printer did not respond.</translation>
    </message>
    <message>
        <source>A impressora recusou o trabalho: %1</source>
        <translation>The printer refused the job: %1</translation>
    </message>
    <message>
        <source>A impressora continua ocupada com outro documento.</source>
        <translation>The printer is still busy with another document.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>Could not write %1.</translation>
    </message>
    <message>
        <source>Nenhuma impressora padrão está configurada.</source>
        <translation>No default printer is set up.</translation>
    </message>
    <message>
        <source>A impressora %1 não aceitou o documento.</source>
        <translation>The printer %1 did not accept the document.</translation>
    </message>
</context>
<context>
    <name>LeituraPedido</name>
    <message>
        <source>Referência das datas e da ordem: entrada (padrão) ou saida.</source>
        <translation>The dates&apos; and the order&apos;s reference: entrada (entry, the default) or saida (exit).</translation>
    </message>
    <message>
        <source>Primeiro dia do intervalo de datas (com --ate).</source>
        <translation>First day of the date range (with --ate).</translation>
    </message>
    <message>
        <source>Último dia do intervalo de datas (com --de).</source>
        <translation>Last day of the date range (with --de).</translation>
    </message>
    <message>
        <source>Somente esta placa (% vale qualquer trecho).</source>
        <translation>Only this plate (% stands for any part).</translation>
    </message>
    <message>
        <source>Somente as placas do mensalista de código ID.</source>
        <translation>Only the plates of the subscriber with code ID.</translation>
    </message>
    <message>
        <source>Somente o convênio de código ID.</source>
        <translation>Only the agreement with code ID.</translation>
    </message>
    <message>
        <source>Somente os mensalistas do plano de código ID.</source>
        <translation>Only the subscribers of the plan with code ID.</translation>
    </message>
    <message>
        <source>Mês/Ano referência (padrão: o mês corrente).</source>
        <translation>Reference month/year (default: the current month).</translation>
    </message>
    <message>
        <source>Somente os caixas do usuário (nome ou login).</source>
        <translation>Only the cash boxes of the user (name or login).</translation>
    </message>
    <message>
        <source>Caixas abertos (padrão).</source>
        <translation>Open cash boxes (the default).</translation>
    </message>
    <message>
        <source>Caixas encerrados; --de e --ate escolhem os dias do encerramento.</source>
        <translation>Closed cash boxes; --de and --ate choose the days of the closing.</translation>
    </message>
    <message>
        <source>Relatório analítico (detalhado).</source>
        <translation>Analytic (detailed) report.</translation>
    </message>
    <message>
        <source>Somente convênios.</source>
        <translation>Agreements only.</translation>
    </message>
    <message>
        <source>Somente veículos no pátio.</source>
        <translation>Only vehicles in the yard.</translation>
    </message>
    <message>
        <source>Mostrar anotações.</source>
        <translation>Show notes.</translation>
    </message>
    <message>
        <source>Mostrar etiquetas.</source>
        <translation>Show labels.</translation>
    </message>
    <message>
        <source>Incluir movimentação de mensalistas.</source>
        <translation>Include subscribers&apos; movements.</translation>
    </message>
    <message>
        <source>Somente convênios não faturados.</source>
        <translation>Only agreements not invoiced.</translation>
    </message>
    <message>
        <source>Somente inadimplentes.</source>
        <translation>Defaulters only.</translation>
    </message>
    <message>
        <source>Mostrar pagamentos.</source>
        <translation>Show payments.</translation>
    </message>
    <message>
        <source>Mostrar veículos.</source>
        <translation>Show vehicles.</translation>
    </message>
    <message>
        <source>Mostrar inativos.</source>
        <translation>Show inactive ones.</translation>
    </message>
    <message>
        <source>Ordenar por código (padrão), nome ou plano.</source>
        <translation>Order by code (codigo, the default), name (nome) or plan (plano).</translation>
    </message>
    <message>
        <source>Sem a parte de movimentação.</source>
        <translation>Without the movements part.</translation>
    </message>
    <message>
        <source>Sem a parte de mensalistas.</source>
        <translation>Without the subscribers part.</translation>
    </message>
    <message>
        <source>Relatório de movimentação</source>
        <translation>Movement report</translation>
    </message>
    <message>
        <source>Relatório de movimentação por dia</source>
        <translation>Movement per day report</translation>
    </message>
    <message>
        <source>Relatório de convênios</source>
        <translation>Agreements report</translation>
    </message>
    <message>
        <source>Relatório de mensalistas</source>
        <translation>Subscribers report</translation>
    </message>
    <message>
        <source>Relatório de pagamentos de mensalistas</source>
        <translation>Subscribers&apos; payments report</translation>
    </message>
    <message>
        <source>Relatório de serviços</source>
        <translation>Services report</translation>
    </message>
    <message>
        <source>Situação geral</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Relatório de caixa</source>
        <translation>Cash report</translation>
    </message>
    <message>
        <source>Forma do arquivo: html, pdf ou xlsx.</source>
        <translation>Form of the file: html, pdf or xlsx.</translation>
    </message>
    <message>
        <source>O arquivo a gravar, com este nome exato; um arquivo que já exista é substituído inteiro.</source>
        <translation>The file to write, under exactly this name; an existing file is replaced whole.</translation>
    </message>
    <message>
        <source>O arquivo de configuração com o servidor, o banco, o usuário e a senha (padrão: o CONFIG.ini da pasta do programa).</source>
        <translation>The settings file with the server, the database, the user and the password (default: the program folder&apos;s CONFIG.ini).</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Uso: torvane-relatorio %1 [filtros] --formato html|pdf|xlsx --saida ARQUIVO [--config ARQUIVO]</source>
        <translation>Usage: torvane-relatorio %1 [filters] --formato html|pdf|xlsx --saida FILE [--config FILE]</translation>
    </message>
    <message>
        <source>RELATÓRIO</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>Grava um relatório em arquivo com os números que o guichê mostra, para um agendamento (cron) ou uma consulta.</source>
        <translation>Writes a report to a file with the figures the desk shows, for a scheduled job (cron) or a look.</translation>
    </message>
    <message>
        <source>Relatórios:</source>
        <translation>Reports:</translation>
    </message>
    <message>
        <source>Os filtros de cada relatório: torvane-relatorio RELATÓRIO --help</source>
        <translation>Each report&apos;s filters: torvane-relatorio REPORT --help</translation>
    </message>
    <message>
        <source>Em outra língua, como o guichê: /LANG=en_US ou /LANG=pt_AO antes do relatório.</source>
        <translation>In another language, as the desk: /LANG=en_US or /LANG=pt_AO before the report.</translation>
    </message>
    <message>
        <source>Saída: 0 arquivo gravado; 3 sem registros (&quot;Sem registros para exibir.&quot; na saída de erros, nenhum arquivo gravado); 2 opções inválidas; 1 outra falha (banco de dados, gravação do arquivo).</source>
        <translation>Exit status: 0 file written; 3 no records (&quot;No records to show.&quot; on standard error, no file written); 2 bad options; 1 any other failure (database, writing the file).</translation>
    </message>
    <message>
        <source>A senha do banco de dados vem somente do arquivo de configuração.</source>
        <translation>The database password comes only from the settings file.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>--de e --ate vão juntos: o intervalo de datas precisa dos dois dias.</source>
        <translation>--de and --ate go together: the date range needs both days.</translation>
    </message>
    <message>
        <source>Digite corretamente a DATA (dia/mês/ano).</source>
        <translation>Enter the DATE correctly (day/month/year).</translation>
    </message>
    <message>
        <source>--%1 pede o código (um número inteiro maior que zero): %2</source>
        <translation>--%1 takes the code (a whole number above zero): %2</translation>
    </message>
    <message>
        <source>Falta o relatório.</source>
        <translation>The report is missing.</translation>
    </message>
    <message>
        <source>Relatório desconhecido: %1</source>
        <translation>Unknown report: %1</translation>
    </message>
    <message>
        <source>Argumento inesperado: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>A opção --%1 não vale para o relatório %2.</source>
        <translation>The option --%1 does not apply to the report %2.</translation>
    </message>
    <message>
        <source>Falta --formato html|pdf|xlsx.</source>
        <translation>--formato html|pdf|xlsx is missing.</translation>
    </message>
    <message>
        <source>--formato aceita html, pdf ou xlsx: %1</source>
        <translation>--formato takes html, pdf or xlsx: %1</translation>
    </message>
    <message>
        <source>Falta --saida ARQUIVO.</source>
        <translation>--saida FILE is missing.</translation>
    </message>
    <message>
        <source>--referencia aceita entrada ou saida: %1</source>
        <translation>--referencia takes entrada or saida: %1</translation>
    </message>
    <message>
        <source>--ordem aceita codigo, nome ou plano: %1</source>
        <translation>--ordem takes codigo, nome or plano: %1</translation>
    </message>
    <message>
        <source>Digite corretamente o MÊS (mês/ano).</source>
        <translation>Type the MONTH correctly (month/year).</translation>
    </message>
    <message>
        <source>Escolha --abertos ou --encerrados, não os dois.</source>
        <translation>Choose --abertos or --encerrados, not both.</translation>
    </message>
    <message>
        <source>O intervalo de datas vale somente com --encerrados.</source>
        <translation>The date range applies only with --encerrados.</translation>
    </message>
    <message>
        <source>--usuario pede o nome do usuário.</source>
        <translation>--usuario takes the user&apos;s name.</translation>
    </message>
    <message>
        <source>Relatório de ocorrências (trilha de auditoria; padrão: hoje)</source>
        <translation>Exceptions report (audit trail; default: today)</translation>
    </message>
</context>
<context>
    <name>OrdensServicosOperacoes</name>
    <message>
        <source>SERVIÇO EXCLUÍDO</source>
        <translation>DELETED SERVICE</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite o nome do cliente.</source>
        <translation>Enter the customer&apos;s name.</translation>
    </message>
    <message>
        <source>Digite a placa para anexar o serviço.</source>
        <translation>Enter the plate to attach the service to.</translation>
    </message>
    <message>
        <source>FALTA ITENS</source>
        <translation>MISSING ITEMS</translation>
    </message>
    <message>
        <source>Você precisa especificar os itens do serviço.</source>
        <translation>You must specify the items of the service.</translation>
    </message>
    <message>
        <source>Você precisa especificar o item do serviço.</source>
        <translation>You must specify the item of the service.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a DATA de entrega (dia/mês).</source>
        <translation>Enter the delivery DATE correctly (day/month).</translation>
    </message>
    <message>
        <source>Digite corretamente a HORA de entrega (horas:minutos).</source>
        <translation>Enter the delivery TIME correctly (hours:minutes).</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>NUMERAÇÃO ESGOTADA</source>
        <translation>NUMBERS EXHAUSTED</translation>
    </message>
    <message>
        <source>Todos os números de ordem de serviço (1 a 9998) estão em ordens abertas. Entregue ou receba ordens em aberto antes de incluir outra.</source>
        <translation>Every service order number (1 to 9998) belongs to an open order. Deliver or collect open orders before adding another.</translation>
    </message>
    <message>
        <source>ORDEM EXCLUÍDA</source>
        <translation>ORDER DELETED</translation>
    </message>
    <message>
        <source>Esta ordem de serviço não existe mais.</source>
        <translation>This service order no longer exists.</translation>
    </message>
    <message>
        <source>ORDEM ALTERADA</source>
        <translation>ORDER CHANGED</translation>
    </message>
    <message>
        <source>Esta ordem de serviço foi alterada em outro guichê depois de aberta. Feche e abra a ordem de novo para ver os serviços atuais.</source>
        <translation>This service order was changed at another desk after it was opened. Close it and open it again to see the current services.</translation>
    </message>
</context>
<context>
    <name>PagamentoMensalOperacoes</name>
    <message>
        <source>SELECIONAR MENSALISTA</source>
        <translation>SELECT SUBSCRIBER</translation>
    </message>
    <message>
        <source>Selecione o cliente digitando seu nome ou placa do veículo.</source>
        <translation>Select the customer by typing their name or vehicle plate.</translation>
    </message>
    <message>
        <source>SEM ASSOCIAÇÃO</source>
        <translation>NO PLAN</translation>
    </message>
    <message>
        <source>Você deve associar um plano de mensalidades para o cliente.</source>
        <translation>You must assign a monthly plan to the customer.</translation>
    </message>
    <message>
        <source>PLANO EXCLUÍDO</source>
        <translation>PLAN DELETED</translation>
    </message>
    <message>
        <source>O plano de mensalidade do cliente foi excluído, altere o cadastro do mensal.</source>
        <translation>The customer&apos;s monthly plan was deleted; change the subscriber&apos;s record.</translation>
    </message>
    <message>
        <source>INATIVO</source>
        <translation>INACTIVE</translation>
    </message>
    <message>
        <source>Você não pode lançar um pagamento para um mensalista inativo.</source>
        <translation>You cannot post a payment for an inactive subscriber.</translation>
    </message>
    <message>
        <source>MENSALISTA</source>
        <translation>SUBSCRIBER</translation>
    </message>
    <message>
        <source>Você deve selecionar um mensalista digitando seu nome ou placa.</source>
        <translation>You must select a subscriber by typing their name or plate.</translation>
    </message>
    <message>
        <source>PAGAMENTO</source>
        <translation>PAYMENT</translation>
    </message>
    <message>
        <source>Você deve informar um histórico.</source>
        <translation>You must enter a description.</translation>
    </message>
    <message>
        <source>VALOR da mensalidade INCONSISTENTE.</source>
        <translation>INCONSISTENT monthly fee VALUE.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite o valor da MULTA corretamente.</source>
        <translation>Type the FINE amount correctly.</translation>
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
    <name>PlanilhaRelatorio</name>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1.</source>
        <translation>Could not write %1.</translation>
    </message>
</context>
<context>
    <name>ProtecaoRelogio</name>
    <message>
        <source>O relógio deste computador não pode ser acertado pelo do servidor: %1</source>
        <translation>This computer&apos;s clock cannot be set from the server&apos;s: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Serviços online do TORVANE</source>
        <translation>TORVANE online services</translation>
    </message>
</context>
<context>
    <name>RecibosRecentes</name>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Forma PGTO</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>RelatorioMovimento</name>
    <message>
        <source>[BLOQUEADO]</source>
        <translation>[BLOCKED]</translation>
    </message>
</context>
<context>
    <name>RelatorioOcorrencias</name>
    <message>
        <source>Estadia cancelada</source>
        <translation>Stay cancelled</translation>
    </message>
    <message>
        <source>Saída sem valor</source>
        <translation>Exit at 0.00</translation>
    </message>
    <message>
        <source>Saída abaixo da tarifa</source>
        <translation>Exit below the tariff</translation>
    </message>
    <message>
        <source>Preço digitado</source>
        <translation>Typed price</translation>
    </message>
    <message>
        <source>Convênio aplicado</source>
        <translation>Agreement applied</translation>
    </message>
    <message>
        <source>Voucher aplicado</source>
        <translation>Voucher applied</translation>
    </message>
    <message>
        <source>Declaração de perda</source>
        <translation>Lost-ticket declaration</translation>
    </message>
    <message>
        <source>Recibo reimpresso</source>
        <translation>Receipt reprinted</translation>
    </message>
    <message>
        <source>Suprimento</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Sangria</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>Encerramento de caixa</source>
        <translation>Cash closing</translation>
    </message>
    <message>
        <source>Cadastro alterado</source>
        <translation>Register changed</translation>
    </message>
    <message>
        <source>Relógio desbloqueado</source>
        <translation>Clock unlocked</translation>
    </message>
    <message>
        <source>Configuração alterada</source>
        <translation>Setting changed</translation>
    </message>
    <message>
        <source>Cópia de segurança</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cópia restaurada</source>
        <translation>Backup restored</translation>
    </message>
</context>
<context>
    <name>RelogioSistema</name>
    <message>
        <source>este usuário não tem permissão para acertar o relógio</source>
        <translation>this user is not allowed to set the clock</translation>
    </message>
</context>
<context>
    <name>RestauracaoBanco</name>
    <message>
        <source>O banco de dados %1 não foi alterado.</source>
        <translation>The database %1 was not changed.</translation>
    </message>
    <message>
        <source>O programa cliente do banco de dados (mariadb) não está instalado.</source>
        <translation>The database client program (mariadb) is not installed.</translation>
    </message>
    <message>
        <source>Verificando %1...</source>
        <translation>Checking %1...</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo temporário: %1</source>
        <translation>Could not create the temporary file: %1</translation>
    </message>
    <message>
        <source>O arquivo %1 não contém uma cópia completa do banco de dados.</source>
        <translation>The file %1 does not hold a complete copy of the database.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor do banco de dados.</source>
        <translation>Could not connect to the database server.</translation>
    </message>
    <message>
        <source>Não foi possível criar o banco de dados %1: %2</source>
        <translation>Could not create the database %1: %2</translation>
    </message>
    <message>
        <source>Carregando a cópia em %1...</source>
        <translation>Loading the backup into %1...</translation>
    </message>
    <message>
        <source>Não foi possível trocar as tabelas: %1</source>
        <translation>Could not swap the tables: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar a cópia: %1</source>
        <translation>Could not load the backup: %1</translation>
    </message>
    <message>
        <source>O banco de dados %1 foi restaurado de %2. Os dados anteriores foram guardados no banco de dados %3.</source>
        <translation>The database %1 was restored from %2. The previous data were kept in the database %3.</translation>
    </message>
    <message>
        <source>O banco de dados %1 foi restaurado de %2.</source>
        <translation>The database %1 was restored from %2.</translation>
    </message>
    <message>
        <source>o programa cliente terminou com o código %1.</source>
        <translation>the client program ended with code %1.</translation>
    </message>
    <message>
        <source>a cópia não contém tabelas.</source>
        <translation>the backup holds no tables.</translation>
    </message>
    <message>
        <source>Trocando as tabelas de %1...</source>
        <translation>Swapping the tables of %1...</translation>
    </message>
    <message>
        <source>A trilha de auditoria não pôde registrar a restauração: %1</source>
        <translation>The audit trail could not record the restore: %1</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <source>O servidor do banco de dados não está instalado em %1.</source>
        <translation>The database server is not installed in %1.</translation>
    </message>
    <message>
        <source>A pasta do programa %1 não está acessível.</source>
        <translation>The program folder %1 cannot be reached.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está rodando na porta %2.</source>
        <translation>The database server in %1 is running on port %2.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o servidor do banco de dados: %1</source>
        <translation>Could not start the database server: %1</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 não estava rodando.</source>
        <translation>The database server in %1 was not running.</translation>
    </message>
    <message>
        <source>Não foi possível parar o servidor do banco de dados: %1</source>
        <translation>Could not stop the database server: %1</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 foi parado.</source>
        <translation>The database server in %1 was stopped.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está instalado, mas sua pasta de dados não pode ser usada.</source>
        <translation>The database server in %1 is installed, but its data directory cannot be used.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está iniciando na porta %2, mas ainda não responde.</source>
        <translation>The database server in %1 is starting on port %2 but does not answer yet.</translation>
    </message>
    <message>
        <source>O servidor do banco de dados em %1 está parado (porta %2).</source>
        <translation>The database server in %1 is stopped (port %2).</translation>
    </message>
</context>
<context>
    <name>ServerWaitWindow</name>
    <message>
        <source>  AGUARDANDO SERVIDOR...</source>
        <translation>  WAITING FOR THE SERVER...</translation>
    </message>
    <message>
        <source>&amp;Sair do sistema</source>
        <translation>&amp;Exit the system</translation>
    </message>
    <message>
        <source>O servidor não respondeu (tentativa %1): %2</source>
        <translation>The server did not answer (attempt %1): %2</translation>
    </message>
</context>
<context>
    <name>ServicoWeb</name>
    <message>
        <source>O envio ao servidor não está configurado: informe o endereço (URL) e a chave da instalação (CHAVE) na seção [WEB] do arquivo CONFIG.ini.</source>
        <translation>Sending to the server is not set up: enter the address (URL) and the installation&apos;s key (CHAVE) in the [WEB] section of CONFIG.ini.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o servidor: %1</source>
        <translation>Communication with the server failed: %1</translation>
    </message>
    <message>
        <source>O servidor redirecionou o envio para %1.</source>
        <translation>The server redirected the request to %1.</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código HTTP %1.</source>
        <translation>The server answered with HTTP status %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor não é um objeto JSON.</source>
        <translation>The server&apos;s answer is not a JSON object.</translation>
    </message>
    <message>
        <source>O servidor recusou o envio: %1</source>
        <translation>The server refused the request: %1</translation>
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
    <message>
        <source>RELATÓRIO DE OCORRÊNCIAS</source>
        <translation>EXCEPTIONS REPORT</translation>
    </message>
    <message>
        <source>Você não possui permissão para acessar o relatório de ocorrências.</source>
        <translation>You do not have permission to access the exceptions report.</translation>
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
    <name>TCaixaOperacoes</name>
    <message>
        <source>PERMISSÃO</source>
        <translation>PERMISSION</translation>
    </message>
    <message>
        <source>Você não possui permissão para registrar sangrias no caixa.</source>
        <translation>You are not allowed to record withdrawals in the cash register.</translation>
    </message>
    <message>
        <source>Você não possui permissão para registrar suprimentos no caixa.</source>
        <translation>You are not allowed to record supplies in the cash register.</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Você deve digitar a DESCRIÇÃO do lançamento.</source>
        <translation>You must type the DESCRIPTION of the entry.</translation>
    </message>
    <message>
        <source>Você deve digitar um VALOR.</source>
        <translation>You must type a VALUE.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.</source>
        <translation>Type the VALUE correctly: a comma before the cents (1.234,50), at most two decimals and up to %1.</translation>
    </message>
</context>
<context>
    <name>TConferencia</name>
    <message>
        <source>DEMONSTRATIVO DE CONFERENCIA</source>
        <translation>YARD CHECK STATEMENT</translation>
    </message>
    <message>
        <source>EMISSAO</source>
        <translation>ISSUED</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AT</translation>
    </message>
</context>
<context>
    <name>TConvenio</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Escolha o tipo do convênio.</source>
        <translation>Choose the kind of agreement.</translation>
    </message>
    <message>
        <source>Escolha quem paga o convênio.</source>
        <translation>Choose who pays the agreement.</translation>
    </message>
    <message>
        <source>Desconto percentual</source>
        <translation>Percentage discount</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Valor de:</source>
        <translation>Price of:</translation>
    </message>
    <message>
        <source>Desconto em valor</source>
        <translation>Discount in value</translation>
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
        <translation>Plate</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Pre-pago</source>
        <translation>Prepaid</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>MENSAGEM:</source>
        <translation>MESSAGE:</translation>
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
        <translation>Hour</translation>
    </message>
    <message>
        <source>Fracao 15min</source>
        <translation>Extra 15min</translation>
    </message>
    <message>
        <source>Fracao 30min</source>
        <translation>Extra 30min</translation>
    </message>
    <message>
        <source>Fracao Hora</source>
        <translation>Extra hour</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>INDISPENSAVEL A APRESENTACAO DESTE</source>
        <translation>THIS TICKET MUST BE PRESENTED</translation>
    </message>
    <message>
        <source>PARA RETIRADA DO VEICULO</source>
        <translation>TO COLLECT THE VEHICLE</translation>
    </message>
    <message>
        <source>MENSAGEM</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Indispensavel a apresentacao deste</source>
        <translation>This ticket must be presented</translation>
    </message>
    <message>
        <source>cupom para a retirada do veiculo</source>
        <translation>to collect the vehicle</translation>
    </message>
    <message>
        <source>SOFTWARE PARA ESTACIONAMENTOS</source>
        <translation>PARKING SOFTWARE</translation>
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
        <translation>EXTRA 15 MIN</translation>
    </message>
    <message>
        <source>30 MIN</source>
        <translation>30 MIN</translation>
    </message>
    <message>
        <source>FRACAO 30 MIN</source>
        <translation>EXTRA 30 MIN</translation>
    </message>
    <message>
        <source>HORA</source>
        <translation>HOUR</translation>
    </message>
    <message>
        <source>FRACAO HORA</source>
        <translation>EXTRA HOUR</translation>
    </message>
</context>
<context>
    <name>TCupomServicos</name>
    <message>
        <source>PLACA</source>
        <translation>PLATE</translation>
    </message>
    <message>
        <source>EMISSAO</source>
        <translation>ISSUED</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>TELEFONE</source>
        <translation>PHONE</translation>
    </message>
    <message>
        <source>ENTREGA</source>
        <translation>DELIVERY</translation>
    </message>
    <message>
        <source>CUPOM  DE  SERVICOS</source>
        <translation>SERVICE  COUPON</translation>
    </message>
    <message>
        <source>CUPOM DE SERVICOS</source>
        <translation>SERVICE COUPON</translation>
    </message>
</context>
<context>
    <name>TDemonstrativoCaixa</name>
    <message>
        <source>Entrada turno</source>
        <translation>Shift start</translation>
    </message>
    <message>
        <source>Saida turno</source>
        <translation>Shift end</translation>
    </message>
    <message>
        <source>Cupons emitidos</source>
        <translation>Tickets issued</translation>
    </message>
    <message>
        <source>ate</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Sangrias</source>
        <translation>Withdrawals</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Convenios</source>
        <translation>Agreements</translation>
    </message>
    <message>
        <source>DEMONSTRATIVO DE CAIXA</source>
        <translation>CASH STATEMENT</translation>
    </message>
    <message>
        <source>Cancelamentos</source>
        <translation>Cancellations</translation>
    </message>
    <message>
        <source>VEICULOS NO PATIO</source>
        <translation>VEHICLES IN THE YARD</translation>
    </message>
    <message>
        <source>SUPRIMENTOS E SANGRIAS</source>
        <translation>SUPPLIES AND WITHDRAWALS</translation>
    </message>
    <message>
        <source>CANCELAMENTOS</source>
        <translation>CANCELLATIONS</translation>
    </message>
    <message>
        <source>RG/CPF</source>
        <translation>ID document</translation>
    </message>
    <message>
        <source>Dinheiro esperado</source>
        <translation>Cash expected</translation>
    </message>
    <message>
        <source>Dinheiro contado</source>
        <translation>Cash counted</translation>
    </message>
    <message>
        <source>Diferenca dinheiro</source>
        <translation>Cash difference</translation>
    </message>
    <message>
        <source>Cartoes esperado</source>
        <translation>Cards expected</translation>
    </message>
    <message>
        <source>Cartoes contado</source>
        <translation>Cards counted</translation>
    </message>
    <message>
        <source>Diferenca cartoes</source>
        <translation>Cards difference</translation>
    </message>
    <message>
        <source>AUDITORIA: %1 linhas</source>
        <translation>AUDIT: %1 lines</translation>
    </message>
    <message>
        <source>CONFERENCIA CEGA</source>
        <translation>BLIND COUNT</translation>
    </message>
</context>
<context>
    <name>TDetalhePagamento</name>
    <message>
        <source>minuto</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>MENSALISTA</source>
        <translation>SUBSCRIBER</translation>
    </message>
    <message>
        <source>Ultimo uso:</source>
        <translation>Last use:</translation>
    </message>
    <message>
        <source>Usado este mês:</source>
        <translation>Used this month:</translation>
    </message>
    <message>
        <source>EM ATRASO:</source>
        <translation>OVERDUE:</translation>
    </message>
    <message>
        <source>dia</source>
        <translation>day</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Usado agora</source>
        <translation>Used now</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Primeiros</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Diarias</source>
        <translation>Daily rates</translation>
    </message>
    <message>
        <source>Pernoites</source>
        <translation>Overnights</translation>
    </message>
    <message>
        <source>Turno manha</source>
        <translation>Morning shift</translation>
    </message>
    <message>
        <source>Turno tarde</source>
        <translation>Afternoon shift</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>15 minutos</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>Cortesia ate</source>
        <translation>Courtesy up to</translation>
    </message>
    <message>
        <source>Nao faturado</source>
        <translation>Not billed</translation>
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
        <translation>Previous balance</translation>
    </message>
    <message>
        <source>Valor debitado</source>
        <translation>Amount debited</translation>
    </message>
    <message>
        <source>Novo saldo</source>
        <translation>New balance</translation>
    </message>
    <message>
        <source>Convênio tabela</source>
        <translation>Agreement table</translation>
    </message>
    <message>
        <source>Convênio pré-pago</source>
        <translation>Prepaid agreement</translation>
    </message>
    <message>
        <source>Convênio</source>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>Convenio</source>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>DESCONTO MENSAL:</source>
        <translation>SUBSCRIBER DISCOUNT:</translation>
    </message>
    <message>
        <source>VENCIMENTO</source>
        <translation>DUE DATE</translation>
    </message>
    <message>
        <source>DESCONTO</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>ACRESCIMO</source>
        <translation>SURCHARGE</translation>
    </message>
    <message>
        <source>MULTA</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>VENDA DE CREDITO</source>
        <translation>CREDIT SALE</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Pago na entrada</source>
        <translation>Paid at entry</translation>
    </message>
</context>
<context>
    <name>TFechamentoPagamento</name>
    <message>
        <source>PGTO SERV VEIC</source>
        <translation>SERVICE PMT VEHICLE</translation>
    </message>
    <message>
        <source>PGTO SERV</source>
        <translation>SERVICE PMT</translation>
    </message>
    <message>
        <source>CONV PRE-PAGO #</source>
        <translation>PREPAID AGREEMENT #</translation>
    </message>
    <message>
        <source>PGTO ESTAC</source>
        <translation>PARKING PMT</translation>
    </message>
    <message>
        <source>ERRO</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Valor inválido: informe o valor em reais, com até duas casas decimais.</source>
        <translation>Invalid amount: type the amount in reais, with at most two decimal places.</translation>
    </message>
    <message>
        <source>O valor informado é menor que o total à pagar.</source>
        <translation>The amount given is less than the total due.</translation>
    </message>
    <message>
        <source>DÉBITO NA FATURA</source>
        <translation>CHARGE TO INVOICE</translation>
    </message>
    <message>
        <source>O cliente da operação não corresponde a um mensalista.</source>
        <translation>The customer of this operation is not a monthly subscriber.</translation>
    </message>
    <message>
        <source>Já foi efetuada a saída deste veículo.</source>
        <translation>This vehicle has already left.</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>O voucher desta operação não foi encontrado.</source>
        <translation>The voucher of this operation was not found.</translation>
    </message>
    <message>
        <source>Saldo insuficiente.</source>
        <translation>Insufficient balance.</translation>
    </message>
    <message>
        <source>MENSALISTA</source>
        <translation>SUBSCRIBER</translation>
    </message>
    <message>
        <source>O mensalista desta operação não está mais ativo. Refaça a operação.</source>
        <translation>The subscriber of this operation is no longer active. Start the operation again.</translation>
    </message>
    <message>
        <source>ORDEM DE SERVIÇO</source>
        <translation>SERVICE ORDER</translation>
    </message>
    <message>
        <source>A ordem de serviço foi alterada ou paga em outro terminal.</source>
        <translation>The service order was changed or paid at another desk.</translation>
    </message>
    <message>
        <source>O mensalista não tem mensalidade lançada para receber este valor. Escolha outra forma de pagamento.</source>
        <translation>The subscriber has no monthly fee posted to take this amount. Choose another payment method.</translation>
    </message>
    <message>
        <source>PGTO MENSAL</source>
        <translation>MONTHLY PMT</translation>
    </message>
    <message>
        <source>VENDA VOUCHER</source>
        <translation>VOUCHER SALE</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>O valor a pagar é inválido.</source>
        <translation>The amount to pay is not valid.</translation>
    </message>
    <message>
        <source>Esta operação não pode ser lançada na fatura do mensalista.</source>
        <translation>This operation cannot be charged to the subscriber&apos;s invoice.</translation>
    </message>
    <message>
        <source>O CÓDIGO do voucher deve conter 6 CARACTERES.</source>
        <translation>The voucher CODE must have 6 CHARACTERS.</translation>
    </message>
    <message>
        <source>O sistema encontrou uma INCONSISTÊNCIA no código ou na placa do voucher.</source>
        <translation>The system found an INCONSISTENCY in the voucher&apos;s code or plate.</translation>
    </message>
    <message>
        <source>O CÓDIGO informado já está em uso.</source>
        <translation>The CODE entered is already in use.</translation>
    </message>
    <message>
        <source>A PLACA informada já está associada a outro voucher.</source>
        <translation>The PLATE entered is already bound to another voucher.</translation>
    </message>
    <message>
        <source>MENSALIDADE</source>
        <translation>MONTHLY FEE</translation>
    </message>
    <message>
        <source>A mensalidade deste cliente foi paga ou alterada em outro terminal. Refaça a operação.</source>
        <translation>This customer&apos;s monthly fee was paid or changed at another desk. Start the operation again.</translation>
    </message>
    <message>
        <source>VALOR A COBRAR</source>
        <translation>AMOUNT TO CHARGE</translation>
    </message>
    <message>
        <source>O preço desta permanência não pôde ser calculado: digite o valor a cobrar. Só um administrador pode liberar a saída por 0,00.</source>
        <translation>The price of this stay could not be computed: type the amount to charge. Only an administrator can let it leave for 0.00.</translation>
    </message>
    <message>
        <source>relógio do servidor atrasado</source>
        <translation>server clock behind</translation>
    </message>
    <message>
        <source>erro na tarifação</source>
        <translation>pricing error</translation>
    </message>
    <message>
        <source>O plano deste mensalista foi usado por outro veículo depois que esta saída foi calculada. Refaça a saída do veículo para calcular o valor novamente.</source>
        <translation>This subscriber&apos;s plan was used by another vehicle after this exit was priced. Repeat the vehicle&apos;s exit to price it again.</translation>
    </message>
    <message>
        <source>Valor digitado pelo operador</source>
        <translation>Amount typed by the operator</translation>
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
    <name>TFrmAnotacoes</name>
    <message>
        <source>  ANOTAÇÕES</source>
        <translation>  NOTES</translation>
    </message>
    <message>
        <source>Não permitir entrada</source>
        <translation>Do not allow entry</translation>
    </message>
    <message>
        <source>Imprimir mensagem no cupom</source>
        <translation>Print message on the ticket</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TFrmAplicativoSelecao</name>
    <message>
        <source>SELECIONAR APLICATIVO</source>
        <translation>SELECT APPLICATION</translation>
    </message>
</context>
<context>
    <name>TFrmAtendimento</name>
    <message>
        <source>Menú do sistema</source>
        <translation>System menu</translation>
    </message>
    <message>
        <source>Muda o usuário do sistema</source>
        <translation>Change the system user</translation>
    </message>
    <message>
        <source>Sair do ATENDIMENTO</source>
        <translation>Leave the DESK</translation>
    </message>
    <message>
        <source>ENTER para EDITAR</source>
        <translation>ENTER to EDIT</translation>
    </message>
    <message>
        <source>ENTER para IMPRIMIR</source>
        <translation>ENTER to PRINT</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>FALTA BIBLIOTECA</source>
        <translation>MISSING LIBRARY</translation>
    </message>
    <message>
        <source>A biblioteca de acesso ao banco de dados não foi encontrada.</source>
        <translation>The database access library was not found.</translation>
    </message>
    <message>
        <source>CONFIGURAÇÕES DE CONEXÃO</source>
        <translation>CONNECTION SETTINGS</translation>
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
        <source>Online services not installed!</source>
        <translation>Online services not installed!</translation>
    </message>
    <message>
        <source>Reinstale o TORVANE ou procure o suporte técnico.</source>
        <translation>Reinstall TORVANE or contact technical support.</translation>
    </message>
    <message>
        <source>PERMISSÃO</source>
        <translation>PERMISSION</translation>
    </message>
    <message>
        <source>Esta função não está disponível nesta versão do TORVANE.</source>
        <translation>This function is not available in this version of TORVANE.</translation>
    </message>
    <message>
        <source>MÓDULO NÃO ENCONTRADO</source>
        <translation>MODULE NOT FOUND</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo fiscal.</source>
        <translation>Could not load the fiscal module.</translation>
    </message>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACCESS DENIED</translation>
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
        <source>SAIR</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Deseja sair do aplicativo?</source>
        <translation>Do you want to leave the application?</translation>
    </message>
    <message>
        <source>Pátio</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anotações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Pgto. Mensal</source>
        <translation>Monthly fee</translation>
    </message>
    <message>
        <source>Vender voucher</source>
        <translation>Sell voucher</translation>
    </message>
    <message>
        <source>Extravio cupom</source>
        <translation>Lost ticket</translation>
    </message>
    <message>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Conferência</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Convênio</source>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Excluir OS</source>
        <translation>Delete SO</translation>
    </message>
    <message>
        <source>IMPRESSÃO DO RECIBO</source>
        <translation>RECEIPT PRINTING</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o recibo, para cancelar aperte ESC.</source>
        <translation>Press ENTER to print the receipt, press ESC to cancel.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
    <message>
        <source>VEÍCULO JÁ SAIU</source>
        <translation>VEHICLE HAS LEFT</translation>
    </message>
    <message>
        <source>Já foi efetuada a saída deste veículo em outro terminal, aperte ENTER.</source>
        <translation>This vehicle has already left at another desk, press ENTER.</translation>
    </message>
    <message>
        <source>ERRO NA TARIFAÇÃO</source>
        <translation>PRICING ERROR</translation>
    </message>
    <message>
        <source>OS QUITADA</source>
        <translation>SERVICE ORDER PAID</translation>
    </message>
    <message>
        <source>Não há valores a serem pagos na OS.</source>
        <translation>There is nothing to pay on the service order.</translation>
    </message>
    <message>
        <source>Incluir OS</source>
        <translation>Add SO</translation>
    </message>
    <message>
        <source>Editar OS</source>
        <translation>Edit SO</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>RELÓGIO ATRASADO</source>
        <translation>CLOCK BEHIND</translation>
    </message>
    <message>
        <source>O relógio do servidor marca uma hora anterior à entrada deste veículo: acerte o relógio e digite o valor a cobrar.</source>
        <translation>The server&apos;s clock reads a time before this vehicle&apos;s entry: set the clock right and type the amount to charge.</translation>
    </message>
    <message>
        <source>O relógio não é acertado pelo do servidor: %1</source>
        <translation>The clock is not set from the server&apos;s: %1</translation>
    </message>
</context>
<context>
    <name>TFrmCadastro</name>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
</context>
<context>
    <name>TFrmCaixa</name>
    <message>
        <source>Lançamento</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Suprimento (Crédito em caixa)</source>
        <translation>Supply (money into the drawer)</translation>
    </message>
    <message>
        <source>Sangria (Saque)</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>CAIXA</source>
        <translation>CASH REGISTER</translation>
    </message>
    <message>
        <source>Descrição do lançamento</source>
        <translation>Description of the entry</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>ROTINA DE FECHAMENTO</source>
        <translation>CLOSING ROUTINE</translation>
    </message>
    <message>
        <source>Esta rotina irá ZERAR o caixa, e imprimir o demonstrativo de caixa, CONFIRMA?</source>
        <translation>This routine will RESET the cash register and print the cash statement. CONFIRM?</translation>
    </message>
    <message>
        <source>CAIXA JÁ ENCERRADO</source>
        <translation>CASH REGISTER ALREADY CLOSED</translation>
    </message>
    <message>
        <source>Este caixa já foi encerrado em outro guichê; nada foi alterado. A lista foi atualizada.</source>
        <translation>This cash register was already closed at another desk; nothing was changed. The list has been refreshed.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
    <message>
        <source>O caixa foi encerrado. Deseja imprimir o demonstrativo de caixa novamente?</source>
        <translation>The cash register was closed. Do you want to print the cash statement again?</translation>
    </message>
    <message>
        <source>%1: esperado %2, contado %3, diferença %4</source>
        <translation>%1: expected %2, counted %3, difference %4</translation>
    </message>
    <message>
        <source>Dinheiro</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Cartões</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>CONFERÊNCIA CEGA</source>
        <translation>BLIND COUNT</translation>
    </message>
    <message>
        <source>Conferência cega: os valores aparecem depois da contagem, no encerramento.</source>
        <translation>Blind count: the amounts appear after the count, at the closing.</translation>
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
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>A porta deve ser um número inteiro de 1 a 65535.</source>
        <translation>The port must be a whole number from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>TFrmConfiguracoes</name>
    <message>
        <source>« &amp;Anterior</source>
        <translation>« &amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Próximo »</source>
        <translation>&amp;Next »</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>  CONFIGURAÇÕES</source>
        <translation>  SETTINGS</translation>
    </message>
    <message>
        <source>Este é o assistente de configuração do TORVANE, parametrize o software para atender as suas necessidades. </source>
        <translation>This is the TORVANE setup assistant; set the software up to meet your needs. </translation>
    </message>
    <message>
        <source>1 - Bem vindo!</source>
        <translation>1 - Welcome!</translation>
    </message>
    <message>
        <source>PARTICULAR</source>
        <translation>PRIVATE</translation>
    </message>
    <message>
        <source>EMPRESA</source>
        <translation>COMPANY</translation>
    </message>
    <message>
        <source>Tipo de pessoa</source>
        <translation>Person type</translation>
    </message>
    <message>
        <source>Razão social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>Tax number</translation>
    </message>
    <message>
        <source>Inscrição municipal</source>
        <translation>Municipal registration</translation>
    </message>
    <message>
        <source>CCMOB</source>
        <translation>CCMOB</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Habilitar módulo fiscal (RPS-e/NFS-e)</source>
        <translation>Enable the fiscal module (RPS-e/NFS-e)</translation>
    </message>
    <message>
        <source>* Desabilita recibos não fiscais e chama o módulo fiscal na emissão</source>
        <translation>* Disables non-fiscal receipts and calls the fiscal module when issuing</translation>
    </message>
    <message>
        <source>2 - Dados do estacionamento</source>
        <translation>2 - Parking lot data</translation>
    </message>
    <message>
        <source>Estes dados serão utilizados para emissão de relatórios, boletos de cobrança, etc.</source>
        <translation>These data are used on reports, payment slips, etc.</translation>
    </message>
    <message>
        <source>Pátio e recibos em ordem descrescente</source>
        <translation>Yard and receipts in descending order</translation>
    </message>
    <message>
        <source>* Altera a ordenação da lista de pátio e recibos (tela de atendimento).</source>
        <translation>* Changes the order of the yard list and receipts (attendance screen).</translation>
    </message>
    <message>
        <source>Sincronizar horário pelo servidor</source>
        <translation>Synchronise the clock with the server</translation>
    </message>
    <message>
        <source>* Sincroniza o horário de todas estações pelo servidor do programa.</source>
        <translation>* Synchronises the clock of every station with the program&apos;s server.</translation>
    </message>
    <message>
        <source>Descrição opcional</source>
        <translation>Optional description</translation>
    </message>
    <message>
        <source>* Torna a descrição do veículo opcional ao preenchimento</source>
        <translation>* Makes the vehicle&apos;s description optional</translation>
    </message>
    <message>
        <source>Cor para mensalistas (na lista do pátio)</source>
        <translation>Colour for subscribers (in the yard list)</translation>
    </message>
    <message>
        <source>3 - Dados de tarifação e opções do sistema</source>
        <translation>3 - Tariff data and system options</translation>
    </message>
    <message>
        <source>Configurações para o calculo de frações de horário, valores e opções gerais da interface do sistema.</source>
        <translation>Settings for the calculation of time fractions, amounts and general options of the system&apos;s interface.</translation>
    </message>
    <message>
        <source>Linhas extras:</source>
        <translation>Extra lines:</translation>
    </message>
    <message>
        <source>* Número de linhas extras no final do cupom (espaço para corte do papel).</source>
        <translation>* Number of extra lines at the end of the ticket (room to cut the paper).</translation>
    </message>
    <message>
        <source>Utilizar impressão matricial</source>
        <translation>Use dot-matrix printing</translation>
    </message>
    <message>
        <source>* Caso sua impressora seja matricial (impressão por agulha), marque esta opção.</source>
        <translation>* Tick this option if your printer is a dot-matrix (impact) printer.</translation>
    </message>
    <message>
        <source>Sempre imprimir recibo (saída)</source>
        <translation>Always print a receipt (exit)</translation>
    </message>
    <message>
        <source>* Imprimir o recibo do cliente sempre que efetuar uma saída.</source>
        <translation>* Print the customer&apos;s receipt at every exit.</translation>
    </message>
    <message>
        <source>Cabeçalho de cupons</source>
        <translation>Ticket header</translation>
    </message>
    <message>
        <source>* Mensagem padrão para todos cabeçalhos de cupons impressos no sistema, inclusive recibos, demonstrativos de fechamento, listagens, etc.</source>
        <translation>* Standard message for the header of every ticket the system prints, including receipts, closing statements, lists, etc.</translation>
    </message>
    <message>
        <source>Imprimir código de barras no cupom</source>
        <translation>Print a barcode on the ticket</translation>
    </message>
    <message>
        <source>* Imprime um código de barras no ticket para agilizar a saída.</source>
        <translation>* Prints a barcode on the ticket to speed up the exit.</translation>
    </message>
    <message>
        <source>Imprimir valores no cupom</source>
        <translation>Print prices on the ticket</translation>
    </message>
    <message>
        <source>* Imprime uma tabela resumida de valores no cupom.</source>
        <translation>* Prints a short price table on the ticket.</translation>
    </message>
    <message>
        <source>Imprimir 2 vias do cupom </source>
        <translation>Print 2 copies of the ticket </translation>
    </message>
    <message>
        <source>* Imprime o cupom de retirada do veículo duas vezes.</source>
        <translation>* Prints the vehicle collection ticket twice.</translation>
    </message>
    <message>
        <source>4 - Impressão e outros dispositivos</source>
        <translation>4 - Printing and other devices</translation>
    </message>
    <message>
        <source>Configurações para impressão dos cupons de entrada e saída, acionamento de cancelas, e outros dispositivos.</source>
        <translation>Settings for printing entry and exit tickets, driving barriers, and other devices.</translation>
    </message>
    <message>
        <source>Não imprimir cupom para mensalistas</source>
        <translation>Do not print tickets for subscribers</translation>
    </message>
    <message>
        <source>* Não imprime o cupom de retirada de veículos para os mensalistas.</source>
        <translation>* Does not print the vehicle collection ticket for subscribers.</translation>
    </message>
    <message>
        <source>Avisar quando entrar um mensalista</source>
        <translation>Warn when a subscriber enters</translation>
    </message>
    <message>
        <source>* Mostra um aviso quando um mensalista der entrada na permanência.</source>
        <translation>* Shows a warning when a subscriber enters the lot.</translation>
    </message>
    <message>
        <source>Após</source>
        <translation>After</translation>
    </message>
    <message>
        <source>dias de atraso, tarifar normalmente</source>
        <translation>days overdue, charge normally</translation>
    </message>
    <message>
        <source>* Quando o mensalista estiver inadimplente pelo número de dias digitado, a tarifação ignora o cadastro de mensalista do cliente e transcorre a tarifação normal, de acordo com o tipo de veículo.</source>
        <translation>* When the subscriber is overdue by the number of days typed, pricing ignores the customer&apos;s subscription and charges normally, by vehicle type.</translation>
    </message>
    <message>
        <source>Mensagem para inadimplentes</source>
        <translation>Message for defaulters</translation>
    </message>
    <message>
        <source>* Impresso no rodapé do cupom de retirada do veículo (se impresso)  para clientes que estão devendo.</source>
        <translation>* Printed at the foot of the vehicle collection ticket (when printed) for customers who owe money.</translation>
    </message>
    <message>
        <source>Lançar excedentes na mensalidade</source>
        <translation>Post excess use to the monthly fee</translation>
    </message>
    <message>
        <source>* Lança todos excedentes ao plano contratado na fatura mensal do cliente.</source>
        <translation>* Posts all use beyond the contracted plan to the customer&apos;s monthly invoice.</translation>
    </message>
    <message>
        <source>Mensalista só após pagamento</source>
        <translation>Subscriber only after payment</translation>
    </message>
    <message>
        <source>* Clientes só são considerados mensalistas após a primeira fatura ter sido gerada.</source>
        <translation>* Customers count as subscribers only after their first invoice has been generated.</translation>
    </message>
    <message>
        <source>5 - Mensalistas</source>
        <translation>5 - Subscribers</translation>
    </message>
    <message>
        <source>Configure as opções para mensalistas.</source>
        <translation>Set the options for subscribers.</translation>
    </message>
    <message>
        <source>dias de inadimplência</source>
        <translation>days overdue</translation>
    </message>
    <message>
        <source>% de acréscimo</source>
        <translation>% surcharge</translation>
    </message>
    <message>
        <source>   Até</source>
        <translation>   Up to</translation>
    </message>
    <message>
        <source>dias de adiantamento</source>
        <translation>days in advance</translation>
    </message>
    <message>
        <source>% de desconto</source>
        <translation>% discount</translation>
    </message>
    <message>
        <source>* Desconto e/ou acréscimo para pagamento de mensalistas que forem realizados com antecedência ou atraso.</source>
        <translation>* Discount and/or surcharge for subscriber payments made early or late.</translation>
    </message>
    <message>
        <source>Desconto de</source>
        <translation>Discount of</translation>
    </message>
    <message>
        <source>% sobre os excedentes</source>
        <translation>% on excess use</translation>
    </message>
    <message>
        <source>* Aplica um desconto automático sobre o tempo utilizado além do previsto no plano do mensalista</source>
        <translation>* Applies an automatic discount to the time used beyond the subscriber&apos;s plan</translation>
    </message>
    <message>
        <source> Enviar avisos por e-mail </source>
        <translation> Send notices by e-mail </translation>
    </message>
    <message>
        <source>Avisar do vencimento (7 dias)</source>
        <translation>Notify of the due date (7 days)</translation>
    </message>
    <message>
        <source>* Envia um e-mail ao cliente avisando que irá vencer a mensalidade</source>
        <translation>* Sends the customer an e-mail saying the monthly fee is about to fall due</translation>
    </message>
    <message>
        <source>Avisar que venceu</source>
        <translation>Notify that it is overdue</translation>
    </message>
    <message>
        <source>* Envia um e-mail ao cliente avisando que venceu sua mensalidade</source>
        <translation>* Sends the customer an e-mail saying the monthly fee has fallen due</translation>
    </message>
    <message>
        <source>Enviar histórico</source>
        <translation>Send history</translation>
    </message>
    <message>
        <source>* Envia no corpo do e-mail um histórico das utilizações do cliente desde o último vencimento</source>
        <translation>* Sends in the e-mail&apos;s body a history of the customer&apos;s use since the last due date</translation>
    </message>
    <message>
        <source>6 - Mensalistas (continuação)</source>
        <translation>6 - Subscribers (continued)</translation>
    </message>
    <message>
        <source>7 - Acessos</source>
        <translation>7 - Access</translation>
    </message>
    <message>
        <source>Configure as senhas de acesso ao sistema. </source>
        <translation>Set the passwords for access to the system. </translation>
    </message>
    <message>
        <source>O CPF está incorreto.</source>
        <translation>The CPF is incorrect.</translation>
    </message>
    <message>
        <source>O CNPJ está incorreto.</source>
        <translation>The CNPJ is incorrect.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite a razão social da empresa.</source>
        <translation>Type the company&apos;s name.</translation>
    </message>
    <message>
        <source>Conferência cega no encerramento</source>
        <translation>Blind count at the cash closing</translation>
    </message>
    <message>
        <source>* No encerramento do caixa, o operador digita o dinheiro contado (e os comprovantes de cartão) antes de ver o valor esperado; a diferença fica registrada.</source>
        <translation>* At the cash closing the operator types the cash counted (and the card slips) before seeing the expected amount; the difference is recorded.</translation>
    </message>
</context>
<context>
    <name>TFrmContagemCaixa</name>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Conte a gaveta e digite o que encontrou. O valor esperado será mostrado depois do encerramento.</source>
        <translation>Count the drawer and type what you found. The expected amount is shown after the closing.</translation>
    </message>
    <message>
        <source>Dinheiro contado</source>
        <translation>Cash counted</translation>
    </message>
    <message>
        <source>Comprovantes de cartão (opcional)</source>
        <translation>Card slips (optional)</translation>
    </message>
    <message>
        <source>  CONFERÊNCIA CEGA</source>
        <translation>  BLIND COUNT</translation>
    </message>
    <message>
        <source>Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.</source>
        <translation>Type the VALUE correctly: a comma before the cents (1.234,50), at most two decimals and up to %1.</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite o valor contado em DINHEIRO (0,00 se a gaveta está vazia).</source>
        <translation>Type the CASH counted (0,00 if the drawer is empty).</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
</context>
<context>
    <name>TFrmConvenios</name>
    <message>
        <source>  CONVÊNIOS</source>
        <translation>  PARTNER AGREEMENTS</translation>
    </message>
    <message>
        <source>Pré-pago (pagamento na entrada do veículo)</source>
        <translation>Prepaid (paid when the vehicle enters)</translation>
    </message>
    <message>
        <source>% </source>
        <translation>% </translation>
    </message>
    <message>
        <source>CLIENTE</source>
        <translation>CUSTOMER</translation>
    </message>
    <message>
        <source>CONVENIADO</source>
        <translation>PARTNER</translation>
    </message>
    <message>
        <source>Por tempo</source>
        <translation>By time</translation>
    </message>
    <message>
        <source>Desconto percentual</source>
        <translation>Percentage discount</translation>
    </message>
    <message>
        <source>Desconto em valor</source>
        <translation>Discount in value</translation>
    </message>
    <message>
        <source>Quem paga?</source>
        <translation>Who pays?</translation>
    </message>
    <message>
        <source>Valor de:</source>
        <translation>Price of:</translation>
    </message>
    <message>
        <source>para</source>
        <translation>for</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Desconto de</source>
        <translation>Discount of</translation>
    </message>
    <message>
        <source>sobre o total</source>
        <translation>on the total</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TFrmConveniosSelecao</name>
    <message>
        <source>SELECIONAR CONVÊNIO</source>
        <translation>SELECT PARTNER AGREEMENT</translation>
    </message>
</context>
<context>
    <name>TFrmCopiaSeguranca</name>
    <message>
        <source>Backup na nuvem </source>
        <translation>Cloud backup </translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Selecione o dispositivo</source>
        <translation>Select the device</translation>
    </message>
    <message>
        <source>CÓPIA DE SEGURANÇA</source>
        <translation>BACKUP</translation>
    </message>
    <message>
        <source>Copiando..</source>
        <translation>Copying..</translation>
    </message>
    <message>
        <source>SEM ACESSO</source>
        <translation>NO ACCESS</translation>
    </message>
    <message>
        <source>Esta operação deverá ser executada no SERVIDOR.</source>
        <translation>This operation must be run on the SERVER.</translation>
    </message>
    <message>
        <source>ERRO NA CÓPIA</source>
        <translation>BACKUP ERROR</translation>
    </message>
    <message>
        <source>Nenhum dispositivo gravável foi encontrado.</source>
        <translation>No writable device was found.</translation>
    </message>
    <message>
        <source>CÓPIA COMPLETA</source>
        <translation>BACKUP COMPLETE</translation>
    </message>
    <message>
        <source>Sua CÓPIA de SEGURANÇA foi gerada com sucesso no DISCO</source>
        <translation>Your BACKUP was written successfully to the DISK</translation>
    </message>
    <message>
        <source>Ocorreu uma falha ao gerar sua CÓPIA de SEGURANÇA.</source>
        <translation>Writing your BACKUP failed.</translation>
    </message>
</context>
<context>
    <name>TFrmEstatisticas</name>
    <message>
        <source>  ESTATÍSTICAS</source>
        <translation>  STATISTICS</translation>
    </message>
    <message>
        <source>SEM REGISTROS</source>
        <translation>NO RECORDS</translation>
    </message>
    <message>
        <source>Não existem veículos na PERMANÊNCIA para gerar uma ESTATÍSTICA.</source>
        <translation>There are no vehicles in the YARD to produce STATISTICS.</translation>
    </message>
</context>
<context>
    <name>TFrmEtiquetas</name>
    <message>
        <source>  ETIQUETAS</source>
        <translation>  LABELS</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>TFrmEtiquetasSelecao</name>
    <message>
        <source>SELECIONAR ETIQUETA</source>
        <translation>SELECT LABEL</translation>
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
        <translation>INSTALLING...</translation>
    </message>
    <message>
        <source>Erro ao instalar o serviço (Error on install service).</source>
        <translation>Erro ao instalar o serviço (Error on install service).</translation>
    </message>
    <message>
        <source>O banco de dados existente em %1 foi mantido.</source>
        <translation>The existing database in %1 was kept.</translation>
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
        <translation>The creation of the database was interrupted by an earlier installation. The data in %1 was kept; remove that folder and install again.</translation>
    </message>
    <message>
        <source>A instalação foi desfeita.</source>
        <translation>The installation was undone.</translation>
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
        <translation>Backups (*.BKP *.bkp)</translation>
    </message>
    <message>
        <source>RESTAURANDO...</source>
        <translation>RESTORING...</translation>
    </message>
</context>
<context>
    <name>TFrmMensalistas</name>
    <message>
        <source>MENSALISTAS</source>
        <translation>MONTHLY SUBSCRIBERS</translation>
    </message>
    <message>
        <source>Listagem</source>
        <translation>Listing</translation>
    </message>
    <message>
        <source>Pagamentos</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>PARTICULAR</source>
        <translation>PRIVATE</translation>
    </message>
    <message>
        <source>EMPRESA</source>
        <translation>COMPANY</translation>
    </message>
    <message>
        <source>MENSALISTA VENCIDO</source>
        <translation>SUBSCRIPTION EXPIRED</translation>
    </message>
    <message>
        <source>Tipo de pessoa</source>
        <translation>Person type</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>Tax number</translation>
    </message>
    <message>
        <source>Nome do cliente</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Celular</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Inativo após</source>
        <translation>Inactive after</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Valor total</source>
        <translation>Total amount</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>(Shift + Enter: Nova linha)</source>
        <translation>(Shift + Enter: New line)</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Tipo de veículo</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite uma data válida.</source>
        <translation>Enter a valid date.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
    <message>
        <source>Lançamento</source>
        <translation>Posting</translation>
    </message>
</context>
<context>
    <name>TFrmPlanos</name>
    <message>
        <source>DOM</source>
        <translation>SUN</translation>
    </message>
    <message>
        <source>SEG</source>
        <translation>MON</translation>
    </message>
    <message>
        <source>TER</source>
        <translation>TUE</translation>
    </message>
    <message>
        <source>QUA</source>
        <translation>WED</translation>
    </message>
    <message>
        <source>QUI</source>
        <translation>THU</translation>
    </message>
    <message>
        <source>SEX</source>
        <translation>FRI</translation>
    </message>
    <message>
        <source>SAB</source>
        <translation>SAT</translation>
    </message>
    <message>
        <source>PLANOS DE MENSALIDADE</source>
        <translation>MONTHLY PLANS</translation>
    </message>
    <message>
        <source>Por dias da semana</source>
        <translation>By weekday</translation>
    </message>
    <message>
        <source>Nesta opção o mensalista poderá utilizar o seu horário dia sim e dia não.</source>
        <translation>With this option the subscriber may use the hours every other day.</translation>
    </message>
    <message>
        <source>Dias alternados</source>
        <translation>Alternate days</translation>
    </message>
    <message>
        <source>Nesta opção o mensalista poderá utilizar o número de créditos em horas e minutos dentro do intervalo de horários especificado ao lado.</source>
        <translation>With this option the subscriber may use the credit in hours and minutes within the hours selected beside.</translation>
    </message>
    <message>
        <source>Créditos mensais</source>
        <translation>Monthly credits</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Vagas:</source>
        <translation>Spaces:</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>Você deve especificar o tempo que o cliente pode usar mensalmente.</source>
        <translation>You must specify the time the customer may use each month.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
    <message>
        <source>Não pode excluir o plano porque tem mensalistas que utilizam ele.</source>
        <translation>The plan cannot be deleted because subscribers use it.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TFrmSenha</name>
    <message>
        <source>&amp;Entrar</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>SENHA INCORRETA!</source>
        <translation>WRONG PASSWORD!</translation>
    </message>
    <message>
        <source>AGUARDE, ATUALIZANDO DADOS...</source>
        <translation>PLEASE WAIT, UPDATING DATA...</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>CONEXÃO FALHOU</source>
        <translation>CONNECTION FAILED</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados da rede local falhou, verifique o endereço.</source>
        <translation>The connection to the local network database failed; check the address.</translation>
    </message>
    <message>
        <source>ERRO DE VERSÃO</source>
        <translation>VERSION ERROR</translation>
    </message>
    <message>
        <source>A versao do servidor é mais recente que a utilizada nesta estação.</source>
        <translation>The server version is newer than the one used on this workstation.</translation>
    </message>
</context>
<context>
    <name>TFrmSenhaAlterar</name>
    <message>
        <source>&amp;Mudar</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha antiga</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>Nova senha</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Confirme a senha</source>
        <translation>Confirm the password</translation>
    </message>
    <message>
        <source>ALTERAR A SENHA</source>
        <translation>CHANGE THE PASSWORD</translation>
    </message>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACCESS DENIED</translation>
    </message>
    <message>
        <source>Senha INCORRETA!</source>
        <translation>WRONG password!</translation>
    </message>
    <message>
        <source>As senha não pode ser em branco.</source>
        <translation>The password cannot be blank.</translation>
    </message>
    <message>
        <source>Digite a mesma senha para a nova senha e a confirmação.</source>
        <translation>Type the same password for the new password and the confirmation.</translation>
    </message>
    <message>
        <source>VALIDAÇÃO</source>
        <translation>VALIDATION</translation>
    </message>
    <message>
        <source>O usuário %1 não existe mais; a senha não foi alterada.</source>
        <translation>The user %1 no longer exists; the password was not changed.</translation>
    </message>
    <message>
        <source>SENHA ALTERADA</source>
        <translation>PASSWORD CHANGED</translation>
    </message>
    <message>
        <source>Sua senha foi alterada, lembre-se dela.</source>
        <translation>Your password was changed; remember it.</translation>
    </message>
</context>
<context>
    <name>TFrmServico</name>
    <message>
        <source>INFO: A área de notificação não está disponível; o programa continua sem o ícone.</source>
        <translation>INFO: The notification area is not available; the program goes on without its icon.</translation>
    </message>
    <message>
        <source>&amp;Ver log</source>
        <translation>&amp;View log</translation>
    </message>
    <message>
        <source>CÓPIA DE SEGURANÇA</source>
        <translation>BACKUP</translation>
    </message>
    <message>
        <source>INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); as cópias ficam só na pasta backups.</source>
        <translation>INFO: The web service is not set up in CONFIG.ini ([WEB] URL and CHAVE); the backups stay in the backups folder only.</translation>
    </message>
    <message>
        <source>INFO: A cópia de segurança é feita pelo computador do servidor do banco de dados.</source>
        <translation>INFO: The backup is made by the database server&apos;s computer.</translation>
    </message>
    <message>
        <source>AVISOS AOS MENSALISTAS</source>
        <translation>SUBSCRIBER NOTICES</translation>
    </message>
</context>
<context>
    <name>TFrmServicosFicha</name>
    <message>
        <source>Veículo:</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>&amp;Incluir serviço</source>
        <translation>&amp;Add service</translation>
    </message>
    <message>
        <source>E&amp;ditar serviço</source>
        <translation>E&amp;dit service</translation>
    </message>
    <message>
        <source>&amp;Excluir serviço</source>
        <translation>&amp;Delete service</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Responsible</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source> Serviços </source>
        <translation> Services </translation>
    </message>
    <message>
        <source>&amp;nserir / Editar</source>
        <translation>I&amp;nsert / Edit</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>ORDEM EXCLUÍDA</source>
        <translation>ORDER DELETED</translation>
    </message>
    <message>
        <source>Esta ordem de serviço não existe mais.</source>
        <translation>This service order no longer exists.</translation>
    </message>
    <message>
        <source>ALTERAÇÃO DA ORDEM DE SERVIÇO</source>
        <translation>SERVICE ORDER CHANGE</translation>
    </message>
    <message>
        <source>INCLUSÃO DE ORDEM DE SERVIÇO</source>
        <translation>NEW SERVICE ORDER</translation>
    </message>
    <message>
        <source>FALTA CADASTRAR</source>
        <translation>NOT REGISTERED</translation>
    </message>
    <message>
        <source>Para incluir um serviço você precisa antes cadastrar os tipos de serviço.</source>
        <translation>To add a service you must first register the service types.</translation>
    </message>
    <message>
        <source>Unitário:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Escolha o serviço.</source>
        <translation>Choose the service.</translation>
    </message>
    <message>
        <source>FALTA ITENS</source>
        <translation>MISSING ITEMS</translation>
    </message>
</context>
<context>
    <name>TFrmServicosRapido</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>SERVIÇO (SIMPLES)</source>
        <translation>SERVICE (SIMPLE)</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>FALTA CADASTRAR</source>
        <translation>MISSING REGISTRATION</translation>
    </message>
    <message>
        <source>Para incluir um serviço você precisa antes cadastrar os tipos de serviços.</source>
        <translation>To add a service you must first register the service types.</translation>
    </message>
    <message>
        <source>IMPRESSÃO DO CUPOM</source>
        <translation>COUPON PRINTING</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o cupom de serviços, para cancelar aperte ESC.</source>
        <translation>Press ENTER to print the services coupon, press ESC to cancel.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
</context>
<context>
    <name>TFrmTermoExtravioCupom</name>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nome do cliente</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>RG/CPF</source>
        <translation>ID document</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Descrição do veículo</source>
        <translation>Vehicle description</translation>
    </message>
    <message>
        <source>  TERMO DE EXTRAVIO DO CUPOM</source>
        <translation>  LOST TICKET DECLARATION</translation>
    </message>
    <message>
        <source>VEÍCULO NÃO ENCONTRADO</source>
        <translation>VEHICLE NOT FOUND</translation>
    </message>
    <message>
        <source>O veículo precisa estar na permanência para realizar o procedimento.</source>
        <translation>The vehicle must be in the yard for this procedure.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
</context>
<context>
    <name>TFrmTiposServicos</name>
    <message>
        <source>  TIPOS DE SERVIÇOS</source>
        <translation>  SERVICE TYPES</translation>
    </message>
    <message>
        <source>Cobrança por tamanho (medida)</source>
        <translation>Charge by size (measure)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TFrmTiposVeiculos</name>
    <message>
        <source>  TIPOS DE VEÍCULOS</source>
        <translation>  VEHICLE TYPES</translation>
    </message>
    <message>
        <source>Clássica</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Não converte em diária/pernoite</source>
        <translation>Not converted into daily/overnight rate</translation>
    </message>
    <message>
        <source>Limitar pernoite</source>
        <translation>Limit overnight</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>CONVÊNIO</source>
        <translation>AGREEMENT</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Lotação</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Cor (lista do pátio)</source>
        <translation>Colour (yard list)</translation>
    </message>
    <message>
        <source>Aplicação</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Tipo de tarifação:</source>
        <translation>Tariff kind:</translation>
    </message>
    <message>
        <source>1 - Cortesia até:</source>
        <translation>1 - Courtesy up to:</translation>
    </message>
    <message>
        <source>minutos, tolerância de:</source>
        <translation>minutes, tolerance of:</translation>
    </message>
    <message>
        <source>minutos.</source>
        <translation>minutes.</translation>
    </message>
    <message>
        <source>2 - Valor dos primeiros 15 minutos:</source>
        <translation>2 - Price of the first 15 minutes:</translation>
    </message>
    <message>
        <source>, seguintes:</source>
        <translation>, following:</translation>
    </message>
    <message>
        <source>3 - Valor dos primeiros 30 minutos:</source>
        <translation>3 - Price of the first 30 minutes:</translation>
    </message>
    <message>
        <source>4 - Os primeiros </source>
        <translation>4 - The first </translation>
    </message>
    <message>
        <source>minutos, valor:</source>
        <translation>minutes, price:</translation>
    </message>
    <message>
        <source>5 - Valor da hora:</source>
        <translation>5 - Price of the hour:</translation>
    </message>
    <message>
        <source>, até:</source>
        <translation>, up to:</translation>
    </message>
    <message>
        <source>horas.</source>
        <translation>hours.</translation>
    </message>
    <message>
        <source>6 - Valor pernoite:</source>
        <translation>6 - Overnight price:</translation>
    </message>
    <message>
        <source>Das:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>às</source>
        <translation>to</translation>
    </message>
    <message>
        <source>7 - Valor diária:</source>
        <translation>7 - Daily price:</translation>
    </message>
    <message>
        <source>8 - Manhã, das:</source>
        <translation>8 - Morning, from:</translation>
    </message>
    <message>
        <source>, valor:</source>
        <translation>, price:</translation>
    </message>
    <message>
        <source>9 - Tarde, das:</source>
        <translation>9 - Afternoon, from:</translation>
    </message>
    <message>
        <source>Quanto custa (entrada às 08:00)</source>
        <translation>What it costs (entry at 08:00)</translation>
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
        <translation>Original value</translation>
    </message>
    <message>
        <source>Código do voucher:</source>
        <translation>Voucher code:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Saldo atual</source>
        <translation>Current balance</translation>
    </message>
</context>
<context>
    <name>TFrmVouchersSelecao</name>
    <message>
        <source>DIGITE O VOUCHER</source>
        <translation>TYPE THE VOUCHER</translation>
    </message>
</context>
<context>
    <name>TGraFaturamento</name>
    <message>
        <source>Gráfico de faturamento (últimos 3 meses)</source>
        <translation>Revenue chart (last 3 months)</translation>
    </message>
</context>
<context>
    <name>TGraMovimentoHora</name>
    <message>
        <source>Gráfico de movimentação por horário</source>
        <translation>Movement chart by time of day</translation>
    </message>
</context>
<context>
    <name>TGraMovimentoPermanencia</name>
    <message>
        <source>Gráfico de movimentação por permanência</source>
        <translation>Movement chart by length of stay</translation>
    </message>
</context>
<context>
    <name>TGraMovimentoTipoVeiculo</name>
    <message>
        <source>Gráfico de movimentação por tipo de veículo</source>
        <translation>Movement chart by vehicle type</translation>
    </message>
</context>
<context>
    <name>TGuardaCaracteres</name>
    <message>
        <source>CARACTERES INVÁLIDOS</source>
        <translation>INVALID CHARACTERS</translation>
    </message>
    <message>
        <source>O texto colado contém caracteres que o sistema não aceita: %1</source>
        <translation>The pasted text contains characters the system does not accept: %1</translation>
    </message>
</context>
<context>
    <name>TJanelaGrafico</name>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Gerando gráfico... aguarde...</source>
        <translation>Generating chart... please wait...</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
</context>
<context>
    <name>TJanelaRelatorio</name>
    <message>
        <source>&amp;Gerar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a DATA (dia/mês/ano).</source>
        <translation>Enter the DATE correctly (day/month/year).</translation>
    </message>
    <message>
        <source>RELATÓRIO</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>Sem registros para exibir.</source>
        <translation>No records to show.</translation>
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
        <translation>PAID:</translation>
    </message>
    <message>
        <source>ENTREGA:</source>
        <translation>DELIVERY:</translation>
    </message>
    <message>
        <source>E MAIS %d...</source>
        <translation>AND %d MORE...</translation>
    </message>
</context>
<context>
    <name>TMensalistasAdapter</name>
    <message>
        <source>PGTO MENSAL ATE</source>
        <translation>MONTHLY PAYMENT UNTIL</translation>
    </message>
</context>
<context>
    <name>TMensalistasCadastro</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Você deve selecionar o PLANO do mensalista.</source>
        <translation>You must select the subscriber&apos;s PLAN.</translation>
    </message>
    <message>
        <source>Você deve digitar a PLACA do veículo.</source>
        <translation>You must enter the vehicle&apos;s PLATE.</translation>
    </message>
    <message>
        <source>Você deve escolher qual o TIPO DE VEÍCULO.</source>
        <translation>You must choose the VEHICLE TYPE.</translation>
    </message>
    <message>
        <source>Você deve digitar uma DESCRIÇÃO para o veículo.</source>
        <translation>You must enter a DESCRIPTION for the vehicle.</translation>
    </message>
    <message>
        <source>PLACA JÁ CADASTRADA</source>
        <translation>PLATE ALREADY REGISTERED</translation>
    </message>
    <message>
        <source>Esta placa já se encontra cadastrada para:</source>
        <translation>This plate is already registered to:</translation>
    </message>
    <message>
        <source>Você deve digitar a data de VENCIMENTO.</source>
        <translation>You must enter the DUE date.</translation>
    </message>
    <message>
        <source>LANÇAMENTO ALTERADO</source>
        <translation>POSTING CHANGED</translation>
    </message>
    <message>
        <source>Este lançamento foi alterado em outro guichê depois de ser lido. Os lançamentos foram carregados de novo: confira o lançamento e repita a alteração se ainda for preciso.</source>
        <translation>This posting was changed at another desk after it was read. The postings were loaded again: check the posting and repeat the change if it is still needed.</translation>
    </message>
    <message>
        <source>Valor total</source>
        <translation>Total amount</translation>
    </message>
    <message>
        <source>Valor pago</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
</context>
<context>
    <name>TPaginaEntrada</name>
    <message>
        <source>Veículos no pátio</source>
        <translation>Vehicles in the yard</translation>
    </message>
    <message>
        <source>Entrada de bicicleta</source>
        <translation>Bicycle entry</translation>
    </message>
    <message>
        <source>Entrada ou saída</source>
        <translation>Entry or exit</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Você deve digitar a PLACA do veículo.</source>
        <translation>You must enter the vehicle&apos;s PLATE.</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Enter the vehicle&apos;s PLATE correctly.</translation>
    </message>
    <message>
        <source>IMPRESSÃO DO CUPOM</source>
        <translation>TICKET PRINTING</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o cupom, para cancelar aperte ESC.</source>
        <translation>Press ENTER to print the ticket, ESC to cancel.</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
    <message>
        <source>ENTRADA ESPECIAL</source>
        <translation>SPECIAL ENTRY</translation>
    </message>
    <message>
        <source>Você deve cadastrar um tipo de veículo com descrição &quot;BICICLETA&quot; para usar esta opção.</source>
        <translation>You must register a vehicle type described as &quot;BICICLETA&quot; to use this option.</translation>
    </message>
    <message>
        <source>SELECIONAR MOVIMENTO</source>
        <translation>SELECT STAY</translation>
    </message>
    <message>
        <source>Selecione na lista do pátio qual movimento quer cancelar.</source>
        <translation>Select in the yard list the stay you want to cancel.</translation>
    </message>
    <message>
        <source>CANCELAR MOVIMENTO</source>
        <translation>CANCEL STAY</translation>
    </message>
    <message>
        <source>Deseja mesmo cancelar a entrada do veículo %1?</source>
        <translation>Do you really want to cancel the entry of vehicle %1?</translation>
    </message>
    <message>
        <source>A saída deste veículo já foi registrada em outro guichê.</source>
        <translation>The exit of this vehicle was already recorded at another desk.</translation>
    </message>
    <message>
        <source>CONFERÊNCIA</source>
        <translation>YARD CHECK</translation>
    </message>
    <message>
        <source>Nenhum veículo na PERMANÊNCIA.</source>
        <translation>No vehicle in the YARD.</translation>
    </message>
    <message>
        <source>IMPRESSÃO DA CONFERÊNCIA</source>
        <translation>YARD CHECK PRINTING</translation>
    </message>
    <message>
        <source>Aperte ENTER para imprimir o demonstrativo de conferência, para cancelar aperte ESC.</source>
        <translation>Press ENTER to print the yard check statement, ESC to cancel.</translation>
    </message>
    <message>
        <source>PLACA</source>
        <translation>PLATE</translation>
    </message>
    <message>
        <source>TIPO DE VEÍCULO</source>
        <translation>VEHICLE TYPE</translation>
    </message>
    <message>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TPaginaPagamento</name>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>DÉBITO NA FATURA</source>
        <translation>CHARGE TO INVOICE</translation>
    </message>
    <message>
        <source>O cliente da operação não corresponde a um mensalista.</source>
        <translation>The customer of this operation is not a monthly subscriber.</translation>
    </message>
    <message>
        <source>TROCO</source>
        <translation>CHANGE</translation>
    </message>
    <message>
        <source>ESCONDER ALERTA</source>
        <translation>HIDE ALERT</translation>
    </message>
    <message>
        <source>FINALIZAÇÃO DE SERVIÇOS</source>
        <translation>FINISHING SERVICES</translation>
    </message>
    <message>
        <source>Existem serviços não finalizados na OS, deseja finalizá-los agora?</source>
        <translation>The service order has unfinished services; finish them now?</translation>
    </message>
    <message>
        <source>ENTER para FINALIZAR</source>
        <translation>ENTER to FINISH</translation>
    </message>
    <message>
        <source>VALOR A COBRAR</source>
        <translation>AMOUNT TO CHARGE</translation>
    </message>
</context>
<context>
    <name>TPaginaPgtoMensal</name>
    <message>
        <source>PAGAMENTO DE MENSALISTAS</source>
        <translation>SUBSCRIBER PAYMENTS</translation>
    </message>
    <message>
        <source>NOME OU PLACA</source>
        <translation>NAME OR PLATE</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Pagar</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>(Shift + Enter: Nova linha)</source>
        <translation>(Shift + Enter: New line)</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Multa</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>BUSCA</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>Nenhum mensalista ativo encontrado.</source>
        <translation>No active subscriber found.</translation>
    </message>
</context>
<context>
    <name>TPaginaServicos</name>
    <message>
        <source>APAGAR REGISTRO</source>
        <translation>DELETE RECORD</translation>
    </message>
    <message>
        <source>Deseja realmente apagar o registro deste serviço?</source>
        <translation>Do you really want to delete this service record?</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
</context>
<context>
    <name>TPaginaUsuarios</name>
    <message>
        <source>Administrador</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Mensalistas (editar)</source>
        <translation>Subscribers (edit)</translation>
    </message>
    <message>
        <source>Relatório movimentação</source>
        <translation>Movement report</translation>
    </message>
    <message>
        <source>Relatório convênio</source>
        <translation>Agreement report</translation>
    </message>
    <message>
        <source>Relatório caixa</source>
        <translation>Cash report</translation>
    </message>
    <message>
        <source>Relatório mensalista</source>
        <translation>Subscriber report</translation>
    </message>
    <message>
        <source>Gráfico tipos veículos</source>
        <translation>Vehicle types chart</translation>
    </message>
    <message>
        <source>Gráfico horário</source>
        <translation>Hourly chart</translation>
    </message>
    <message>
        <source>Gráfico de permanência</source>
        <translation>Length of stay chart</translation>
    </message>
    <message>
        <source>Relatório de pagamentos</source>
        <translation>Payments report</translation>
    </message>
    <message>
        <source>Gráfico de faturamento</source>
        <translation>Revenue chart</translation>
    </message>
    <message>
        <source>Tipos de veículos</source>
        <translation>Vehicle types</translation>
    </message>
    <message>
        <source>Tipos de serviços</source>
        <translation>Service types</translation>
    </message>
    <message>
        <source>Convênios</source>
        <translation>Agreements</translation>
    </message>
    <message>
        <source>Anotações (editar)</source>
        <translation>Notes (edit)</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Vouchers (editar)</source>
        <translation>Vouchers (edit)</translation>
    </message>
    <message>
        <source>Novos mensalistas</source>
        <translation>New subscribers</translation>
    </message>
    <message>
        <source>Cancelar movimentos</source>
        <translation>Cancel movements</translation>
    </message>
    <message>
        <source>Sangria de caixa</source>
        <translation>Cash withdrawal</translation>
    </message>
    <message>
        <source>Suprimento de caixa</source>
        <translation>Cash supply</translation>
    </message>
    <message>
        <source>Vouchers (vender)</source>
        <translation>Vouchers (sell)</translation>
    </message>
    <message>
        <source>Acesso ao caixa</source>
        <translation>Cash register access</translation>
    </message>
    <message>
        <source>Editar OS</source>
        <translation>Edit SO</translation>
    </message>
    <message>
        <source>Excluir OS</source>
        <translation>Delete SO</translation>
    </message>
    <message>
        <source>Mudar senha</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Cance&amp;lar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Nome completo</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>* Nome para entrar no sistema.</source>
        <translation>* Name to log in to the system.</translation>
    </message>
    <message>
        <source>* Nome completo do usuário.</source>
        <translation>* The user&apos;s full name.</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>   * Áreas do sistema onde o usuário terá acesso.</source>
        <translation>   * Areas of the system the user may access.</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>* Senha de acesso ao sistema.</source>
        <translation>* Password for access to the system.</translation>
    </message>
    <message>
        <source>Definir senha</source>
        <translation>Set password</translation>
    </message>
</context>
<context>
    <name>TPaginaVendaVoucher</name>
    <message>
        <source>VENDA DE VOUCHER</source>
        <translation>VOUCHER SALE</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Gerar código</source>
        <translation>Generate code</translation>
    </message>
    <message>
        <source>Placa (opcional)</source>
        <translation>Plate (optional)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Saldo atual</source>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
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
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Você deve digitar a DESCRIÇÃO do plano.</source>
        <translation>You must enter the plan&apos;s DESCRIPTION.</translation>
    </message>
    <message>
        <source>O número de VAGAS deve estar entre 0 e 99.</source>
        <translation>The number of SPACES must be between 0 and 99.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
    <message>
        <source>Não pode excluir o plano porque tem mensalistas que utilizam ele.</source>
        <translation>The plan cannot be deleted because subscribers use it.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TPreparacaoSaida</name>
    <message>
        <source>Erro na tarifação:</source>
        <translation>Pricing error:</translation>
    </message>
    <message>
        <source>verifique o cadastro do tipo de veículo selecionado.</source>
        <translation>check the register of the selected vehicle type.</translation>
    </message>
    <message>
        <source>Entrega:</source>
        <translation>Delivery:</translation>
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
        <translation>%1 days</translation>
    </message>
</context>
<context>
    <name>TRecibo</name>
    <message>
        <source>RECIBO DE SERVICOS</source>
        <translation>RECEIPT OF SERVICES</translation>
    </message>
    <message>
        <source>Cupom</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Emissao</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Saida</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>Tax number</translation>
    </message>
    <message>
        <source>Nome/Razao</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E X T R A T O</source>
        <translation>S T A T E M E N T</translation>
    </message>
    <message>
        <source>VALOR TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>FORMA</source>
        <translation>PAID BY</translation>
    </message>
    <message>
        <source>EXTRATO</source>
        <translation>STATEMENT</translation>
    </message>
    <message>
        <source>Recibo para simples conferencia - sem valor fiscal</source>
        <translation>Receipt for checking only - not a tax document</translation>
    </message>
</context>
<context>
    <name>TRelCaixa</name>
    <message>
        <source>  RELATÓRIO DE CAIXA</source>
        <translation>  CASH REPORT</translation>
    </message>
    <message>
        <source>Caixas abertos</source>
        <translation>Open cash boxes</translation>
    </message>
    <message>
        <source>Caixas encerrados</source>
        <translation>Closed cash boxes</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Date range:</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Relatório analítico (detalhado)</source>
        <translation>Analytic report (detailed)</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>* Este relatório pode ser impresso na impressora térmica (80mm)</source>
        <translation>* This report can be printed on the thermal printer (80mm)</translation>
    </message>
</context>
<context>
    <name>TRelConvenios</name>
    <message>
        <source>  RELATÓRIO DE CONVÊNIOS</source>
        <translation>  PARTNER AGREEMENT REPORT</translation>
    </message>
    <message>
        <source>Somente convênios não faturados</source>
        <translation>Only agreements not invoiced</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Date range:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Convênio:</source>
        <translation>Agreement:</translation>
    </message>
</context>
<context>
    <name>TRelMensalistas</name>
    <message>
        <source>RELATÓRIO DE MENSALISTAS</source>
        <translation>MONTHLY SUBSCRIBER REPORT</translation>
    </message>
    <message>
        <source>Somente inadimplentes</source>
        <translation>Only those in arrears</translation>
    </message>
    <message>
        <source>Mostrar pagamentos</source>
        <translation>Show payments</translation>
    </message>
    <message>
        <source>Mostrar veículos</source>
        <translation>Show vehicles</translation>
    </message>
    <message>
        <source>Mostrar inativos</source>
        <translation>Show inactive</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>PLANO</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>Plano:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Ordenar por:</source>
        <translation>Order by:</translation>
    </message>
</context>
<context>
    <name>TRelMovimento</name>
    <message>
        <source>  RELATÓRIO DE MOVIMENTAÇÃO</source>
        <translation>  MOVEMENT REPORT</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Date range:</translation>
    </message>
    <message>
        <source>Mensalista:</source>
        <translation>Subscriber:</translation>
    </message>
    <message>
        <source>Somente convênios</source>
        <translation>Agreements only</translation>
    </message>
    <message>
        <source>Somente veículos no pátio</source>
        <translation>Yard vehicles only</translation>
    </message>
    <message>
        <source>Mostrar anotações</source>
        <translation>Show notes</translation>
    </message>
    <message>
        <source>Mostrar etiquetas</source>
        <translation>Show labels</translation>
    </message>
    <message>
        <source>ENTRADA</source>
        <translation>ENTRY</translation>
    </message>
    <message>
        <source>SAÍDA</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Referência:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
</context>
<context>
    <name>TRelMovimentoPorDia</name>
    <message>
        <source>  RELATÓRIO DE MOVIMENTAÇÃO POR DIA</source>
        <translation>  MOVEMENT REPORT BY DAY</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Date range:</translation>
    </message>
    <message>
        <source>Incluir movimentação de mensalistas</source>
        <translation>Include subscribers&apos; movements</translation>
    </message>
</context>
<context>
    <name>TRelOcorrencias</name>
    <message>
        <source>  RELATÓRIO DE OCORRÊNCIAS</source>
        <translation>  EXCEPTIONS REPORT</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>* Cancelamentos, saídas sem valor ou com desconto, preços digitados, diferenças de caixa e os demais registros da trilha de auditoria, por dia e por usuário.</source>
        <translation>* Cancellations, exits at 0.00 or with a discount, typed prices, cash differences and the other records of the audit trail, by day and by user.</translation>
    </message>
</context>
<context>
    <name>TRelPagamentosMensalistas</name>
    <message>
        <source>  RELATÓRIO DE PAGAMENTOS</source>
        <translation>  PAYMENTS REPORT</translation>
    </message>
    <message>
        <source>Plano:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Mês/Ano referência:</source>
        <translation>Reference month/year:</translation>
    </message>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente o MÊS (mês/ano).</source>
        <translation>Type the MONTH correctly (month/year).</translation>
    </message>
</context>
<context>
    <name>TRelServicos</name>
    <message>
        <source>  RELATÓRIO DE SERVIÇOS</source>
        <translation>  SERVICES REPORT</translation>
    </message>
    <message>
        <source>Intervalo de datas:</source>
        <translation>Date range:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Mensalista:</source>
        <translation>Subscriber:</translation>
    </message>
</context>
<context>
    <name>TRelSituacaoGeral</name>
    <message>
        <source>Movimentação</source>
        <translation>Movements</translation>
    </message>
    <message>
        <source>Mensalistas</source>
        <translation>Subscribers</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
</context>
<context>
    <name>TResumoCaixa</name>
    <message>
        <source>SANGRIA</source>
        <translation>WITHDRAWAL</translation>
    </message>
    <message>
        <source>SUPRIMENTO</source>
        <translation>SUPPLY</translation>
    </message>
    <message>
        <source>Convênios</source>
        <translation>Agreements</translation>
    </message>
    <message>
        <source>Sangrias</source>
        <translation>Withdrawals</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Cancelamentos</source>
        <translation>Cancellations</translation>
    </message>
</context>
<context>
    <name>TServicoItemModel</name>
    <message>
        <source>ENTREGUE</source>
        <translation>DELIVERED</translation>
    </message>
    <message>
        <source>PRONTO</source>
        <translation>READY</translation>
    </message>
    <message>
        <source>AGUARDANDO</source>
        <translation>WAITING</translation>
    </message>
    <message>
        <source>3 - ENTREGUE</source>
        <translation>3 - DELIVERED</translation>
    </message>
    <message>
        <source>2 - PRONTO</source>
        <translation>2 - READY</translation>
    </message>
    <message>
        <source>1 - AGUARDANDO</source>
        <translation>1 - WAITING</translation>
    </message>
</context>
<context>
    <name>TTarifacaoServicos</name>
    <message>
        <source>Valor Pago:</source>
        <translation>Amount paid:</translation>
    </message>
</context>
<context>
    <name>TTermoExtravio</name>
    <message>
        <source>Eu,</source>
        <translation>I,</translation>
    </message>
    <message>
        <source>portador do documento:</source>
        <translation>holder of document:</translation>
    </message>
    <message>
        <source>declaro para os devidos fins, ser o</source>
        <translation>declare for all due purposes that I am</translation>
    </message>
    <message>
        <source>responsavel legal pelo veiculo: </source>
        <translation>the party legally responsible for: </translation>
    </message>
    <message>
        <source>placa:</source>
        <translation>plate:</translation>
    </message>
    <message>
        <source>e após, assumidamente, haver extraviado</source>
        <translation>and that, admittedly, having lost</translation>
    </message>
    <message>
        <source>o cupom de retirada do veiculo, emitido</source>
        <translation>the ticket for collecting the vehicle,</translation>
    </message>
    <message>
        <source>por este estabelecimento venho requerer</source>
        <translation>issued by this establishment, I request</translation>
    </message>
    <message>
        <source>a retirada do veiculo em atencao desta</source>
        <translation>to take the vehicle out, as this</translation>
    </message>
    <message>
        <source>empresa com o Art. 148 do Codigo Penal</source>
        <translation>company allows under Art. 148 of the</translation>
    </message>
    <message>
        <source>Brasileiro, e em minha plena ciencia</source>
        <translation>Brazilian Penal Code, fully aware</translation>
    </message>
    <message>
        <source>dos Artigos 155 e 157 do mesmo codigo.</source>
        <translation>of Articles 155 and 157 of that code.</translation>
    </message>
    <message>
        <source>dos artigos 155 e 157 do mesmo codigo.</source>
        <translation>of articles 155 and 157 of that code.</translation>
    </message>
    <message>
        <source>Entrada:</source>
        <translation>Entry:</translation>
    </message>
    <message>
        <source>Hora:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>TERMO DE EXTRAVIO</source>
        <translation>LOST TICKET DECLARATION</translation>
    </message>
</context>
<context>
    <name>TTipoVeiculo</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a DESCRIÇÃO do tipo de veículo.</source>
        <translation>Enter the vehicle type&apos;s DESCRIPTION correctly.</translation>
    </message>
</context>
<context>
    <name>TTravaNomeada</name>
    <message>
        <source>Outro guichê está gravando neste cadastro. Tente de novo em instantes.</source>
        <translation>Another desk is saving in this register. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>T_Autenticacao</name>
    <message>
        <source>&amp;Entrar</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>AUTENTICAÇÃO</source>
        <translation>AUTHENTICATION</translation>
    </message>
    <message>
        <source>ACESSO NEGADO</source>
        <translation>ACCESS DENIED</translation>
    </message>
    <message>
        <source>Senha INCORRETA!</source>
        <translation>WRONG password!</translation>
    </message>
</context>
<context>
    <name>T_BloqueioSistema</name>
    <message>
        <source>PROTEÇÃO DO SISTEMA</source>
        <translation>SYSTEM PROTECTION</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Foi detectada uma alteração na data ou na hora do sistema operacional, o sistema está bloqueado. Solicite a presença de um administrador para desbloqueá-lo.</source>
        <translation>A change of the operating system&apos;s date or time was detected; the system is locked. Ask an administrator to unlock it.</translation>
    </message>
</context>
<context>
    <name>T_CopiaRemota</name>
    <message>
        <source>VERIFICANDO...</source>
        <translation>CHECKING...</translation>
    </message>
    <message>
        <source>GERANDO BACKUP...</source>
        <translation>CREATING BACKUP...</translation>
    </message>
    <message>
        <source>ENVIANDO BACKUP...</source>
        <translation>SENDING BACKUP...</translation>
    </message>
    <message>
        <source>CÓPIA</source>
        <translation>BACKUP</translation>
    </message>
    <message>
        <source>Não foi possível enviar uma cópia de segurança para o servidor.</source>
        <translation>Could not send a backup to the server.</translation>
    </message>
    <message>
        <source>Sua CÓPIA de SEGURANÇA foi enviada ao servidor.</source>
        <translation>Your BACKUP was sent to the server.</translation>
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
    <name>T_Visualizador</name>
    <message>
        <source>VISUALIZAÇÃO DO RELATÓRIO</source>
        <translation>REPORT PREVIEW</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar &amp;PDF</source>
        <translation>Save as &amp;PDF</translation>
    </message>
    <message>
        <source>Salvar p&amp;lanilha</source>
        <translation>Save as sp&amp;readsheet</translation>
    </message>
    <message>
        <source>IMPRESSÃO</source>
        <translation>PRINTING</translation>
    </message>
    <message>
        <source>SALVAR RELATÓRIO</source>
        <translation>SAVE REPORT</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe. Deseja substituí-lo?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Arquivos HTML (*.html)</source>
        <translation>HTML files (*.html)</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Planilhas (*.xlsx)</source>
        <translation>Spreadsheets (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TarefaAvisosMensalistas</name>
    <message>
        <source>INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); nenhum aviso foi enviado.</source>
        <translation>INFO: The web service is not set up in CONFIG.ini ([WEB] URL and CHAVE); no notice was sent.</translation>
    </message>
    <message>
        <source>INFO: Outro computador está verificando os mensalistas.</source>
        <translation>INFO: Another computer is checking the subscribers.</translation>
    </message>
    <message>
        <source>INFO: Outro computador assumiu a verificação dos mensalistas.</source>
        <translation>INFO: Another computer took over checking the subscribers.</translation>
    </message>
    <message>
        <source>Aviso de mensalidade vencida</source>
        <translation>Overdue fee notice</translation>
    </message>
    <message>
        <source>Aviso de vencimento</source>
        <translation>Due date notice</translation>
    </message>
    <message>
        <source>Olá</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>Não identificamos o pagamento da seguinte mensalidade:</source>
        <translation>We have not found the payment of the following fee:</translation>
    </message>
    <message>
        <source>Este é um aviso que sua mensalidade vence em alguns dias, veja as informações:</source>
        <translation>This is a notice that your fee falls due in a few days; here are the details:</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Este e-mail é enviado automaticamente pelo sistema</source>
        <translation>This e-mail is sent automatically by the system</translation>
    </message>
    <message>
        <source>NÃO RESPONDA ESTE E-MAIL</source>
        <translation>DO NOT REPLY TO THIS E-MAIL</translation>
    </message>
    <message>
        <source>Em caso de dúvidas, procure o estacionamento contratado</source>
        <translation>If you have any questions, please contact your parking lot</translation>
    </message>
    <message>
        <source>Nenhum movimento foi registrado neste período</source>
        <translation>No stay was recorded in this period</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Seu histórico de uso no último mês</source>
        <translation>Your use over the last month</translation>
    </message>
</context>
<context>
    <name>TarefaBackup</name>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>CÓPIA GRAVADA EM %1</source>
        <translation>BACKUP WRITTEN TO %1</translation>
    </message>
</context>
<context>
    <name>TextoImpressao</name>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>mm/dd/yyyy</translation>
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
    <name>TiposServicosOperacoes</name>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TiposVeiculosOperacoes</name>
    <message>
        <source>REGISTRO EXCLUÍDO</source>
        <translation>RECORD DELETED</translation>
    </message>
    <message>
        <source>Este tipo de veículo não existe mais. Feche e abra o cadastro de novo.</source>
        <translation>This vehicle type no longer exists. Close and open the register again.</translation>
    </message>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
    <message>
        <source>Não pode excluir o tipo de veículo porque tem veículos no pátio com esse tipo.</source>
        <translation>The vehicle type cannot be deleted because there are vehicles of this type in the yard.</translation>
    </message>
    <message>
        <source>Não pode excluir o tipo de veículo porque tem mensalistas com veículos deste tipo.</source>
        <translation>The vehicle type cannot be deleted because there are subscribers with vehicles of this type.</translation>
    </message>
</context>
<context>
    <name>TrabalhoImpressao</name>
    <message>
        <source>Erro ao imprimir</source>
        <translation>Printing error</translation>
    </message>
</context>
<context>
    <name>ValidacaoCadastro</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente o valor de &quot;%1&quot;: sem sinal negativo, com no máximo duas casas decimais e até %2.</source>
        <translation>Enter the value of &quot;%1&quot; correctly: not negative, with at most two decimal places and up to %2.</translation>
    </message>
    <message>
        <source>Digite corretamente o número de &quot;%1&quot;, de 0 a %2.</source>
        <translation>Enter the number of &quot;%1&quot; correctly, from 0 to %2.</translation>
    </message>
    <message>
        <source>Digite corretamente o horário de &quot;%1&quot;, de 00:00 a 23:59.</source>
        <translation>Enter the time of &quot;%1&quot; correctly, from 00:00 to 23:59.</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o registro de</source>
        <translation>Do you really want to delete the record of</translation>
    </message>
</context>
<context>
    <name>ValidacaoUsuario</name>
    <message>
        <source>EXCLUSÃO</source>
        <translation>DELETION</translation>
    </message>
    <message>
        <source>ERRO DE INTEGRIDADE</source>
        <translation>INTEGRITY ERROR</translation>
    </message>
    <message>
        <source>Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR.</source>
        <translation>You must keep at least 1 user with ADMINISTRATOR privileges.</translation>
    </message>
</context>
<context>
    <name>VendaVoucherOperacoes</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>O CÓDIGO do voucher deve conter 6 CARACTERES.</source>
        <translation>The voucher CODE must have 6 CHARACTERS.</translation>
    </message>
    <message>
        <source>Digite a PLACA corretamente.</source>
        <translation>Type the PLATE correctly.</translation>
    </message>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Você deve digitar um VALOR.</source>
        <translation>You must type a VALUE.</translation>
    </message>
    <message>
        <source>Use a vírgula para os centavos do VALOR (ex.: 12,50).</source>
        <translation>Use a comma for the cents of the VALUE (e.g. 12,50).</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>VerificacaoAuditoria</name>
    <message>
        <source>a linha %1 não pertence à cadeia (número inválido)</source>
        <translation>line %1 does not belong to the chain (invalid number)</translation>
    </message>
    <message>
        <source>faltam as linhas %1 a %2 (removidas)</source>
        <translation>lines %1 to %2 are missing (removed)</translation>
    </message>
    <message>
        <source>a linha %1 está depois do fim registrado da cadeia (linha %2): inserida fora da ordem</source>
        <translation>line %1 lies after the chain&apos;s recorded end (line %2): inserted out of order</translation>
    </message>
    <message>
        <source>o selo da linha %1 não confere: a linha foi alterada, ou outra foi inserida ou removida antes dela</source>
        <translation>the seal of line %1 does not match: the line was changed, or another was inserted or removed before it</translation>
    </message>
    <message>
        <source>a cadeia termina na linha %1, mas o seu fim registrado é a linha %2: linhas removidas do fim</source>
        <translation>the chain ends at line %1, but its recorded end is line %2: lines removed from the end</translation>
    </message>
    <message numerus="yes">
        <source>ok: %n linha(s), cabeça %1</source>
        <translation>
            <numerusform>ok: %n line, head %1</numerusform>
            <numerusform>ok: %n lines, head %1</numerusform>
        </translation>
    </message>
    <message>
        <source>QUEBRA na linha %1: %2</source>
        <translation>BREAK at line %1: %2</translation>
    </message>
    <message>
        <source>A cabeça %1 está na cadeia (linha %2).</source>
        <translation>The head %1 is in the chain (line %2).</translation>
    </message>
    <message>
        <source>A cabeça %1 não está na parte íntegra da cadeia.</source>
        <translation>The head %1 is not in the intact part of the chain.</translation>
    </message>
</context>
<context>
    <name>VouchersOperacoes</name>
    <message>
        <source>DADOS INCORRETOS</source>
        <translation>INCORRECT DATA</translation>
    </message>
    <message>
        <source>Digite corretamente a PLACA do veículo.</source>
        <translation>Enter the vehicle&apos;s PLATE correctly.</translation>
    </message>
    <message>
        <source>Digite corretamente o CÓDIGO do voucher.</source>
        <translation>Enter the voucher&apos;s CODE correctly.</translation>
    </message>
    <message>
        <source>CÓDIGO EXISTENTE</source>
        <translation>EXISTING CODE</translation>
    </message>
    <message>
        <source>O CÓDIGO gerado pra este voucher já existe, digite ou gere outro código.</source>
        <translation>The CODE generated for this voucher already exists; type or generate another code.</translation>
    </message>
    <message>
        <source>PLACA EXISTENTE</source>
        <translation>EXISTING PLATE</translation>
    </message>
    <message>
        <source>JÁ EXISTE um VOUCHER para a placa digitada, COMPRE vouchers ou EDITE o registro existente.</source>
        <translation>A VOUCHER ALREADY EXISTS for the plate typed; BUY vouchers or EDIT the existing record.</translation>
    </message>
    <message>
        <source>Valor do voucher não pode ser negativo.</source>
        <translation>The voucher&apos;s value cannot be negative.</translation>
    </message>
    <message>
        <source>Saldo atual</source>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>VOUCHER ALTERADO</source>
        <translation>VOUCHER CHANGED</translation>
    </message>
    <message>
        <source>O saldo deste voucher mudou em outro guichê depois de ser lido. Feche e abra o cadastro para ver o saldo atual e corrija de novo.</source>
        <translation>This voucher&apos;s balance was changed at another desk after it was read. Close and open the register to see the current balance and correct it again.</translation>
    </message>
</context>
<context>
    <name>VouchersSelecao</name>
    <message>
        <source>FALTA DADOS</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>NÃO ENCONTRADO</source>
        <translation>NOT FOUND</translation>
    </message>
    <message>
        <source>Você deve digitar o CÓDIGO do voucher corretamente.</source>
        <translation>You must type the voucher&apos;s CODE correctly.</translation>
    </message>
    <message>
        <source>O VOUCHER que você digitou não foi encontrado.</source>
        <translation>The VOUCHER you typed was not found.</translation>
    </message>
</context>
</TS>
