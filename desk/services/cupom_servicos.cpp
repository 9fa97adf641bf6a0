/*
 * Builds the service coupon from an order and prints it two ways: as fixed-width text lines and as
 * a drawn page. Preencher copies the item descriptions, plate, issue time, customer and delivery
 * from an order, and CarregarConfiguracoes reads the settings row and hands it to
 * DefinirConfiguracoes. Both are meant to run before LinhasTexto or Pagina, which only read stored
 * state. Both outputs share LinhasRodape for the plate, issue, name, phone and delivery lines.
 * Both skip empty item descriptions and put a "---" separator only between the items they print.
 */
#include "desk/services/cupom_servicos.h"

#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "desk/printing/texto_impressao.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace TextoImpressao;

void TCupomServicos::Preencher(const TOrdemServico &ordem, const QDateTime &emissao)
{
    // Cleared first so that filling the same coupon a second time replaces the items instead of
    // appending to the earlier ones.
    m_itens.clear();
    for (const TServicoItemModel &item : ordem.Itens)
        m_itens << item.Descricao;
    m_placa = ordem.Placa;
    m_emissao = emissao;
    m_nome = ordem.NomeCliente;
    m_telefone = ordem.Telefone;
    // The delivery text goes through the same rule as the public setter, so an order without a
    // delivery date prints no delivery line.
    SetEntrega(ordem.DataEntrega, ordem.HoraEntrega);
}

bool TCupomServicos::CarregarConfiguracoes(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Only the first row is read; a table with several rows gives whichever row the database
    // returns first.
    Sql::exec(query, QStringLiteral("SELECT ImprimirLPT1, LinhasExtrasCupom, RazaoSocial, TipoPessoa, CpfCnpj, "
                                    "InscricaoMunicipal, CabecalhoCupom, NumeroOS FROM configuracoes LIMIT 1"));
    // Without a row the settings are left as they were before this call, and the caller learns it
    // only from the false result.
    if (!query.next())
        return false;
    DefinirConfiguracoes(query.record());
    return true;
}

void TCupomServicos::SetEntrega(const QString &data, const QString &hora)
{
    // Data "X" with hora "Y" gives "X Y", and data "X" with no hora gives "X". Without data the
    // result is empty even when a hora was typed, so LinhasRodape drops the delivery line.
    m_entrega = data.isEmpty() ? QString() : hora.isEmpty() ? data : data + u' ' + hora;
}

QStringList TCupomServicos::LinhasRodape() const
{
    QStringList l;
    // The leading spaces line up the colons for the untranslated labels: 8 spaces plus "PLACA" (5)
    // makes 13 characters, as do 6+"EMISSAO", 9+"NOME", 5+"TELEFONE" and 6+"ENTREGA". The values
    // are padded to 24.
    if (!m_placa.isEmpty())
        l << QStringLiteral("        ") + tr("PLACA") + QStringLiteral(": ") + PreencheDireita(m_placa, u' ', 24);
    l << QStringLiteral("      ") + tr("EMISSAO") + QStringLiteral(": ") + Data(m_emissao) + u' ' + tr("AS") + u' '
            + Hora(m_emissao).left(5);
    l << QStringLiteral("         ") + tr("NOME") + QStringLiteral(": ") + PreencheDireita(RemoveAcentos(m_nome), u' ', 24);
    l << QStringLiteral("     ") + tr("TELEFONE") + QStringLiteral(": ") + PreencheDireita(m_telefone, u' ', 24);
    if (!m_entrega.isEmpty())
        l << QStringLiteral("      ") + tr("ENTREGA") + QStringLiteral(": ") + PreencheDireita(m_entrega, u' ', 24);
    return l;
}

QStringList TCupomServicos::LinhasTexto() const
{
    // The header comes first, with both flags set the same way as in Pagina's call to desenha.
    QStringList l = m_cabecalho.linhasTexto(true, true);
    l << Centraliza(tr("CUPOM  DE  SERVICOS"), Colunas) << Regua();
    bool primeiro = true;
    // primeiro tracks the first item actually printed, so skipped empty items never produce a
    // leading or doubled "---".
    for (const QString &item : m_itens) {
        if (item.isEmpty())
            continue;
        if (!primeiro)
            l << QStringLiteral("---");
        primeiro = false;
        l << PreencheDireita(RemoveAcentos(item), u' ', Colunas);
    }
    // The text version ends with the extra lines from the settings after the footer; Pagina adds
    // no extra lines.
    l << Regua() << LinhasRodape() << LinhasFinais(m_linhasExtras);
    return l;
}

PaginaImpressao TCupomServicos::Pagina() const
{
    PaginaImpressao p;
    // desenha returns the height where the header ends. Each later element moves y by a fixed
    // step: 50 after the title, 30 after each rule and 26 after each 13-point line.
    double y = m_cabecalho.desenha(p, true, true);
    // The title is centred in 30 columns at size 18, not in Colunas as in the text version.
    p.texto(0, y, 18, true, Centraliza(tr("CUPOM DE SERVICOS"), 30));
    y += 50;
    ReguaPagina(p, y);
    y += 30;
    bool primeiro = true;
    for (const QString &item : m_itens) {
        if (item.isEmpty())
            continue;
        if (!primeiro) {
            p.texto(0, y, 13, true, QStringLiteral("---"));
            y += 26;
        }
        primeiro = false;
        // On the page each item gets a leading space and is padded to 39 characters.
        p.texto(0, y, 13, true, u' ' + PreencheDireita(RemoveAcentos(item), u' ', 39));
        y += 26;
    }
    ReguaPagina(p, y);
    y += 30;
    for (const QString &linha : LinhasRodape()) {
        p.texto(0, y, 13, true, linha);
        y += 26;
    }
    return p;
}
