// GUICHE32, the attendance desk: one copy per user, the login, then the attendance window
// full screen until the operator leaves.
#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/platform/fuso_horario.h"
#include "common/platform/single_instance.h"
#include "common/sql.h"
#include "common/translation.h"
#include "common/widgets/tv_application.h"
#include "desk/users/autenticacao.h"
#include "desk/app/desk_exception_handler.h"
#include "desk/app/frm_atendimento.h"
#include "desk/app/relatorios_menu.h"
#include "desk/reports/conexao_relatorios.h"
#include "desk/reports/janela_relatorio.h"
#include "desk/registers/frm_anotacoes.h"
#include "desk/registers/frm_convenios.h"
#include "desk/registers/frm_etiquetas.h"
#include "desk/registers/frm_tipos_servicos.h"
#include "desk/registers/frm_tipos_veiculos.h"
#include "desk/registers/frm_vouchers.h"
#include "desk/settings/frm_configuracoes.h"
#include "desk/settings/frm_copia_seguranca.h"
#include "desk/users/frm_senha.h"
#include "desk/users/frm_senha_alterar.h"
#include "desk/app/system_menu.h"
#include "desk/subscribers/frm_mensalistas.h"
#include "desk/subscribers/frm_planos.h"
#include "desk/users/usuario_atual.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

// Sets up the application, refuses a second copy, fills the attendance window's Ambiente callbacks
// with the dialogs that serve them, shows the window and runs the event loop until it ends.
int main(int argc, char **argv)
{
    FusoHorario::fixaDoSistema();
    TVApplication app(argc, argv);
    TVApplication::setApplicationName(QStringLiteral("TORVANE"));
    TVApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    // The translation is installed before any window, message or menu caption is built, so every
    // later tr() and translate() call finds it.
    InstalaTraducao(IdiomaDosArgumentos(app.arguments(), 1));

    SingleInstance instance(QStringLiteral("TORVANE"));
    // A second copy asks the running one to come forward, which it does through the raiseRequested
    // connection below, then shows a message in both languages and exits with 0 rather than an
    // error code.
    if (!instance.claim()) {
        instance.askFirstToRaise();
        QMessageBox box(QMessageBox::Critical, QString(),
                        QStringLiteral("O TORVANE já está em execução!\r\nTORVANE already opened!"), QMessageBox::Ok);
        box.exec();
        return 0;
    }

    const QString programFolder = ConfigIni::defaultProgramFolder();
    DatabaseConnection connection;
    TFrmAtendimento desk(programFolder, &connection);
    DeskExceptionHandler handler(&connection, programFolder);
    // The desk and the exception handler share the one DatabaseConnection; from here on,
    // exceptions handed to the application go to this handler.
    app.setExceptionHandler(&handler);
    // A transaction cut off before its commit waits for the connection and runs again.
    Sql::defineReconexao([&handler](const QSqlDatabase &db, const DatabaseException &) { return handler.reopenForRepeat(db); });
    // The guard clears the reconnection hook when main returns. It is declared after the handler,
    // so it runs before the handler is destroyed, and Sql never calls into a handler that is gone.
    const auto semReconexao = qScopeGuard([] { Sql::defineReconexao({}); });

    // This is how the running copy answers a second launch: full screen again, raised above other
    // windows and given focus.
    QObject::connect(&instance, &SingleInstance::raiseRequested, &desk, [&desk] {
        desk.showFullScreen();
        desk.raise();
        desk.activateWindow();
    });

    TFrmAtendimento::Ambiente &ambiente = desk.ambiente();
    // A fresh TUsuarioAtual is used for each login. On Cancel this returns false and leaves
    // *idUsuario untouched. On acceptance it reports the id and gives the handler a way to read
    // the desk's current user name.
    ambiente.login = [&](int *idUsuario) {
        TUsuarioAtual usuario;
        TFrmSenha login(&connection, programFolder, &usuario, &desk);
        if (login.exec() != QDialog::Accepted)
            return false;
        *idUsuario = usuario.id;
        handler.currentUserName = [&desk] { return desk.usuario().Nome; };
        return true;
    };
    // Each call builds a new authentication dialog. The answer is whatever VerificarPermissao
    // returns, and the id of whoever identified is written only when the caller passes a pointer.
    ambiente.verificarPermissao = [&](const QString &nome, int *idUsuario) {
        T_Autenticacao prompt(&connection, &desk);
        const int answer = prompt.VerificarPermissao(nome);
        if (idUsuario)
            *idUsuario = prompt.idUsuario();
        return answer;
    };
    // The same dialog with one user fixed in the list; it gives -1 without showing anything when
    // that user is not found as an active one.
    ambiente.verificarSenha = [&](const QString &usuario) {
        T_Autenticacao prompt(&connection, &desk);
        return prompt.VerificarSenha(usuario);
    };
    // The reports and charts read on a server of their own when CONFIG.ini names one.
    ConexaoRelatorios conexaoRelatorios(&connection, ConfigIni(programFolder).readRelatorios());
    conexaoRelatorios.avisa = [&handler](const QString &texto) {
        handler.writeLog({QStringLiteral("EConexaoRelatorios"), texto});
    };
    // Once the main connection has been reopened, the reports connection is closed, so the next
    // database() call can open it again.
    handler.reconnected = [&conexaoRelatorios] { conexaoRelatorios.fecha(); };
    JanelasRelatorioMenu relatorios([&conexaoRelatorios] { return conexaoRelatorios.database(); }, &desk);
    // Returns true when the entry opened a window and false when nothing here serves it. For
    // example, entry 10 opens the kept report window, entry 17 a new chart, and entries 23 and 25
    // fall through to false.
    ambiente.abreJanelaMenu = [&](int entrada) {
        // The report window stays owned by relatorios for the whole run and is not deleted here,
        // so it opens again with the operator's filters.
        if (TJanelaRelatorio *relatorio = relatorios.janela(entrada)) {
            relatorio->exec();
            return true;
        }
        // A chart, unlike a report, is dropped when this if ends, so each opening builds a new
        // window.
        if (auto grafico = JanelaGraficoDoMenu(
                entrada, [&conexaoRelatorios] { return conexaoRelatorios.database(); }, &desk)) {
            grafico->exec();
            return true;
        }
        if (entrada == SystemMenu::AlterarSenha) {
            TFrmSenhaAlterar window(&connection, &desk.usuario(), &desk);
            window.exec();
            return true;
        }
        if (entrada == SystemMenu::Mensalistas) {
            TFrmMensalistas window(&connection, programFolder, &desk);
            window.exec();
            return true;
        }
        if (entrada == SystemMenu::CopiaSeguranca) {
            // The backup window is given only the connection's settings, not the connection
            // itself.
            TFrmCopiaSeguranca window(connection.settings(), &desk);
            window.exec();
            return true;
        }
        if (entrada == SystemMenu::Planos) {
            TFrmPlanos window(&connection, &desk);
            window.exec();
            return true;
        }
        if (entrada == SystemMenu::Configuracoes) {
            TFrmConfiguracoes window(&connection, &desk);
            window.exec();
            return true;
        }
        // The registers share one path: built on the heap by entry, run modally and freed when the
        // lambda returns.
        std::unique_ptr<QDialog> cadastro;
        if (entrada == SystemMenu::TiposVeiculos)
            cadastro = std::make_unique<TFrmTiposVeiculos>(&connection, &desk);
        else if (entrada == SystemMenu::Convenios)
            cadastro = std::make_unique<TFrmConvenios>(&connection, &desk);
        else if (entrada == SystemMenu::Vouchers)
            cadastro = std::make_unique<TFrmVouchers>(&connection, &desk);
        else if (entrada == SystemMenu::Etiquetas)
            cadastro = std::make_unique<TFrmEtiquetas>(&connection, &desk.usuario(), &desk);
        else if (entrada == SystemMenu::TiposServicos)
            cadastro = std::make_unique<TFrmTiposServicos>(&connection, &desk);
        else if (entrada == SystemMenu::Anotacoes)
            cadastro = std::make_unique<TFrmAnotacoes>(&connection, &desk.usuario(), &desk);
        if (!cadastro)
            return false;
        cadastro->exec();
        return true;
    };

    // If FormCreate fails, the program exits with 1 before anything is shown.
    if (!desk.FormCreate())
        return 1;
    desk.showFullScreen();
    // FormShow is queued with a zero timer, so it runs on the event loop's first pass, after the
    // full-screen window has been shown, rather than before app.exec() starts.
    QTimer::singleShot(0, &desk, [&desk] { desk.FormShow(); });
    return app.exec();
}
