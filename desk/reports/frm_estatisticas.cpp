/*
 * Shows the yard's open stays per vehicle type as a titled form of bold label pairs, rebuilt from
 * EstatisticasPatio each time the window is shown. showEvent runs carrega before the window
 * appears. When the result is empty, it schedules a message and a reject for after the window is
 * up. Messages go through the replaceable m_ambiente.mensagem, which shows a T_Mensagem by
 * default.
 */
#include "desk/reports/frm_estatisticas.h"

#include "common/widgets/formulario_titulado.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/windows_color.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TFrmEstatisticas::TFrmEstatisticas(const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_db(db), m_grade(new QFormLayout)
{
    m_ambiente.mensagem = [this](int tipo, const QString &titulo, const QString &texto) {
        T_Mensagem::exibir(tipo, titulo, texto, this);
    };
    m_grade->setHorizontalSpacing(24);
    MontaFormularioTitulado(this, tr("  ESTATÍSTICAS"), m_grade, QList<QPushButton *>{}, 320);
}

QColor TFrmEstatisticas::corDaGrade() const { return palette().color(QPalette::WindowText); }

void TFrmEstatisticas::showEvent(QShowEvent *event)
{
    carrega();
    QDialog::showEvent(event);
    if (m_descricoes.isEmpty()) {
        // Said once the window is up, then it closes itself.
        QTimer::singleShot(0, this, [this] {
            m_ambiente.mensagem(2, tr("SEM REGISTROS"),
                                tr("Não existem veículos na PERMANÊNCIA para gerar uma ESTATÍSTICA."));
            reject();
        });
    }
}

void TFrmEstatisticas::carrega()
{
    // Old rows are removed before reloading, so showing the window again does not stack a second
    // set of lines. removeRow also deletes the row's labels.
    while (m_grade->rowCount() > 0)
        m_grade->removeRow(0);
    m_descricoes.clear();
    m_contagens.clear();
    for (const EstatisticasPatio::Linha &linha : EstatisticasPatio::carrega(m_db)) {
        auto *descricao = new QLabel(linha.descricao, this);
        auto *contagem = new QLabel(QString::number(linha.contagem), this);
        contagem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const std::optional<int> cor = EstatisticasPatio::corDoTipo(linha.idTipo);
        for (QLabel *rotulo : {descricao, contagem}) {
            QFont fonte = rotulo->font();
            fonte.setBold(true);
            // Four points above the label's own font: a 9 pt font becomes 13 pt.
            fonte.setPointSize(fonte.pointSize() + 4);
            rotulo->setFont(fonte);
            QPalette paleta = rotulo->palette();
            // Types whose id ends in 0, 8 or 9 fall back to the window's own text colour.
            paleta.setColor(QPalette::WindowText, cor ? colorFromWindows(*cor) : corDaGrade());
            rotulo->setPalette(paleta);
        }
        m_grade->addRow(descricao, contagem);
        m_descricoes << descricao;
        m_contagens << contagem;
    }
    // Fits the dialog to the new number of rows.
    adjustSize();
}
