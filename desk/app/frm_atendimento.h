#pragma once

#include "common/widgets/funcao_pergunta.h"
#include "desk/app/assistant_animation.h"
#include "desk/app/desk_keys.h"
#include "desk/app/desk_layout.h"
#include "desk/app/protecao_relogio.h"
#include "desk/settings/desk_settings.h"
#include "desk/users/usuario_atual.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class DatabaseConnection;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
struct TConvenio;
class TPaginaEntrada;
class TPaginaServicos;
class TPaginaPagamento;
class TPaginaPgtoMensal;
class TPaginaRecibos;
class TPaginaVendaVoucher;
class TTVComboBox;
class TTVEdit;
struct TPagamento;

// The attendance window: the operator's whole workplace for the run. It holds the connection
// settings, the logged-in user and the desk settings, lays itself out on a grid derived from
// the screen, routes the function keys, runs the system menu, the assistant panel and the
// timers. The pages' own work (entry, checkout, panels) is done by their operations.
class TFrmAtendimento : public QWidget
{
    Q_OBJECT
public:
    // What the window asks of the world around it; defaults use the real dialogs and programs,
    // tests put their own in.
    struct Ambiente
    {
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
        FuncaoPergunta pergunta; // 6 yes, 7 no
        // A plain error box with an empty caption (the single-instance and background-program
        // messages, shown before or outside the desk's own dialogs).
        std::function<void(const QString &texto)> caixaErro;
        std::function<void()> encerra;
        // Shows the login; true when a user logged in (the connection is then open and the
        // user's id is in *idUsuario).
        std::function<bool(int *idUsuario)> login;
        // The authorisation prompt: a user identifies himself (an empty permission name lets
        // any valid user pass); answers 10, 6 or 7 and gives the user's id in *idUsuario.
        std::function<int(const QString &nomePermissao, int *idUsuario)> verificarPermissao;
        // The current user confirms his own password; answers 10, 6, 7 or -1.
        std::function<int(const QString &usuario)> verificarSenha;
        // Runs a desk window that other parts of the program provide, by menu entry or key;
        // false when this build has none for it.
        std::function<bool(int entradaMenu)> abreJanelaMenu;
        // The lock of a clock set back: 1 when OK was pressed.
        std::function<int()> mostraBloqueio;
    };

    TFrmAtendimento(const QString &programFolder, DatabaseConnection *connection, QWidget *parent = nullptr);
    ~TFrmAtendimento() override;

    Ambiente &ambiente() { return m_ambiente; }

    // Creation: driver check, CONFIG.ini, formats, fixed texts and layout. False when the
    // program must end (the message has been shown).
    bool FormCreate();
    // Start-up once shown: login, connection check, background program, permissions and
    // settings, timers. False when the program ended.
    bool FormShow();

    void LimpaTela();
    void ListarPatio();
    void ListarServicos();
    void ListarTiposVeiculos();
    // The agreement and voucher choices: on a choice its id is held for the next entry, exit
    // or service payment (0 when none); the desk's return to idle clears them.
    void AcionaConvenio();
    void AcionaVoucher();
    int convenioEscolhido() const { return m_idConvenio; }
    int voucherEscolhido() const { return m_idVoucher; }
    // The labels of the yard list's selected stay (its id in the line's Qt::UserRole); the
    // list is refreshed afterwards.
    void abreEtiquetas();
    void CarregaPermissoesUsuario(int idUsuario);
    void CarregaConfiguracoes();
    // Prints the receipt of the `recibos` row after the operator's Enter, or hands it to the
    // fiscal module when the settings enable it; then returns to idle.
    // A reprint (from the receipts page) leaves its line in the audit trail.
    void ImprimeRecibo(int idRecibo, bool reimpressao = false);
    // The exit of a plate that has an open stay: the stay is prepared and priced, then the
    // payment page shows it. A plate without an open stay returns the desk to idle.
    void PreparaSaida(const QString &placa);
    // Fills and shows the payment page from the payment in progress (paginaPagamento()->pagamento()).
    void MostraPagamento();
    // The payment of a prepaid agreement right after the entry of stay `idMovimento`: its
    // price is due now and is kept with the stay, which stays open.
    void PagaConvenioPrePago(const TConvenio &convenio, int idMovimento, const QString &placa);
    // Loads a service order into the payment in progress; with verificaPago an order with
    // nothing to pay is refused ("OS QUITADA") and the desk returns to idle. True when loaded.
    bool TarifarServicos(int idOS, bool verificaPago);
    // The payment of a service order on its own (F10 on the services page), with the agreement
    // and voucher chosen at the desk.
    void PagaServico(int idOS);
    TPaginaPagamento *paginaPagamento() const { return m_paginaPagamento; }
    TPaginaPgtoMensal *paginaPgtoMensal() const { return m_pgtoMensal; }
    TPaginaVendaVoucher *paginaVendaVoucher() const { return m_paginaVendaVoucher; }

    // Slides the assistant panel in with the given HTML.
    void MostraAssistente(const QString &html);
    // Parks the assistant panel at once, without its slide.
    void recolheAssistente();

    // The system menu: open/close and run an entry by number (permission checked first).
    void abreMenu();
    void fechaMenu();
    bool menuAberto() const;
    void executaMenu(int entrada);

    // The user switch: up to three prompts; the third refusal ends the program.
    void mudaUsuario();

    DeskKeys::Page paginaAtual() const;
    void mostraPagina(DeskKeys::Page pagina);

    const TUsuarioAtual &usuario() const { return m_usuario; }
    const DeskSettings &configuracoes() const { return m_configuracoes; }
    const DeskLayout &layoutGrade() const { return m_layout; }

    // The entry page's controls, which stay on screen over every page.
    TTVEdit *txtPlaca() const;
    TTVComboBox *cmbTipoVeiculo() const;
    TTVEdit *txtDescricao() const;
    QListWidget *lstPatio() const;
    QPushButton *btnBicicleta() const;
    QPushButton *btnEntradaSaida() const;
    QTimer *tmrTempoEstimado() const;
    QListWidget *lstServicos() const { return m_lstServicos; }
    QListWidget *lstMenu() const { return m_lstMenu; }
    QLabel *lblInformacao() const { return m_lblInformacao; }
    QLabel *lblRelogio() const { return m_lblRelogio; }
    QFrame *pnlAssistente() const { return m_pnlAssistente; }
    QPushButton *btnVenderVoucher() const { return m_btnVenderVoucher; }
    QPushButton *btnExcluirOS() const { return m_btnExcluirOS; }
    // The services page's keys F7 to F12 as buttons.
    QList<QPushButton *> botoesServicos() const { return m_botoesServicos; }
    // The agreement and voucher indicators of the top bar.
    QLabel *lblConvenio() const { return m_lblConvenio; }
    QLabel *lblVoucher() const { return m_lblVoucher; }
    QList<QPushButton *> botoesPagamento() const { return m_botoesPagamento; }
    const AssistantAnimation &animacaoAssistente() const { return m_animacao; }
    QTimer *tmrAtualizarPermanencia() { return &m_tmrAtualizarPermanencia; }
    QTimer *tmrChecagemDataHora() { return &m_tmrChecagemDataHora; }
    QLabel *lblInternet() const { return m_lblInternet; }
    // The 5-second tick: the internet indicator and the clock guard.
    void TmrChecagemDataHoraTimer();
    // A line in the desk's error log for something that is not an exception.
    void registraErro(const QString &classe, const QString &texto);
    DatabaseConnection *conexao() const { return m_connection; }
    TPaginaEntrada *paginaEntrada() const { return m_entrada; }
    TPaginaRecibos *paginaRecibos() const { return m_paginaRecibos; }


protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void criaControles();
    void aplicaLayout();
    void aplicaPermissoes();
    bool iniciaProgramaFundo();
    bool trataTecla(int key, Qt::KeyboardModifiers modifiers);
    void trataEsc();
    void executaAcao(DeskKeys::Action acao);
    bool autoriza(Permissao permissao);
    void abreCaixa();
    // Shows a selection dialog; on a choice `id` takes the chosen id.
    template <typename Selecao>
    void escolhe(int &id);
    void cancelaMovimento();
    void abreModuloFiscal();
    void criaPaginaEntrada(QWidget *pagina);
    void criaPaginaPagamento(QWidget *pagina);
    void criaPaineis();
    // Shows the payment page with `pagamento` as the payment in progress.
    void pagaPainel(const TPagamento &pagamento);
    // After an entry: the list on show is read again.
    void atualizaListas();
    static int formaDaTecla(DeskKeys::Action acao);
    void abreAjuda();
    void janelaIndisponivel(const QString &titulo);
    void tickAssistente();
    void fechaAssistente();
    void atualizaRelogio();
    // Warns on the assistant panel of vehicle types that cannot price an ordinary stay, once
    // per session for each type.
    void avisaTabelasIncompletas();

    QString m_programFolder;
    DatabaseConnection *m_connection;
    Ambiente m_ambiente;
    TUsuarioAtual m_usuario;
    DeskSettings m_configuracoes;
    DeskLayout m_layout;
    AssistantAnimation m_animacao;
    QList<int> m_idsTiposVeiculos;
    int m_idConvenio = 0;
    int m_idVoucher = 0;
    QStringList m_tabelasAvisadas;

    QFrame *m_pnlTopo = nullptr;
    QLabel *m_lblInformacao = nullptr;
    QLabel *m_lblRelogio = nullptr;
    QLabel *m_lblInternet = nullptr;
    QPushButton *m_btnMenu = nullptr;
    QPushButton *m_btnMudaUsuario = nullptr;
    QPushButton *m_btnSair = nullptr;
    QStackedWidget *m_paginas = nullptr;
    QListWidget *m_lstServicos = nullptr; // the services page's list
    TPaginaServicos *m_paginaServicos = nullptr;
    QLabel *m_lblDicaServicos = nullptr;
    QLabel *m_lblDicaRecibos = nullptr;
    TPaginaRecibos *m_paginaRecibos = nullptr;
    QList<QLabel *> m_logos;
    QList<QPushButton *> m_botoesFuncao;
    QList<QPushButton *> m_botoesPagamento;
    QList<QPushButton *> m_botoesServicos;
    QPushButton *m_btnVenderVoucher = nullptr;
    QPushButton *m_btnExcluirOS = nullptr;
    QFrame *m_pnlMenu = nullptr;
    QListWidget *m_lstMenu = nullptr;
    QFrame *m_pnlAssistente = nullptr;
    QTextBrowser *m_assistente = nullptr;
    TPaginaEntrada *m_entrada = nullptr;
    TPaginaPagamento *m_paginaPagamento = nullptr;
    TPaginaPgtoMensal *m_pgtoMensal = nullptr;
    TPaginaVendaVoucher *m_paginaVendaVoucher = nullptr;
    QLabel *m_lblConvenio = nullptr;
    QLabel *m_lblVoucher = nullptr;

    QTimer m_timer1;                    // clock
    QTimer m_tmrAtualizarPermanencia;   // yard or services list
    QTimer m_tmrAssistente;             // assistant panel animation
    QTimer m_tmrChecagemDataHora;       // internet indicator and clock protection
    std::unique_ptr<ProtecaoRelogio> m_protecaoRelogio;
};
