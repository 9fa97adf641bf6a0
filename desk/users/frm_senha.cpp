/*
 * The login window. On each show it reconnects, after a short timer, to the server named in
 * CONFIG.ini and fills the user list. On Entrar it checks the database version and the password,
 * runs the schema adaptation, loads the current user and remembers the name. Program exit, the
 * language restart, the adaptation and opening the site go through function members set in the
 * constructor. m_atualizando marks the adaptation in progress; while it is set, Entrar and
 * cancelling are ignored.
 */
#include "desk/users/frm_senha.h"

#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/system_functions.h"
#include "common/widgets/mensagem.h"
#include "desk/upgrade/adapta_db.h"
#include "common/widgets/campo_senha.h"
#include "common/widgets/enter_avanca.h"
#include "desk/users/frm_config_conexao.h"
#include "desk/users/usuario_atual.h"
#include "desk/users/usuarios_operacoes.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The language codes in flag order; each becomes a button named imgIdioma_ plus the code, which
// btnIdioma finds by suffix.
const char *const Idiomas[] = {"pt_BR", "en_US", "pt_AO"};

// The copy to start when this one has ended (see reiniciarComIdioma).
QString g_programaReinicio;
QString g_idiomaReinicio;

void reiniciaAoSair()
{
    // Starts the recorded program file with the language as its only argument, e.g. /LANG=en_US.
    QProcess::startDetached(g_programaReinicio, {QStringLiteral("/LANG=") + g_idiomaReinicio});
}

// Small painted flags for the three languages.
QIcon bandeira(const QString &idioma)
{
    // The pixmap is not filled first; each branch paints its whole 36 by 24 area.
    QPixmap imagem(36, 24);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, 36, 24);
    if (idioma == QLatin1String("pt_BR")) {
        p.fillRect(area, QColor(0, 151, 57));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(254, 221, 0));
        p.drawPolygon(QPolygonF({QPointF(18, 2), QPointF(34, 12), QPointF(18, 22), QPointF(2, 12)}));
        p.setBrush(QColor(1, 33, 105));
        p.drawEllipse(QPointF(18, 12), 6, 6);
    } else if (idioma == QLatin1String("en_US")) {
        // Thirteen stripes of 24/13 ≈ 1.85 pixels, each drawn 0.5 pixel taller so that it overlaps
        // the next and rounding leaves no gap; even stripes are red and odd ones white.
        for (int faixa = 0; faixa < 13; ++faixa)
            p.fillRect(QRectF(0, faixa * 24.0 / 13, 36, 24.0 / 13 + 0.5),
                       faixa % 2 ? Qt::white : QColor(178, 34, 52));
        p.fillRect(QRectF(0, 0, 15, 13), QColor(60, 59, 110));
    } else {
        p.fillRect(QRectF(0, 0, 36, 12), QColor(204, 9, 47));
        p.fillRect(QRectF(0, 12, 36, 12), Qt::black);
        p.setPen(QPen(QColor(255, 203, 0), 2));
        p.setBrush(Qt::NoBrush);
        // QPainter angles are in sixteenths of a degree: this is an arc that starts at 30° and
        // spans 240°.
        p.drawArc(QRectF(12, 6, 12, 12), 30 * 16, 240 * 16);
    }
    return QIcon(imagem);
}

} // namespace

QString TFrmSenha::enderecoFornecedor() { return QStringLiteral("www.torvane.com.br"); }

TFrmSenha::TFrmSenha(DatabaseConnection *conexao, const QString &pastaPrograma, TUsuarioAtual *usuarioAtual,
                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao), m_pastaPrograma(pastaPrograma),
      m_usuarioAtual(usuarioAtual), m_cmbUsuario(new QComboBox(this)), m_txtSenha(new TCampoSenha(this)),
      m_btnEntrar(new QPushButton(tr("&Entrar"), this)),
      m_btnConfiguracoes(new QPushButton(tr("&Configurações"), this)),
      m_lblSenhaIncorreta(new QLabel(tr("SENHA INCORRETA!"), this)),
      m_lblAtualizando(new QLabel(tr("AGUARDE, ATUALIZANDO DADOS..."), this)), m_lblVersao(new QLabel(this)),
      m_lblSite(new QLabel(enderecoFornecedor(), this))
{
    setObjectName(QStringLiteral("FrmSenha"));
    setWindowTitle(QStringLiteral("TORVANE"));
    setModal(true);
    setFixedSize(440, 320);

    // Default behaviours, held in members so that the rest of the dialog calls them instead of
    // calling Qt directly.
    encerrarPrograma = [] { QCoreApplication::exit(0); };
    // The new copy starts while the application object is destroyed, after the program has let
    // go of its single-instance claim; started at once it would find this copy still running.
    reiniciarComIdioma = [](const QString &idioma) {
        // The post routine is registered only on the first call; later calls just change the
        // program and the language it will use.
        if (g_programaReinicio.isEmpty())
            qAddPostRoutine(reiniciaAoSair);
        g_programaReinicio = QCoreApplication::applicationFilePath();
        g_idiomaReinicio = idioma;
    };
    // The folder is captured by value. The lambda waits with Pausa(1000) between checks of
    // isFinished, then returns TAdaptaDB's error code, title and text.
    adaptarBanco = [pasta = m_pastaPrograma](const QSqlDatabase &db) {
        TAdaptaDB adapta(db, pasta);
        adapta.Execute();
        while (!adapta.isFinished())
            Pausa(1000);
        return ResultadoAdaptacao{adapta.errorCode(), adapta.errorTitle(), adapta.errorText()};
    };
    abrirEndereco = [](const QUrl &endereco) { QDesktopServices::openUrl(endereco); };

    auto *titulo = new QLabel(QStringLiteral("TORVANE"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold; color: #2F2624;"));

    m_cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    m_txtSenha->setObjectName(QStringLiteral("txtSenha"));
    m_btnEntrar->setObjectName(QStringLiteral("btnEntrar"));
    m_btnEntrar->setFlat(true);
    m_btnConfiguracoes->setObjectName(QStringLiteral("btnConfiguracoes"));
    m_lblSenhaIncorreta->setObjectName(QStringLiteral("lblSenhaIncorreta"));
    m_lblSenhaIncorreta->setStyleSheet(QStringLiteral("color: #D00000; font-weight: bold;"));
    m_lblSenhaIncorreta->setAlignment(Qt::AlignCenter);
    m_lblAtualizando->setObjectName(QStringLiteral("lblAtualizando"));
    m_lblAtualizando->setAlignment(Qt::AlignCenter);
    m_lblAtualizando->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_lblVersao->setObjectName(QStringLiteral("lblVersao"));
    m_lblSite->setObjectName(QStringLiteral("lblSite"));
    m_lblSite->setCursor(Qt::PointingHandCursor);
    // The filter on the site label opens the link on a mouse release; on the two fields it handles
    // Esc and hides the wrong-password notice on other keys.
    m_lblSite->installEventFilter(this);
    m_cmbUsuario->installEventFilter(this);
    m_txtSenha->installEventFilter(this);
    EnterAvanca::instala({m_cmbUsuario, m_txtSenha}, [this] { m_btnEntrar->click(); });

    auto *linhaUsuario = new QHBoxLayout;
    linhaUsuario->addWidget(new QLabel(tr("Usuário:"), this));
    linhaUsuario->addWidget(m_cmbUsuario, 1);
    auto *linhaSenha = new QHBoxLayout;
    linhaSenha->addWidget(new QLabel(tr("Senha:"), this));
    linhaSenha->addWidget(m_txtSenha, 1);
    linhaSenha->addWidget(m_btnEntrar);

    auto *linhaBandeiras = new QHBoxLayout;
    for (const char *codigo : Idiomas) {
        const QString idioma = QString::fromLatin1(codigo);
        auto *botao = new QToolButton(this);
        botao->setObjectName(QStringLiteral("imgIdioma_") + idioma);
        botao->setIcon(bandeira(idioma));
        botao->setIconSize(QSize(36, 24));
        botao->setAutoRaise(true);
        botao->setToolTip(idioma);
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QToolButton::clicked, this, [this, idioma] { trocaIdioma(idioma); });
        linhaBandeiras->addWidget(botao);
        m_bandeiras << botao;
    }
    linhaBandeiras->addStretch(1);
    linhaBandeiras->addWidget(m_btnConfiguracoes);

    auto *rodape = new QHBoxLayout;
    rodape->addWidget(m_lblVersao);
    rodape->addStretch(1);
    rodape->addWidget(m_lblSite);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->addWidget(titulo);
    layout->addStretch(1);
    layout->addLayout(linhaUsuario);
    layout->addLayout(linhaSenha);
    layout->addWidget(m_lblSenhaIncorreta);
    layout->addWidget(m_lblAtualizando);
    layout->addStretch(1);
    layout->addLayout(linhaBandeiras);
    layout->addLayout(rodape);

    // Single shot, 150 ms after showEvent starts it, so the window is shown before the connection
    // is opened.
    m_tmrConectar.setSingleShot(true);
    m_tmrConectar.setInterval(150);
    connect(&m_tmrConectar, &QTimer::timeout, this, &TFrmSenha::conectar);
    connect(m_btnEntrar, &QPushButton::clicked, this, &TFrmSenha::btnEntrarClick);
    connect(m_btnConfiguracoes, &QPushButton::clicked, this, &TFrmSenha::btnConfiguracoesClick);
    // Editing the password or picking another user hides the earlier wrong-password notice.
    connect(m_txtSenha, &QLineEdit::textEdited, m_lblSenhaIncorreta, &QWidget::hide);
    connect(m_cmbUsuario, &QComboBox::activated, m_lblSenhaIncorreta, &QWidget::hide);
}

QToolButton *TFrmSenha::btnIdioma(const QString &idioma) const
{
    for (QToolButton *botao : m_bandeiras) {
        // Matched by the end of the name, e.g. imgIdioma_pt_AO for "pt_AO"; an empty code matches
        // the first button.
        if (botao->objectName().endsWith(idioma))
            return botao;
    }
    return nullptr;
}

void TFrmSenha::preparaTela()
{
    // Returns to the idle state; used on show and when an adaptation or a login ends without
    // closing the dialog.
    m_atualizando = false;
    for (QWidget *controle : {static_cast<QWidget *>(m_cmbUsuario), static_cast<QWidget *>(m_txtSenha),
                              static_cast<QWidget *>(m_btnEntrar), static_cast<QWidget *>(m_btnConfiguracoes)}) {
        controle->setEnabled(true);
        controle->show();
    }
    for (QToolButton *botao : m_bandeiras) {
        botao->setEnabled(true);
        botao->show();
    }
    m_lblSenhaIncorreta->hide();
    m_lblAtualizando->hide();
    m_lblVersao->show();
    m_lblSite->show();
}

void TFrmSenha::showEvent(QShowEvent *event)
{
    preparaTela();
    // Both fields are emptied here; conectar fills the list again when the timer fires.
    m_cmbUsuario->clear();
    m_txtSenha->clear();
    m_lblVersao->setText(QStringLiteral("v") + VersaoAplicativo());
    QDialog::showEvent(event);
    m_cmbUsuario->setFocus();
    m_tmrConectar.start();
}

void TFrmSenha::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return; // nothing is drawn there, and the platform has no window masks
    // No border, rounded corners: corner ellipses 30 pixels wide and high.
    QPainterPath contorno;
    contorno.addRoundedRect(QRectF(rect()), 15, 15);
    setMask(QRegion(contorno.toFillPolygon().toPolygon()));
}

void TFrmSenha::conectar()
{
    m_cmbUsuario->clear();
    try {
        // The settings are reread from CONFIG.ini on every attempt, so an OK in the connection
        // dialog takes effect here.
        m_conexao->setSettings(ConfigIni(m_pastaPrograma).read());
        m_conexao->open();
        const VersaoBancoInfo versao = VersaoBancoInfo::ler(m_conexao->database());
        m_cmbUsuario->addItems(UsuariosOperacoes::listarUsuariosLogin(m_conexao->database(), versao));
    } catch (const std::exception &) {
        // The reason does not help the operator; the dialog points to the server address.
        m_cmbUsuario->clear();
        T_Mensagem::exibir(0, tr("CONEXÃO FALHOU"),
                           tr("A conexão com o banco de dados da rede local falhou, verifique o endereço."), this);
        return;
    }
    // The remembered user wins. Otherwise the choice is index 1 when there are at least two names,
    // or else the last one (0 for one name, -1 for none); e.g. three names and no match select the
    // second.
    int indice = m_cmbUsuario->findText(ConfigIni(m_pastaPrograma).rememberedUser(), Qt::MatchExactly);
    if (indice < 0)
        indice = m_cmbUsuario->count() > 1 ? 1 : m_cmbUsuario->count() - 1;
    m_cmbUsuario->setCurrentIndex(indice);
    m_cmbUsuario->setFocus();
}

void TFrmSenha::btnEntrarClick()
{
    if (m_atualizando)
        return;
    if (!m_conexao->isOpen()) {
        T_Mensagem::exibir(0, tr("CONEXÃO FALHOU"),
                           tr("A conexão com o banco de dados da rede local falhou, verifique o endereço."), this);
        return;
    }
    const QSqlDatabase db = m_conexao->database();
    const VersaoBancoInfo versao = VersaoBancoInfo::ler(db);
    // A server newer than this program stops the login and closes the program.
    if (versao.maisRecente()) {
        T_Mensagem::exibir(0, tr("ERRO DE VERSÃO"),
                           tr("A versao do servidor é mais recente que a utilizada nesta estação."), this);
        encerra();
        return;
    }
    const std::optional<UsuarioIdentificado> usuario =
        UsuariosOperacoes::verificarLogin(db, versao, m_cmbUsuario->currentText(), m_txtSenha->text());
    // A wrong user or password shows the notice and selects the password, so that typing replaces
    // it.
    if (!usuario) {
        m_lblSenhaIncorreta->show();
        m_txtSenha->setFocus();
        m_txtSenha->selectAll();
        return;
    }

    mostraAtualizacao();
    ResultadoAdaptacao adaptacao;
    // If the adaptation throws, the wait cursor and the controls are restored before the exception
    // goes on to the caller.
    try {
        adaptacao = adaptarBanco(db);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        preparaTela();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Only a positive error code stops the login; zero or below lets it continue.
    if (adaptacao.erro > 0) {
        T_Mensagem::exibir(0, adaptacao.titulo, adaptacao.texto, this);
        encerra();
        return;
    }
    if (!m_usuarioAtual->carrega(db, usuario->id)) {
        // The user was removed by another desk in the meantime.
        preparaTela();
        m_lblSenhaIncorreta->show();
        m_txtSenha->setFocus();
        return;
    }
    // Remembering the name is a convenience; a folder that cannot be written must not stop
    // the login (the desk reports an unwritable CONFIG.ini when it starts).
    ConfigIni(m_pastaPrograma).writeRememberedUser(usuario->Usuario, nullptr);
    m_atualizando = false;
    accept();
}

void TFrmSenha::mostraAtualizacao()
{
    // Set first so that Entrar and Esc are ignored from here until preparaTela, encerra or the
    // accept.
    m_atualizando = true;
    m_lblVersao->hide();
    m_lblSite->hide();
    m_lblSenhaIncorreta->hide();
    m_lblAtualizando->show();
    m_cmbUsuario->setEnabled(false);
    m_txtSenha->setEnabled(false);
    m_btnEntrar->setEnabled(false);
    m_btnConfiguracoes->hide();
    for (QToolButton *botao : m_bandeiras)
        botao->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Pausa(1000); // lets the label be painted before the upgrade holds the thread
}

void TFrmSenha::btnConfiguracoesClick()
{
    TFrmConfigConexao dialogo(m_pastaPrograma, this);
    // Only an accepted dialog reconnects, and the user list is rebuilt from the new settings.
    if (dialogo.exec() == QDialog::Accepted)
        conectar();
}

void TFrmSenha::trocaIdioma(const QString &idioma)
{
    // The restart is only recorded here; it happens when the application ends after encerra.
    reiniciarComIdioma(idioma);
    encerra();
}

void TFrmSenha::encerra()
{
    m_atualizando = false;
    // encerrarPrograma is called before the dialog closes; the default asks the event loop to exit
    // with code 0.
    encerrarPrograma();
    QDialog::reject();
}

void TFrmSenha::reject()
{
    // Esc and closing are ignored while the data is being adapted.
    if (!m_atualizando)
        encerra();
}

bool TFrmSenha::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lblSite) {
        if (event->type() == QEvent::MouseButtonRelease)
            abrirEndereco(QUrl(QStringLiteral("https://") + m_lblSite->text()));
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && (watched == m_cmbUsuario || watched == m_txtSenha)) {
        // Enter is taken by the field order (EnterAvanca) before it gets here.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Any other key in the two fields hides the wrong-password notice.
        m_lblSenhaIncorreta->hide();
    }
    return QDialog::eventFilter(watched, event);
}
