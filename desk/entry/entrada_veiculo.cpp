/*
 * Reads and writes vehicle stays on the desk's database through QSqlQuery on the connection held
 * in m_db, and holds the static helpers the entry page uses for indicators, bicycle plates and
 * refusal messages. preparar gathers the open stay, subscriber, note and default type of a plate
 * in separate reads outside any transaction. gravar checks the input, then in one transaction
 * reads the settings row's NumeroCupom, draws a free ticket number, inserts the stay and stores
 * the number back. The process-wide sorteioSemTrava flag decides whether that first read locks the
 * row. Refusals come back in the result's situacao field.
 */
#include "desk/entry/entrada_veiculo.h"

#include "common/sql.h"
#include "common/valores_digitados.h"
#include "desk/services/ordens_servicos_operacoes.h"
#include "desk/subscribers/mensalistas_adapter.h"
#include "desk/tariff/regra_plano.h"

#include <QSet>
#include <QSqlQuery>

#include <atomic>
#include <QVariant>

namespace {

// Process-wide and read by every gravar: false keeps the FOR UPDATE read that orders entries from
// all desks.
std::atomic<bool> sorteioSemTrava{false};

// Builds the tariff code's date-time value from the calendar fields of a moment; when
// CodificarDataHora gives no value the result is 0, the same value preparar passes for a
// subscriber with no valid last use.
TDataHora dataHora(const QDateTime &momento)
{
    const QDate d = momento.date();
    const QTime t = momento.time();
    return tarifa::CodificarDataHora(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()).value_or(0);
}

} // namespace

QList<QPair<int, QString>> EntradaVeiculo::tiposVeiculos() const
{
    QSqlQuery query(m_db);
    // Rows are read once, in the server's order, into the id and description pairs.
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT id, Descricao FROM tipos_veiculos WHERE _active=\"Y\" AND Aplicacao=\"N\""));
    QList<QPair<int, QString>> tipos;
    while (query.next())
        tipos.append({query.value(0).toInt(), query.value(1).toString()});
    return tipos;
}

QDateTime EntradaVeiculo::agora() const
{
    QSqlQuery query(m_db);
    Sql::exec(query, QStringLiteral("SELECT NOW() AS `DH`"));
    // With no row it falls back to the local clock, so callers always get a moment, though then
    // not the server's.
    return query.next() ? query.value(0).toDateTime() : QDateTime::currentDateTime();
}

QSqlRecord EntradaVeiculo::configuracoesImpressao() const
{
    QSqlQuery query(m_db);
    Sql::exec(query, QStringLiteral("SELECT ImprimirLPT1, LinhasExtrasCupom, RazaoSocial, TipoPessoa, CpfCnpj, "
                                    "InscricaoMunicipal, CabecalhoCupom FROM configuracoes LIMIT 1"));
    // An empty record when the settings table has no row; with several rows only the first
    // returned is used.
    return query.next() ? query.record() : QSqlRecord();
}

int EntradaVeiculo::movimentoAberto(const QString &placa) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT id FROM movimentos WHERE Saida IS NULL AND Placa = ? LIMIT 1"));
    query.addBindValue(placa);
    Sql::exec(query);
    // LIMIT 1 yields a single open stay even if the plate had more than one.
    return query.next() ? query.value(0).toInt() : 0;
}

int EntradaVeiculo::ultimoMovimento(const QString &placa) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT MAX(id) FROM movimentos WHERE Placa = ?"));
    query.addBindValue(placa);
    Sql::exec(query);
    // MAX over no rows still returns one row holding NULL, which toInt turns into 0.
    return query.next() ? query.value(0).toInt() : 0;
}

TPreparacaoEntrada EntradaVeiculo::preparar(const QString &placa) const
{
    TPreparacaoEntrada p;
    // Checked first: with an open stay the plate goes to the exit, so none of the subscriber, note
    // or default reads run.
    p.IdMovimentoAberto = movimentoAberto(placa);
    if (p.IdMovimentoAberto > 0)
        return p;

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    TMensalistasAdapter adapter(m_db);
    if (adapter.CarregarPorPlaca(placa, false, p.Mensalista)) {
        const TMensalistaModel &m = p.Mensalista;
        p.IdTipoPadrao = m.IdTipoVeiculo;
        p.DescricaoPadrao = m.DescricaoVeiculo;
        // The printed notice needs both a debt and days overdue, while Situacao below marks
        // Inadimplente on any debt; a positive ValorDevido with DiasAtraso 0 gives Inadimplente
        // with no notice.
        p.ImprimirInadimplencia = m.ValorDevido > Money() && m.DiasAtraso > 0;

        // Counts the subscriber's open stays across every active vehicle of that subscriber,
        // joined by plate, to compare with m.Vagas.
        Sql::prepare(query, QStringLiteral(
            "SELECT COUNT(*) FROM movimentos INNER JOIN mensalistas_veiculos "
            "ON mensalistas_veiculos.Placa = movimentos.Placa WHERE movimentos.Saida IS NULL "
            "AND mensalistas_veiculos._active=\"Y\" AND mensalistas_veiculos.IdMensalista = ?"));
        query.addBindValue(m.Id);
        Sql::exec(query);
        p.VeiculosNoPatio = query.next() ? query.value(0).toInt() : 0;

        const TDataHora ultimoUso = m.UltimoUso.isValid() ? dataHora(m.UltimoUso) : 0;
        p.DentroDoHorario = PlanoCobre(m.Configuracao.toStdString(), m.MinutosUsados, 0, ultimoUso, dataHora(agora()));
        // Debt outranks the schedule, which outranks the vacancy count: with Vagas 2, two vehicles
        // in the yard give SemVaga and one gives EntradaMensalista, but any debt gives
        // Inadimplente first.
        if (m.ValorDevido > Money())
            p.Situacao = TPreparacaoEntrada::Inadimplente;
        else if (!p.DentroDoHorario)
            p.Situacao = TPreparacaoEntrada::ForaDoHorario;
        else if (p.VeiculosNoPatio < m.Vagas)
            p.Situacao = TPreparacaoEntrada::EntradaMensalista;
        else
            p.Situacao = TPreparacaoEntrada::SemVaga;
    }

    // The query object is reused, and prepare replaces the earlier statement. The note is read for
    // subscribers and other plates alike.
    Sql::prepare(query, QStringLiteral("SELECT Mensagem, ImprimirNoCupom, ImpedirEntrada FROM anotacoes "
                                       "WHERE _active=\"Y\" AND Placa = ? LIMIT 1"));
    query.addBindValue(placa);
    Sql::exec(query);
    if (query.next()) {
        p.TemAnotacao = true;
        p.Anotacao = query.value(0).toString();
        // Only the exact value "Y" switches a flag on; anything else, NULL included, leaves it
        // false.
        p.ImprimirAnotacao = query.value(1).toString() == QLatin1String("Y");
        p.ImpedirEntrada = query.value(2).toString() == QLatin1String("Y");
    }

    // Only for plates with no subscriber, so a subscriber's vehicle defaults are kept. With no
    // earlier stay the subquery yields NULL, no row matches, and the defaults stay 0 and empty.
    if (p.Mensalista.Id == 0) {
        // The last stay is the plate's highest id, read from the plate's index alone.
        Sql::prepare(query, QStringLiteral("SELECT TipoVeiculo, Descricao FROM movimentos "
                                           "WHERE id = (SELECT MAX(id) FROM movimentos WHERE Placa = ?)"));
        query.addBindValue(placa);
        Sql::exec(query);
        if (query.next()) {
            p.IdTipoPadrao = query.value(0).toInt();
            p.DescricaoPadrao = query.value(1).toString();
        }
    }
    return p;
}

void EntradaVeiculo::defineSorteioSemTrava(bool semTrava) { sorteioSemTrava = semTrava; }

TResultadoEntrada EntradaVeiculo::gravar(const TDadosEntrada &dados) const
{
    TResultadoEntrada r;
    // The plate is normalised before any check, so r.Placa is exactly what is validated, compared
    // with open stays and stored.
    r.Placa = ValoresDigitados::placaGravada(dados.Placa);
    // Trimmed, then cut to TamanhoDescricao: a 60-character description is stored as its first 50.
    r.Descricao = dados.Descricao.trimmed().left(TamanhoDescricao);
    // These three checks run before any transaction, so a refusal here touches the database not at
    // all.
    if (!placaAceita(r.Placa)) {
        r.situacao = TResultadoEntrada::PlacaInvalida;
        return r;
    }
    if (dados.IdTipoVeiculo <= 0) {
        r.situacao = TResultadoEntrada::FaltaTipo;
        return r;
    }
    if (r.Descricao.isEmpty() && !dados.DescricaoOpcional) {
        r.situacao = TResultadoEntrada::FaltaDescricao;
        return r;
    }

    // The lambda starts from a copy of the checked result, so if Sql::repete runs it more than
    // once, no run sees fields written by an earlier one.
    return Sql::repete(m_db, [&, conferida = r]() -> TResultadoEntrada {
        TResultadoEntrada r = conferida;
        Sql::Transaction transacao(m_db);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        // Every entry starts by locking the settings row: the plate check, the number draw and the
        // insert of all desks run one after another. The plain reads below come after the lock, so
        // they see what the previous holder committed.
        Sql::exec(query, sorteioSemTrava ? QStringLiteral("SELECT NumeroCupom FROM configuracoes LIMIT 1")
                                         : QStringLiteral("SELECT NumeroCupom FROM configuracoes LIMIT 1 FOR UPDATE"));
        // 0 when the settings table has no row, which proximoNumero then receives as the starting
        // point.
        const int atual = query.next() ? query.value(0).toInt() : 0;

        // Checked again under the lock, since preparar read without one and another desk may have
        // entered the plate since.
        r.IdMovimento = movimentoAberto(r.Placa);
        if (r.IdMovimento > 0) {
            r.situacao = TResultadoEntrada::EmAberto;
            return r;
        }

        // The type is checked again because it may have been deactivated after the desk loaded its
        // list.
        Sql::prepare(query, QStringLiteral(
            "SELECT Descricao FROM tipos_veiculos WHERE id = ? AND _active=\"Y\" AND Aplicacao=\"N\""));
        query.addBindValue(dados.IdTipoVeiculo);
        Sql::exec(query);
        if (!query.next()) {
            r.situacao = TResultadoEntrada::TipoInativo;
            return r;
        }
        r.DescricaoTipo = query.value(0).toString();

        // Read after the lock, so the set includes numbers given by entries that other desks
        // committed just before.
        Sql::exec(query, QStringLiteral("SELECT NumeroCupom FROM movimentos WHERE Saida IS NULL"));
        QSet<int> emUso;
        while (query.next())
            emUso.insert(query.value(0).toInt());
        // A number above the range (or none) starts again at 1.
        const auto numero = OrdensServicosOperacoes::proximoNumero(atual > MaiorCupom ? 0 : atual, emUso);
        // No free number in range; nothing has been inserted, so the early return writes nothing.
        if (!numero) {
            r.situacao = TResultadoEntrada::NumeracaoEsgotada;
            return r;
        }
        r.NumeroCupom = *numero;
        // Stamped with the server's clock, so the stays of every desk share one clock.
        r.Entrada = agora();

        Sql::prepare(query, QStringLiteral("INSERT INTO movimentos (NumeroCupom, Entrada, Placa, Descricao, TipoVeiculo) "
                                           "VALUES (?, ?, ?, ?, ?)"));
        query.addBindValue(r.NumeroCupom);
        // Bound as text to the second; milliseconds are dropped.
        query.addBindValue(r.Entrada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        query.addBindValue(r.Placa);
        query.addBindValue(r.Descricao);
        query.addBindValue(dados.IdTipoVeiculo);
        Sql::exec(query);
        r.IdMovimento = query.lastInsertId().toInt();

        // Stores the drawn number as the start of the next draw; the commit that follows ends the
        // transaction that began with the settings read.
        Sql::prepare(query, QStringLiteral("UPDATE configuracoes SET NumeroCupom=?"));
        query.addBindValue(r.NumeroCupom);
        Sql::exec(query);
        transacao.commit();
        r.situacao = TResultadoEntrada::Gravada;
        return r;
    });
}

int EntradaVeiculo::tempoMedio(const QString &placa) const
{
    QSqlQuery query(m_db);
    Sql::prepare(query, QStringLiteral("SELECT ROUND(AVG(TIMESTAMPDIFF(MINUTE,Entrada,Saida))) AS Media FROM movimentos "
                                       "WHERE (Saida IS NOT NULL) AND (Placa = ?)"));
    query.addBindValue(placa);
    Sql::exec(query);
    return query.next() ? query.value(0).toInt() : 0;
}

// Each indicator is lit on its own when media is strictly above its threshold: 200 minutes lights
// the first two and leaves the last two at CorApagada; exactly 180 lights only the first.
std::array<int, 4> EntradaVeiculo::coresIndicadores(int media)
{
    std::array<int, 4> cores{CorApagada, CorApagada, CorApagada, CorApagada};
    const std::pair<int, int> limites[] = {{1, 47360}, {180, 192765}, {370, 5614335}, {720, 4605695}};
    for (size_t i = 0; i < cores.size(); ++i) {
        if (media > limites[i].first)
            cores[i] = limites[i].second;
    }
    return cores;
}

QString EntradaVeiculo::placaBicicleta(QRandomGenerator &aleatorio, int segundos)
{
    QString placa;
    for (int i = 0; i < 5; ++i)
        placa += QChar(u'0' + aleatorio.bounded(9));
    return placa + QString::number(segundos).rightJustified(2, u'0');
}

int EntradaVeiculo::tipoBicicleta(const QStringList &legendas)
{
    // Walks backwards so the last match wins: for "1-CARRO", "2-BICICLETA", "3-BICICLETA ELETRICA"
    // the result is 2. The match is a case-insensitive substring.
    for (qsizetype i = legendas.size() - 1; i >= 0; --i) {
        if (legendas.at(i).contains(QLatin1String("BICICLETA"), Qt::CaseInsensitive))
            return static_cast<int>(i);
    }
    return -1;
}

// Gravada and EmAberto are not shown as refusals, so they give an empty title.
QString EntradaVeiculo::titulo(TResultadoEntrada::Situacao situacao)
{
    switch (situacao) {
    case TResultadoEntrada::PlacaInvalida:
        return tr("DADOS INCORRETOS");
    case TResultadoEntrada::FaltaTipo:
    case TResultadoEntrada::FaltaDescricao:
        return tr("FALTA DADOS");
    case TResultadoEntrada::TipoInativo:
        return tr("TIPO DE VEÍCULO");
    case TResultadoEntrada::NumeracaoEsgotada:
        return tr("NUMERAÇÃO ESGOTADA");
    case TResultadoEntrada::Gravada:
    case TResultadoEntrada::EmAberto:
        break;
    }
    return QString();
}

QString EntradaVeiculo::texto(TResultadoEntrada::Situacao situacao)
{
    switch (situacao) {
    case TResultadoEntrada::PlacaInvalida:
        return tr("Digite corretamente a PLACA do veículo.");
    case TResultadoEntrada::FaltaTipo:
        return tr("Você deve escolher qual o TIPO DE VEÍCULO.");
    case TResultadoEntrada::FaltaDescricao:
        return tr("Você deve digitar uma DESCRIÇÃO para o veículo.");
    case TResultadoEntrada::TipoInativo:
        return tr("O tipo de veículo escolhido foi desativado. Escolha outro tipo.");
    case TResultadoEntrada::NumeracaoEsgotada:
        return tr("Todos os números de cupom (1 a 9998) estão em veículos no pátio. "
                  "Dê saída ou cancele estadias abertas antes de dar outra entrada.");
    case TResultadoEntrada::Gravada:
    case TResultadoEntrada::EmAberto:
        break;
    }
    return QString();
}
