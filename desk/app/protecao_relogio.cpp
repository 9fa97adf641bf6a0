#include "desk/app/protecao_relogio.h"

#include "common/audit/trilha_auditoria.h"
#include "common/sql.h"
#include "common/tv_exception.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

namespace {

// Readings are kept as the UTC wall time of whole seconds.
QDateTime comoGravada(const QDateTime &instante)
{
    return QDateTime::fromSecsSinceEpoch(instante.toSecsSinceEpoch(), QTimeZone::utc());
}

QString textoGravado(const QDateTime &instante)
{
    return comoGravada(instante).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

ProtecaoRelogio::Resultado ProtecaoRelogio::verifica(const QSqlDatabase &db, bool sincronizar)
{
    // The lock window is modal and the timer keeps ticking behind it: one lock at a time.
    if (m_bloqueado)
        return Adiado;
    try {
        return sincronizar ? sincroniza(db) : compara(db);
    } catch (const DatabaseException &erro) {
        if (m_ambiente.registraErro)
            m_ambiente.registraErro(erro.message());
        return Falhou;
    }
}

ProtecaoRelogio::Resultado ProtecaoRelogio::sincroniza(const QSqlDatabase &db)
{
    // The server's instant, not its local NOW(): the two computers may keep different zones.
    QSqlQuery query(db);
    Sql::exec(query, QStringLiteral("SELECT UNIX_TIMESTAMP(NOW(3))"));
    if (!query.next())
        return Falhou;
    const qint64 ms = qRound64(query.value(0).toDouble() * 1000.0);
    QString erro;
    if (m_ambiente.acertaRelogio(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()), &erro)) {
        m_falhaAcerto.clear();
        return Sincronizado;
    }
    m_falhaAcerto = erro;
    if (!m_falhaRegistrada && m_ambiente.registraErro) {
        m_falhaRegistrada = true;
        m_ambiente.registraErro(tr("O relógio deste computador não pode ser acertado pelo do servidor: %1").arg(erro));
    }
    return SemAcerto;
}

ProtecaoRelogio::Resultado ProtecaoRelogio::compara(const QSqlDatabase &db)
{
    const QString computador = m_ambiente.computador();
    const QDateTime agora = m_ambiente.agora();
    QSqlQuery query(db);
    Sql::prepare(query, QStringLiteral("SELECT `DataHora` FROM `bloqueio-datahora` WHERE `Computador`=?"));
    query.addBindValue(computador);
    Sql::exec(query);
    if (!query.next()) {
        grava(db, false, computador, agora);
        return Gravado;
    }
    QDateTime lida = query.value(0).toDateTime();
    lida.setTimeZone(QTimeZone::utc());
    // The reading has whole seconds; now keeps its fraction: the same second passes.
    if (!lida.isValid() || lida.toMSecsSinceEpoch() <= agora.toMSecsSinceEpoch()) {
        grava(db, true, computador, agora);
        return Avancou;
    }
    if (m_ambiente.outroDialogoAberto && m_ambiente.outroDialogoAberto())
        return Adiado;

    m_bloqueado = true;
    const auto fim = qScopeGuard([this] { m_bloqueado = false; });
    int idAdministrador = 0;
    if (m_ambiente.mostraBloqueio() != 1 || m_ambiente.autorizaAdministrador(&idAdministrador) != 10) {
        m_ambiente.encerra();
        return Encerrado;
    }
    // The reading goes with the line that says who let the clock go back, and from when to when.
    Sql::repete(db, [&] {
        Sql::Transaction transacao(db);
        EventoAuditoria evento;
        evento.tipo = QString::fromLatin1(TipoAuditoria::RelogioDesbloqueado);
        evento.idUsuario = idAdministrador;
        QSqlQuery usuario(db);
        Sql::prepare(usuario, QStringLiteral("SELECT Usuario FROM usuarios WHERE id=?"));
        usuario.addBindValue(idAdministrador);
        Sql::exec(usuario);
        evento.usuario = usuario.next() ? usuario.value(0).toString() : QString();
        evento.tabela = QStringLiteral("bloqueio-datahora");
        evento.descricao = computador;
        evento.antes = textoGravado(lida);
        evento.depois = textoGravado(agora);
        QSqlQuery apaga(db);
        Sql::prepare(apaga, QStringLiteral("DELETE FROM `bloqueio-datahora` WHERE Computador=?"));
        apaga.addBindValue(computador);
        Sql::exec(apaga);
        TrilhaAuditoria::registra(db, evento);
        transacao.commit();
    });
    // From the read again, which now finds no reading and stores the current one.
    return compara(db) == Gravado ? Desbloqueado : Falhou;
}

void ProtecaoRelogio::grava(const QSqlDatabase &db, bool existe, const QString &computador, const QDateTime &leitura)
{
    QSqlQuery query(db);
    if (existe) {
        Sql::prepare(query, QStringLiteral("UPDATE `bloqueio-datahora` SET DataHora=? WHERE Computador=?"));
        query.addBindValue(textoGravado(leitura));
        query.addBindValue(computador);
    } else {
        Sql::prepare(query, QStringLiteral("INSERT INTO `bloqueio-datahora` (Computador,DataHora) VALUES (?,?)"));
        query.addBindValue(computador);
        query.addBindValue(textoGravado(leitura));
    }
    Sql::exec(query);
}
