/*
 * Sends monthly subscribers e-mail notices about fees that are coming due or overdue, at most one
 * per subscriber per run, queued through the web service. executa checks the web settings and
 * takes a database lease so that one computer works at a time. It then reads the notice switches
 * and, for each current subscriber, renews the lease, reads the newest fee row and lets decide
 * pick a case. Once the e-mail is queued, it records the subscriber and month in a control table.
 * That record stops later runs from sending the same notice; a refused e-mail leaves no record, so
 * the next run tries again.
 */
#include "service/tarefa_avisos_mensalistas.h"

#include "common/sql.h"
#include "common/web/servico_web.h"
#include "common/guarda_tarefa.h"

#include <QSqlQuery>

const QString TarefaAvisosMensalistas::Etiqueta = QStringLiteral("(EMAIL-AVISO-MENSALISTAS)");
const QString TarefaAvisosMensalistas::NomeTarefa = QStringLiteral("EMAIL-AVISO-MENSALISTAS");

namespace {

// SegundosDia is 86400; the average month below works out to 2592000 + 37800 = 2629800 seconds.
constexpr qint64 SegundosDia = 24 * 60 * 60;
// The average month, 30.4375 days, in whole seconds.
constexpr qint64 SegundosMesMedio = 30 * SegundosDia + SegundosDia * 4375 / 10000;

// Wall-clock seconds from one date-time to another, whatever the time zone's shifts.
qint64 segundosEntre(const QDateTime &de, const QDateTime &ate)
{
    // Days times 86400 plus the clock difference: from 23:00 to 01:00 the next day gives 86400 +
    // (3600 − 82800) = 7200.
    return qint64(de.date().daysTo(ate.date())) * SegundosDia + de.time().secsTo(ate.time());
}

QDateTime inicioDoDia(const QDate &dia) { return QDateTime(dia, QTime(0, 0)); }

// Whole days from `agora` until the start of `dia` (only meaningful when `dia` is ahead).
qint64 diasInteirosAte(const QDateTime &agora, const QDate &dia) { return segundosEntre(agora, inicioDoDia(dia)) / SegundosDia; }

bool faltamDeDoisASeteDias(const QDateTime &agora, const QDate &dia)
{
    // The accepted span is 2 to just under 8 days before the due day's midnight: for a fee due on
    // the 10th, runs from just after midnight on the 2nd through midnight starting the 8th
    // qualify.
    const qint64 dias = diasInteirosAte(agora, dia);
    return agora < inicioDoDia(dia) && dias >= 2 && dias <= 7;
}

QString dinheiro(Money valor) { return QStringLiteral("R$ ") + valor.toString(); }

// Used on every text read from the database before it goes into the HTML.
QString escapa(const QString &texto) { return texto.toHtmlEscaped(); }

} // namespace

TarefaAvisosMensalistas::TarefaAvisosMensalistas(const QSqlDatabase &db, const WebServiceSettings &servico,
                                                 RegistroServico &registro)
    : m_db(db), m_servico(servico), m_registro(registro), m_relogio([] { return QDateTime::currentDateTime(); })
{
}

void TarefaAvisosMensalistas::registra(const QString &texto) const
{
    m_registro.registra(texto + QLatin1Char(' ') + Etiqueta);
}

bool TarefaAvisosMensalistas::executa(QString *erro)
{
    // Logged before any check, so every run leaves a line even when it sends nothing.
    registra(QStringLiteral("INFO: Verificando mensalistas."));
    // Missing web settings return true: an expected state, so the caller raises no tray message.
    if (!m_servico.complete()) {
        registra(tr("INFO: O serviço web não está configurado em CONFIG.ini ([WEB] URL e CHAVE); nenhum aviso foi "
                    "enviado."));
        return true;
    }
    GuardaTarefa guarda(m_db, NomeTarefa);
    // When the lease is held elsewhere, the run ends at once with true and leaves the notices to
    // the holder.
    if (!guarda.toma(MinutosGuarda)) {
        registra(tr("INFO: Outro computador está verificando os mensalistas."));
        return true;
    }

    const Configuracao configuracao = leConfiguracao();
    bool enviados = true;
    // With both switches off the subscriber list is not read; the lease is still released below.
    if (configuracao.aVencer || configuracao.vencido) {
        const QDateTime agora = m_relogio();
        for (const Mensalista &mensalista : mensalistasAtuais(agora)) {
            // A run slower than the lease must not overlap another computer's.
            if (!guarda.renova(MinutosGuarda)) {
                registra(tr("INFO: Outro computador assumiu a verificação dos mensalistas."));
                break;
            }
            // The highest id is taken as the latest fee, whatever its dates; a subscriber with no
            // fee rows gets no notice.
            QSqlQuery ultimo = Sql::read(m_db,
                                         QStringLiteral("SELECT Historico, DataVencimento, DataPagamento, ValorTotal, "
                                                        "ValorPago, ValorDesconto, ValorAcrescimo FROM "
                                                        "mensalistas_pagamentos WHERE IdMensalista=? ORDER BY id DESC "
                                                        "LIMIT 1"),
                                         {mensalista.id});
            if (!ultimo.next())
                continue;
            Lancamento lancamento;
            lancamento.historico = ultimo.value(0).toString();
            lancamento.vencimento = ultimo.value(1).toDate();
            lancamento.valorTotal = Money::fromSqlValue(ultimo.value(3));
            // Owed is total plus surcharge minus discount: 100 + 10 − 5 = 105, so a payment of 100
            // leaves the fee open and 105 closes it.
            const Money devido = lancamento.valorTotal + Money::fromSqlValue(ultimo.value(6))
                                 - Money::fromSqlValue(ultimo.value(5));
            lancamento.aberto = Money::fromSqlValue(ultimo.value(4)) < devido;

            const std::optional<Aviso> aviso = decide(mensalista, lancamento, configuracao, agora);
            if (!aviso)
                continue;
            registra(QStringLiteral("INFO: Mensalista ") + mensalista.nome + linhaLog(aviso->caso));

            EmailFila email;
            email.razaoSocial = configuracao.razaoSocial;
            email.assunto = assunto(aviso->caso);
            email.textoHtml = textoHtml(configuracao, mensalista, lancamento, *aviso);
            email.clienteNome = mensalista.nome;
            email.clienteEmail = mensalista.email;
            registra(QStringLiteral("INFO: Enviando e-mail."));
            ServicoWeb servico(m_servico);
            QString motivo;
            // The control row is written only after the web service accepted the e-mail. On
            // refusal the reason is logged and put in *erro, where the last refusal wins, and the
            // loop goes on.
            if (servico.enfileiraEmail(email, &motivo)) {
                gravaControle(aviso->caso, mensalista.id, aviso->referencia);
                registra(QStringLiteral("INFO: Adicionado à tabela de controle."));
            } else {
                registra(QStringLiteral("ERROR: ") + motivo);
                *erro = motivo;
                enviados = false;
            }
        }
    }
    guarda.libera();
    return enviados;
}

TarefaAvisosMensalistas::Configuracao TarefaAvisosMensalistas::leConfiguracao() const
{
    QSqlQuery query = Sql::read(m_db, QStringLiteral("SELECT RazaoSocial, MensalistaEmailVencimento, "
                                                     "MensalistaEmailVencimentoHistorico, MensalistaEmailVencido FROM "
                                                     "configuracoes"));
    Configuracao configuracao;
    if (query.next()) {
        // Only an exact "Y" turns a notice on; any other value or a null leaves it off.
        const auto ligado = [&](int coluna) { return query.value(coluna).toString() == QLatin1String("Y"); };
        configuracao.razaoSocial = query.value(0).toString();
        configuracao.aVencer = ligado(1);
        configuracao.historico = ligado(2);
        configuracao.vencido = ligado(3);
    }
    return configuracao;
}

QList<TarefaAvisosMensalistas::Mensalista> TarefaAvisosMensalistas::mensalistasAtuais(const QDateTime &agora) const
{
    // Read whole before the first notice: each subscriber's reads and writes follow on the
    // same connection.
    QSqlQuery query = Sql::read(m_db,
                                QStringLiteral("SELECT mensalistas.id, mensalistas.NomeCliente, mensalistas.Email, "
                                               "planos.Descricao, planos.ValorMensal FROM mensalistas INNER JOIN planos "
                                               "ON planos.id=mensalistas.IdPlano WHERE mensalistas.Email IS NOT NULL "
                                               "AND (mensalistas.Validade IS NULL OR ? <= mensalistas.Validade) "
                                               "ORDER BY mensalistas.id"),
                                {agora});
    QList<Mensalista> mensalistas;
    while (query.next()) {
        Mensalista mensalista;
        mensalista.id = query.value(0).toInt();
        mensalista.nome = query.value(1).toString();
        mensalista.email = query.value(2).toString();
        mensalista.plano = query.value(3).toString();
        mensalista.valorPlano = Money::fromSqlValue(query.value(4));
        mensalistas.append(mensalista);
    }
    return mensalistas;
}

std::optional<TarefaAvisosMensalistas::Aviso> TarefaAvisosMensalistas::decide(const Mensalista &mensalista,
                                                                              const Lancamento &lancamento,
                                                                              const Configuracao &configuracao,
                                                                              const QDateTime &agora) const
{
    const QDate vencimento = lancamento.vencimento;
    const QDate seguinte = vencimento.addMonths(1); // December's next is January of the next year
    const QDateTime inicioVencimento = inicioDoDia(vencimento);

    // Overdue cases are checked first, so an open overdue fee not yet notified wins over any
    // notice about the next month.
    if (configuracao.vencido) {
        // From the due day's midnight an open fee is overdue; the control key is its own due
        // month.
        if (agora >= inicioVencimento && lancamento.aberto) {
            if (!jaAvisado(Caso::VencidaLancada, mensalista.id, vencimento))
                return Aviso{Caso::VencidaLancada, vencimento, lancamento.valorTotal};
        } else if (agora > inicioVencimento && segundosEntre(inicioVencimento, agora) >= SegundosMesMedio) {
            // Reached for a paid latest fee. Once a whole average month has passed since its due
            // day with no newer row, the next month's fee counts as not posted and the plan's
            // value is quoted. For a fee due on the 10th of a 31-day month, that starts at 10:30
            // on the 9th of the next month.
            if (!jaAvisado(Caso::VencidaNaoLancada, mensalista.id, seguinte))
                return Aviso{Caso::VencidaNaoLancada, seguinte, mensalista.valorPlano};
        }
    }
    if (configuracao.aVencer) {
        // An open fee due within the window is notified once. After that the method returns
        // nothing, so the next month's advance notice is not considered while this fee stays open.
        if (faltamDeDoisASeteDias(agora, vencimento) && lancamento.aberto) {
            if (!jaAvisado(Caso::AVencerLancada, mensalista.id, vencimento))
                return Aviso{Caso::AVencerLancada, vencimento, lancamento.valorTotal};
            return std::nullopt;
        }
        // For a paid fee due on the 10th, this advance notice for the next month goes out on a run
        // from the 2nd to the 7th of that month, quoting the plan value.
        if (faltamDeDoisASeteDias(agora, seguinte) && !jaAvisado(Caso::AVencerNaoLancada, mensalista.id, seguinte))
            return Aviso{Caso::AVencerNaoLancada, seguinte, mensalista.valorPlano};
    }
    return std::nullopt;
}

const char *TarefaAvisosMensalistas::tabelaControle(Caso caso)
{
    // Both overdue cases share one table and both advance cases the other, each keyed by
    // subscriber, month and year. So a not-posted overdue notice for a month also keeps a later
    // posted overdue notice for that month from being sent.
    return caso == Caso::VencidaLancada || caso == Caso::VencidaNaoLancada
               ? "controle_emails_mensalistas_vencidos"
               : "controle_emails_mensalistas_aviso_vencimento";
}

bool TarefaAvisosMensalistas::jaAvisado(Caso caso, int idMensalista, const QDate &mesAviso) const
{
    // The table name comes only from tabelaControle's two literals; the subscriber and the date
    // parts are bound.
    QSqlQuery query = Sql::read(m_db,
                                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdMensalista=? AND Mes=? AND Ano=?")
                                    .arg(QLatin1String(tabelaControle(caso))),
                                {idMensalista, mesAviso.month(), mesAviso.year()});
    return query.next() && query.value(0).toInt() > 0;
}

void TarefaAvisosMensalistas::gravaControle(Caso caso, int idMensalista, const QDate &mesAviso) const
{
    QSqlQuery query(m_db);
    // Written under the same key jaAvisado reads: the notice's reference month and year, not the
    // run's date.
    Sql::prepare(query, QStringLiteral("INSERT INTO %1 SET IdMensalista=?, Mes=?, Ano=?")
                            .arg(QLatin1String(tabelaControle(caso))));
    query.addBindValue(idMensalista);
    query.addBindValue(mesAviso.month());
    query.addBindValue(mesAviso.year());
    Sql::exec(query);
}

QString TarefaAvisosMensalistas::assunto(Caso caso)
{
    return caso == Caso::VencidaLancada || caso == Caso::VencidaNaoLancada ? tr("Aviso de mensalidade vencida")
                                                                           : tr("Aviso de vencimento");
}

QString TarefaAvisosMensalistas::linhaLog(Caso caso)
{
    switch (caso) {
    case Caso::VencidaLancada:
        return QStringLiteral(" informado de mensalidade (já lançada) vencida.");
    case Caso::VencidaNaoLancada:
        return QStringLiteral(" informado de mensalidade (não lançada) vencida.");
    case Caso::AVencerLancada:
        return QStringLiteral(" informado de mensalidade à vencer (já lançada).");
    case Caso::AVencerNaoLancada:
        break;
    }
    return QStringLiteral(" informado de mensalidade à vencer (não lançada).");
}

// Every stored text is escaped: a name or a history holding "<" or "&" must reach the
// subscriber as written, not as markup.
QString TarefaAvisosMensalistas::textoHtml(const Configuracao &configuracao, const Mensalista &mensalista,
                                           const Lancamento &lancamento, const Aviso &aviso) const
{
    // vencida chooses the wording; lancada decides whether the posted fee's history line is
    // included.
    const bool vencida = aviso.caso == Caso::VencidaLancada || aviso.caso == Caso::VencidaNaoLancada;
    const bool lancada = aviso.caso == Caso::VencidaLancada || aviso.caso == Caso::AVencerLancada;
    const auto linha = [](const QString &rotulo, const QString &valor) {
        return QStringLiteral("<b>") + rotulo + QStringLiteral(":</b> ") + valor + QStringLiteral("<br>");
    };

    QString corpo = tr("Olá") + QStringLiteral(" <b>") + escapa(mensalista.nome) + QStringLiteral("</b>,<br><br>");
    corpo += (vencida ? tr("Não identificamos o pagamento da seguinte mensalidade:")
                      : tr("Este é um aviso que sua mensalidade vence em alguns dias, veja as informações:"))
             + QStringLiteral("<br><br>");
    // The reference is the posted fee's own due date, or the next month's date for not-posted
    // cases. Dates and amounts are formatted here rather than read as text, so they are not
    // escaped.
    corpo += linha(tr("Vencimento"), aviso.referencia.toString(QStringLiteral("dd/MM/yyyy")));
    corpo += linha(tr("Valor"), dinheiro(aviso.valor));
    corpo += linha(tr("Plano"), escapa(mensalista.plano));
    if (lancada)
        corpo += linha(tr("Histórico"), escapa(lancamento.historico));
    if (configuracao.historico)
        corpo += historicoDeUso(mensalista.id, aviso.referencia);
    // Histories typed on this suite's desks end their lines with LF alone.
    corpo.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    // CRLF is replaced first; replacing LF alone first would leave a stray carriage return before
    // each <br>. Escaping ran earlier, so the inserted tags stay markup.
    corpo.replace(QLatin1Char('\n'), QStringLiteral("<br>"));

    // The company name is escaped like the other stored texts; the footer wording is fixed.
    return QStringLiteral("<table style=\"display:block;width:100%;min-width:580px;margin:0;auto;text-align:left;\">"
                          "   <tr>     <td style=\"margin-bottom:20px;height:30px;font-size:14px;font-weight:bold;\">"
                          "      <h3 style=\"float:left;\">")
           + escapa(configuracao.razaoSocial)
           + QStringLiteral("</h3>     </td>   </tr>   <tr>     <td style=\"margin-bottom:20px;font:13px tahoma;\">"
                            "       ")
           + corpo + QStringLiteral("     </td>   </tr></table>") + QStringLiteral("<center> <p>   <span style=\"font-size:0.8em\">")
           + tr("Este e-mail é enviado automaticamente pelo sistema")
           + QStringLiteral(".</span><br>   <span style=\"font-size:1.2em\"><b>") + tr("NÃO RESPONDA ESTE E-MAIL")
           + QStringLiteral("</b></span><br>   <span style=\"font-size:0.8em\">")
           + tr("Em caso de dúvidas, procure o estacionamento contratado")
           + QStringLiteral(".</span> </p></center>");
}

QString TarefaAvisosMensalistas::historicoDeUso(int idMensalista, const QDate &referencia) const
{
    const QString formatoSql = QStringLiteral("yyyy-MM-dd");
    // Takes exits from the reference date one month back up to the reference date, for plates
    // registered to this subscriber with MinutosUsoMensalista above zero. A reference on the 10th
    // covers exits from the 10th of the month before; both bounds are bound as yyyy-MM-dd text.
    QSqlQuery estadas = Sql::read(
        m_db,
        QStringLiteral("SELECT movimentos.Placa, movimentos.Descricao, movimentos.Entrada, movimentos.Saida, "
                       "movimentos.Tempo FROM movimentos WHERE movimentos.MinutosUsoMensalista > 0 AND "
                       "movimentos.Saida IS NOT NULL AND movimentos.Saida BETWEEN ? AND ? AND movimentos.Placa IN "
                       "(SELECT mensalistas_veiculos.Placa FROM mensalistas_veiculos WHERE "
                       "mensalistas_veiculos.IdMensalista=?) ORDER BY movimentos.Entrada, movimentos.Saida"),
        {referencia.addMonths(-1).toString(formatoSql), referencia.toString(formatoSql), idMensalista});

    const QString formatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    const auto celula = [](const QString &tag, const QString &texto) {
        return QStringLiteral("   <") + tag + QLatin1Char('>') + texto + QStringLiteral("</") + tag + QLatin1Char('>');
    };
    QString linhas;
    while (estadas.next()) {
        // Plate, description and time come from the database and are escaped; the two date-times
        // are formatted by Qt.
        linhas += QStringLiteral(" <tr>") + celula(QStringLiteral("td"), escapa(estadas.value(0).toString()))
                  + celula(QStringLiteral("td"), escapa(estadas.value(1).toString()))
                  + celula(QStringLiteral("td"), estadas.value(2).toDateTime().toString(formatoDataHora))
                  + celula(QStringLiteral("td"), estadas.value(3).toDateTime().toString(formatoDataHora))
                  + celula(QStringLiteral("td"), escapa(estadas.value(4).toString())) + QStringLiteral(" </tr>");
    }
    // With no stay, a single cell spanning all five columns says so; otherwise a header row is put
    // in front of the rows.
    if (linhas.isEmpty()) {
        linhas = QStringLiteral(" <tr>   <td colspan=\"5\" align=\"center\">")
                 + tr("Nenhum movimento foi registrado neste período") + QStringLiteral("</td></tr>");
    } else {
        const QString th = QStringLiteral("th");
        linhas = QStringLiteral(" <tr>") + celula(th, tr("Placa")) + celula(th, tr("Descrição")) + celula(th, tr("Entrada"))
                 + celula(th, tr("Saída")) + celula(th, tr("Tempo")) + QStringLiteral(" </tr>") + linhas;
    }
    return QStringLiteral("<br><br><h4>") + tr("Seu histórico de uso no último mês") + QStringLiteral("</h4><table>")
           + linhas + QStringLiteral("</table><br><br>");
}
