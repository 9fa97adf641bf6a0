#pragma once

#include "desk/reports/dados_graficos.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

class QChart;
class QChartView;
class QPieSeries;
class QPushButton;

// A borderless window with one pie chart. Each time it is shown it is centred on the screen,
// its title says the chart is being made, the slices are read again (each with a colour drawn
// at random, its mark showing its label and percentage) and the final title is set. Esc or a
// double click on the chart closes it; "&Imprimir" prints the chart as it is shown.
class TJanelaGrafico : public QDialog
{
    Q_OBJECT

public:
    struct Ambiente
    {
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
    };

    using Leitura = std::function<QList<FatiaGrafico>(const QSqlDatabase &db)>;

    TJanelaGrafico(const QSqlDatabase &db, const QString &tituloFinal, Leitura leitura, QWidget *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }

    QChart *grafico() const { return m_grafico; }
    QChartView *visao() const { return m_visao; }
    QPieSeries *serie() const { return m_serie; }
    QPushButton *btnImprimir() const { return m_btnImprimir; }

    // Reads the slices and draws them under the final title.
    void carrega();
    // Prints the chart through the printing layer; a job that fails is said.
    void Imprimir();

    // A slice's mark: its label and its share as "##0.## %" with a decimal comma.
    static QString marca(const QString &rotulo, double percentual);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSqlDatabase m_db;
    QString m_tituloFinal;
    Leitura m_leitura;
    Ambiente m_ambiente;
    QChart *m_grafico;
    QChartView *m_visao;
    QPieSeries *m_serie;
    QPushButton *m_btnImprimir;
};
