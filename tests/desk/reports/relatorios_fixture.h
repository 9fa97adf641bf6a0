// Shared by the report tests: every table, the settings row with a company heading, helpers to
// write rows with bound values, and the document of a body as a reader sees it.
#pragma once

#include "desk/reports/documento_relatorio.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <QTextDocument>

class RelatoriosFixture : public CadastrosFixture
{
public:
    RelatoriosFixture()
    {
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QStringLiteral("configuracoes")), db.connection(), &erro))
            << erro.toStdString();
        insere(QStringLiteral("UPDATE configuracoes SET RazaoSocial=?, CpfCnpj=?, InscricaoMunicipal=?"),
               {QStringLiteral("ESTACIONAMENTO CENTRAL"), QStringLiteral("12.345.678/0001-90"), QStringLiteral("12345")});
    }

    // Runs a statement with its values bound in order; returns the new row's id.
    int insere(const QString &sql, const QVariantList &valores)
    {
        QSqlQuery query(db.connection());
        query.prepare(sql);
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " in " << sql.toStdString();
        return query.lastInsertId().toInt();
    }

    static QVariant nulo() { return QVariant(QMetaType(QMetaType::QString)); }

    // What a reader sees of a document: its text as the viewer lays it out.
    static QString textoVisivel(const QString &titulo, const QStringList &corpo)
    {
        QTextDocument documento;
        documento.setHtml(DocumentoRelatorio::CarregarHTML(titulo, corpo).join(QLatin1Char('\n')));
        return documento.toPlainText();
    }
};

// The number of statements a connection has sent so far (its session's "Questions").
inline int comandosDaSessao(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'")));
    return query.next() ? query.value(1).toInt() : -1;
}
