/*
 * Holds the SQL side of the label register: a fixed palette of seven colour values, a filter for
 * descriptions, and the list, save and deactivate statements on `etiquetas`. Each instance works
 * on the database handle it was given. Each save filters the description before it writes, so only
 * filtered text is stored. A deactivated row only changes `_active`, and listar() then leaves it
 * out.
 */
#include "desk/registers/etiquetas_operacoes.h"

#include "common/sql.h"
#include "common/text_functions.h"

#include <QSqlQuery>
#include <QVariant>

const QList<EtiquetasOperacoes::Cor> &EtiquetasOperacoes::cores()
{
    // Built once on first call. The order here is the order of the colour combo and of the
    // positions posicaoCor() returns. Names are only marked for translation, so callers translate
    // them under the "EtiquetasOperacoes" context.
    static const QList<Cor> lista{
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "AZUL"), 15321212},
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "VERMELHO"), 10921727},
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "AMARELO"), 7985399},
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "VERDE"), 9626772},
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "ROXO"), 15123660},
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "LARANJA"), 8963327},
        {QT_TRANSLATE_NOOP("EtiquetasOperacoes", "CINZA"), 13750737},
    };
    return lista;
}

int EtiquetasOperacoes::posicaoCor(int valor)
{
    // Linear search. If a value appeared twice, the first position would win.
    for (int i = 0; i < cores().size(); ++i)
        if (cores().at(i).valor == valor)
            return i;
    return -1;
}

QString EtiquetasOperacoes::normalizaDescricao(const QString &texto)
{
    QString resultado;
    // The filter runs after upper-casing, so a "-" or "." typed in any case is dropped, while a
    // blank survives.
    for (const QChar c : RemoveAcentos(texto).toUpper())
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ')
            resultado += c;
    return resultado;
}

QList<TEtiquetaModel> EtiquetasOperacoes::listar() const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao, Cor FROM etiquetas WHERE _active=\"Y\""));
    QList<TEtiquetaModel> etiquetas;
    while (query.next())
        etiquetas << TEtiquetaModel{query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(), false};
    return etiquetas;
}

std::optional<TFalhaCadastro> EtiquetasOperacoes::gravar(TEtiquetaModel &etiqueta) const
{
    // The text is cut to 20 characters after filtering. A description made only of blanks or
    // dropped characters is refused before any statement runs.
    const QString descricao = normalizaDescricao(etiqueta.Descricao).left(20);
    if (descricao.trimmed().isEmpty())
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Digite corretamente a DESCRIÇÃO da etiqueta."),
                              QStringLiteral("Descricao")};
    QSqlQuery query(m_db);
    if (etiqueta.id <= 0) {
        Sql::prepare(query, QStringLiteral("INSERT INTO etiquetas (Descricao, Cor) VALUES (?, ?)"));
    } else {
        Sql::prepare(query, QStringLiteral("UPDATE etiquetas SET Descricao=?, Cor=? WHERE id=?"));
    }
    // Bind order follows the placeholders: description, colour, then the id only for the UPDATE.
    query.addBindValue(descricao);
    query.addBindValue(etiqueta.Cor);
    if (etiqueta.id > 0)
        query.addBindValue(etiqueta.id);
    Sql::exec(query);
    // The new id is read only after the INSERT has run.
    if (etiqueta.id <= 0)
        etiqueta.id = query.lastInsertId().toInt();
    // The caller's label is left holding the text as stored.
    etiqueta.Descricao = descricao;
    return std::nullopt;
}

void EtiquetasOperacoes::excluir(int id) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("UPDATE etiquetas SET _active=\"N\" WHERE id=?"));
    query.addBindValue(id);
    Sql::exec(query);
}
