/*
 * Tests the yard and entry helpers without the window: the open-stay listing with its labels and
 * colours, the geometry of label tags drawn on a yard line, the printed yard check, and how
 * description suggestions are chosen and applied. `PatioOperacoes` reads the stays, `TConferencia`
 * prints them with the settings that `EntradaVeiculo` reads, and `SugestoesDescricao` both picks
 * the kind of query and runs it.
 */
#include "common/text_functions.h"
#include "desk/entry/conferencia_patio.h"
#include "desk/entry/patio_delegate.h"
#include "desk/entry/patio_operacoes.h"
#include "desk/entry/sugestoes_descricao.h"
#include "tests/desk/entry/entrada_fixture.h"
#include "tests/support/impressao_teste.h"

namespace {

// `EntradaFixture` supplies `db`, `conexao()`, `mensalista`, `sempre()` and the `carro` and `moto`
// vehicle types.
class PatioTest : public ::testing::Test, public EntradaFixture
{
};

// Reduces the labels to their descriptions so a test can compare both their order and their
// content in one check.
QStringList descricoes(const QList<TEtiquetaModel> &etiquetas)
{
    QStringList nomes;
    for (const TEtiquetaModel &e : etiquetas)
        nomes << e.Descricao;
    return nomes;
}

} // namespace

TEST_F(PatioTest, TheYardListsOpenStaysInOrderWithColoursAndActiveLabels)
{
    // Label 7 is inactive, so a stay that lists it must not show it.
    db.exec("INSERT INTO etiquetas (id, Descricao, Cor, _active) VALUES (3, 'CHAVE', 255, 'Y'), (12, 'LAVAR', 65280, 'Y'), "
            "(7, 'VELHA', 0, 'N')");
    db.exec("UPDATE configuracoes SET MensalistaCorPatio=16711680");
    mensalista("MEN0001", 1, sempre());
    // '3,12,99' keeps CHAVE and LAVAR and drops the unknown 99; '7,,12,' keeps only LAVAR, with
    // the inactive label and the empty pieces dropped.
    db.exec(QStringLiteral("INSERT INTO movimentos (id, NumeroCupom, Placa, Descricao, TipoVeiculo, Entrada, Etiquetas) VALUES "
                           "(10, 7, 'ABC1234', 'GOL BOLA AZUL CLARO', %1, '2024-05-06 08:05:00', '3,12,99'), "
                           "(11, 8, 'MEN0001', 'CIVIC', %2, '2024-05-06 09:10:00', '7,,12,'), "
                           "(12, 9, 'XYZ9876', NULL, 999, NULL, NULL)")
                .arg(carro)
                .arg(moto));
    // A stay with an exit time is not in the yard, so three items remain.
    db.exec("INSERT INTO movimentos (id, NumeroCupom, Placa, Saida) VALUES (13, 10, 'SAIU123', NOW())");

    const QList<TListaPatioItem> itens = PatioOperacoes(conexao()).listar(false);
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0].id, 10);
    EXPECT_EQ(descricoes(itens[0].Etiquetas), QStringList({"CHAVE", "LAVAR"}));
    EXPECT_EQ(itens[0].Cor, 255);
    // A line holds the ticket padded to four digits, the entry time, the plate, and a description
    // cut to 15 characters.
    EXPECT_EQ(PatioOperacoes::textoLinha(itens[0]), " 0007  08:05  ABC1234   GOL BOLA AZUL C");
    EXPECT_EQ(itens[1].Cor, 16711680); // a subscriber's vehicle
    EXPECT_EQ(descricoes(itens[1].Etiquetas), QStringList({"LAVAR"}));
    EXPECT_EQ(itens[2].Cor, 0); // a type that no longer exists
    EXPECT_TRUE(itens[2].Etiquetas.isEmpty());

    // With `true` the stay with the highest id, 12, comes first, even though it has no entry time.
    const QList<TListaPatioItem> recentes = PatioOperacoes(conexao()).listar(true);
    ASSERT_EQ(recentes.size(), 3);
    EXPECT_EQ(recentes[0].id, 12);

    // Only after a paid posting, when the settings say so.
    db.exec("UPDATE configuracoes SET MensalistaAposPagamento='Y'");
    // With the setting on and no payment posted, the subscriber colour is lost and the value is
    // 65280, the same as its LAVAR label.
    EXPECT_EQ(PatioOperacoes(conexao()).listar(false)[1].Cor, 65280);
    db.exec("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, DataPagamento, ValorTotal, ValorPago) "
            "SELECT IdMensalista, 'M', CURDATE(), CURDATE(), 150, 150 FROM mensalistas_veiculos WHERE Placa='MEN0001'");
    EXPECT_EQ(PatioOperacoes(conexao()).listar(false)[1].Cor, 16711680);
}

TEST(PatioDelegate, TagsRunRightToLeftFromThirtyPixelsBeforeTheEdge)
{
    const QList<TEtiquetaModel> etiquetas{{1, "CHAVE", 0, false}, {2, "VIP", 0, false}};
    // The first tag's right edge 769 is 30 px before x=800, less one for QRect's inclusive right;
    // it is 55 wide, so its left edge is 715. Its rows run from 110 to 139, 10 px inside the 50-px
    // row. The next tag ends 10 px further left, at 704.
    const QList<QRect> tags = TPatioDelegate::tags(QRect(0, 100, 800, 50), etiquetas, 10); // round(1.1 * 10) = 11
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0], QRect(QPoint(800 - 30 - 55, 110), QPoint(769, 139)));
    EXPECT_EQ(tags[1].right(), tags[0].left() - 10 - 1);
    EXPECT_EQ(tags[1].width(), 33);
}

TEST_F(PatioTest, TheYardCheckPrintsOpenStaysByTicketNumber)
{
    // An empty ticket header still leaves the company name on the first printed line.
    db.exec("UPDATE configuracoes SET ImprimirLPT1='Y', LinhasExtrasCupom=1, RazaoSocial='ESTACIONAMENTO CENTRAL', "
            "CabecalhoCupom=''");
    db.exec("INSERT INTO movimentos (NumeroCupom, Placa, Descricao, Entrada) VALUES "
            "(12, 'XYZ9876', 'CAMINHÃO BAÚ VERMELHO LONGO', '2024-05-06 14:30:00'), "
            "(3, 'ABC1234', 'GOL', '2024-05-06 08:05:00')");
    // The check is ordered by ticket number, 3 before 12, not by insertion order.
    const QList<TListaPatioItem> estadias = PatioOperacoes(conexao()).conferencia();
    ASSERT_EQ(estadias.size(), 2);

    PastaImpressao pasta;
    TConferencia conferencia;
    conferencia.DefinirConfiguracoes(EntradaVeiculo(conexao()).configuracoesImpressao());
    conferencia.SetEstadias(estadias);
    // A fixed issue time makes the footer line predictable.
    conferencia.SetEmissao(QDateTime(QDate(2024, 5, 6), QTime(15, 45)));
    conferencia.Execute();
    ASSERT_FALSE(conferencia.Falhou()) << conferencia.Motivo().toStdString();
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(arquivos[0].endsWith(" TORVANE - Conferencia.txt"));
    QStringList linhas = pasta.linhasDe(arquivos[0]);
    const qsizetype titulo = linhas.indexOf(Centraliza("DEMONSTRATIVO DE CONFERENCIA", 40));
    ASSERT_GE(titulo, 1);
    // Accents are removed and each line is cut to 40 columns, so the long description ends at
    // "VERME".
    EXPECT_EQ(linhas.mid(titulo + 1, 5),
              QStringList({QString(40, '-'), "0003  08:05  ABC1234  GOL", "0012  14:30  XYZ9876  CAMINHAO BAU VERME",
                           QString(40, '-'), Centraliza("EMISSAO: 06/05/2024 AS 15:45", 40)}));
    EXPECT_EQ(linhas.size(), titulo + 6 + 2);
    EXPECT_TRUE(linhas.first().contains("ESTACIONAMENTO CENTRAL"));
}

TEST(SugestoesDescricao, TheTextChoosesTheQueryAndTakingAnItemCompletesTheField)
{
    using S = SugestoesDescricao;
    // An empty text gives first words only when the flag is set; a full first word with a trailing
    // space gives no query; a partial second word gives the second-word query.
    EXPECT_EQ(S::consulta("", false), S::Nenhuma);
    EXPECT_EQ(S::consulta("", true), S::PrimeirasPalavras);
    EXPECT_EQ(S::consulta("GO", false), S::InicioPrimeira);
    EXPECT_EQ(S::consulta("GOL ", true), S::Nenhuma);
    EXPECT_EQ(S::consulta("GOL AZ", true), S::InicioSegunda);

    const struct
    {
        const char *texto;
        const char *item;
        const char *resultado;
    } casos[] = {
        {"", "GOL", "GOL "},
        {"GO", "GOL", "GOL "},
        {"GOL AZ", "AZUL", "GOL AZUL"},
        {"GOL ", "AZUL", "GOL AZUL"},
        {"FIAT", "GOL", "FIATGOL"},
        {"CAMINHONETE", "CAMINHONETES", "CAMINHONETES"}, // 13 characters cut to 12
    };
    for (const auto &c : casos)
        EXPECT_EQ(S::aplica(c.texto, c.item), QString(c.resultado)) << c.texto << " + " << c.item;
}

TEST_F(PatioTest, SuggestionsAreTheMostFrequentWordsOfRecentDescriptions)
{
    db.exec("INSERT INTO movimentos (Placa, Descricao) VALUES ('A1', 'GOL AZUL'), ('A2', 'GOL PRATA'), ('A3', 'GOL AZUL'), "
            "('A4', 'GOLF PRETO'), ('A5', 'UNO AZUL'), ('A6', 'ONIX'), ('A7', ''), ('A8', NULL), ('A9', 'G%L_X AZUL')");
    SugestoesDescricao sugestoes(conexao());
    // The most frequent word comes first, and ties follow in character order; empty and NULL
    // descriptions add nothing.
    EXPECT_EQ(sugestoes.sugerir("", true), QStringList({"GOL", "G%L_X", "GOLF", "ONIX", "UNO"}));
    EXPECT_EQ(sugestoes.sugerir("GO", true), QStringList({"GOL", "GOLF"}));
    // "%" is matched literally, so GOL and GOLF are not offered for "G%".
    EXPECT_EQ(sugestoes.sugerir("G%", true), QStringList({"G%L_X"}));
    EXPECT_EQ(sugestoes.sugerir("UNO A", true), QStringList({"AZUL"}));
    EXPECT_EQ(sugestoes.sugerir("GOL P", true), QStringList({"PRATA", "PRETO"}));
    EXPECT_TRUE(sugestoes.sugerir("", false).isEmpty());
    // With the flag off, or with quotes and a backslash in the text, the result is an empty list
    // rather than an error.
    EXPECT_TRUE(sugestoes.sugerir("\"'\\", true).isEmpty());
}
