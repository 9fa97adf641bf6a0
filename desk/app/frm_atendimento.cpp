/*
 * Runs the attendance window: a full-screen widget laid out on a DeskLayout grid, with a top bar,
 * an entry row, a stack of six pages and function-key buttons at each page's foot. An
 * application-wide event filter turns key presses, through DeskKeys, into the same actions the
 * buttons run, all dispatched by executaAcao. Pages report back through Ambiente callbacks and
 * signals wired here, routing messages, questions and alerts to m_ambiente and a sliding assistant
 * panel. The constructor builds widgets and timers, FormCreate loads configuration and geometry,
 * and FormShow logs in, starts the timers and fills the lists.
 */
#include "desk/app/frm_atendimento.h"

#include "common/audit/autor_auditoria.h"
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/formas_pgto_model.h"
#include "common/printing/fonte_cupom.h"
#include "common/system_functions.h"
#include "common/translation.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/tv_combo_box.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/windows_color.h"
#include "common/error_log.h"
#include "common/sql.h"
#include "desk/users/permissao.h"
#include "desk/app/system_menu.h"
#include "desk/app/system_menu_delegate.h"
#include "desk/selection/frm_aplicativo_selecao.h"
#include "desk/selection/frm_convenios_selecao.h"
#include "desk/selection/frm_etiquetas_selecao.h"
#include "desk/entry/alerta_entrada.h"
#include "desk/entry/pagina_entrada.h"
#include "desk/selection/frm_vouchers_selecao.h"
#include "desk/checkout/pagina_pagamento.h"
#include "desk/panels/pagina_pgto_mensal.h"
#include "desk/panels/pagina_recibos.h"
#include "desk/panels/ambiente_painel.h"
#include "desk/panels/pagina_venda_voucher.h"
#include "desk/checkout/preparacao_saida.h"
#include "desk/checkout/tarifacao_servicos.h"
#include "desk/cash/frm_caixa.h"
#include "desk/printing/frm_termo_extravio_cupom.h"
#include "desk/printing/recibo.h"
#include "desk/printing/recibo_leitura.h"
#include "desk/reports/frm_estatisticas.h"
#include "desk/registers/convenio.h"
#include "desk/registers/tipos_veiculos_operacoes.h"
#include "desk/services/frm_servicos_rapido.h"
#include "desk/services/pagina_servicos.h"
#include "desk/users/autenticacao.h"
#include "desk/users/frm_senha.h"
#include "desk/users/usuarios_operacoes.h"
#include "desk/app/t_bloqueio_sistema.h"
#include "common/platform/relogio_sistema.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QSysInfo>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The pages are added to m_paginas in this order, so a page's stack index is its DeskKeys::Page
// value, as paginaAtual and mostraPagina assume.
const char *const PageNames[] = {"__ENTRADA", "__PAGAMENTO", "__SERVICOS", "__PGTOMENSAL", "__RECIBOS", "__VENDAVOUCHER"};

// The maker's help page; the interface language goes in its "lang" key.
const char HelpAddress[] = "https://ajuda.torvane.com.br/guiche";

// Payment buttons of the payment page, in the order of their keys F6 to F12 (F6 is the
// subscriber invoice, shown last in the row as on the desk).
const int PaymentButtonCodes[] = {FormaPgto::Dinheiro, FormaPgto::Credito,    FormaPgto::Debito,
                                  FormaPgto::Pix,      FormaPgto::Cheque,     FormaPgto::Aplicativo,
                                  FormaPgto::FaturaMensalista};

// Falls back to 1024x768 when there is no primary screen, so the grid can still be computed.
QSize screenSize()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(1024, 768);
}

// The indicators of the top bar: grey when off, the agreement red and the voucher green when on.
constexpr int IndicatorOff = 14803425;
constexpr int AgreementOn = 255;
constexpr int VoucherOn = 3589541;

// The label's whole style sheet is replaced on each call; the given colour is used only while `on`
// holds.
void paintIndicator(QLabel *label, bool on, int colour)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colorFromWindows(on ? colour : IndicatorOff).name()));
}

// Set as the window's own style sheet, so it reaches every disabled push button under the window,
// the permission-gated ones included.
QString disabledStyle()
{
    return QStringLiteral("QPushButton:disabled { background: %1; color: #707070; }")
        .arg(colorFromWindows(13158600).name());
}

} // namespace

// m_animacao reads m_layout in its initialiser, so m_layout has to be declared before it for the
// members to be built in this order.
TFrmAtendimento::TFrmAtendimento(const QString &programFolder, DatabaseConnection *connection, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder), m_connection(connection), m_layout(screenSize()),
      m_animacao(m_layout.screenHeight(), m_layout.assistantTarget())
{
    setObjectName(QStringLiteral("FrmAtendimento"));
    setWindowTitle(QStringLiteral("TORVANE"));

    // login, verificarPermissao and verificarSenha are not set here; each place below that uses
    // them checks first that they are set.
    m_ambiente.mensagem = [this](int tipo, const QString &titulo, const QString &texto) {
        T_Mensagem::exibir(tipo, titulo, texto, this);
    };
    m_ambiente.pergunta = [this](const QString &titulo, const QString &texto, T_Pergunta::Resposta respostaEnter) {
        return T_Pergunta::exibir(titulo, texto, this, respostaEnter);
    };
    m_ambiente.caixaErro = [](const QString &texto) {
        QMessageBox box(QMessageBox::Critical, QString(), texto, QMessageBox::Ok);
        box.exec();
    };
    // The exit button, the failed start-up checks and the clock protection's shutdown all end
    // here: the window hides, then the event loop ends with code 0.
    m_ambiente.encerra = [this] {
        hide();
        QCoreApplication::exit(0);
    };
    // By default no menu window opens, so menu entries and the plate-notes key fall through to the
    // not-available message until this callback is replaced.
    m_ambiente.abreJanelaMenu = [](int) { return false; };

    criaControles();

    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &TFrmAtendimento::atualizaRelogio);
    // Every 10 seconds the list of the page on show is re-read, entry yard or services; other
    // pages get no refresh.
    m_tmrAtualizarPermanencia.setInterval(10000);
    connect(&m_tmrAtualizarPermanencia, &QTimer::timeout, this, [this] {
        if (paginaAtual() == DeskKeys::Entrada)
            ListarPatio();
        else if (paginaAtual() == DeskKeys::Servicos)
            ListarServicos();
    });
    // The panel's moves and its 600-tick stay were paced for a timer that never fires faster
    // than about every 16 ms; at 1 ms an alert (the change to give back, a subscriber's
    // debts) would leave before anyone could read it. 16 ms keeps it up some ten seconds.
    m_tmrAssistente.setInterval(16);
    connect(&m_tmrAssistente, &QTimer::timeout, this, &TFrmAtendimento::tickAssistente);
    // Every 5 seconds the internet indicator is read from the database and the clock protection
    // runs its check.
    m_tmrChecagemDataHora.setInterval(5000);
    connect(&m_tmrChecagemDataHora, &QTimer::timeout, this, &TFrmAtendimento::TmrChecagemDataHoraTimer);
    // Runs the lock dialog modally and returns its exec result. The clock protection reaches it
    // through its own mostraBloqueio callback below.
    m_ambiente.mostraBloqueio = [this] {
        T_BloqueioSistema bloqueio(this);
        return bloqueio.exec();
    };
    // The clock protection receives only callbacks: the current time, the machine name, setting
    // the system clock, the lock dialog, administrator approval, a check for open password
    // windows, shutdown and error logging.
    ProtecaoRelogio::Ambiente relogio;
    relogio.agora = [] { return QDateTime::currentDateTime(); };
    // The name as the desks have always stored it: at most 15 characters.
    relogio.computador = [] { return QSysInfo::machineHostName().left(15); };
    relogio.acertaRelogio = [](const QDateTime &instante, QString *erro) { return RelogioSistema::acerta(instante, erro); };
    relogio.mostraBloqueio = [this] { return m_ambiente.mostraBloqueio(); };
    relogio.autorizaAdministrador = [this](int *idAdministrador) {
        // Without a permission callback the fixed answer 7 is returned in its place.
        return m_ambiente.verificarPermissao ? m_ambiente.verificarPermissao(QString(), idAdministrador) : 7;
    };
    // Reports whether any visible top-level window is a TFrmSenha or a T_Autenticacao.
    relogio.outroDialogoAberto = [] {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (janela->isVisible() && (qobject_cast<TFrmSenha *>(janela) || qobject_cast<T_Autenticacao *>(janela)))
                return true;
        }
        return false;
    };
    relogio.encerra = [this] { m_ambiente.encerra(); };
    relogio.registraErro = [this](const QString &texto) { registraErro(QStringLiteral("ProtecaoRelogio"), texto); };
    m_protecaoRelogio = std::make_unique<ProtecaoRelogio>(relogio);
    // Filtering every application event lets the function keys work whichever child has focus; the
    // destructor removes the filter again.
    qApp->installEventFilter(this);
}

TFrmAtendimento::~TFrmAtendimento() { qApp->removeEventFilter(this); }

void TFrmAtendimento::criaControles()
{
    setStyleSheet(disabledStyle());
    // Buttons never take focus, so clicking one leaves keyboard focus on the plate field or list
    // that had it.
    auto makeButton = [this](const QString &name, const QString &caption, QWidget *parent) {
        auto *button = new QPushButton(caption, parent ? parent : this);
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };

    // Top information bar: company and user, internet indicator, clock, the three icons.
    m_pnlTopo = new QFrame(this);
    m_pnlTopo->setObjectName(QStringLiteral("pnlTopo"));
    m_pnlTopo->setStyleSheet(QStringLiteral("#pnlTopo { background: %1; } QLabel { color: white; }")
                                 .arg(colorFromWindows(3089956).name()));
    m_lblInformacao = new QLabel(m_pnlTopo);
    m_lblInformacao->setObjectName(QStringLiteral("lblInformacao"));
    m_lblInternet = new QLabel(QStringLiteral("\u25CF"), m_pnlTopo);
    m_lblInternet->setObjectName(QStringLiteral("lblInternet"));
    m_lblConvenio = new QLabel(QStringLiteral("C"), m_pnlTopo);
    m_lblConvenio->setObjectName(QStringLiteral("lblConvenio"));
    m_lblConvenio->setAlignment(Qt::AlignCenter);
    m_lblVoucher = new QLabel(QStringLiteral("V"), m_pnlTopo);
    m_lblVoucher->setObjectName(QStringLiteral("lblVoucher"));
    m_lblVoucher->setAlignment(Qt::AlignCenter);
    m_lblRelogio = new QLabel(m_pnlTopo);
    m_lblRelogio->setObjectName(QStringLiteral("lblRelogio"));
    m_lblRelogio->setAlignment(Qt::AlignCenter);
    m_btnMenu = makeButton(QStringLiteral("btnMenu"), QStringLiteral("\u2630"), m_pnlTopo);
    m_btnMenu->setToolTip(tr("Menú do sistema"));
    m_btnMudaUsuario = makeButton(QStringLiteral("btnMudaUsuario"), QStringLiteral("\u263A"), m_pnlTopo);
    m_btnMudaUsuario->setToolTip(tr("Muda o usuário do sistema"));
    m_btnSair = makeButton(QStringLiteral("btnSair"), QStringLiteral("\u2715"), m_pnlTopo);
    m_btnSair->setToolTip(tr("Sair do ATENDIMENTO"));
    // The menu icon toggles the panel, the same as the ToggleMenu action.
    connect(m_btnMenu, &QPushButton::clicked, this, [this] { menuAberto() ? fechaMenu() : abreMenu(); });
    connect(m_btnMudaUsuario, &QPushButton::clicked, this, &TFrmAtendimento::mudaUsuario);
    connect(m_btnSair, &QPushButton::clicked, this, [this] { m_ambiente.encerra(); });

    // The pages, the entry page first with the entry row that stays over every page.
    m_paginas = new QStackedWidget(this);
    m_paginas->setObjectName(QStringLiteral("pgcPaginas"));
    for (const char *name : PageNames) {
        // Pages are created without a parent; addWidget makes the stack their owner.
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        m_paginas->addWidget(page);
    }

    // The entry page must exist before the payment page is created, because criaPaginaPagamento
    // connects to its entry/exit button and aplicaLayout asks it for widgets and indicator
    // positions.
    QWidget *entrada = m_paginas->widget(DeskKeys::Entrada);
    criaPaginaEntrada(entrada);

    // A page's function keys as buttons, from key `firstKey` on: captioned with the key and its
    // name, a click runs what the key runs.
    using KeyButton = std::pair<QString, DeskKeys::Action>;
    auto makeKeys = [this, &makeButton](QWidget *page, const QString &prefix, int firstKey,
                                        const QList<KeyButton> &keys) {
        QList<QPushButton *> buttons;
        for (int i = 0; i < keys.size(); ++i) {
            // Key numbers run on from firstKey: the entry page's twelve buttons from F1, the
            // services page's six from F7. Each object name ends with its key number, e.g. btnF5
            // or btnServicosF9.
            const int key = firstKey + i;
            QPushButton *button =
                makeButton(prefix + QString::number(key), QStringLiteral("F%1\n").arg(key) + keys[i].first, page);
            const DeskKeys::Action action = keys[i].second;
            // The action is captured by value, so each button keeps its own action after the loop
            // moves on.
            connect(button, &QPushButton::clicked, this, [this, action] { executaAcao(action); });
            buttons << button;
        }
        return buttons;
    };
    m_botoesFuncao = makeKeys(entrada, QStringLiteral("btnF"), 1,
                              {{tr("Pátio"), DeskKeys::FocusYard},
                               {tr("Cancelar"), DeskKeys::CancelStay},
                               {tr("Anotações"), DeskKeys::PlateNotes},
                               {tr("Pgto. Mensal"), DeskKeys::MonthlyPayment},
                               {tr("Vender voucher"), DeskKeys::SellVoucher},
                               {tr("Extravio cupom"), DeskKeys::LostTicket},
                               {tr("Recibo"), DeskKeys::Receipts},
                               {tr("Caixa"), DeskKeys::CashRegister},
                               {tr("Conferência"), DeskKeys::Conference},
                               {tr("Convênio"), DeskKeys::Agreement},
                               {tr("Voucher"), DeskKeys::Voucher},
                               {tr("Serviços"), DeskKeys::ServicesPage}});
    // Index 4 is the fifth key, F5. It is kept so aplicaPermissoes can disable it and executaAcao
    // can test its enabled state.
    m_btnVenderVoucher = m_botoesFuncao.at(4);
    m_btnVenderVoucher->setObjectName(QStringLiteral("btnVenderVoucher"));

    QWidget *pagamento = m_paginas->widget(DeskKeys::Pagamento);
    // These three arrays and PaymentButtonCodes run in parallel: entry i of each describes the
    // same button. That is why the invoice, whose key F6 comes first, sits last in the row.
    const DeskKeys::Action paymentActions[] = {DeskKeys::PayCash, DeskKeys::PayCredit,      DeskKeys::PayDebit,
                                               DeskKeys::PayPix,  DeskKeys::PayCheque,      DeskKeys::PayApplication,
                                               DeskKeys::PayInvoice};
    const char *const paymentKeys[] = {"F7", "F8", "F9", "F10", "F11", "F12", "F6"};
    // The count 7 must match the length of the parallel arrays.
    for (int i = 0; i < 7; ++i) {
        const int code = PaymentButtonCodes[i];
        QPushButton *button = makeButton(QStringLiteral("btnPagamento%1").arg(code),
                                         QStringLiteral("%1\n%2").arg(QLatin1String(paymentKeys[i]), TFormasPgtoModel::nome(code)),
                                         pagamento);
        // The payment code travels with the button as its formaPgto property.
        button->setProperty("formaPgto", code);
        const DeskKeys::Action action = paymentActions[i];
        connect(button, &QPushButton::clicked, this, [this, action] { executaAcao(action); });
        m_botoesPagamento << button;
    }
    // TPaginaPagamento receives m_botoesPagamento here, so all seven buttons must be made before
    // this call.
    criaPaginaPagamento(pagamento);

    QWidget *servicos = m_paginas->widget(DeskKeys::Servicos);
    // The services page holds a pointer to m_usuario, so it sees the user loaded in FormShow and
    // any later change made by mudaUsuario. Its question callback uses the default Enter answer.
    m_paginaServicos = new TPaginaServicos(servicos, m_connection, &m_usuario,
                                           [this](const QString &titulo, const QString &texto) {
                                               return m_ambiente.pergunta(titulo, texto);
                                           },
                                           this);
    m_lstServicos = m_paginaServicos->lista();
    m_lblDicaServicos = new QLabel(tr("ENTER para EDITAR") + QStringLiteral("   "), servicos);
    m_lblDicaServicos->setObjectName(QStringLiteral("lblDicaServicos"));
    m_botoesServicos = makeKeys(servicos, QStringLiteral("btnServicosF"), 7,
                                {{tr("Incluir OS"), DeskKeys::ServiceAdd},
                                 {tr("Editar OS"), DeskKeys::ServiceEdit},
                                 {tr("Excluir OS"), DeskKeys::ServiceDelete},
                                 {tr("Pagamento"), DeskKeys::ServicePayment},
                                 {tr("Convênio"), DeskKeys::ServiceAgreement},
                                 {tr("Voucher"), DeskKeys::ServiceVoucher}});
    // Index 2 of the list starting at F7 is F9. It is kept so its enabled state can follow the
    // cancel permission.
    m_btnExcluirOS = m_botoesServicos.at(2);
    m_btnExcluirOS->setObjectName(QStringLiteral("btnExcluirOS"));

    m_lblDicaRecibos = new QLabel(tr("ENTER para IMPRIMIR") + QStringLiteral("   "), m_paginas->widget(DeskKeys::Recibos));
    m_lblDicaRecibos->setObjectName(QStringLiteral("lblDicaRecibos"));
    criaPaineis();

    // The logo of the payment, subscriber-fee and voucher-sale pages.
    for (DeskKeys::Page page : {DeskKeys::Pagamento, DeskKeys::PgtoMensal, DeskKeys::VendaVoucher}) {
        auto *logo = new QLabel(m_paginas->widget(page));
        logo->setObjectName(QStringLiteral("imgLogo"));
        // Each logo is filtered too, so a double-click on it reaches eventFilter, which closes the
        // program.
        logo->installEventFilter(this);
        m_logos << logo;
    }

    // The system menu.
    m_pnlMenu = new QFrame(this);
    m_pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    // The panel stays hidden until abreMenu. menuAberto reads its visibility, so no separate flag
    // is kept.
    m_pnlMenu->hide();
    m_lstMenu = new QListWidget(m_pnlMenu);
    m_lstMenu->setObjectName(QStringLiteral("lstMenu"));
    m_lstMenu->setItemDelegate(new SystemMenuDelegate(m_lstMenu));
    m_lstMenu->setUniformItemSizes(true);
    m_lstMenu->setStyleSheet(QStringLiteral("QListWidget { background: %1; border: none; }")
                                 .arg(colorFromWindows(3089956).name()));
    // Menu entries are numbered from 1, so list row r is entry r + 1, as the double-click and
    // Enter handlers assume.
    for (int entry = 1; entry <= SystemMenu::Count; ++entry)
        m_lstMenu->addItem(SystemMenu::itemText(entry));
    connect(m_lstMenu, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { executaMenu(m_lstMenu->row(item) + 1); });

    // The assistant panel, parked below the screen until an alert is shown.
    m_pnlAssistente = new QFrame(this);
    m_pnlAssistente->setObjectName(QStringLiteral("pnlAssistente"));
    m_pnlAssistente->setFrameShape(QFrame::Box);
    m_assistente = new QTextBrowser(m_pnlAssistente);
    m_assistente->setObjectName(QStringLiteral("htmlAssistente"));
    // The browser follows no link itself. Only the anchor tv:close, compared without case, is
    // acted on, and it closes the panel; any other link does nothing.
    m_assistente->setOpenLinks(false);
    m_assistente->setFocusPolicy(Qt::NoFocus);
    connect(m_assistente, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (url.toString().compare(QLatin1String("tv:close"), Qt::CaseInsensitive) == 0)
            fechaAssistente();
    });
}

// Checks that the database driver exists, creates the INI file when missing and loads its
// connection settings, fixes the locale, lays out the controls and loads the logo. It returns
// false only when the driver is missing, and only after shutting down. A failure to write the INI
// file just warns.
bool TFrmAtendimento::FormCreate()
{
    if (!DatabaseConnection::driverAvailable()) {
        m_ambiente.mensagem(0, tr("FALTA BIBLIOTECA"), tr("A biblioteca de acesso ao banco de dados não foi encontrada."));
        m_ambiente.encerra();
        return false;
    }
    QString error;
    if (!ConfigIni(m_programFolder).createIfMissing(&error))
        m_ambiente.mensagem(2, tr("CONFIGURAÇÕES DE CONEXÃO"), error);
    if (m_connection)
        m_connection->setSettings(ConfigIni(m_programFolder).read());

    // Numbers and dates the Brazilian way, whatever the system's locale.
    QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    brazil.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(brazil);

    aplicaLayout();
    // The yard and services lists start empty and without the periodic refresh; FormShow starts
    // the refresh after the first listing.
    m_tmrAtualizarPermanencia.stop();
    m_entrada->lstPatio()->clear();
    m_lstServicos->clear();
    const QString logo = QDir(m_programFolder).filePath(QStringLiteral("LOGO.JPG"));
    // Without LOGO.JPG the labels stay empty. The picture is scaled into three columns by three
    // rows, keeping its proportions, which is the same box aplicaLayout gives the labels.
    if (QFileInfo::exists(logo)) {
        const QPixmap picture(logo);
        for (QLabel *label : std::as_const(m_logos)) {
            label->setPixmap(picture.scaled(m_layout.columns(3), m_layout.rows(3), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
        }
    }
    return true;
}

// Places every control from the grid, with no font below 8 pixels. For 1920x1080 (gap 16, row 73)
// the top bar sits at y 16 and is 73 high, the entry row starts at 105, and the pages start at 194
// and are 1888 by 870.
void TFrmAtendimento::aplicaLayout()
{
    const DeskLayout &grid = m_layout;
    const int g = grid.gap();
    const QSize screen = screenSize();
    resize(screen);

    QFont topFont = font();
    topFont.setPixelSize(std::max(8, grid.topBarFontSize()));
    QFont clockFont = font();
    clockFont.setPixelSize(std::max(8, grid.clockFontSize()));
    clockFont.setBold(true);
    QFont entryFont = font();
    entryFont.setPixelSize(std::max(8, grid.entryFontSize()));

    // Top bar: one row high across the screen.
    const int top = g;
    const int barHeight = grid.rows(1);
    m_pnlTopo->setGeometry(g, top, screen.width() - 2 * g, barHeight);
    // The icons are squares one bar high. They fill the right end of the bar from right to left:
    // exit, change user, menu.
    const int icon = barHeight;
    m_btnSair->setGeometry(m_pnlTopo->width() - icon, 0, icon, icon);
    m_btnMudaUsuario->setGeometry(m_pnlTopo->width() - 2 * icon, 0, icon, icon);
    m_btnMenu->setGeometry(m_pnlTopo->width() - 3 * icon, 0, icon, icon);
    m_lblRelogio->setFont(clockFont);
    const int clockWidth = grid.clockPanelWidth();
    // The clock ends one gap to the left of the menu icon.
    m_lblRelogio->setGeometry(m_btnMenu->x() - clockWidth - g, 0, clockWidth, barHeight);
    // Leftwards from the clock: internet, voucher, agreement, then the four estimated-stay
    // squares, each beside the next so that none hides another; the company and user take
    // what is left.
    m_lblInternet->setFont(clockFont);
    m_lblInternet->setGeometry(m_lblRelogio->x() - barHeight, 0, barHeight, barHeight);
    m_lblVoucher->setFont(clockFont);
    m_lblVoucher->setGeometry(m_lblInternet->x() - barHeight, 0, barHeight, barHeight);
    m_lblConvenio->setFont(clockFont);
    m_lblConvenio->setGeometry(m_lblVoucher->x() - barHeight, 0, barHeight, barHeight);
    // posicionaIndicadores places the estimated-stay squares to the left of the agreement square
    // and returns their leftmost x. That x bounds the company and user text.
    const int indicatorsLeft = m_entrada->posicionaIndicadores(m_lblConvenio->geometry());
    m_lblInformacao->setFont(topFont);
    m_lblInformacao->setGeometry(g, 0, indicatorsLeft - 2 * g, barHeight);

    // Entry row: plate 2 columns, bicycle and entry/exit 1 each, type and description 4 each.
    const int rowTop = top + barHeight + g;
    const int rowHeight = grid.rows(1);
    int left = grid.after(0);
    // Each field starts one gap after the previous field's last pixel; right() is inclusive, hence
    // the +1. With a column of 143 and a gap of 16 the plate is 302 wide from x 16, and the
    // bicycle button starts at 334.
    auto place = [&](QWidget *widget, int spanColumns) {
        widget->setGeometry(left, rowTop, grid.columns(spanColumns), rowHeight);
        left = grid.after(widget->geometry().right() + 1);
    };
    for (QWidget *field : {static_cast<QWidget *>(m_entrada->txtPlaca()), static_cast<QWidget *>(m_entrada->cmbTipoVeiculo()),
                           static_cast<QWidget *>(m_entrada->txtDescricao())})
        field->setFont(entryFont);
    // The spans add up to 2+1+1+4+4 = 12 columns, so the row fills the grid's width.
    place(m_entrada->txtPlaca(), 2);
    place(m_entrada->btnBicicleta(), 1);
    place(m_entrada->btnEntradaSaida(), 1);
    place(m_entrada->cmbTipoVeiculo(), 4);
    place(m_entrada->txtDescricao(), 4);

    // Pages below, to the bottom of the screen.
    const int pagesTop = rowTop + rowHeight + g;
    m_paginas->setGeometry(g, pagesTop, screen.width() - 2 * g, screen.height() - pagesTop - g);
    const int pageWidth = m_paginas->width();
    const int pageHeight = m_paginas->height();
    const int buttonHeight = grid.rows(1);
    // The entry page's content stops a button row and a gap short of the page's foot, leaving room
    // for the keys.
    m_entrada->Posiciona(pageWidth, pageHeight - buttonHeight - g);
    // Twelve key slots across the page; a key's button sits in its key's slot on every page.
    const int keyWidth = (pageWidth - 11 * g) / 12;
    auto placeKeys = [&](const QList<QPushButton *> &buttons, int firstKey) {
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setGeometry((firstKey - 1 + i) * (keyWidth + g), pageHeight - buttonHeight, keyWidth, buttonHeight);
    };
    placeKeys(m_botoesFuncao, 1);
    placeKeys(m_botoesServicos, 7);

    // The seven payment buttons split the width into seven slots instead, e.g. (1888-96)/7 = 256
    // each.
    const int payWidth = (pageWidth - 6 * g) / 7;
    for (int i = 0; i < m_botoesPagamento.size(); ++i)
        m_botoesPagamento[i]->setGeometry(i * (payWidth + g), pageHeight - buttonHeight, payWidth, buttonHeight);
    // The payment page gets the page width less the logo's three columns and a gap, so its content
    // stays clear of the logo.
    m_paginaPagamento->Posiciona(pageWidth - grid.columns(3) - g, pageHeight, buttonHeight, g);

    m_paginaServicos->Posiciona(pageWidth, pageHeight - buttonHeight - g);
    // The hint ends one gap before the first services key, F7.
    m_lblDicaServicos->setGeometry(0, pageHeight - buttonHeight, m_botoesServicos.first()->x() - g, buttonHeight);
    m_lblDicaRecibos->setGeometry(0, pageHeight - buttonHeight, pageWidth / 2, buttonHeight);
    m_pgtoMensal->Posiciona(pageWidth - grid.columns(3) - g, pageHeight, buttonHeight, g);
    m_paginaRecibos->posiciona(pageWidth, pageHeight - buttonHeight - g);
    m_paginaVendaVoucher->Posiciona(pageWidth - grid.columns(3) - g, buttonHeight, g);
    for (QLabel *logo : std::as_const(m_logos))
        logo->setGeometry(pageWidth - grid.columns(3), 0, grid.columns(3), grid.rows(3));

    // System menu: a panel under the menu icon, four columns wide.
    const int menuWidth = grid.columns(4);
    // The menu panel runs from the entry row's top to one gap above the screen's bottom, against
    // the right edge.
    m_pnlMenu->setGeometry(screen.width() - menuWidth - g, rowTop, menuWidth, screen.height() - rowTop - g);
    m_lstMenu->setGeometry(0, 0, m_pnlMenu->width(), m_pnlMenu->height());
    QFont menuFont = font();
    menuFont.setPixelSize(std::max(8, grid.topBarFontSize()));
    menuFont.setBold(true);
    m_lstMenu->setFont(menuFont);
    // Each item is at least the font height plus 8, and otherwise an equal share of the panel's
    // height divided among Count + 1 slots.
    const int itemHeight = std::max(QFontMetrics(menuFont).height() + 8, m_pnlMenu->height() / (SystemMenu::Count + 1));
    for (int i = 0; i < m_lstMenu->count(); ++i)
        m_lstMenu->item(i)->setSizeHint(QSize(menuWidth, itemHeight));

    // Key captions shrink until their longest line fits the button.
    const QList<QPushButton *> keyButtons = m_botoesFuncao + m_botoesPagamento + m_botoesServicos;
    for (QPushButton *button : std::as_const(keyButtons)) {
        QFont captionFont = button->font();
        int size = std::max(8, grid.topBarFontSize());
        const QStringList lines = button->text().split('\n');
        // Sizes are tried from the top-bar size downwards. The first size whose widest line fits
        // within the button's width less 8 pixels wins; if none fits, the loop ends at 7 and that
        // size is used.
        for (; size > 7; --size) {
            captionFont.setPixelSize(size);
            const QFontMetrics metrics(captionFont);
            int widest = 0;
            for (const QString &line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest <= button->width() - 8)
                break;
        }
        captionFont.setPixelSize(size);
        button->setFont(captionFont);
    }

    // The assistant starts parked below the screen, and the animation later raises it from there.
    m_pnlAssistente->setGeometry(m_layout.assistantParked());
    m_assistente->setGeometry(0, 0, m_pnlAssistente->width(), m_pnlAssistente->height());
}

// The steps run in order: login, then the connection check, then the background program. Each
// failure shuts down and returns false. Only after these are the user and settings loaded, the
// timers started, the lists filled and the incomplete tables reported.
bool TFrmAtendimento::FormShow()
{
    // The printouts' font, registered while the window is open.
    FonteCupom::registra(QDir(m_programFolder).filePath(QStringLiteral("TORVANE.ttf")));

    int idUsuario = 0;
    // A missing login callback counts as a failed login.
    if (!m_ambiente.login || !m_ambiente.login(&idUsuario)) {
        m_ambiente.encerra();
        return false;
    }
    if (!m_connection || !m_connection->isOpen()) {
        m_ambiente.mensagem(0, tr("ERRO DE CONEXÃO"), tr("Não foi possível conectar no banco de dados."));
        m_ambiente.encerra();
        return false;
    }
    // iniciaProgramaFundo has already shut down when it returns false.
    if (!iniciaProgramaFundo())
        return false;

    CarregaPermissoesUsuario(idUsuario);
    CarregaConfiguracoes();
    m_tmrChecagemDataHora.start();
    m_timer1.start();
    atualizaRelogio();
    ListarTiposVeiculos();
    // LimpaTela runs before ListarPatio, so the yard is read with the entry page on show and its
    // fields empty.
    LimpaTela();
    ListarPatio();
    m_tmrAtualizarPermanencia.start();
    avisaTabelasIncompletas();
    return true;
}

// Succeeds when tvs32 is already running, or when its executable in the program folder can be
// launched. Otherwise it shows an error box and shuts down.
bool TFrmAtendimento::iniciaProgramaFundo()
{
    const QString program = QStringLiteral("tvs32");
    if (ProcessoAtivo(program))
        return true;
    const QString path = QDir(m_programFolder).filePath(program);
    if (QFileInfo(path).isExecutable()) {
        QProcess::startDetached(path, {}, m_programFolder);
        return true;
    }
    m_ambiente.caixaErro(tr("Online services not installed!") + QStringLiteral("\r\n")
                         + tr("Reinstale o TORVANE ou procure o suporte técnico."));
    m_ambiente.encerra();
    return false;
}

void TFrmAtendimento::aplicaPermissoes()
{
    // Disabled buttons are painted grey by the window's style sheet.
    m_btnExcluirOS->setEnabled(m_usuario.permite(Permissao::CancelarMovimentos));
    // executaAcao checks these two buttons' enabled state, so the permission also governs the F5
    // and F9 keys.
    m_btnVenderVoucher->setEnabled(m_usuario.permite(Permissao::VouchersVender));
}

void TFrmAtendimento::CarregaPermissoesUsuario(int idUsuario)
{
    // Without a connection m_usuario keeps whatever it held, and the audit author and buttons are
    // set from that.
    if (m_connection)
        m_usuario.carrega(m_connection->database(), idUsuario);
    // The registers, settings and backups this user changes are audited in the user's name.
    AutorAuditoria::define(m_usuario.id, m_usuario.Usuario);
    aplicaPermissoes();
}

void TFrmAtendimento::CarregaConfiguracoes()
{
    if (m_connection)
        m_configuracoes.load(m_connection->database());
    // The top bar shows the company name and the user's name. Call this after
    // CarregaPermissoesUsuario so the name is the current user's.
    m_lblInformacao->setText(m_configuracoes.razaoSocial + QStringLiteral(" » ") + m_usuario.Nome);
}

// Returns to idle: closes the menu, drops the chosen agreement and voucher and greys their
// indicators, empties every page, then shows the entry page with focus on the plate. The yard list
// is not re-read here.
void TFrmAtendimento::LimpaTela()
{
    fechaMenu();
    m_idConvenio = 0;
    m_idVoucher = 0;
    m_entrada->limpa();
    paintIndicator(m_lblConvenio, false, AgreementOn);
    paintIndicator(m_lblVoucher, false, VoucherOn);
    m_paginaPagamento->Limpa();
    m_pgtoMensal->Limpa();
    m_paginaRecibos->limpa();
    m_paginaVendaVoucher->Limpa();
    mostraPagina(DeskKeys::Entrada);
    m_entrada->focaPlaca();
}

void TFrmAtendimento::ListarPatio() { m_entrada->ListarPatio(); }

void TFrmAtendimento::ListarServicos() { m_paginaServicos->listar(m_configuracoes.permanenciaOrdem); }

void TFrmAtendimento::ListarTiposVeiculos()
{
    m_entrada->ListarTiposVeiculos();
    // A copy of the vehicle-type ids the entry page loaded is kept on this window.
    m_idsTiposVeiculos = m_entrada->idsTiposVeiculos();
}

void TFrmAtendimento::AcionaConvenio()
{
    // Only an accepted dialog changes the id, so a cancelled dialog keeps the previous choice and
    // the indicator keeps its colour.
    escolhe<TFrmConveniosSelecao>(m_idConvenio);
    paintIndicator(m_lblConvenio, m_idConvenio > 0, AgreementOn);
}

void TFrmAtendimento::AcionaVoucher()
{
    escolhe<TFrmVouchersSelecao>(m_idVoucher);
    paintIndicator(m_lblVoucher, m_idVoucher > 0, VoucherOn);
}

// Selecao must be constructible from the connection and a parent and must offer idEscolhido. Focus
// goes back to the plate only when the entry page is showing.
template <typename Selecao>
void TFrmAtendimento::escolhe(int &id)
{
    Selecao selecao(m_connection, this);
    if (selecao.exec() == QDialog::Accepted)
        id = selecao.idEscolhido();
    if (paginaAtual() == DeskKeys::Entrada)
        m_entrada->focaPlaca();
}

void TFrmAtendimento::abreEtiquetas()
{
    // With no stay selected (id 0 or less) nothing opens. After the dialog the yard is always
    // re-read.
    const int idMovimento = m_entrada->idSelecionado();
    if (idMovimento <= 0)
        return;
    TFrmEtiquetasSelecao selecao(m_connection, this);
    selecao.setIdMovimento(idMovimento);
    selecao.exec();
    ListarPatio();
}

DeskKeys::Page TFrmAtendimento::paginaAtual() const { return static_cast<DeskKeys::Page>(m_paginas->currentIndex()); }

void TFrmAtendimento::mostraPagina(DeskKeys::Page pagina) { m_paginas->setCurrentIndex(pagina); }

void TFrmAtendimento::abreMenu()
{
    m_pnlMenu->show();
    m_pnlMenu->raise();
    m_lstMenu->setCurrentRow(0);
    m_lstMenu->setFocus();
}

void TFrmAtendimento::fechaMenu()
{
    if (m_pnlMenu->isVisible())
        m_pnlMenu->hide();
}

bool TFrmAtendimento::menuAberto() const { return m_pnlMenu->isVisible(); }

// The entry number is 1-based, and the menu closes first. A permitted entry always ends in
// LimpaTela.
void TFrmAtendimento::executaMenu(int entrada)
{
    fechaMenu();
    if (!SystemMenu::permite(m_usuario, entrada)) {
        // A refusal leaves the screen as it was.
        m_ambiente.mensagem(2, tr("PERMISSÃO"), SystemMenu::textoNegacao(entrada));
        return;
    }
    switch (entrada) {
    case SystemMenu::ModuloFiscal:
        abreModuloFiscal();
        break;
    case SystemMenu::Ajuda:
        abreAjuda();
        break;
    default:
        // Entries not handled here go to abreJanelaMenu. Afterwards, whatever that entry may have
        // changed is reloaded.
        if (!m_ambiente.abreJanelaMenu(entrada))
            janelaIndisponivel(SystemMenu::caption(entrada));
        // After the agreement or vehicle-type registers the vehicle types are listed again; after
        // vehicle types the incomplete-table check also runs again.
        if (entrada == SystemMenu::Convenios || entrada == SystemMenu::TiposVeiculos)
            ListarTiposVeiculos();
        if (entrada == SystemMenu::TiposVeiculos)
            avisaTabelasIncompletas();
        // After the settings window the user's permissions, the settings and the yard are all
        // reloaded.
        if (entrada == SystemMenu::Configuracoes) {
            CarregaPermissoesUsuario(m_usuario.id);
            CarregaConfiguracoes();
            ListarPatio();
        }
        break;
    }
    LimpaTela();
}

void TFrmAtendimento::janelaIndisponivel(const QString &titulo)
{
    m_ambiente.mensagem(2, titulo, tr("Esta função não está disponível nesta versão do TORVANE."));
}

void TFrmAtendimento::abreModuloFiscal()
{
    const QString path = QDir(m_programFolder).filePath(QStringLiteral("fisc32"));
    // One message covers fisc32 missing, not executable or failing to start.
    if (!QFileInfo(path).isExecutable() || !QProcess::startDetached(path, {}, m_programFolder))
        m_ambiente.mensagem(2, tr("MÓDULO NÃO ENCONTRADO"), tr("Não foi possível carregar o módulo fiscal."));
}

void TFrmAtendimento::ImprimeRecibo(int idRecibo, bool reimpressao)
{
    TRecibo recibo;
    TReciboLeitura leitura(m_connection->database());
    leitura.CarregaConfiguracoes(recibo);
    // With fiscal printing enabled, the fiscal module is run with the receipt id. The reprint is
    // recorded only when that module could be run.
    if (leitura.HabilitarFiscal()) {
        const QString fiscal = QDir(m_programFolder).filePath(QStringLiteral("fisc32"));
        if (QFileInfo(fiscal).isExecutable()) {
            ExecutaEEspera(fiscal, {QStringLiteral("/EMITIR"), QStringLiteral("recibos:") + QString::number(idRecibo)});
            if (reimpressao)
                leitura.RegistraReimpressao(idRecibo);
        } else {
            m_ambiente.mensagem(2, tr("MÓDULO NÃO ENCONTRADO"), tr("Não foi possível carregar o módulo fiscal."));
        }
        LimpaTela();
        return;
    }
    // Only answer 6 lets printing go on. Any other answer returns at once, without LimpaTela.
    if (m_ambiente.pergunta(tr("IMPRESSÃO DO RECIBO"), tr("Aperte ENTER para imprimir o recibo, para cancelar aperte ESC."),
                            T_Pergunta::Sim)
        != 6)
        return;
    // A receipt that cannot be loaded prints nothing, but the screen still returns to idle.
    if (leitura.CarregaRecibo(idRecibo, recibo)) {
        recibo.Execute();
        // A failed print shows its reason and is not recorded as a reprint.
        if (recibo.Falhou())
            m_ambiente.mensagem(0, tr("IMPRESSÃO"), TRecibo::Erro() + QStringLiteral("\n\n") + recibo.Motivo());
        else if (reimpressao)
            leitura.RegistraReimpressao(idRecibo);
    }
    LimpaTela();
}

void TFrmAtendimento::criaPaginaPagamento(QWidget *pagina)
{
    m_paginaPagamento = new TPaginaPagamento(pagina, m_botoesPagamento, this);
    // The payment page gets its messages, questions, application picker, alerts through the
    // assistant panel, the return to idle with a fresh yard, receipt printing, the database and
    // the user from this window.
    TPaginaPagamento::Ambiente &a = m_paginaPagamento->ambiente();
    a.mensagem = [this](int tipo, const QString &titulo, const QString &texto) { m_ambiente.mensagem(tipo, titulo, texto); };
    a.pergunta = [this](const QString &titulo, const QString &texto) { return m_ambiente.pergunta(titulo, texto); };
    a.escolheAplicativo = [this] { return TFrmAplicativoSelecao(this).exec() == QDialog::Accepted; };
    a.alerta = [this](const QString &html) { MostraAssistente(html); };
    a.voltaAoInicio = [this] {
        LimpaTela();
        ListarPatio();
    };
    a.imprimeRecibo = [this](int idRecibo) { ImprimeRecibo(idRecibo); };
    a.conexao = [this] { return m_connection->database(); };
    a.idUsuario = [this] { return m_usuario.id; };
    a.usuario = [this] { return m_usuario.Usuario; };
    // Only an Administrador answer from the permission callback authorises; without the callback
    // the request is refused.
    a.autorizaAdministrador = [this] {
        int idUsuario = 0;
        return m_ambiente.verificarPermissao
            && m_ambiente.verificarPermissao(QString(), &idUsuario) == RespostaAutorizacao::Administrador;
    };
    // A receipt is offered when fiscal printing is on and something was paid, or always when
    // sempreImprimirSaida is set. For example, a zero payment with fiscal printing on is offered
    // only if sempreImprimirSaida is set.
    a.ofereceRecibo = [this](Money valorPago) {
        return (m_configuracoes.habilitarFiscal && valorPago > Money()) || m_configuracoes.sempreImprimirSaida;
    };
    // The entry/exit button enters or sends to the exit the plate typed, and closes the
    // payment shown; one handler, so that a closing that returns to idle is not taken for an
    // entry of an empty plate.
    connect(m_entrada->btnEntradaSaida(), &QPushButton::clicked, this, [this] {
        // Pages other than payment and entry ignore the button.
        if (paginaAtual() == DeskKeys::Pagamento)
            m_paginaPagamento->Fecha();
        else if (paginaAtual() == DeskKeys::Entrada)
            m_entrada->entradaOuSaida(true);
    });
}

void TFrmAtendimento::criaPaginaEntrada(QWidget *pagina)
{
    // Medidas carries the top-bar font size, one column's width and one row's height. The entry
    // page holds pointers to m_configuracoes and m_usuario, so it sees later reloads.
    const TPaginaEntrada::Medidas medidas{m_layout.topBarFontSize(), m_layout.columns(1), m_layout.rows(1)};
    m_entrada = new TPaginaEntrada(this, pagina, m_pnlTopo, m_connection, &m_configuracoes, &m_usuario, medidas);
    TPaginaEntrada::Ambiente &a = m_entrada->ambiente();
    a.mensagem = [this](int tipo, const QString &titulo, const QString &texto) { m_ambiente.mensagem(tipo, titulo, texto); };
    a.pergunta = [this](const QString &titulo, const QString &texto, T_Pergunta::Resposta respostaEnter) {
        return m_ambiente.pergunta(titulo, texto, respostaEnter);
    };
    // The entry page reads the chosen agreement through this callback when it needs it, so a later
    // choice is seen.
    a.convenioEscolhido = [this] { return m_idConvenio; };
    connect(m_entrada, &TPaginaEntrada::saidaSolicitada, this, &TFrmAtendimento::PreparaSaida);
    connect(m_entrada, &TPaginaEntrada::alertaSolicitado, this, &TFrmAtendimento::MostraAssistente);
    connect(m_entrada, &TPaginaEntrada::voltaAoInicioSolicitada, this, &TFrmAtendimento::LimpaTela);
    // After an entry is recorded the visible list is refreshed: services if that page is showing,
    // otherwise the yard.
    connect(m_entrada, &TPaginaEntrada::entradaGravada, this, &TFrmAtendimento::atualizaListas);
    connect(m_entrada, &TPaginaEntrada::convenioPrePagoSolicitado, this, &TFrmAtendimento::PagaConvenioPrePago);
    connect(m_entrada, &TPaginaEntrada::etiquetasSolicitadas, this, &TFrmAtendimento::abreEtiquetas);
    connect(m_entrada, &TPaginaEntrada::estatisticasSolicitadas, this, [this] {
        TFrmEstatisticas estatisticas(m_connection->database(), this);
        estatisticas.ambiente().mensagem = m_ambiente.mensagem;
        estatisticas.exec();
    });
}

void TFrmAtendimento::criaPaineis()
{
    // The subscriber-fee and voucher-sale pages share the message and database callbacks, and both
    // hand their payment to pagaPainel. Receipts reprint through ImprimeRecibo with the reprint
    // flag set.
    auto ambientePainel = [this](TAmbientePainel &a) {
        a.mensagem = [this](int tipo, const QString &titulo, const QString &texto) { m_ambiente.mensagem(tipo, titulo, texto); };
        a.conexao = [this] { return m_connection->database(); };
    };
    m_pgtoMensal = new TPaginaPgtoMensal(m_paginas->widget(DeskKeys::PgtoMensal), this);
    ambientePainel(m_pgtoMensal->ambiente());
    connect(m_pgtoMensal, &TPaginaPgtoMensal::pagamentoSolicitado, this, &TFrmAtendimento::pagaPainel);

    m_paginaRecibos =
        new TPaginaRecibos(m_paginas->widget(DeskKeys::Recibos), m_connection, m_layout.topBarFontSize(), this);
    connect(m_paginaRecibos, &TPaginaRecibos::impressaoSolicitada, this, [this](int id) { ImprimeRecibo(id, true); });

    m_paginaVendaVoucher = new TPaginaVendaVoucher(m_paginas->widget(DeskKeys::VendaVoucher), this);
    ambientePainel(m_paginaVendaVoucher->ambiente());
    connect(m_paginaVendaVoucher, &TPaginaVendaVoucher::pagamentoSolicitado, this, &TFrmAtendimento::pagaPainel);
}

void TFrmAtendimento::pagaPainel(const TPagamento &pagamento)
{
    // The payment page is cleared before the panel's payment is copied in. MostraPagamento shows
    // nothing if that payment has no Modos.
    m_paginaPagamento->Limpa();
    m_paginaPagamento->pagamento() = pagamento;
    MostraPagamento();
}

void TFrmAtendimento::atualizaListas()
{
    if (paginaAtual() == DeskKeys::Servicos)
        ListarServicos();
    else
        ListarPatio();
}

// These accessors forward to the entry page's widgets of the same name.
TTVEdit *TFrmAtendimento::txtPlaca() const { return m_entrada->txtPlaca(); }
TTVComboBox *TFrmAtendimento::cmbTipoVeiculo() const { return m_entrada->cmbTipoVeiculo(); }
TTVEdit *TFrmAtendimento::txtDescricao() const { return m_entrada->txtDescricao(); }
QListWidget *TFrmAtendimento::lstPatio() const { return m_entrada->lstPatio(); }
QPushButton *TFrmAtendimento::btnBicicleta() const { return m_entrada->btnBicicleta(); }
QPushButton *TFrmAtendimento::btnEntradaSaida() const { return m_entrada->btnEntradaSaida(); }
QTimer *TFrmAtendimento::tmrTempoEstimado() const { return m_entrada->tmrTempoEstimado(); }

// Any action not listed, PayCash included, maps to cash.
int TFrmAtendimento::formaDaTecla(DeskKeys::Action acao)
{
    switch (acao) {
    case DeskKeys::PayInvoice: return FormaPgto::FaturaMensalista;
    case DeskKeys::PayCredit: return FormaPgto::Credito;
    case DeskKeys::PayDebit: return FormaPgto::Debito;
    case DeskKeys::PayPix: return FormaPgto::Pix;
    case DeskKeys::PayCheque: return FormaPgto::Cheque;
    case DeskKeys::PayApplication: return FormaPgto::Aplicativo;
    default: return FormaPgto::Dinheiro;
    }
}

void TFrmAtendimento::PreparaSaida(const QString &placa)
{
    // The agreement and voucher chosen on screen are read before the payment page is cleared.
    const int idConvenio = m_idConvenio;
    const int idVoucher = m_idVoucher;
    m_paginaPagamento->Limpa();
    TPagamento &pagamento = m_paginaPagamento->pagamento();
    // A failed preparation is reported as a vehicle that has already left. The screen returns to
    // idle with a fresh yard.
    if (!TPreparacaoSaida(m_connection->database()).Preparar(placa, idConvenio, idVoucher, pagamento)) {
        m_ambiente.mensagem(2, tr("VEÍCULO JÁ SAIU"), tr("Já foi efetuada a saída deste veículo em outro terminal, aperte ENTER."));
        LimpaTela();
        ListarPatio();
        return;
    }
    // A tariff error outranks the late-clock warning. Either way the payment page still opens.
    if (!pagamento.ErroTarifacao.isEmpty())
        m_ambiente.mensagem(0, tr("ERRO NA TARIFAÇÃO"), TPreparacaoSaida::TextoErroTarifacao(pagamento.ErroTarifacao));
    else if (pagamento.RelogioAtrasado)
        m_ambiente.mensagem(0, tr("RELÓGIO ATRASADO"),
                            tr("O relógio do servidor marca uma hora anterior à entrada deste veículo: acerte o relógio "
                               "e digite o valor a cobrar."));
    MostraPagamento();
}

void TFrmAtendimento::MostraPagamento()
{
    // A payment with no Modos is never shown, whichever caller built it.
    if (m_paginaPagamento->pagamento().Modos == 0)
        return;
    fechaMenu();
    // The amount sits where the panel rises: the payment is the operator's business now.
    recolheAssistente();
    mostraPagina(DeskKeys::Pagamento);
    m_paginaPagamento->Mostra();
}

void TFrmAtendimento::PagaConvenioPrePago(const TConvenio &convenio, int idMovimento, const QString &placa)
{
    m_paginaPagamento->Limpa();
    TPagamento &pagamento = m_paginaPagamento->pagamento();
    // Builds a pre-paid agreement payment from the stay, the agreement's id and its tariff data,
    // with the plate converted to std::string for the result.
    pagamento.Modos = TPagamento::ConvenioPrePago;
    pagamento.IdMovimento = idMovimento;
    pagamento.IdConvenio = convenio.id;
    pagamento.Dados = convenio.dadosTarifacao(pagamento.Dados);
    pagamento.Resultado.Placa = placa.toStdString();
    MostraPagamento();
}

bool TFrmAtendimento::TarifarServicos(int idOS, bool verificaPago)
{
    // Fills the payment page's payment for the order. A settled order shows a message, returns to
    // idle and yields false. Any other result except Carregada yields false silently.
    const TTarifacaoServicos::Resultado resultado =
        TTarifacaoServicos(m_connection->database()).TarifarServicos(idOS, verificaPago, m_paginaPagamento->pagamento());
    if (resultado == TTarifacaoServicos::Quitada) {
        m_ambiente.mensagem(2, tr("OS QUITADA"), tr("Não há valores a serem pagos na OS."));
        LimpaTela();
        return false;
    }
    return resultado == TTarifacaoServicos::Carregada;
}

void TFrmAtendimento::PagaServico(int idOS)
{
    // A missing selection (id 0 or less) does nothing. The chosen agreement and voucher are
    // applied only after the tariff succeeds.
    if (idOS <= 0)
        return;
    m_paginaPagamento->Limpa();
    if (!TarifarServicos(idOS, true)) {
        // Paid or deleted on another desk since the list was read: the list catches up.
        if (paginaAtual() == DeskKeys::Servicos)
            ListarServicos();
        return;
    }
    TTarifacaoServicos(m_connection->database()).AplicarEscolhas(m_idConvenio, m_idVoucher, m_paginaPagamento->pagamento());
    MostraPagamento();
}

void TFrmAtendimento::abreAjuda()
{
    QUrl url(QString::fromLatin1(HelpAddress));
    QUrlQuery query;
    // The interface language from Idioma goes in the lang query item, and the desktop's default
    // handler opens the address.
    query.addQueryItem(QStringLiteral("lang"), Idioma());
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

void TFrmAtendimento::mudaUsuario()
{
    // Up to three tries; the current user stays loaded until one is granted. After three refused
    // answers the program closes.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int idUsuario = 0;
        const int answer = m_ambiente.verificarPermissao ? m_ambiente.verificarPermissao(QString(), &idUsuario) : 7;
        if (RespostaAutorizacao::concedida(answer)) {
            CarregaPermissoesUsuario(idUsuario);
            CarregaConfiguracoes();
            m_entrada->focaPlaca();
            return;
        }
    }
    m_ambiente.encerra();
}

bool TFrmAtendimento::autoriza(Permissao permissao)
{
    // Who holds the permission confirms his own password; anyone else needs a user who holds it.
    int answer = 7;
    if (m_usuario.permite(permissao))
        answer = m_ambiente.verificarSenha ? m_ambiente.verificarSenha(m_usuario.Usuario) : 7;
    else if (m_ambiente.verificarPermissao)
        answer = m_ambiente.verificarPermissao(Permissoes::nome(permissao), nullptr);
    return RespostaAutorizacao::concedida(answer);
}

void TFrmAtendimento::abreCaixa()
{
    // A refusal shows the denial, returns focus to the plate and opens nothing.
    if (!autoriza(Permissao::AcessoCaixa)) {
        m_ambiente.mensagem(0, tr("ACESSO NEGADO"), tr("Você precisa de permissão para acessar o caixa."));
        m_entrada->focaPlaca();
        return;
    }
    // The cash dialog shares this window's message and question callbacks and the current user.
    TFrmCaixa caixa(m_connection, &m_usuario, this);
    caixa.mensagem = m_ambiente.mensagem;
    caixa.pergunta = m_ambiente.pergunta;
    caixa.exec();
    m_entrada->focaPlaca();
}

void TFrmAtendimento::cancelaMovimento()
{
    // Only a stay the entry page offers for cancelling goes on. Whether or not the cancel is
    // authorised, the screen then returns to idle.
    if (!m_entrada->movimentoParaCancelar())
        return;
    if (autoriza(Permissao::CancelarMovimentos))
        m_entrada->cancela();
    else
        m_ambiente.mensagem(2, tr("ACESSO NEGADO"), tr("Você precisa de permissão para cancelar movimentos."));
    LimpaTela();
}

// The one dispatcher for both key presses and button clicks, so a key and its button run the same
// code.
void TFrmAtendimento::executaAcao(DeskKeys::Action acao)
{
    switch (acao) {
    case DeskKeys::None:
        return;
    case DeskKeys::ToggleMenu:
        menuAberto() ? fechaMenu() : abreMenu();
        return;
    case DeskKeys::Escape:
        trataEsc();
        return;
    case DeskKeys::FocusYard:
        m_entrada->focaPatio();
        return;
    case DeskKeys::CashRegister:
        abreCaixa();
        return;
    case DeskKeys::LostTicket:
        TFrmTermoExtravioCupom(m_connection, this).exec();
        m_entrada->focaPlaca();
        return;
    case DeskKeys::CancelStay:
        cancelaMovimento();
        return;
    case DeskKeys::Conference:
        m_entrada->conferencia();
        m_entrada->focaPlaca();
        return;
    case DeskKeys::PlateNotes:
        // Every operator may read the plate notes; what each may change is the register's
        // business, so no permission is asked here.
        if (!m_ambiente.abreJanelaMenu(SystemMenu::Anotacoes))
            janelaIndisponivel(SystemMenu::caption(SystemMenu::Anotacoes));
        m_entrada->focaPlaca();
        return;
    case DeskKeys::MonthlyPayment:
        mostraPagina(DeskKeys::PgtoMensal);
        m_pgtoMensal->Abre();
        return;
    case DeskKeys::SellVoucher:
        if (m_btnVenderVoucher->isEnabled()) {
            mostraPagina(DeskKeys::VendaVoucher);
            m_paginaVendaVoucher->Abre();
        }
        return;
    case DeskKeys::ServiceDelete:
        if (m_btnExcluirOS->isEnabled())
            m_paginaServicos->excluir();
        return;
    case DeskKeys::ServiceAdd:
        m_paginaServicos->incluir();
        return;
    case DeskKeys::ServiceEdit:
        m_paginaServicos->editar();
        return;
    case DeskKeys::ServicePayment:
        PagaServico(m_paginaServicos->idSelecionado());
        return;
    case DeskKeys::Receipts:
        mostraPagina(DeskKeys::Recibos);
        m_paginaRecibos->mostra();
        return;
    // After a quick order the services list is re-read and focused only when that page is showing;
    // otherwise focus goes to the plate.
    case DeskKeys::QuickServiceOrder:
        TFrmServicosRapido(m_connection, this).exec();
        if (paginaAtual() == DeskKeys::Servicos) {
            ListarServicos();
            m_lstServicos->setFocus();
        } else {
            m_entrada->focaPlaca();
        }
        return;
    case DeskKeys::Agreement:
    case DeskKeys::ServiceAgreement:
        AcionaConvenio();
        return;
    case DeskKeys::Voucher:
    case DeskKeys::ServiceVoucher:
        AcionaVoucher();
        return;
    case DeskKeys::YardLabels:
        abreEtiquetas();
        return;
    case DeskKeys::PayInvoice:
    case DeskKeys::PayCash:
    case DeskKeys::PayCredit:
    case DeskKeys::PayDebit:
    case DeskKeys::PayPix:
    case DeskKeys::PayCheque:
    case DeskKeys::PayApplication:
        // The payment page is told the method here without a page check.
        m_paginaPagamento->SelecionaForma(formaDaTecla(acao));
        return;
    case DeskKeys::ServicesPage:
        // Focus is set before the list is re-read, and the first row is selected only when the
        // list has items.
        mostraPagina(DeskKeys::Servicos);
        m_lstServicos->setFocus();
        ListarServicos();
        if (m_lstServicos->count() > 0)
            m_lstServicos->setCurrentRow(0);
        return;
    default:
        // The remaining keys belong to the pages' own operations (entry, checkout, panels).
        janelaIndisponivel(QStringLiteral("TORVANE"));
        return;
    }
}

// What Escape does is decided by DeskKeys::escape from a snapshot of the screen: open suggestions,
// the menu, yard focus, the page and which entry fields are empty.
void TFrmAtendimento::trataEsc()
{
    DeskKeys::EscState state;
    state.suggestionsOpen = m_entrada->sugestoesAbertas();
    state.menuOpen = menuAberto();
    state.yardFocused = m_entrada->lstPatio()->hasFocus();
    state.page = paginaAtual();
    state.plateEmpty = m_entrada->txtPlaca()->text().isEmpty();
    state.vehicleTypeEmpty = m_entrada->cmbTipoVeiculo()->currentIndex() < 0;
    state.descriptionEmpty = m_entrada->txtDescricao()->text().isEmpty();
    switch (DeskKeys::escape(state)) {
    case DeskKeys::CloseSuggestions:
        m_entrada->fechaSugestoes();
        return;
    case DeskKeys::CloseMenu:
        fechaMenu();
        // Closing the menu by Escape also returns the screen to idle.
        LimpaTela();
        return;
    case DeskKeys::ReturnToIdle:
        LimpaTela();
        return;
    case DeskKeys::AskToQuit:
        // Only answer 6 quits.
        if (m_ambiente.pergunta(tr("SAIR"), tr("Deseja sair do aplicativo?")) == 6)
            m_ambiente.encerra();
        return;
    }
}

bool TFrmAtendimento::trataTecla(int key, Qt::KeyboardModifiers modifiers)
{
    // Enter in the open, focused menu runs the current entry (1-based). The key is consumed even
    // when no row is current. Ctrl+Enter is passed on.
    if (menuAberto() && m_lstMenu->hasFocus() && (key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(modifiers & Qt::ControlModifier)) {
        if (m_lstMenu->currentRow() >= 0)
            executaMenu(m_lstMenu->currentRow() + 1);
        return true;
    }
    // Keys that DeskKeys does not map return false, so the focused widget still receives them.
    const DeskKeys::Action action = DeskKeys::action(key, modifiers, paginaAtual(), m_entrada->lstPatio()->hasFocus());
    if (action == DeskKeys::None)
        return false;
    executaAcao(action);
    return true;
}

bool TFrmAtendimento::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Keys reach the window first only while it is the active window (not a modal dialog).
        if (widget && widget->window() == this && QApplication::activeModalWidget() == nullptr) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (trataTecla(key->key(), key->modifiers()))
                return true;
        }
    }
    // A double-click on any of the logos closes the program.
    if (event->type() == QEvent::MouseButtonDblClick && m_logos.contains(qobject_cast<QLabel *>(watched))) {
        m_ambiente.encerra();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmAtendimento::closeEvent(QCloseEvent *event)
{
    // Frees the receipt font registered in FormShow and stops the stay refresh.
    FonteCupom::libera();
    m_tmrAtualizarPermanencia.stop();
    QWidget::closeEvent(event);
}

void TFrmAtendimento::MostraAssistente(const QString &html)
{
    // The text is replaced and the animation starts from the panel's current top, which may be
    // mid-move or already raised.
    m_assistente->setHtml(html);
    m_pnlAssistente->show();
    m_pnlAssistente->raise();
    m_animacao.start(m_pnlAssistente->y());
    m_tmrAssistente.start();
}

void TFrmAtendimento::tickAssistente()
{
    // Each tick moves the panel to the animation's top, and the timer stops once tick reports the
    // move is over.
    const bool going = m_animacao.tick();
    m_pnlAssistente->move(m_pnlAssistente->x(), m_animacao.top());
    if (!going)
        m_tmrAssistente.stop();
}

void TFrmAtendimento::fechaAssistente()
{
    // The close is handed to the animation and the panel is not moved here. Focus returns to the
    // plate when the entry page is showing.
    m_animacao.close();
    if (paginaAtual() == DeskKeys::Entrada)
        m_entrada->focaPlaca();
}

void TFrmAtendimento::recolheAssistente()
{
    // The timer stops first, so no tick can move the panel after it has been put straight back at
    // the parked top, without animation.
    m_tmrAssistente.stop();
    m_animacao.park(m_layout.assistantParked().y());
    m_pnlAssistente->move(m_pnlAssistente->x(), m_animacao.top());
}

void TFrmAtendimento::avisaTabelasIncompletas()
{
    if (!m_connection || !m_connection->isOpen())
        return;
    const QStringList tipos = TiposVeiculosOperacoes(m_connection->database()).tabelasIncompletas();
    // An alert appears only when some incomplete type was not warned about before, and it then
    // lists every incomplete type, old ones too. For example, with A already warned, A and B give
    // an alert naming both; a later A and B give none.
    bool novo = false;
    for (const QString &tipo : tipos) {
        if (!m_tabelasAvisadas.contains(tipo)) {
            m_tabelasAvisadas << tipo;
            novo = true;
        }
    }
    if (novo)
        MostraAssistente(AlertaEntrada::tabelasIncompletas(tipos));
}

void TFrmAtendimento::registraErro(const QString &classe, const QString &texto)
{
    // The entry carries the program folder, the host in use, the class, the text, the form's name
    // and the user, and is written to the GUICHE32 file for the current moment.
    ErrorLog::Context contexto = ErrorLog::contextNow(
        m_programFolder, m_connection ? m_connection->hostEmUso() : QString(), classe, texto);
    contexto.formName = objectName();
    contexto.userLoggedIn = !m_usuario.vazio();
    contexto.userName = m_usuario.Nome;
    QString erro;
    ErrorLog::write(ErrorLog::filePath(m_programFolder, QStringLiteral("GUICHE32"), contexto.now),
                    ErrorLog::deskLines(contexto), &erro);
}

void TFrmAtendimento::TmrChecagemDataHoraTimer()
{
    if (!m_connection || !m_connection->isOpen())
        return;
    QSqlQuery query(m_connection->database());
    Sql::exec(query, QStringLiteral("SELECT InternetAtiva FROM configuracoes"));
    // Only a first row reading "Y" counts as on; no row counts as off. The off colour has the same
    // value as IndicatorOff.
    const bool ativa = query.next() && query.value(0).toString() == QLatin1String("Y");
    m_lblInternet->setStyleSheet(QStringLiteral("color: %1;").arg(colorFromWindows(ativa ? 8454016 : 14803425).name()));
    // The check uses the server-sync setting. Any failure it leaves goes in the indicator's
    // tooltip, and an empty failure clears the tooltip.
    m_protecaoRelogio->verifica(m_connection->database(), m_configuracoes.sincronizarHorarioServidor);
    // Said where the operator can find it: the desk is not protected by the server's clock.
    const QString falha = m_protecaoRelogio->falhaAcerto();
    m_lblInternet->setToolTip(falha.isEmpty() ? QString()
                                              : tr("O relógio não é acertado pelo do servidor: %1").arg(falha));
}

void TFrmAtendimento::atualizaRelogio()
{
    // Shows this machine's time in 24-hour HH:mm:ss.
    m_lblRelogio->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}
