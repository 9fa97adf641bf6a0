#pragma once

#include "common/money.h"
#include "common/web_service_settings.h"
#include "service/registro_servico.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The e-mail notices to monthly subscribers: a fee about to fall due or overdue, each composed
// as HTML and handed to the web service's e-mail queue. An accepted notice is recorded in a
// control table, so a subscriber gets at most one notice of each kind per fee month; a refused
// or failed one is not, and is tried again at the next run. Only one computer runs the notices
// at a time (a lease row, see GuardaTarefa). Every step is reported in the log.
class TarefaAvisosMensalistas
{
    Q_DECLARE_TR_FUNCTIONS(TarefaAvisosMensalistas)

public:
    static const QString Etiqueta;   // "(EMAIL-AVISO-MENSALISTAS)"
    static const QString NomeTarefa; // the lease row's key
    // How long a run may hold the lease before it must renew it (before each notice).
    static constexpr int MinutosGuarda = 30;

    using Relogio = std::function<QDateTime()>;

    // `db` is open for the run; the task neither opens nor closes it.
    TarefaAvisosMensalistas(const QSqlDatabase &db, const WebServiceSettings &servico, RegistroServico &registro);

    void setRelogio(const Relogio &relogio) { m_relogio = relogio; }

    // One run. False, with the last reason in `erro`, when a notice could not be sent (it is
    // tried again at the next run). Database failures throw.
    bool executa(QString *erro);

private:
    enum class Caso
    {
        VencidaLancada = 1,
        VencidaNaoLancada,
        AVencerLancada,
        AVencerNaoLancada
    };
    struct Mensalista
    {
        int id = 0;
        QString nome;
        QString email;
        QString plano;
        Money valorPlano;
    };
    struct Lancamento
    {
        QString historico;
        QDate vencimento;
        Money valorTotal;
        bool aberto = false;
    };
    struct Aviso
    {
        Caso caso;
        QDate referencia; // the due date shown and the end of the use history's month
        Money valor;
    };
    struct Configuracao
    {
        QString razaoSocial;
        bool aVencer = false;
        bool historico = false;
        bool vencido = false;
    };

    Configuracao leConfiguracao() const;
    QList<Mensalista> mensalistasAtuais(const QDateTime &agora) const;
    // The notice this subscriber is due, if any: none when already recorded for its month.
    std::optional<Aviso> decide(const Mensalista &mensalista, const Lancamento &lancamento,
                                const Configuracao &configuracao, const QDateTime &agora) const;
    bool jaAvisado(Caso caso, int idMensalista, const QDate &mesAviso) const;
    void gravaControle(Caso caso, int idMensalista, const QDate &mesAviso) const;

    QString textoHtml(const Configuracao &configuracao, const Mensalista &mensalista, const Lancamento &lancamento,
                      const Aviso &aviso) const;
    QString historicoDeUso(int idMensalista, const QDate &referencia) const;
    static QString assunto(Caso caso);
    static QString linhaLog(Caso caso);
    static const char *tabelaControle(Caso caso);

    void registra(const QString &texto) const;

    QSqlDatabase m_db;
    WebServiceSettings m_servico;
    RegistroServico &m_registro;
    Relogio m_relogio;
};
