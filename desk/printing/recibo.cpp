/*
 * Renders a service receipt from the values set on TRecibo: in line mode as rows of Colunas width,
 * and in page mode as text drawn below the shared header. Each optional field prints only when it
 * holds something: a cupom number above zero, a non-empty string, or a date-time accepted by
 * DataHoraPreenchida. The statement lines, the total and the payment method follow the fields.
 */
#include "desk/printing/recibo.h"

#include "common/date_functions.h"
#include "common/formas_pgto_model.h"
#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/printing/texto_impressao.h"

using namespace TextoImpressao;

void TRecibo::SetTempo(const QString &valor)
{
    // "01:00" becomes "01", and "10:00:00" loses both pairs and becomes "10". "00:30" keeps its
    // ":30".
    m_tempo = QString(valor).remove(QStringLiteral(":00"));
}

QString TRecibo::NomeFormaPagamento(int codigo)
{
    // Codes from FormaPgto::Dinheiro to FormaPgto::Aplicativo get their model name. Any other code
    // yields an empty string, which drops the FORMA row.
    return codigo >= FormaPgto::Dinheiro && codigo <= FormaPgto::Aplicativo ? TFormasPgtoModel::nome(codigo) : QString();
}

QString TRecibo::LinhaMomento(const QString &rotulo, int largura, const QDateTime &momento) const
{
    // Line mode passes 14 and puts two blanks after the colon to match its other rows. Page mode
    // passes 12 and gets one blank.
    return Rotulo(rotulo, largura) + (largura == 14 ? QStringLiteral(":  ") : QStringLiteral(": ")) + Data(momento)
        + QStringLiteral(" as ") + Hora(momento);
}

QStringList TRecibo::LinhasTexto() const
{
    QStringList l = m_cabecalho.linhasTexto();
    l << Centraliza(tr("RECIBO DE SERVICOS"), Colunas) << Regua();
    const auto linha = [&l](const QString &rotulo, const QString &valor) {
        l << Rotulo(rotulo, 14) + QStringLiteral(":  ") + valor;
    };
    if (m_numeroCupom > 0)
        linha(tr("Cupom"), NumeroCupom(m_numeroCupom));
    if (!m_placa.isEmpty())
        linha(tr("Placa"), m_placa);
    if (!m_tipoVeiculo.isEmpty())
        linha(tr("Tipo"), m_tipoVeiculo);
    if (!m_descricao.isEmpty())
        linha(tr("Descricao"), RemoveAcentos(m_descricao));
    l << QString();
    if (DataHoraPreenchida(m_emissao))
        l << LinhaMomento(tr("Emissao"), 14, m_emissao);
    if (DataHoraPreenchida(m_entrada))
        l << LinhaMomento(tr("Entrada"), 14, m_entrada);
    if (DataHoraPreenchida(m_saida))
        l << LinhaMomento(tr("Saida"), 14, m_saida);
    if (!m_tempo.isEmpty())
        linha(tr("Tempo"), m_tempo);
    if (!m_clienteCpfCnpj.isEmpty())
        linha(tr("CPF/CNPJ"), RemoveAcentos(m_clienteCpfCnpj));
    if (!m_clienteNome.isEmpty())
        linha(tr("Nome/Razao"), RemoveAcentos(m_clienteNome).left(22));
    l << Regua() << Centraliza(tr("E X T R A T O"), Colunas) << QString();
    // Statement lines are cut to the line width. Empty ones print here as blank rows, while page
    // mode skips them.
    for (const QString &item : m_extrato)
        l << RemoveAcentos(item).left(Colunas);
    l << Regua();
    linha(tr("VALOR TOTAL"), tr("R$") + u' ' + m_valorPago.toString());
    if (!m_formaPagamento.isEmpty())
        linha(tr("FORMA"), m_formaPagamento);
    l << Regua();
    l << LinhasFinais(m_linhasExtras);
    return l;
}

PaginaImpressao TRecibo::Pagina() const
{
    PaginaImpressao p;
    const double m = m_cabecalho.desenha(p);
    p.texto(0, m, 18, true, Centraliza(tr("RECIBO DE SERVICOS"), 30));

    // y starts 50 units below the header, which leaves room for the title row drawn at m.
    double y = m + 50;
    const auto linha = [&p, &y](const QString &texto) {
        p.texto(80, y, 13, true, texto);
        y += 30;
    };
    const auto campo = [&linha](const QString &rotulo, const QString &valor) {
        linha(Rotulo(rotulo, 12) + QStringLiteral(": ") + valor);
    };
    // The cupom row is drawn directly at m + 50, and y is then set to m + 80, one 30-unit step
    // below it.
    if (m_numeroCupom > 0) {
        p.texto(80, y, 13, true, Rotulo(tr("Cupom"), 12) + QStringLiteral(": ") + NumeroCupom(m_numeroCupom));
        y = m + 80;
    }
    if (!m_tipoVeiculo.isEmpty())
        campo(tr("Tipo"), m_tipoVeiculo);
    if (!m_placa.isEmpty())
        campo(tr("Placa"), m_placa);
    if (!m_descricao.isEmpty())
        campo(tr("Descricao"), RemoveAcentos(m_descricao));
    // A blank 30-unit gap separates the vehicle fields from the date rows.
    y += 30;
    if (DataHoraPreenchida(m_emissao))
        linha(LinhaMomento(tr("Emissao"), 12, m_emissao));
    if (DataHoraPreenchida(m_entrada))
        linha(LinhaMomento(tr("Entrada"), 12, m_entrada));
    if (DataHoraPreenchida(m_saida))
        linha(LinhaMomento(tr("Saida"), 12, m_saida));
    if (!m_tempo.isEmpty())
        campo(tr("Tempo"), m_tempo);
    if (!m_clienteCpfCnpj.isEmpty())
        campo(tr("CPF/CNPJ"), RemoveAcentos(m_clienteCpfCnpj));
    if (!m_clienteNome.isEmpty())
        campo(tr("Nome/Razao"), RemoveAcentos(m_clienteNome).left(22));

    double c = y + 20;
    p.texto(0, c, 16, true, Centraliza(tr("EXTRATO"), 31));
    // The first statement row sits 46 units below the EXTRATO title, and the rows in the smaller
    // font are 26 units apart.
    double proxima = c + 46;
    for (const QString &item : m_extrato) {
        if (item.trimmed().isEmpty())
            continue;
        p.texto(10, proxima, 11, true, RemoveAcentos(TravessoesPagina(item)));
        proxima += 26;
    }
    c = proxima;
    p.texto(0, c + 30, 16, true,
            Centraliza(tr("VALOR TOTAL") + QStringLiteral(": ") + tr("R$") + u' ' + m_valorPago.toString(), 30));
    // e is the row below the total. It moves down one more step when a payment method prints, so
    // the closing notice follows that row.
    double e = c + 60;
    if (!m_formaPagamento.isEmpty()) {
        p.texto(0, c + 60, 16, true, Centraliza(tr("FORMA") + QStringLiteral(": ") + m_formaPagamento, 30));
        e = c + 90;
    }
    p.texto(0, e + 30, 10, true, Centraliza(tr("Recibo para simples conferencia - sem valor fiscal"), 52));
    return p;
}
