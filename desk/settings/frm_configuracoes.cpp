/*
 * Builds and runs the seven-page settings wizard. The constructor builds every page into a stacked
 * widget and wires Enter navigation. Each show made by the program reloads the row into m_lido and
 * fills the widgets. concluir collects an edited copy, saves only the changed columns, stores the
 * blind-count option through TCaixaOperacoes and accepts. Most fields are paired with their
 * Configuracoes member while building, so carrega and coleta fill and read them in loops.
 */
#include "desk/settings/frm_configuracoes.h"

#include "common/database_connection.h"
#include "common/number_functions.h"
#include "common/printing/fonte_cupom.h"
#include "common/text_functions.h"
#include "common/translation.h"
#include "common/widgets/cor_delegate.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/windows_color.h"
#include "desk/cash/caixa_operacoes.h"
#include "desk/printing/cabecalho_impressao.h"
#include "desk/registers/tipo_veiculo.h"
#include "desk/settings/configuracoes_operacoes.h"
#include "desk/settings/edicao_cabecalho.h"
#include "desk/settings/pagina_usuarios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The stack's page indices: montaPagina adds pages in this order, so the enum and the build order
// must stay aligned. mostraPagina and the buttons rely on BemVindo being first and Acessos last.
enum Pagina { BemVindo, Estacionamento, Tarifacao, Impressao, Mensalistas, MensalistasContinuacao, Acessos };

// A grey, wrapping help text placed under the option it explains.
QLabel *ajuda(const QString &texto)
{
    auto *label = new QLabel(texto);
    label->setStyleSheet(QStringLiteral("color: gray;"));
    label->setWordWrap(true);
    return label;
}

// A field whose typed letters become capitals, the caret staying where it was.
void maiusculas(QLineEdit *campo)
{
    // textEdited fires only on user edits, not on the setText below, so the handler is not run
    // again by its own change; an unchanged text returns early.
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo == texto)
            return;
        // setText moves the caret to the end; restoring the position keeps letters typed mid-text
        // in place.
        const int posicao = campo->cursorPosition();
        campo->setText(maiusculo);
        campo->setCursorPosition(posicao);
    });
}

QSpinBox *numero(const char *nome, int maximo)
{
    auto *campo = new QSpinBox;
    // The object name lets instalaTeclado find the field; values run from 0 to maximo.
    campo->setObjectName(QLatin1String(nome));
    campo->setRange(0, maximo);
    return campo;
}

QDoubleSpinBox *percentual(const char *nome)
{
    auto *campo = new QDoubleSpinBox;
    campo->setObjectName(QLatin1String(nome));
    // Brazilian locale: the field shows and accepts a decimal comma, while carrega and coleta
    // convert the stored text with a point.
    campo->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    campo->setDecimals(2);
    // Two decimals from 0 to 100, the same precision as the DECIMAL text the row is read as.
    campo->setRange(0, 100);
    return campo;
}

// A row of widgets and captions, left aligned ("Após [ ] dias de atraso").
QHBoxLayout *linha(const QList<QWidget *> &partes)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *parte : partes)
        layout->addWidget(parte);
    // The stretch pushes the parts to the left.
    layout->addStretch();
    return layout;
}

} // namespace

TFrmConfiguracoes::TFrmConfiguracoes(DatabaseConnection *conexao, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao), m_paginas(new QStackedWidget(this)),
      m_btnAnterior(new QPushButton(tr("« &Anterior"), this)), m_btnProximo(new QPushButton(tr("&Próximo »"), this)),
      m_btnConcluir(new QPushButton(tr("&Concluir"), this))
{
    setObjectName(QStringLiteral("FrmConfiguracoes"));
    setModal(true);
    m_btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    m_btnProximo->setObjectName(QStringLiteral("btnProximo"));
    m_btnConcluir->setObjectName(QStringLiteral("btnConcluir"));
    // The pages are built before the framed form and the keyboard wiring, since instalaTeclado
    // finds fields by object name among this dialog's children.
    montaPaginas();
    auto *corpo = new QFormLayout;
    corpo->addRow(m_paginas);
    MontaFormularioTitulado(this, tr("  CONFIGURAÇÕES"), corpo, {m_btnAnterior, m_btnProximo, m_btnConcluir}, 720);
    instalaTeclado();

    connect(m_btnProximo, &QPushButton::clicked, this, &TFrmConfiguracoes::proximo);
    connect(m_btnAnterior, &QPushButton::clicked, this, &TFrmConfiguracoes::anterior);
    connect(m_btnConcluir, &QPushButton::clicked, this, &TFrmConfiguracoes::concluir);
}

QWidget *TFrmConfiguracoes::montaPagina(const QString &titulo, const QString &descricao, QLayout *conteudo)
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    auto *lblTitulo = new QLabel(titulo);
    lblTitulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    layout->addWidget(lblTitulo);
    if (!descricao.isEmpty()) {
        auto *lblDescricao = new QLabel(descricao);
        lblDescricao->setWordWrap(true);
        layout->addWidget(lblDescricao);
    }
    layout->addLayout(conteudo);
    layout->addStretch();
    // Each call appends the next index of the stack, which is what Pagina counts.
    m_paginas->addWidget(pagina);
    return pagina;
}

void TFrmConfiguracoes::montaPaginas()
{
    // Read before the pages are built, as the fiscal option's visibility and the document mask
    // depend on it.
    m_idiomaBrasil = Idioma() == QLatin1String("pt_BR");
    // Each maker below records its widget with the member it edits, so carrega and coleta loop
    // over these lists instead of naming every field. Text fields turn typed letters into capitals
    // unless comMaiusculas is false.
    auto texto = [this](const char *nome, QString Configuracoes::*membro, int tamanho, bool comMaiusculas = true) {
        auto *campo = new QLineEdit;
        campo->setObjectName(QLatin1String(nome));
        campo->setMaxLength(tamanho);
        if (comMaiusculas)
            maiusculas(campo);
        m_textos << std::pair{campo, membro};
        return campo;
    };
    auto flag = [this](const char *nome, const QString &legenda, bool Configuracoes::*membro) {
        auto *campo = new QCheckBox(legenda);
        campo->setObjectName(QLatin1String(nome));
        m_flags << std::pair{campo, membro};
        return campo;
    };
    auto inteiro = [this](const char *nome, int maximo, int Configuracoes::*membro) {
        QSpinBox *campo = numero(nome, maximo);
        m_numeros << std::pair{campo, membro};
        return campo;
    };
    auto decimal = [this](const char *nome, QString Configuracoes::*membro) {
        QDoubleSpinBox *campo = percentual(nome);
        m_percentuais << std::pair{campo, membro};
        return campo;
    };

    // 1 - welcome
    auto *bemVindo = new QVBoxLayout;
    auto *lblBemVindo = new QLabel(tr("Este é o assistente de configuração do TORVANE, parametrize o software para "
                                      "atender as suas necessidades. "));
    lblBemVindo->setWordWrap(true);
    bemVindo->addWidget(lblBemVindo);
    montaPagina(tr("1 - Bem vindo!"), QString(), bemVindo);

    // 2 - company data
    auto *estacionamento = new QFormLayout;
    m_cboTipoPessoa = new QComboBox;
    m_cboTipoPessoa->setObjectName(QStringLiteral("cboTipoPessoa"));
    // The item data is the column's value, "P" or "E", which coleta stores as TipoPessoa.
    m_cboTipoPessoa->addItem(tr("PARTICULAR"), QStringLiteral("P"));
    m_cboTipoPessoa->addItem(tr("EMPRESA"), QStringLiteral("E"));
    estacionamento->addRow(tr("Tipo de pessoa"), m_cboTipoPessoa);
    m_edtRazaoSocial = texto("edtRazaoSocial", &Configuracoes::RazaoSocial, 100);
    estacionamento->addRow(tr("Razão social"), m_edtRazaoSocial);
    m_edtCpfCnpj = texto("edtCpfCnpj", &Configuracoes::CpfCnpj, 20);
    estacionamento->addRow(tr("CPF/CNPJ"), m_edtCpfCnpj);
    // The column holds 20 characters.
    estacionamento->addRow(tr("Inscrição municipal"), texto("edtInscricaoMunicipal", &Configuracoes::InscricaoMunicipal, 20));
    estacionamento->addRow(tr("CCMOB"), texto("edtCodigoCCMOB", &Configuracoes::CodigoCCMOB, 25));
    QLineEdit *cep = texto("edtEnderecoCEP", &Configuracoes::EnderecoCEP, 12);
    cep->setInputMask(QStringLiteral("99999-000;_"));
    estacionamento->addRow(tr("CEP"), cep);
    estacionamento->addRow(tr("Endereço"), texto("edtEnderecoLogradouro", &Configuracoes::EnderecoLogradouro, 200));
    estacionamento->addRow(tr("Nº"), texto("edtEnderecoNumero", &Configuracoes::EnderecoNumero, 10));
    estacionamento->addRow(tr("Complemento"), texto("edtEnderecoComplemento", &Configuracoes::EnderecoComplemento, 30));
    estacionamento->addRow(tr("Bairro"), texto("edtEnderecoBairro", &Configuracoes::EnderecoBairro, 30));
    estacionamento->addRow(tr("Cidade"), texto("edtEnderecoCidade", &Configuracoes::EnderecoCidade, 100));
    estacionamento->addRow(tr("UF"), texto("edtEnderecoUF", &Configuracoes::EnderecoUF, 2));
    m_chkHabilitarFiscal = flag("chkHabilitarFiscal", tr("Habilitar módulo fiscal (RPS-e/NFS-e)"),
                                &Configuracoes::HabilitarFiscal);
    auto *ajudaFiscal = ajuda(tr("* Desabilita recibos não fiscais e chama o módulo fiscal na emissão"));
    estacionamento->addRow(m_chkHabilitarFiscal);
    estacionamento->addRow(ajudaFiscal);
    // The fiscal module serves Brazilian municipalities only.
    m_chkHabilitarFiscal->setVisible(m_idiomaBrasil);
    ajudaFiscal->setVisible(m_idiomaBrasil);
    montaPagina(tr("2 - Dados do estacionamento"),
                tr("Estes dados serão utilizados para emissão de relatórios, boletos de cobrança, etc."), estacionamento);
    // Connected after the items are added, so the first item's selection during building does not
    // run it.
    connect(m_cboTipoPessoa, &QComboBox::currentIndexChanged, this, &TFrmConfiguracoes::aplicaMascaraDocumento);

    // 3 - tariffs and options
    auto *tarifacao = new QVBoxLayout;
    m_chkPermanenciaOrdem = flag("chkPermanenciaOrdem", tr("Pátio e recibos em ordem descrescente"),
                                 &Configuracoes::PermanenciaOrdem);
    tarifacao->addWidget(m_chkPermanenciaOrdem);
    tarifacao->addWidget(ajuda(tr("* Altera a ordenação da lista de pátio e recibos (tela de atendimento).")));
    QCheckBox *sincronizar = flag("chkSincronizarHorarioServidor", tr("Sincronizar horário pelo servidor"),
                                  &Configuracoes::SincronizarHorarioServidor);
    tarifacao->addWidget(sincronizar);
    tarifacao->addWidget(ajuda(tr("* Sincroniza o horário de todas estações pelo servidor do programa.")));
    QCheckBox *descricao = flag("chkDescricaoOpcional", tr("Descrição opcional"), &Configuracoes::DescricaoOpcional);
    tarifacao->addWidget(descricao);
    tarifacao->addWidget(ajuda(tr("* Torna a descrição do veículo opcional ao preenchimento")));
    m_cboCorPatio = new QComboBox;
    m_cboCorPatio->setObjectName(QStringLiteral("cboCorPatio"));
    for (const CoresPatio::Cor &cor : CoresPatio::mensalistas())
        m_cboCorPatio->addItem(QCoreApplication::translate("CoresPatio", cor.nome), cor.valor);
    m_cboCorPatio->setItemDelegate(new CorDelegate(m_cboCorPatio));
    // The closed combo shows the chosen colour too.
    connect(m_cboCorPatio, &QComboBox::currentIndexChanged, m_cboCorPatio, [this](int i) {
        m_cboCorPatio->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: white; }")
                                         .arg(colorFromWindows(m_cboCorPatio->itemData(i).toInt()).name()));
    });
    tarifacao->addWidget(new QLabel(tr("Cor para mensalistas (na lista do pátio)")));
    tarifacao->addWidget(m_cboCorPatio);
    // Kept in no member of Configuracoes: this box is read and written through TCaixaOperacoes,
    // outside the settings row.
    m_chkConferenciaCega = new QCheckBox(tr("Conferência cega no encerramento"));
    m_chkConferenciaCega->setObjectName(QStringLiteral("chkConferenciaCega"));
    tarifacao->addWidget(m_chkConferenciaCega);
    tarifacao->addWidget(ajuda(tr("* No encerramento do caixa, o operador digita o dinheiro contado (e os comprovantes "
                                  "de cartão) antes de ver o valor esperado; a diferença fica registrada.")));
    montaPagina(tr("3 - Dados de tarifação e opções do sistema"),
                tr("Configurações para o calculo de frações de horário, valores e opções gerais da interface do "
                   "sistema."),
                tarifacao);

    // 4 - printing
    auto *impressao = new QVBoxLayout;
    m_edtLinhasExtras = inteiro("edtLinhasExtrasCupom", 99, &Configuracoes::LinhasExtrasCupom);
    impressao->addLayout(linha({new QLabel(tr("Linhas extras:")), m_edtLinhasExtras}));
    impressao->addWidget(ajuda(tr("* Número de linhas extras no final do cupom (espaço para corte do papel).")));
    impressao->addWidget(flag("chkImprimirLPT1", tr("Utilizar impressão matricial"), &Configuracoes::ImprimirLPT1));
    impressao->addWidget(ajuda(tr("* Caso sua impressora seja matricial (impressão por agulha), marque esta opção.")));
    impressao->addWidget(flag("chkSempreImprimirSaida", tr("Sempre imprimir recibo (saída)"),
                              &Configuracoes::SempreImprimirSaida));
    impressao->addWidget(ajuda(tr("* Imprimir o recibo do cliente sempre que efetuar uma saída.")));
    impressao->addWidget(new QLabel(tr("Cabeçalho de cupons")));
    m_memCabecalho = new QPlainTextEdit;
    m_memCabecalho->setObjectName(QStringLiteral("memCabecalhoCupom"));
    m_memCabecalho->setTabChangesFocus(true);
    m_memCabecalho->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-pitch font, so the 40-column limit matches what is seen on screen.
    QFont fixa(QStringLiteral("DejaVu Sans Mono"));
    fixa.setStyleHint(QFont::Monospace);
    m_memCabecalho->setFont(fixa);
    // Room for six lines of that font, enough for the five lines the header allows.
    m_memCabecalho->setFixedHeight(m_memCabecalho->fontMetrics().lineSpacing() * 6);
    EdicaoCabecalho::instala(m_memCabecalho);
    m_previaNome = new QLabel;
    m_previaNome->setObjectName(QStringLiteral("lblPreviaNome"));
    m_previaNome->setAlignment(Qt::AlignCenter);
    m_previaNome->setWordWrap(true);
    m_previaFiscal = new QLabel;
    m_previaFiscal->setObjectName(QStringLiteral("lblPreviaFiscal"));
    m_previaFiscal->setAlignment(Qt::AlignCenter);
    auto *previa = new QVBoxLayout;
    previa->addWidget(m_previaNome);
    previa->addWidget(m_previaFiscal);
    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(m_memCabecalho, 1);
    cabecalho->addLayout(previa, 1);
    impressao->addLayout(cabecalho);
    impressao->addWidget(ajuda(tr("* Mensagem padrão para todos cabeçalhos de cupons impressos no sistema, inclusive "
                                  "recibos, demonstrativos de fechamento, listagens, etc.")));
    impressao->addWidget(flag("chkImprimirCodigoBarrasTicket", tr("Imprimir código de barras no cupom"),
                              &Configuracoes::ImprimirCodigoBarrasTicket));
    impressao->addWidget(ajuda(tr("* Imprime um código de barras no ticket para agilizar a saída.")));
    impressao->addWidget(flag("chkImprimirValoresTicket", tr("Imprimir valores no cupom"),
                              &Configuracoes::ImprimirValoresTicket));
    impressao->addWidget(ajuda(tr("* Imprime uma tabela resumida de valores no cupom.")));
    impressao->addWidget(flag("chkImprimirCupomDuasVias", tr("Imprimir 2 vias do cupom "),
                              &Configuracoes::ImprimirCupomDuasVias));
    impressao->addWidget(ajuda(tr("* Imprime o cupom de retirada do veículo duas vezes.")));
    montaPagina(tr("4 - Impressão e outros dispositivos"),
                tr("Configurações para impressão dos cupons de entrada e saída, acionamento de cancelas, e outros "
                   "dispositivos."),
                impressao);

    // 5 - subscribers
    auto *mensalistas = new QVBoxLayout;
    m_chkNaoImprimirTicket = flag("chkMensalistaNaoImprimirTicket", tr("Não imprimir cupom para mensalistas"),
                                  &Configuracoes::MensalistaNaoImprimirTicket);
    mensalistas->addWidget(m_chkNaoImprimirTicket);
    mensalistas->addWidget(ajuda(tr("* Não imprime o cupom de retirada de veículos para os mensalistas.")));
    mensalistas->addWidget(flag("chkMensalistaAvisarEntrada", tr("Avisar quando entrar um mensalista"),
                                &Configuracoes::MensalistaAvisarEntrada));
    mensalistas->addWidget(ajuda(tr("* Mostra um aviso quando um mensalista der entrada na permanência.")));
    mensalistas->addLayout(
        linha({flag("chkTarifarMensalistaInadimplente", tr("Após"), &Configuracoes::TarifarMensalistaInadimplente),
               inteiro("edtTarifarMensalistaInadimplenteDias", 9999, &Configuracoes::TarifarMensalistaInadimplenteDias),
               new QLabel(tr("dias de atraso, tarifar normalmente"))}));
    mensalistas->addWidget(ajuda(tr("* Quando o mensalista estiver inadimplente pelo número de dias digitado, a "
                                    "tarifação ignora o cadastro de mensalista do cliente e transcorre a tarifação "
                                    "normal, de acordo com o tipo de veículo.")));
    mensalistas->addWidget(new QLabel(tr("Mensagem para inadimplentes")));
    mensalistas->addWidget(texto("edtMensagemInadimplente", &Configuracoes::MensagemInadimplente, 40));
    mensalistas->addWidget(ajuda(tr("* Impresso no rodapé do cupom de retirada do veículo (se impresso)  para clientes "
                                    "que estão devendo.")));
    mensalistas->addWidget(flag("chkMensalistaExcedenteFatura", tr("Lançar excedentes na mensalidade"),
                                &Configuracoes::MensalistaExcedenteFatura));
    mensalistas->addWidget(ajuda(tr("* Lança todos excedentes ao plano contratado na fatura mensal do cliente.")));
    mensalistas->addWidget(flag("chkMensalistaAposPagamento", tr("Mensalista só após pagamento"),
                                &Configuracoes::MensalistaAposPagamento));
    mensalistas->addWidget(
        ajuda(tr("* Clientes só são considerados mensalistas após a primeira fatura ter sido gerada.")));
    montaPagina(tr("5 - Mensalistas"), tr("Configure as opções para mensalistas."), mensalistas);

    // 6 - subscribers, continued
    auto *continuacao = new QVBoxLayout;
    continuacao->addLayout(linha({new QLabel(tr("Após")),
                                  inteiro("edtMensalistaAcrescimoDias", 9999, &Configuracoes::MensalistaAcrescimoDias),
                                  new QLabel(tr("dias de inadimplência")),
                                  decimal("edtMensalistaAcrescimoPercentual", &Configuracoes::MensalistaAcrescimoPercentual),
                                  new QLabel(tr("% de acréscimo"))}));
    m_edtDescontoPercentual = decimal("edtMensalistaDescontoPercentual", &Configuracoes::MensalistaDescontoPercentual);
    continuacao->addLayout(linha({new QLabel(tr("   Até")),
                                  inteiro("edtMensalistaDescontoDias", 9999, &Configuracoes::MensalistaDescontoDias),
                                  new QLabel(tr("dias de adiantamento")), m_edtDescontoPercentual,
                                  new QLabel(tr("% de desconto"))}));
    continuacao->addWidget(ajuda(tr("* Desconto e/ou acréscimo para pagamento de mensalistas que forem realizados com "
                                    "antecedência ou atraso.")));
    m_edtDescontoExcedente = inteiro("edtMensalistaDescontoExcedente", 100, &Configuracoes::MensalistaDescontoExcedente);
    continuacao->addLayout(linha({new QLabel(tr("Desconto de")), m_edtDescontoExcedente,
                                  new QLabel(tr("% sobre os excedentes"))}));
    continuacao->addWidget(ajuda(tr("* Aplica um desconto automático sobre o tempo utilizado além do previsto no plano "
                                    "do mensalista")));
    auto *grupoEmail = new QGroupBox(tr(" Enviar avisos por e-mail "));
    auto *email = new QVBoxLayout(grupoEmail);
    m_chkEmailVencimento = flag("chkMensalistaEmailVencimento", tr("Avisar do vencimento (7 dias)"),
                                &Configuracoes::MensalistaEmailVencimento);
    email->addWidget(m_chkEmailVencimento);
    email->addWidget(ajuda(tr("* Envia um e-mail ao cliente avisando que irá vencer a mensalidade")));
    email->addWidget(flag("chkMensalistaEmailVencido", tr("Avisar que venceu"), &Configuracoes::MensalistaEmailVencido));
    email->addWidget(ajuda(tr("* Envia um e-mail ao cliente avisando que venceu sua mensalidade")));
    m_chkEmailHistorico = flag("chkMensalistaEmailVencimentoHistorico", tr("Enviar histórico"),
                               &Configuracoes::MensalistaEmailVencimentoHistorico);
    email->addWidget(m_chkEmailHistorico);
    email->addWidget(ajuda(tr("* Envia no corpo do e-mail um histórico das utilizações do cliente desde o último "
                              "vencimento")));
    continuacao->addWidget(grupoEmail);
    // The history goes with the notice only: it follows the notice's box and is greyed without it.
    connect(m_chkEmailVencimento, &QCheckBox::toggled, this, [this](bool marcado) {
        m_chkEmailHistorico->setChecked(marcado);
        m_chkEmailHistorico->setEnabled(marcado);
    });
    montaPagina(tr("6 - Mensalistas (continuação)"), QString(), continuacao);

    // 7 - users
    auto *acessos = new QVBoxLayout;
    // The users page loads its own data in showEvent and writes a pending user in concluir.
    m_paginaUsuarios = new TPaginaUsuarios(m_conexao);
    acessos->addWidget(m_paginaUsuarios);
    montaPagina(tr("7 - Acessos"), tr("Configure as senhas de acesso ao sistema. "), acessos);
}

void TFrmConfiguracoes::instalaTeclado()
{
    // Most groups end here: after a group's last field, focus moves to Próximo.
    auto focaProximo = [this] { m_btnProximo->setFocus(); };
    // Fields kept in no member are found by their object names, which must match those given while
    // building.
    auto campo = [this](const char *nome) { return findChild<QWidget *>(QLatin1String(nome)); };
    EnterAvanca::instala({m_cboTipoPessoa, m_edtRazaoSocial, m_edtCpfCnpj, campo("edtInscricaoMunicipal"),
                          campo("edtCodigoCCMOB"), campo("edtEnderecoCEP"), campo("edtEnderecoLogradouro"),
                          campo("edtEnderecoNumero"), campo("edtEnderecoComplemento"), campo("edtEnderecoBairro"),
                          campo("edtEnderecoCidade"), campo("edtEnderecoUF"), m_chkHabilitarFiscal},
                         focaProximo);
    EnterAvanca::instala({m_chkPermanenciaOrdem, campo("chkSincronizarHorarioServidor"), campo("chkDescricaoOpcional"),
                          m_cboCorPatio, m_chkConferenciaCega},
                         focaProximo);
    // Enter in the header writes a line break; the fields before it lead into it, Tab leaves it.
    EnterAvanca::instala({m_edtLinhasExtras, campo("chkImprimirLPT1"), campo("chkSempreImprimirSaida")},
                         [this] { m_memCabecalho->setFocus(); });
    EnterAvanca::instala({campo("chkImprimirCodigoBarrasTicket"), campo("chkImprimirValoresTicket"),
                          campo("chkImprimirCupomDuasVias")},
                         focaProximo);
    EnterAvanca::instala({m_chkNaoImprimirTicket, campo("chkMensalistaAvisarEntrada"),
                          campo("chkTarifarMensalistaInadimplente"), campo("edtTarifarMensalistaInadimplenteDias"),
                          campo("edtMensagemInadimplente"), campo("chkMensalistaExcedenteFatura"),
                          campo("chkMensalistaAposPagamento")},
                         focaProximo);
    // This group starts at the discount on extras, the page's first focus. It ends at the e-mail
    // notice when that box is checked, else at Próximo.
    EnterAvanca::instala({m_edtDescontoExcedente, campo("edtMensalistaAcrescimoDias"),
                          campo("edtMensalistaAcrescimoPercentual"), campo("edtMensalistaDescontoDias"),
                          m_edtDescontoPercentual},
                         [this] {
                             if (m_chkEmailVencimento->isChecked())
                                 m_chkEmailVencimento->setFocus();
                             else
                                 m_btnProximo->setFocus();
                         });
    EnterAvanca::instala({m_chkEmailVencimento, campo("chkMensalistaEmailVencido"), m_chkEmailHistorico}, focaProximo);
}

void TFrmConfiguracoes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
    // show made by the program reloads, so edits in progress are not replaced by the stored row.
    if (event->spontaneous())
        return;
    // Each opening starts from the row as it is now and from the first page.
    carrega();
    m_paginaUsuarios->carrega();
    mostraPagina(BemVindo);
}

void TFrmConfiguracoes::carrega()
{
    m_lido = ConfiguracoesOperacoes::ler(m_conexao->database());
    // m_lido stays as read; the widgets get a copy that may differ from it.
    Configuracoes c = m_lido;
    // Outside Brazil the fiscal module is hidden and switched off.
    if (!m_idiomaBrasil)
        c.HabilitarFiscal = false;
    // Any value other than "E" shows as PARTICULAR.
    m_cboTipoPessoa->setCurrentIndex(c.TipoPessoa == QLatin1String("E") ? 1 : 0);
    // Called directly because setting an unchanged index emits no signal; the mask must be in
    // place before the text loop fills the document.
    aplicaMascaraDocumento();
    for (const auto &[campo, membro] : m_textos)
        campo->setText(c.*membro);
    for (const auto &[campo, membro] : m_flags)
        campo->setChecked(c.*membro);
    for (const auto &[campo, membro] : m_numeros)
        campo->setValue(c.*membro);
    for (const auto &[campo, membro] : m_percentuais)
        campo->setValue(QLocale::c().toDouble(c.*membro));
    m_memCabecalho->setPlainText(c.CabecalhoCupom);
    const int cor = m_cboCorPatio->findData(c.MensalistaCorPatio);
    // A colour not in the list falls back to the first entry.
    m_cboCorPatio->setCurrentIndex(cor >= 0 ? cor : 0);
    m_chkEmailHistorico->setEnabled(c.MensalistaEmailVencimento);
    m_chkConferenciaCega->setChecked(TCaixaOperacoes(m_conexao->database()).ConferenciaCega());
}

Configuracoes TFrmConfiguracoes::coleta() const
{
    // Starting from the read row, any member with no widget keeps its read value.
    Configuracoes c = m_lido;
    c.TipoPessoa = m_cboTipoPessoa->currentData().toString();
    for (const auto &[campo, membro] : m_textos) {
        // An untouched mask gives its separators alone: nothing was typed.
        const bool vazioMascarado = !campo->inputMask().isEmpty() && SomenteDigitos(campo->text()).isEmpty();
        // An untouched CEP reads "-"; SomenteDigitos leaves nothing, so the member becomes empty
        // instead of "-".
        c.*membro = vazioMascarado ? QString() : campo->text();
    }
    for (const auto &[campo, membro] : m_flags)
        c.*membro = campo->isChecked();
    for (const auto &[campo, membro] : m_numeros)
        c.*membro = campo->value();
    for (const auto &[campo, membro] : m_percentuais)
        c.*membro = QString::number(campo->value(), 'f', 2);
    c.CabecalhoCupom = m_memCabecalho->toPlainText();
    c.MensalistaCorPatio = m_cboCorPatio->currentData().toInt();
    return c;
}

void TFrmConfiguracoes::aplicaMascaraDocumento()
{
    // Outside Brazil the document is free text with no mask.
    if (!m_idiomaBrasil)
        return;
    const QString texto = m_edtCpfCnpj->text();
    m_edtCpfCnpj->setInputMask(m_cboTipoPessoa->currentIndex() == 1 ? QStringLiteral("00.000.000/0000-00;_")
                                                                     : QStringLiteral("000.000.000-00;_"));
    // Only the digits typed so far are kept and re-entered into the new mask; the old separators
    // are dropped first.
    m_edtCpfCnpj->setText(SomenteDigitos(texto));
}

void TFrmConfiguracoes::mostraPagina(int indice)
{
    m_paginas->setCurrentIndex(indice);
    // Anterior is greyed on the first page, and Próximo gives way to Concluir on the last.
    m_btnAnterior->setEnabled(indice > BemVindo);
    m_btnProximo->setVisible(indice < Acessos);
    m_btnConcluir->setVisible(indice == Acessos);
    switch (indice) {
    case BemVindo:
        m_btnProximo->setFocus();
        break;
    case Estacionamento:
        m_cboTipoPessoa->setFocus();
        break;
    case Tarifacao:
        m_chkPermanenciaOrdem->setFocus();
        break;
    case Impressao:
        // The preview is rebuilt on each entry, so the name and document typed on page 2 show
        // here.
        preenchePrevia();
        m_edtLinhasExtras->setFocus();
        break;
    case Mensalistas:
        m_chkNaoImprimirTicket->setFocus();
        break;
    case MensalistasContinuacao:
        m_edtDescontoExcedente->setFocus();
        break;
    case Acessos:
        m_paginaUsuarios->entra();
        break;
    }
}

void TFrmConfiguracoes::proximo()
{
    const int atual = m_paginas->currentIndex();
    // Leaving the company page needs an acceptable document; no other page blocks Próximo.
    if (atual == Estacionamento && !validaDocumento())
        return;
    if (atual < Acessos)
        mostraPagina(atual + 1);
}

void TFrmConfiguracoes::anterior()
{
    if (m_paginas->currentIndex() > BemVindo)
        mostraPagina(m_paginas->currentIndex() - 1);
}

bool TFrmConfiguracoes::validaDocumento()
{
    if (!m_idiomaBrasil)
        return true;
    // Only a complete number is checked; partial texts pass.
    const QString documento = m_edtCpfCnpj->text().trimmed();
    const bool pessoa = m_cboTipoPessoa->currentIndex() == 0;
    QString falha;
    // 14 and 18 are the lengths of a full CPF and CNPJ with their separators, as the masks lay
    // them out.
    if (pessoa && documento.size() == 14 && !CpfValido(documento))
        falha = tr("O CPF está incorreto.");
    else if (!pessoa && documento.size() == 18 && !CnpjValido(documento))
        falha = tr("O CNPJ está incorreto.");
    if (falha.isEmpty())
        return true;
    T_Mensagem::exibir(2, tr("DADOS INCORRETOS"), falha, this);
    // Focus returns to the document so it can be corrected; the page stays.
    m_edtCpfCnpj->setFocus();
    return false;
}

void TFrmConfiguracoes::preenchePrevia()
{
    const Configuracoes c = coleta();
    CabecalhoImpressao cabecalho;
    cabecalho.razaoSocial = c.RazaoSocial;
    cabecalho.pessoaFisica = c.TipoPessoa == QLatin1String("P");
    cabecalho.cpfCnpj = c.CpfCnpj;
    cabecalho.inscricaoMunicipal = c.InscricaoMunicipal;
    QFont fonte = m_previaNome->font();
    fonte.setFamily(FonteCupom::familia());
    fonte.setBold(true);
    // The name's length picks the size: 20 characters give 18pt, 30 give 13pt and 60 give 8pt.
    const qsizetype tamanho = c.RazaoSocial.size();
    // A name of 100 characters keeps the size the preview had.
    if (tamanho < 25)
        fonte.setPointSize(18);
    else if (tamanho < 50)
        fonte.setPointSize(13);
    else if (tamanho < 100)
        fonte.setPointSize(8);
    m_previaNome->setFont(fonte);
    m_previaNome->setText(c.RazaoSocial);
    m_previaFiscal->setText(cabecalho.linhaFiscal());
}

void TFrmConfiguracoes::concluir()
{
    // The company name is the only required field; an empty one sends the user back to page 2.
    if (m_edtRazaoSocial->text().trimmed().isEmpty()) {
        T_Mensagem::exibir(2, tr("FALTA DADOS"), tr("Digite a razão social da empresa."), this);
        mostraPagina(Estacionamento);
        m_edtRazaoSocial->setFocus();
        return;
    }
    // A user still being edited is written first; when it cannot be, the window stays.
    if (!m_paginaUsuarios->gravaPendente())
        return;
    // Compared against m_lido, the row as it was when the window opened, so only columns changed
    // here are written and other desks' changes to other columns stay.
    ConfiguracoesOperacoes::salvar(m_conexao->database(), m_lido, coleta());
    // Stored apart from the settings row, after it.
    TCaixaOperacoes(m_conexao->database()).DefineConferenciaCega(m_chkConferenciaCega->isChecked());
    // Reached only after both writes have returned.
    accept();
}
