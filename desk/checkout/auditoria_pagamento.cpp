/*
 * Turns a payment into audit events and a readable list of reasons. Eventos always logs the
 * agreement and the voucher lines; at the exit it also logs a typed price and an exit paid below
 * the table price or with nothing. Motivos explains why an exit was paid below the table price.
 */
#include "desk/checkout/auditoria_pagamento.h"

#include <QStringList>

QString AuditoriaPagamento::Motivos(const TPagamento &p, Money voucher)
{
    // The reasons are joined with "; ", and the result is empty when none apply.
    QStringList motivos;
    if (p.IdConvenio > 0)
        motivos << tr("convênio %1 %2").arg(p.IdConvenio).arg(QString::fromStdString(p.Dados.ConvenioDescricao));
    if (voucher > Money())
        motivos << tr("voucher %1").arg(QString::fromStdString(p.Resultado.VoucherCodigo));
    if (p.Resultado.MinutosMensalista > 0 || p.Resultado.DescontoMensalista > 0)
        motivos << tr("mensalista %1").arg(p.Mensalista.Id);
    if (p.PrecoManual)
        motivos << (p.RelogioAtrasado ? tr("preço digitado") : tr("erro na tarifação"));
    return motivos.join(QStringLiteral("; "));
}

QList<EventoAuditoria> AuditoriaPagamento::Eventos(const TPagamento &p, const Fechamento &f)
{
    QList<EventoAuditoria> eventos;
    // The evento lambda fills the fields every event shares. It points at the stay when there is
    // one, otherwise at the service order. It appends the event and returns a reference to the
    // stored copy so the caller can add antes and depois; that reference stays usable only until
    // the next append.
    const auto evento = [&](const char *tipo, const std::optional<Money> &valor, const QString &descricao) -> EventoAuditoria & {
        EventoAuditoria e;
        e.tipo = QString::fromLatin1(tipo);
        e.idUsuario = f.IdUsuario;
        e.usuario = f.Usuario;
        if (p.IdMovimento > 0) {
            e.tabela = QStringLiteral("movimentos");
            e.referencia = p.IdMovimento;
        } else if (p.IdOS > 0) {
            e.tabela = QStringLiteral("ordens_servicos");
            e.referencia = p.IdOS;
        }
        e.valor = valor;
        e.descricao = descricao;
        eventos.append(e);
        return eventos.last();
    };
    const bool saida = p.tem(TPagamento::Saida);
    const bool prePagoNaEntrada = p.tem(TPagamento::ConvenioPrePago) && !saida;

    // An agreement is applied once per stay: a stay that carries one from its entry had its line
    // then.
    if (p.IdConvenio > 0 && !(saida && p.Dados.ConvenioPrePago)) {
        // At the exit the computed discount is logged. A prepaid agreement at the entry logs its
        // configured value, and any other case logs the tariff result; both of those are stored in
        // ten-thousandths.
        const Money valor = saida              ? p.DescontoConvenio
                          : prePagoNaEntrada ? Money::fromTenThousandths(p.Dados.ConvenioValor)
                                             : Money::fromTenThousandths(p.Resultado.ValorConvenio);
        evento(TipoAuditoria::ConvenioAplicado, valor,
               QStringLiteral("#%1 %2").arg(p.IdConvenio).arg(QString::fromStdString(p.Dados.ConvenioDescricao)));
    }
    if (f.Voucher > Money())
        evento(TipoAuditoria::VoucherAplicado, f.Voucher, QString::fromStdString(p.Resultado.VoucherCodigo));
    // A payment made at the entry ends after the agreement and voucher lines.
    if (!saida)
        return eventos;

    if (p.PrecoManual && f.PrecoDigitado) {
        EventoAuditoria &e = evento(TipoAuditoria::PrecoDigitado, *f.PrecoDigitado,
                                    p.RelogioAtrasado ? tr("relógio do servidor atrasado")
                                                      : QString(tr("erro na tarifação") + QStringLiteral(": ") + p.ErroTarifacao));
        // antes stays empty when there was no table price.
        e.antes = p.PrecoTabela ? p.PrecoTabela->toSqlText() : QString();
        e.depois = f.PrecoDigitado->toSqlText();
    }

    // What the customer paid for the stay in money: this payment and a price paid at the entry.
    const Money pago = f.Devido + Money::fromTenThousandths(p.Dados.ValorPago);
    // Example: a table price of 20 with nothing paid logs SaidaSemValor with 20; paying 15 logs
    // SaidaAbaixoDaTarifa with 5, antes 20 and depois 15. A manual price with no table price logs
    // SaidaSemValor with no value.
    if (pago.isZero() && (p.PrecoManual || (p.PrecoTabela && *p.PrecoTabela > Money())))
        evento(TipoAuditoria::SaidaSemValor, p.PrecoTabela, Motivos(p, f.Voucher));
    else if (p.PrecoTabela && pago < *p.PrecoTabela && !pago.isZero()) {
        EventoAuditoria &e = evento(TipoAuditoria::SaidaAbaixoDaTarifa, *p.PrecoTabela - pago, Motivos(p, f.Voucher));
        e.antes = p.PrecoTabela->toSqlText();
        e.depois = pago.toSqlText();
    }
    return eventos;
}
