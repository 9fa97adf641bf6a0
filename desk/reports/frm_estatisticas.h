#pragma once

#include "desk/reports/estatisticas_patio.h"

#include <QDialog>
#include <QList>
#include <QSqlDatabase>

#include <functional>

class QFormLayout;
class QLabel;

// "  ESTATÍSTICAS": the vehicles now in the yard, one line per vehicle type with its description
// and count in bold, coloured by the last digit of the type's id. Read each time it is shown;
// with nothing in the yard it says so and closes.
class TFrmEstatisticas : public QDialog
{
    Q_OBJECT

public:
    struct Ambiente
    {
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
    };

    explicit TFrmEstatisticas(const QSqlDatabase &db, QWidget *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }

    // The lines on show: description and count of each type.
    const QList<QLabel *> &descricoes() const { return m_descricoes; }
    const QList<QLabel *> &contagens() const { return m_contagens; }
    // The colour of the lines whose type has none of its own.
    QColor corDaGrade() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void carrega();

    QSqlDatabase m_db;
    Ambiente m_ambiente;
    QFormLayout *m_grade;
    QList<QLabel *> m_descricoes;
    QList<QLabel *> m_contagens;
};
