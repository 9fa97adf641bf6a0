/*
 * Renders the entry ticket in both print modes from the values set on TCupom. Line mode stacks the
 * shared header, the ticket data, the optional added lines and message, the nonzero tariff prices
 * and the closing notice as rows of Colunas width. Page mode draws the header and then a block
 * whose top q anchors a vertical Code 39 barcode beside the plate and data. The notice, the
 * slogan, a rule and a two-column price grid follow. Prices stay as Moeda in ten-thousandths and
 * become Money only for display.
 */
#include "desk/printing/cupom.h"

#include "common/printing/codigo_barras39.h"
#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/printing/texto_impressao.h"

using namespace TextoImpressao;

namespace {

// Moeda counts ten-thousandths, so a value of 25000 stands for 2.50.
Money moeda(Moeda valor)
{
    return Money::fromTenThousandths(valor);
}

} // namespace

void TCupom::AdicionarLinha(const QString &texto)
{
    // The list is created on the first call. A ticket with no added lines therefore prints neither
    // them nor the rule that closes them, in either mode.
    if (!m_linhasAdicionais)
        m_linhasAdicionais.emplace();
    m_linhasAdicionais->append(texto);
}

QStringList TCupom::LinhasTexto() const
{
    QStringList l = m_cabecalho.linhasTexto();
    const QString dois = QStringLiteral(":  ");
    l << Rotulo(tr("Ticket"), 14) + dois + NumeroCupom(m_numeroCupom);
    l << Rotulo(tr("Placa"), 14) + dois + m_placa;
    if (!m_descricao.isEmpty())
        l << Rotulo(tr("Descricao"), 14) + dois + RemoveAcentos(m_descricao);
    // The type is cut to 19 characters so that the 14-column label, the three-character separator
    // and the type make 36 columns, within the 40-column line.
    l << Rotulo(tr("Tipo"), 14) + dois + RemoveAcentos(m_tipoVeiculo).left(19);
    l << Rotulo(tr("Entrada"), 14) + dois + Data(m_entrada) + QStringLiteral(" as ") + Hora(m_entrada);
    if (m_prePagoMinutos > 0)
        l << Rotulo(tr("Pre-pago"), 14) + dois + tr("R$") + u' ' + m_prePagoValor.toString() + QStringLiteral(" (")
                 + QString::number(m_prePagoMinutos) + u' ' + tr("minutos") + u')';
    l << Regua();
    if (m_linhasAdicionais) {
        for (const QString &linha : *m_linhasAdicionais)
            l << Centraliza(linha, Colunas);
        l << Regua();
    }
    if (!m_mensagem.isEmpty()) {
        l << tr("MENSAGEM:") + u' ' + RemoveAcentos(m_mensagem);
        l << Regua();
    }
    // Only prices above zero print, in this fixed order, so a tariff left at its defaults prints
    // none of these rows.
    const std::pair<QString, Moeda> valores[] = {
        {tr("15min"), m_tarifa.Valor15min},
        {tr("30min"), m_tarifa.Valor30min},
        {tr("Hora"), m_tarifa.ValorHora},
        {tr("Fracao 15min"), m_tarifa.Valor15minAdicional},
        {tr("Fracao 30min"), m_tarifa.Valor30minAdicional},
        {tr("Fracao Hora"), m_tarifa.ValorHoraAdicional},
    };
    for (const auto &[rotulo, valor] : valores) {
        if (valor > 0)
            l << Rotulo(rotulo, 14) + QStringLiteral(": ") + tr("R$") + u' ' + moeda(valor).toString();
    }
    // The tolerance is padded to two digits: 5 prints as "05 minutos".
    if (m_tarifa.Tolerancia > 0)
        l << Rotulo(tr("Tolerancia"), 14) + QStringLiteral(": ")
                 + QString::number(m_tarifa.Tolerancia).rightJustified(2, u'0') + u' ' + tr("minutos");
    l << Regua();
    l << Centraliza(tr("INDISPENSAVEL A APRESENTACAO DESTE"), Colunas);
    l << Centraliza(tr("PARA RETIRADA DO VEICULO"), Colunas);
    l << LinhasFinais(m_linhasExtras);
    return l;
}

PaginaImpressao TCupom::Pagina() const
{
    PaginaImpressao p;
    double y = m_cabecalho.desenha(p);
    if (m_linhasAdicionais) {
        for (const QString &linha : *m_linhasAdicionais) {
            p.texto(0, y, 13, true, Centraliza(linha, Colunas));
            y += 30;
        }
        ReguaPagina(p, y);
        y += 30;
    }
    if (!m_mensagem.isEmpty()) {
        p.texto(0, y, 13, true, tr("MENSAGEM") + QStringLiteral(": ") + RemoveAcentos(m_mensagem));
        // The message and its rule take two 30-unit steps, so y advances by 60.
        ReguaPagina(p, y + 30);
        y += 60;
    }

    const double q = y;
    // The barcode holds the plate without its first hyphen. The bars take the place of the
    // rotated barcode text: as high as a line of 36 points, running upwards from q + 350, at
    // most 2 units (0.25 mm) per module so that a long text still ends below q.
    QString codigo = m_codigoBarras;
    // Only the first hyphen is removed: "ABC-1-2" becomes "ABC1-2".
    if (const qsizetype hifen = codigo.indexOf(u'-'); hifen >= 0)
        codigo.remove(hifen, 1);
    // comBarras is false when no barcode text was set or when desenhaVertical reports that it drew
    // nothing. The plate and data then start further left. Module width: 50 modules give min(2, 7)
    // = 2, while 250 modules give 1.4, which keeps the bars within 350 units.
    const bool comBarras = !m_codigoBarras.isEmpty()
        && CodigoBarras39::desenhaVertical(p, codigo, QPointF(0, q + 350),
                                           qRound(36 * PaginaImpressao::UnidadesPorPonto),
                                           std::min(2.0, 350.0 / CodigoBarras39::modulos(codigo)));

    const double xPlaca = comBarras ? 80 : 0;
    if (!m_descricao.isEmpty()) {
        // The plate's centring width narrows from 14 to 11 columns when the bars take the left
        // side.
        p.texto(xPlaca, q, 38, true, Centraliza(m_placa, comBarras ? 11 : 14));
        p.texto(xPlaca, q + 74, 20, true, Centraliza(m_descricao, comBarras ? 22 : 24));
    } else {
        // Without a description, the plate is lowered by 22 units instead of leaving a description
        // row below it.
        p.texto(xPlaca, q + 22, 38, true, Centraliza(m_placa, comBarras ? 11 : 14));
    }

    const double xDados = comBarras ? 120 : 80;
    const QString dp = QStringLiteral(": ");
    p.texto(xDados, q + 124, 13, true, Rotulo(tr("Tipo"), 12) + dp + RemoveAcentos(m_tipoVeiculo));
    p.texto(xDados, q + 154, 13, true, Rotulo(tr("Ticket"), 12) + dp + NumeroCupom(m_numeroCupom));
    p.texto(xDados, q + 184, 13, true, Rotulo(tr("Data"), 12) + dp + Data(m_entrada));
    p.texto(xDados, q + 214, 13, true, Rotulo(tr("Hora"), 12) + dp + Hora(m_entrada));
    // a tracks the last data row drawn. The notice, slogan and rule therefore sit below the
    // pre-paid row only when that row exists.
    double a = q + 214;
    if (m_prePagoMinutos > 0) {
        p.texto(xDados, q + 244, 13, true,
                Rotulo(tr("Pre-pago"), 12) + dp + tr("R$") + u' ' + m_prePagoValor.toString() + QStringLiteral(" (")
                    + QString::number(m_prePagoMinutos) + u' ' + tr("minutos") + u')');
        a = q + 244;
    }

    const int w = comBarras ? 40 : 45;
    p.texto(xPlaca, a + 40, 11, true, Centraliza(tr("Indispensavel a apresentacao deste"), w));
    p.texto(xPlaca, a + 66, 11, true, Centraliza(tr("cupom para a retirada do veiculo"), w));

    const QString slogan = tr("SOFTWARE PARA ESTACIONAMENTOS");
    // The mark and slogan positions depend on the translated slogan's length. A 16-character
    // translation moves both 50 units to the right, and the barcode adds 30 more.
    const bool curto = slogan.size() == 16;
    p.texto(curto ? (comBarras ? 190 : 160) : (comBarras ? 140 : 110), a + 112, 16, true, QString(QChar(0x2122)));
    p.texto(curto ? (comBarras ? 290 : 260) : (comBarras ? 240 : 210), a + 117, 8, true, slogan);
    ReguaPagina(p, a + 142);

    // b is the top of the price grid, 30 units below the rule.
    const double b = a + 172;
    QStringList grade;
    const auto entrada = [&grade](const QString &rotulo, Moeda valor) {
        grade << Centraliza(rotulo + QStringLiteral(" - ") + tr("R$") + u' ' + moeda(valor).toString(), 29);
    };
    if (m_tarifa.PrimeiraHoraMinutos >= 1)
        entrada(QString::number(m_tarifa.PrimeiraHoraMinutos) + u' ' + tr("MIN"), m_tarifa.PrimeiraHoraValor);
    if (m_tarifa.Valor15min > 0)
        entrada(tr("15 MIN"), m_tarifa.Valor15min);
    // A fraction price prints only when it differs from its base price, so equal prices show a
    // single row.
    if (m_tarifa.Valor15minAdicional > 0 && m_tarifa.Valor15minAdicional != m_tarifa.Valor15min)
        entrada(tr("FRACAO 15 MIN"), m_tarifa.Valor15minAdicional);
    if (m_tarifa.Valor30min > 0)
        entrada(tr("30 MIN"), m_tarifa.Valor30min);
    if (m_tarifa.Valor30minAdicional > 0 && m_tarifa.Valor30minAdicional != m_tarifa.Valor30min)
        entrada(tr("FRACAO 30 MIN"), m_tarifa.Valor30minAdicional);
    if (m_tarifa.ValorHora > 0)
        entrada(tr("HORA"), m_tarifa.ValorHora);
    if (m_tarifa.ValorHoraAdicional > 0 && m_tarifa.ValorHoraAdicional != m_tarifa.ValorHora)
        entrada(tr("FRACAO HORA"), m_tarifa.ValorHoraAdicional);
    // Entries fill two columns from left to right: entry 0 at x 0 and entry 1 at x 240, both at b
    // + 26, then entries 2 and 3 at b + 52, and so on.
    for (qsizetype i = 0; i < grade.size(); ++i)
        p.texto(i % 2 == 0 ? 0 : 240, b + 26 * (i / 2 + 1), 9, true, grade.at(i));
    return p;
}
