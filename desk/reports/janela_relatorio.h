#pragma once

#include "desk/reports/documento_relatorio.h"
#include "desk/reports/tabela_relatorio.h"

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The filter window of a report: an amber title bar (Esc or a double click closes), the
// report's filters, and "&Gerar". Enter moves from filter to filter and finally generates.
// A report derives from it, adds its filters, and in Gerar() runs its operation and hands
// the result to mostra() — or says there is nothing with semRegistros(), the window staying.
class TJanelaRelatorio : public QDialog
{
    Q_OBJECT

public:
    struct Ambiente
    {
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
        // Shows the document (the viewer, modally, by default); the window closes after it.
        std::function<void(const QString &titulo, const QStringList &corpo, TabelaRelatorio tabela)> mostraDocumento;
    };

    TJanelaRelatorio(const QSqlDatabase &db, const QString &titulo, QWidget *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }
    QPushButton *btnGerar() const { return m_btnGerar; }

    // Generates the report from the filters as they stand.
    virtual void Gerar() = 0;
    // Gerar() with the progress window up while it runs: what "&Gerar" and Enter do.
    void gera();

protected:
    QSqlDatabase db() const { return m_db; }
    QFormLayout *campos() const { return m_campos; }

    // Lays the window out with the filters added to campos(); Enter follows `ordem`.
    void monta(const QList<QWidget *> &ordem, int larguraMinima = 420);

    // A dd/mm/yyyy field, set to today each time the window is shown.
    QLineEdit *campoData();
    // The date of a field; when it is not a real date, "DADOS INCORRETOS" is said, the field
    // gets the focus, and nothing is returned.
    std::optional<QDate> leData(QLineEdit *campo);

    // The range of an "Intervalo de datas:" row: nothing asked when `intervalo` is not ticked;
    // false when a date is not real (said by leData), the range then left unset.
    bool lePeriodo(const QCheckBox *intervalo, QLineEdit *de, QLineEdit *ate, std::optional<QDate> &inicio,
                   std::optional<QDate> &fim);

    // The empty result: "RELATÓRIO" / "Sem registros para exibir."; the window stays open.
    void semRegistros();
    // A report's result handed on: semRegistros() when `vazio`, else the document and the table
    // that `Documento` builds from it (its corpo() and tabela()) go to the viewer.
    template <typename Documento, typename Resultado>
    void apresenta(bool vazio, const QString &titulo, const Resultado &resultado)
    {
        if (vazio) {
            semRegistros();
            return;
        }
        mostra(titulo, Documento::corpo(titulo, EmpresaRelatorio::carrega(m_db), resultado),
               Documento::tabela(titulo, resultado));
    }
    // Hands the document to the viewer, then closes this window.
    void mostra(const QString &titulo, const QStringList &corpo, TabelaRelatorio tabela);

    void showEvent(QShowEvent *event) override;

private:
    QSqlDatabase m_db;
    Ambiente m_ambiente;
    QFormLayout *m_campos;
    QPushButton *m_btnGerar;
    QList<QLineEdit *> m_datas;
    bool m_desistiu = false;
};
