#pragma once

#include <QDate>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// What the background program's tasks report, a line at a time: "[yyyy-MM-dd hh:mm:ss] text".
// The log window shows the lines only while it is open; every line also goes to the day's file
// logs/TVS32-yyyy-MM-dd.log, so that an owner sees on Monday what Saturday's backup did. Files
// older than thirty days are removed when a day's file is started. Tasks on other threads may
// report too.
class RegistroServico : public QObject
{
    Q_OBJECT

public:
    using Relogio = std::function<QDateTime()>;
    static constexpr int DiasGuardados = 30;

    explicit RegistroServico(const QString &pastaPrograma, QObject *parent = nullptr);

    // The clock the lines are stamped with (the computer's by default).
    void setRelogio(const Relogio &relogio) { m_relogio = relogio; }

    void registra(const QString &texto);
    // Lines written as they are (an error log's copy, already dated).
    void registraLinhas(const QStringList &linhas);

    static QString arquivoDoDia(const QString &pastaPrograma, const QDate &dia);

signals:
    // Every line, for the log window; emitted on the reporting thread.
    void linhasRegistradas(const QStringList &linhas);

private:
    void grava(const QStringList &linhas, const QDate &dia);
    void removeAntigos(const QDate &dia) const;

    QString m_pastaPrograma;
    Relogio m_relogio;
    QMutex m_trava;
    QDate m_diaAtual;
};
