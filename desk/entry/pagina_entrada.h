#pragma once

#include "common/widgets/funcao_pergunta.h"
#include "desk/entry/entrada_veiculo.h"
#include "desk/registers/convenio.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class DatabaseConnection;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;
class TTVComboBox;
class TTVEdit;
class TUsuarioAtual;
struct DeskSettings;

// The entry page of the attendance window: the plate, vehicle type and description fields with
// their keys, the description suggestions, the bicycle and entry/exit buttons, the yard list
// with its heading and counter, the estimated-stay indicators, the entry with its ticket, the
// cancellation and the yard check. It builds and holds these controls; the work is done by the
// operations (EntradaVeiculo, PatioOperacoes, CancelamentoMovimento, SugestoesDescricao). What
// lies beyond the page (the exit, the assistant panel, the return to idle) it asks for by signals.
class TPaginaEntrada : public QObject
{
    Q_OBJECT

public:
    // The answers the page needs from the window around it while it works.
    struct Ambiente
    {
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
        FuncaoPergunta pergunta; // 6 yes
        // The agreement chosen at the desk for the next entry or exit, 0 when none.
        std::function<int()> convenioEscolhido;
    };

    // The window's grid in pixels: the font of its top bar, one column and one row.
    struct Medidas
    {
        int tamanhoFonte = 12;
        int larguraColuna = 60;
        int alturaLinha = 40;
    };

    // The entry row (plate, bicycle, entry/exit, type, description) and the suggestions list go
    // on `janela`, the yard list with its heading and counter on `pagina`, the estimated-stay
    // indicators on `barraTopo`. The settings and the user are the window's, read as they are.
    TPaginaEntrada(QWidget *janela, QWidget *pagina, QWidget *barraTopo, DatabaseConnection *conexao,
                   const DeskSettings *configuracoes, const TUsuarioAtual *usuario, const Medidas &medidas);

    Ambiente &ambiente() { return m_ambiente; }

    // Fills the vehicle-type box with the active types of the desk (not the agreements' tables).
    void ListarTiposVeiculos();
    // Brings the yard list in line with the open stays.
    void ListarPatio();
    // The entry page's share of the return to idle: the fields emptied and enabled, the
    // suggestions and indicators off.
    void limpa();
    void focaPlaca();
    // The yard list focused on its first line (F1).
    void focaPatio();

    // Entry or exit of the plate typed (Enter in the plate or description field); `botao` is the
    // entry/exit button, whose message for a short plate differs.
    void entradaOuSaida(bool botao = false);
    // The bicycle button.
    void entradaBicicleta();

    // Cancelling a stay: true when a yard line is chosen; otherwise says so and selects the
    // first line.
    bool movimentoParaCancelar();
    // Asks and cancels the chosen line's stay (the user was authorised by the window).
    void cancela();
    // The yard check printout (F9).
    void conferencia();
    // The stay of the yard list's selected line, 0 when none.
    int idSelecionado() const;

    bool sugestoesAbertas() const;
    // Esc on the suggestions: they close and the description keeps the focus.
    void fechaSugestoes();

    // The heading and the list take the page's width above its row of keys.
    void Posiciona(int largura, int alturaLista);
    // The four indicators in a row ending just left of `vizinho`, a control of the top bar,
    // and centred on its height; returns the row's left edge.
    int posicionaIndicadores(const QRect &vizinho);

    // The heading over the yard list.
    QString cabecalhoPatio() const;

    TTVEdit *txtPlaca() const { return m_txtPlaca; }
    QPushButton *btnBicicleta() const { return m_btnBicicleta; }
    QPushButton *btnEntradaSaida() const { return m_btnEntradaSaida; }
    TTVComboBox *cmbTipoVeiculo() const { return m_cmbTipoVeiculo; }
    TTVEdit *txtDescricao() const { return m_txtDescricao; }
    QListWidget *lstPatio() const { return m_lstPatio; }
    QListWidget *lstSugestoes() const { return m_lstSugestoes; }
    QLabel *lblContador() const { return m_lblContador; }
    const QList<QLabel *> &indicadores() const { return m_indicadores; }
    QTimer *tmrSugestao() { return &m_tmrSugestao; }
    QTimer *tmrTempoEstimado() { return &m_tmrTempoEstimado; }
    // The vehicle type ids in the order of the box.
    const QList<int> &idsTiposVeiculos() const { return m_idsTipos; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The plate has an open stay: the window prepares its exit.
    void saidaSolicitada(const QString &placa);
    // An alert for the assistant panel (a subscriber's situation, the plate's note).
    void alertaSolicitado(const QString &html);
    // The entry is done: the window returns to idle.
    void voltaAoInicioSolicitada();
    // A stay was entered: the lists on show are out of date.
    void entradaGravada();
    // The stay just entered under a prepaid agreement is paid now.
    void convenioPrePagoSolicitado(const TConvenio &convenio, int idMovimento, const QString &placa);
    // The labels of the selected stay (a right click on the yard list).
    void etiquetasSolicitadas();
    // The statistics of the yard (a click on the counter).
    void estatisticasSolicitadas();

private:
    QSqlDatabase db() const;
    bool conectado() const;
    void mensagem(int tipo, const QString &titulo, const QString &texto);
    bool paginaVisivel() const;
    void habilitaCampos(bool habilitar);
    void entra(const QString &placa);
    void imprimeCupom(const TResultadoEntrada &r, const std::optional<TConvenio> &prePago);
    void mostraTempoEstimado(const QString &placa);
    void apagaIndicadores();
    void executaSugestao();
    void escondeSugestoes();
    void aplicaSugestao(QListWidgetItem *item);
    void linhaEscolhida(QListWidgetItem *item);
    void posicionaControles();

    Ambiente m_ambiente;
    QWidget *m_pagina;
    DatabaseConnection *m_conexao;
    const DeskSettings *m_configuracoes;
    const TUsuarioAtual *m_usuario;
    Medidas m_medidas;
    QList<int> m_idsTipos;

    TTVEdit *m_txtPlaca = nullptr;
    QPushButton *m_btnBicicleta = nullptr;
    QPushButton *m_btnEntradaSaida = nullptr;
    TTVComboBox *m_cmbTipoVeiculo = nullptr;
    TTVEdit *m_txtDescricao = nullptr;
    QLabel *m_lblCabecalho = nullptr;
    QListWidget *m_lstPatio = nullptr;
    QListWidget *m_lstSugestoes = nullptr;
    QLabel *m_lblContador = nullptr;
    QList<QLabel *> m_indicadores;
    QTimer m_tmrSugestao;      // description suggestions, half a second after the last key
    QTimer m_tmrTempoEstimado; // the estimated-stay indicators stay lit this long

    bool m_sugestoesLigadas = true;
    QString m_placaPreparada;
    TPreparacaoEntrada m_preparacao;
};
