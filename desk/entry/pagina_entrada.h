#pragma once

#include "desk/entry/entrada_veiculo.h"
#include "desk/registers/convenio.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFrmAtendimento;

// The entry page of the attendance window: the plate, vehicle type and description fields with
// their keys, the description suggestions, the bicycle and entry/exit buttons, the yard list
// and its counter, the estimated-stay indicators, the entry with its ticket, the cancellation
// and the yard check. It draws on the window's controls and dialogs; the work is done by the
// operations (EntradaVeiculo, PatioOperacoes, CancelamentoMovimento, SugestoesDescricao).
class TPaginaEntrada : public QObject
{
    Q_OBJECT

public:
    explicit TPaginaEntrada(TFrmAtendimento *janela);

    // Fills the vehicle-type box with the active types of the desk (not the agreements' tables).
    void ListarTiposVeiculos();
    // Brings the yard list in line with the open stays.
    void ListarPatio();
    // The entry page's share of the return to idle.
    void limpa();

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

    QListWidget *lstSugestoes() const { return m_lstSugestoes; }
    QLabel *lblContador() const { return m_lblContador; }
    const QList<QLabel *> &indicadores() const { return m_indicadores; }
    // The vehicle type ids in the order of the box.
    const QList<int> &idsTiposVeiculos() const { return m_idsTipos; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSqlDatabase db() const;
    void mensagem(int tipo, const QString &titulo, const QString &texto);
    void habilitaCampos(bool habilitar);
    void entra(const QString &placa);
    void imprimeCupom(const TResultadoEntrada &r, const std::optional<TConvenio> &prePago);
    void mostraTempoEstimado(const QString &placa);
    void apagaIndicadores();
    void escolheTipo(int idTipo);
    void executaSugestao();
    void escondeSugestoes();
    void aplicaSugestao(QListWidgetItem *item);
    void linhaEscolhida(QListWidgetItem *item);
    void posicionaControles();

    TFrmAtendimento *m_janela;
    QList<int> m_idsTipos;
    QListWidget *m_lstSugestoes = nullptr;
    QLabel *m_lblContador = nullptr;
    QList<QLabel *> m_indicadores;
    bool m_sugestoesLigadas = true;
    QString m_placaPreparada;
    TPreparacaoEntrada m_preparacao;
};
