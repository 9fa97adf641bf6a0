#include "desk/reports/relatorio_movimento.h"

#include "common/momentos_locais.h"
#include "common/sql.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace {

// Id → description of a register, in id order.
QMap<int, QString> descricoes(const QSqlDatabase &db, const QString &tabela)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao FROM %1 ORDER BY id ASC").arg(tabela));
    QMap<int, QString> mapa;
    while (query.next())
        mapa.insert(query.value(0).toInt(), query.value(1).toString());
    return mapa;
}

// The latest note of every plate, read once for the whole report.
QHash<QString, QString> ultimasAnotacoes(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT Placa, Mensagem, ImpedirEntrada FROM anotacoes WHERE _active='Y' ORDER BY id ASC"));
    QHash<QString, QString> notas;
    while (query.next()) {
        QString texto = query.value(1).toString();
        if (query.value(2).toString() == QLatin1String("Y"))
            texto += QLatin1Char(' ') + RelatorioMovimento::tr("[BLOQUEADO]");
        notas.insert(query.value(0).toString().toUpper(), texto);
    }
    return notas;
}

// The descriptions of the label ids held in a stay's text ("3,1"), in label id order.
QString textoEtiquetas(const QString &ids, const QMap<int, QString> &etiquetas)
{
    QList<int> numeros;
    for (const QString &parte : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = parte.trimmed().toInt(&ok);
        if (ok && etiquetas.contains(id) && !numeros.contains(id))
            numeros << id;
    }
    std::sort(numeros.begin(), numeros.end());
    QStringList textos;
    for (const int id : numeros)
        textos << etiquetas.value(id);
    return textos.join(QStringLiteral(", "));
}

// A duration whose every digit is zero is no duration: a stay still in the yard.
QString tempoMostrado(const QString &tempo)
{
    for (const QChar c : tempo) {
        if (c.isDigit() && c != QLatin1Char('0'))
            return tempo;
    }
    return QString();
}

QList<ContagemMovimento> contagens(const QMap<int, QString> &registro, const QHash<int, int> &porId)
{
    QList<ContagemMovimento> lista;
    for (auto it = registro.cbegin(); it != registro.cend(); ++it) {
        if (porId.value(it.key()) > 0)
            lista.append({it.value(), porId.value(it.key())});
    }
    return lista;
}

// The newest fiscal row of each listed stay gives its RPS. They are read apart from the stays,
// a few queries for the whole list: a subquery per stay cost the server more than reading the
// stays themselves. A list that fills its range of ids (a period) reads the fiscal rows of the
// range; a sparse one (a plate over years) asks for its ids in groups.
void preencheRps(const QSqlDatabase &db, QList<LinhaMovimento> &linhas)
{
    if (linhas.isEmpty())
        return;
    const auto [menor, maior] = std::minmax_element(linhas.cbegin(), linhas.cend(), [](const auto &a, const auto &b) {
        return a.id < b.id;
    });
    QHash<int, qsizetype> posicoes;
    const auto aplica = [&](QSqlQuery &query) {
        while (query.next()) {
            if (posicoes.isEmpty()) {
                posicoes.reserve(linhas.size());
                for (qsizetype i = 0; i < linhas.size(); ++i)
                    posicoes.insert(linhas.at(i).id, i);
            }
            // In id order: the newest row of a stay comes last.
            const auto posicao = posicoes.constFind(query.value(0).toInt());
            if (posicao != posicoes.cend())
                linhas[*posicao].numeroRps = query.value(1).toString();
        }
    };
    const QString sql =
        QStringLiteral("SELECT Referencia, NumeroRPS FROM fiscal WHERE Origem = 'movimentos' AND Referencia %1 ORDER BY Id ASC");
    const qint64 faixa = qint64(maior->id) - menor->id + 1;
    if (faixa <= 4 * qint64(linhas.size()) + 1000) {
        QSqlQuery query = Sql::read(db, sql.arg(QStringLiteral("BETWEEN ? AND ?")), {menor->id, maior->id});
        aplica(query);
        return;
    }
    constexpr qsizetype Grupo = 500;
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += Grupo) {
        QVariantList ids;
        for (qsizetype i = inicio; i < std::min(linhas.size(), inicio + Grupo); ++i)
            ids << linhas.at(i).id;
        QStringList marcas(ids.size(), QStringLiteral("?"));
        QSqlQuery query = Sql::read(db, sql.arg(QStringLiteral("IN (%1)").arg(marcas.join(QLatin1Char(',')))), ids);
        aplica(query);
    }
}

// The list in the order of the chosen moment as the clock read it, a stay without it first, and
// of id on a tie: the order an ORDER BY of the moment and the id gives.
void ordena(QList<LinhaMovimento> &linhas, FiltroMovimento::Referencia referencia)
{
    const auto momento = [referencia](const LinhaMovimento &linha) {
        const QDateTime &valor = referencia == FiltroMovimento::Entrada ? linha.entrada : linha.saida;
        if (!valor.isValid())
            return std::numeric_limits<qint64>::min();
        return valor.date().toJulianDay() * 86400000 + valor.time().msecsSinceStartOfDay();
    };
    struct Chave
    {
        qint64 momento;
        int id;
        qsizetype posicao;
        bool operator<(const Chave &outra) const
        {
            return std::tie(momento, id) < std::tie(outra.momento, outra.id);
        }
    };
    std::vector<Chave> chaves;
    chaves.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i)
        chaves.push_back({momento(linhas.at(i)), linhas.at(i).id, i});
    if (std::is_sorted(chaves.cbegin(), chaves.cend()))
        return;
    std::sort(chaves.begin(), chaves.end());
    // The rows move into place along the cycles of the permutation, without a second list: a
    // year's list is large enough for fresh memory to cost more than the moves.
    LinhaMovimento *dados = linhas.data();
    for (qsizetype i = 0; i < qsizetype(chaves.size()); ++i) {
        if (chaves[i].posicao == i)
            continue;
        LinhaMovimento guardada = std::move(dados[i]);
        qsizetype destino = i;
        for (;;) {
            const qsizetype origem = chaves[destino].posicao;
            chaves[destino].posicao = destino;
            if (origem == i)
                break;
            dados[destino] = std::move(dados[origem]);
            destino = origem;
        }
        dados[destino] = std::move(guardada);
    }
}

} // namespace

ResultadoMovimento RelatorioMovimento::consulta(const QSqlDatabase &db, const FiltroMovimento &filtro)
{
    const QString referencia =
        filtro.referencia == FiltroMovimento::Entrada ? QStringLiteral("m.Entrada") : QStringLiteral("m.Saida");
    // Only what the list shows or counts: the vehicle type's description comes from the register
    // read once, the moments as counts of seconds (common/momentos_locais.h), the amount as whole cents (exact: the DOUBLE column holds cents), the labels only
    // when they are shown.
    QString sql = QStringLiteral(
        "SELECT m.id, m.NumeroCupom, m.TipoVeiculo, m.Placa, m.Descricao, TO_SECONDS(m.Entrada), TO_SECONDS(m.Saida), m.Tempo, "
        "CAST(CAST(m.ValorPago AS DECIMAL(19,2)) * 100 AS SIGNED), m.MinutosUsoMensalista, m.Convenio");
    if (filtro.mostrarEtiquetas)
        sql += QStringLiteral(", m.Etiquetas");
    sql += QStringLiteral(" FROM movimentos m WHERE (1=1)");
    QVariantList valores;
    if (filtro.de && filtro.ate) {
        sql += QStringLiteral(" AND (%1 >= ? AND %1 < ?)").arg(referencia);
        valores << QVariant(filtro.de->startOfDay()) << QVariant(filtro.ate->addDays(1).startOfDay());
    }
    if (!filtro.placa.isEmpty()) {
        sql += QStringLiteral(" AND (m.Placa LIKE ?)");
        valores << filtro.placa.toUpper();
    }
    if (filtro.somenteConvenios)
        sql += QStringLiteral(" AND (m.Convenio > 0)");
    if (filtro.somentePatio)
        sql += QStringLiteral(" AND (m.Saida IS NULL)");
    if (filtro.idMensalista > 0) {
        // A subscriber without plates has no stays.
        sql += QStringLiteral(" AND (m.Placa IN (SELECT v.Placa FROM mensalistas_veiculos v WHERE v.IdMensalista = ?))");
        valores << filtro.idMensalista;
    }
    // No ORDER BY: over a long period the server would sort a third of the table through its sort
    // files, slower than reading it; the rows arrive nearly in order and are put in order here.

    const QMap<int, QString> tipos = descricoes(db, QStringLiteral("tipos_veiculos"));
    const QMap<int, QString> etiquetas =
        filtro.mostrarEtiquetas ? descricoes(db, QStringLiteral("etiquetas")) : QMap<int, QString>();
    const QHash<QString, QString> anotacoes = filtro.mostrarAnotacoes ? ultimasAnotacoes(db) : QHash<QString, QString>();
    // Few label combinations recur over many stays: each is described once and shared.
    QHash<QString, QString> textosEtiquetas;
    MomentosLocais momentos;

    QSqlQuery query = Sql::read(db, sql, valores);

    ResultadoMovimento resultado;
    // The driver holds the whole result and knows its size: a year's rows are not moved again
    // each time the list grows.
    if (query.size() > 0)
        resultado.linhas.reserve(query.size());
    QHash<int, int> porConvenio;
    QHash<int, int> porTipo;
    while (query.next()) {
        LinhaMovimento &linha = resultado.linhas.emplace_back();
        linha.id = query.value(0).toInt();
        linha.numeroCupom = query.value(1).toInt();
        const int tipo = query.value(2).toInt();
        linha.tipoVeiculo = tipos.value(tipo);
        linha.placa = query.value(3).toString();
        linha.descricao = query.value(4).toString();
        linha.entrada = momentos.momento(query.value(5));
        linha.saida = momentos.momento(query.value(6));
        linha.tempo = tempoMostrado(query.value(7).toString());
        linha.valorPago = Money::fromCents(query.value(8).toLongLong());
        if (filtro.mostrarAnotacoes)
            linha.anotacao = anotacoes.value(linha.placa.toUpper());
        if (filtro.mostrarEtiquetas) {
            const QString ids = query.value(11).toString();
            auto texto = textosEtiquetas.constFind(ids);
            if (texto == textosEtiquetas.cend())
                texto = textosEtiquetas.insert(ids, textoEtiquetas(ids, etiquetas));
            linha.etiquetas = *texto;
        }

        if (query.value(9).toInt() >= 1)
            ++resultado.mensalistas;
        else
            ++resultado.avulsos;
        const int convenio = query.value(10).toInt();
        if (convenio > 0) {
            ++resultado.convenios;
            ++porConvenio[convenio];
        }
        ++porTipo[tipo];
        resultado.total += linha.valorPago;
    }
    ordena(resultado.linhas, filtro.referencia);
    preencheRps(db, resultado.linhas);
    if (!resultado.linhas.isEmpty()) {
        resultado.porConvenio = contagens(descricoes(db, QStringLiteral("convenios")), porConvenio);
        resultado.porTipoVeiculo = contagens(tipos, porTipo);
    }
    return resultado;
}

QString RelatorioMovimento::nomeMensalista(const QSqlDatabase &db, int idMensalista)
{
    QSqlQuery query = Sql::read(db, QStringLiteral("SELECT NomeCliente FROM mensalistas WHERE id = ?"), {idMensalista});
    return query.next() ? query.value(0).toString() : QString();
}
