/*
 * Collects a report query's filter as parenthesised conditions plus one list of values in
 * placeholder order, then runs start, filter and end through Sql::read.
 */
#include "desk/reports/condicoes_relatorio.h"

#include "common/sql.h"

void CondicoesRelatorio::adiciona(const QString &condicao, const QVariantList &valores)
{
    m_condicoes << QStringLiteral("(") + condicao + QStringLiteral(")");
    // Values are appended in call order, so each condition must bring exactly one value per ? or
    // every later value binds to the wrong placeholder.
    m_valores += valores;
}

void CondicoesRelatorio::periodo(const QString &coluna, const QDate &de, const QDate &ate)
{
    adiciona(coluna + QStringLiteral(" >= ? AND ") + coluna + QStringLiteral(" < ?"),
             {de.startOfDay(), ate.addDays(1).startOfDay()});
}

void CondicoesRelatorio::placa(const QString &coluna, const QString &placa)
{
    adiciona(coluna + QStringLiteral(" LIKE ?"), {placa.toUpper()});
}

void CondicoesRelatorio::placasMensalista(const QString &coluna, int idMensalista)
{
    adiciona(coluna + QStringLiteral(" IN (SELECT mensalistas_veiculos.Placa FROM mensalistas_veiculos "
                                     "WHERE mensalistas_veiculos.IdMensalista = ?)"),
             {idMensalista});
}

QString CondicoesRelatorio::sql() const
{
    // With nothing added the text is just (1=1), which matches every row.
    return (QStringList{QStringLiteral("(1=1)")} + m_condicoes).join(QStringLiteral(" AND "));
}

QSqlQuery CondicoesRelatorio::consulta(const QSqlDatabase &db, const QString &inicio, const QString &fim) const
{
    return Sql::read(db, inicio + sql() + fim, m_valores);
}
