// The exceptions report on a small trail and cash book: the lines by day, user and kind, the
// sections read line by line, each operator's share of discounted exits against the lot's, the
// days' bounds, the stored texts escaped, the window's empty period.
#include "common/audit/trilha_auditoria.h"
#include "desk/cash/lancamento_caixa.h"
#include "desk/reports/documento_ocorrencias.h"
#include "desk/reports/rel_ocorrencias.h"
#include "desk/reports/relatorio_ocorrencias.h"
#include "tests/desk/reports/relatorios_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// `SetUp` only adds the users. Each test calls `preenche` itself to fill the trail and cash book.
class RelatorioOcorrenciasTest : public ::testing::Test, public RelatoriosFixture
{
protected:
    void SetUp() override
    {
        // Full names differ from logins, and the report shows full names. Beto's contains
        // `<SOUZA>` so escaping can be checked.
        insere(QStringLiteral("INSERT INTO usuarios (id, Usuario, Nome) VALUES (1, 'ANA', 'ANA SILVA'), (2, 'BETO', 'BETO <SOUZA>')"),
               {});
    }

    // A line of the trail as the desk writes it, then moved to `momento`.
    void linha(const char *tipo, int idUsuario, std::optional<int> estadia, std::optional<Money> valor,
               const QString &momento, const QString &descricao = QStringLiteral("ok"))
    {
        EventoAuditoria e;
        e.tipo = QLatin1String(tipo);
        e.idUsuario = idUsuario;
        // Id 0 gets no login, which is how the service's backup line ends up with an empty user in
        // its group.
        e.usuario = idUsuario == 1 ? QStringLiteral("ANA") : idUsuario == 2 ? QStringLiteral("BETO") : QString();
        e.tabela = QStringLiteral("movimentos");
        e.referencia = estadia;
        e.valor = valor;
        e.descricao = descricao;
        const LinhaAuditoria l = TrilhaAuditoria::registraSozinho(conexao(), e);
        // Uses the id `registraSozinho` returned, so the `UPDATE` touches only the line just
        // written.
        insere(QStringLiteral("UPDATE auditoria SET DataHora=? WHERE id=?"), {momento, l.id});
    }
    // An exit's cash entry.
    void saida(int idUsuario, int estadia, int formaPgto, const QString &momento)
    {
        TLancamentoCaixa l;
        l.Descricao = QStringLiteral("PGTO");
        // Every cash entry is 10,00. Only the count of exits matters to the tests.
        l.Valor = Money::fromUnits(10);
        l.IdUsuario = idUsuario;
        l.FormaPgto = formaPgto;
        l.IdMovimento = estadia;
        // `grava` returns the new entry's id, which the `UPDATE` uses to move that entry to
        // `momento`.
        insere(QStringLiteral("UPDATE caixa SET DataHora=? WHERE id=?"), {momento, l.grava(conexao())});
    }

    // Ana: four exits, two of them with a discount (one with an agreement and a lower price,
    // one with a voucher), a stay cancelled after it was paid and one before, a cash short by
    // 5,00. Beto: two paid exits and one at 0,00, a typed price, a closing without a count.
    // A backup made by the service. Lines and exits just outside the days.
    void preenche()
    {
        for (int estadia : {101, 102, 103, 104})
            saida(1, estadia, 1, QStringLiteral("2024-03-05 09:%1:00").arg(estadia - 90));
        // A second entry for stay 104 must still count as one exit, so Ana has 4 exits from 5
        // entries.
        saida(1, 104, 2, QStringLiteral("2024-03-05 09:15:00")); // the voucher's share of 104
        // Stay 109 pays at 00:00 on the 7th, just outside the period.
        saida(1, 109, 1, QStringLiteral("2024-03-07 00:00:00"));
        saida(2, 201, 3, QStringLiteral("2024-03-06 10:00:00"));
        saida(2, 202, 1, QStringLiteral("2024-03-06 11:00:00"));
        using namespace TipoAuditoria;
        linha(ConvenioAplicado, 1, 101, Money::fromUnits(5), QStringLiteral("2024-03-05 09:10:00"));
        linha(SaidaAbaixoDaTarifa, 1, 101, Money::fromUnits(2), QStringLiteral("2024-03-05 09:11:00"));
        linha(VoucherAplicado, 1, 104, Money::fromUnits(3), QStringLiteral("2024-03-05 09:14:00"));
        linha(EstadiaCancelada, 1, 105, Money::fromUnits(12), QStringLiteral("2024-03-05 12:00:00"),
              QStringLiteral("<b>pago</b> & cancelado"));
        // Cancelled with an empty amount, so it is not counted as a cancellation after payment.
        linha(EstadiaCancelada, 1, 106, Money(), QStringLiteral("2024-03-05 12:30:00"));
        linha(Encerramento, 1, std::nullopt, -Money::fromUnits(5), QStringLiteral("2024-03-05 18:00:00"));
        linha(PrecoDigitado, 2, 201, Money::fromUnitsAndCents(7, 50), QStringLiteral("2024-03-06 09:59:00"));
        linha(SaidaSemValor, 2, 203, Money::fromUnits(15), QStringLiteral("2024-03-06 12:00:00"));
        linha(Encerramento, 2, std::nullopt, std::nullopt, QStringLiteral("2024-03-06 18:00:00"));
        linha(BackupGerado, 0, std::nullopt, std::nullopt, QStringLiteral("2024-03-06 19:00:00"));
        linha(EstadiaCancelada, 1, 107, Money::fromUnits(50), QStringLiteral("2024-03-04 23:59:59"));
        linha(EstadiaCancelada, 1, 108, Money::fromUnits(50), QStringLiteral("2024-03-07 00:00:00"));
    }

    // The 5th and 6th, both whole days.
    static RelatorioOcorrencias::Filtro dias() { return {QDate(2024, 3, 5), QDate(2024, 3, 6)}; }
};

QString grupo(const RelatorioOcorrencias::Grupo &g)
{
    // Flattens a group to `day|user|kind|count|amount`. A group with no amount shows `-`.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(g.dia.toString(Qt::ISODate), g.usuario, g.tipo)
        .arg(g.quantidade)
        .arg(g.valor ? g.valor->toString() : QStringLiteral("-"));
}

QStringList ocorrencias(const QList<RelatorioOcorrencias::Ocorrencia> &lista)
{
    QStringList linhas;
    for (const RelatorioOcorrencias::Ocorrencia &o : lista)
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(o.dataHora.toString(Qt::ISODate), o.usuario,
                           o.referencia ? QString::number(*o.referencia) : QStringLiteral("-"), o.valor.toString());
    return linhas;
}

} // namespace

TEST_F(RelatorioOcorrenciasTest, TheTrailOfThePeriodByDayUserAndKindWithTheSectionsAnOwnerReads)
{
    preenche();
    const RelatorioOcorrencias::Resultado r = RelatorioOcorrencias(conexao()).consulta(dias());
    QStringList grupos;
    for (const RelatorioOcorrencias::Grupo &g : r.grupos)
        grupos << grupo(g);
    // Sorted by day, then user, then kind. Ana's two cancellations sum 12,00 and the empty amount.
    // Beto's closing without a count has no amount.
    EXPECT_EQ(grupos, (QStringList{
                          "2024-03-05|ANA SILVA|CAIXA_ENCERRAMENTO|1|-5,00",
                          "2024-03-05|ANA SILVA|CONVENIO_APLICADO|1|5,00",
                          "2024-03-05|ANA SILVA|ESTADIA_CANCELADA|2|12,00",
                          "2024-03-05|ANA SILVA|SAIDA_ABAIXO_TARIFA|1|2,00",
                          "2024-03-05|ANA SILVA|VOUCHER_APLICADO|1|3,00",
                          "2024-03-06||BACKUP_GERADO|1|-",
                          "2024-03-06|BETO <SOUZA>|CAIXA_ENCERRAMENTO|1|-",
                          "2024-03-06|BETO <SOUZA>|PRECO_DIGITADO|1|7,50",
                          "2024-03-06|BETO <SOUZA>|SAIDA_SEM_VALOR|1|15,00",
                      }));
    // Only stay 105, with an amount, counts as cancelled after payment. Stay 106 and the lines on
    // the 4th and 7th do not.
    EXPECT_EQ(ocorrencias(r.cancelamentosPagos), QStringList{"2024-03-05T12:00:00|ANA SILVA|105|12,00"});
    EXPECT_EQ(ocorrencias(r.saidasSemValor), QStringList{"2024-03-06T12:00:00|BETO <SOUZA>|203|15,00"});
    EXPECT_EQ(ocorrencias(r.precosDigitados), QStringList{"2024-03-06T09:59:00|BETO <SOUZA>|201|7,50"});
    EXPECT_EQ(ocorrencias(r.diferencasCaixa), QStringList{"2024-03-05T18:00:00|ANA SILVA|-|-5,00"});

    // Ana: 2 of 4 exits (101 twice, 104 with its voucher's share once); Beto: 1 of 3 (the exit
    // at 0,00 has no cash entry); the lot: 3 of 7.
    ASSERT_EQ(r.descontos.size(), 2);
    EXPECT_EQ(r.descontos[0].usuario, QStringLiteral("ANA SILVA"));
    EXPECT_EQ(r.descontos[0].saidas, 4);
    EXPECT_EQ(r.descontos[0].comDesconto, 2);
    EXPECT_EQ(r.descontos[1].usuario, QStringLiteral("BETO <SOUZA>"));
    EXPECT_EQ(r.descontos[1].saidas, 3);
    EXPECT_EQ(r.descontos[1].comDesconto, 1);
    // The lot adds up each operator: 4 + 3 exits, 2 + 1 with a discount.
    EXPECT_EQ(r.patio.saidas, 7);
    EXPECT_EQ(r.patio.comDesconto, 3);

    const QString titulo = DocumentoOcorrencias::titulo(dias());
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE OCORRÊNCIAS DE 05/03/2024 À 06/03/2024"));
    // The visible text shows the stored markup as literal characters. The percentages come from
    // 2/4, 1/3 and 3/7. "Ocorrências: 10" is the sum of the nine groups' counts.
    const QString texto = textoVisivel(titulo, DocumentoOcorrencias::corpo(titulo, EmpresaRelatorio::carrega(conexao()), r));
    for (const char *trecho : {"BETO <SOUZA>", "<b>pago</b> & cancelado", "Estadia cancelada", "Preço digitado",
                               "CANCELAMENTOS APÓS PAGAMENTO", "50,0%", "33,3%", "42,9%", "Ocorrências: 10"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << '\n' << texto.toStdString();

    const TabelaRelatorio tabela = DocumentoOcorrencias::tabela(titulo, r);
    // One table row per group. Row 2 is Ana's cancellations with the kind's readable label. Row 5
    // is the backup line, whose empty amount becomes an empty cell.
    ASSERT_EQ(tabela.linhas.size(), 9);
    EXPECT_EQ(tabela.linhas[2][2].texto, QStringLiteral("Estadia cancelada"));
    EXPECT_EQ(tabela.linhas[2][3].inteiro, 2);
    EXPECT_EQ(tabela.linhas[2][4].dinheiro, Money::fromUnits(12));
    EXPECT_EQ(tabela.linhas[5][4].tipo, CelulaRelatorio::Vazia);
    // Looks a summary cell up by its label and fails the test if no cell has that label.
    const auto resumo = [&tabela](const QString &nome) {
        for (const auto &[rotulo, celula] : tabela.resumo)
            if (rotulo == nome)
                return celula;
        ADD_FAILURE() << nome.toStdString();
        return CelulaRelatorio{};
    };
    EXPECT_EQ(resumo(QStringLiteral("Cancelamentos após pagamento")).inteiro, 1);
    EXPECT_EQ(resumo(QStringLiteral("Diferenças de caixa (Total)")).dinheiro, -Money::fromUnits(5));
    EXPECT_EQ(resumo(QStringLiteral("Média do pátio")).texto, QStringLiteral("42,9%"));
}

TEST_F(RelatorioOcorrenciasTest, OneDayIsThatWholeDayAndAnEmptyPeriodSaysSoInTheWindow)
{
    preenche();
    const RelatorioOcorrencias::Resultado dia4 = RelatorioOcorrencias(conexao()).consulta({QDate(2024, 3, 4), QDate(2024, 3, 4)});
    // On the 4th only the cancellation at 23:59:59 falls in the day, and there are no exits, so
    // there are no discount rows.
    ASSERT_EQ(dia4.grupos.size(), 1);
    EXPECT_EQ(grupo(dia4.grupos[0]), QStringLiteral("2024-03-04|ANA SILVA|ESTADIA_CANCELADA|1|50,00"));
    EXPECT_TRUE(dia4.descontos.isEmpty());
    // Nothing falls on the 8th or 9th, since the last line and exit are at 00:00 on the 7th.
    EXPECT_TRUE(RelatorioOcorrencias(conexao()).consulta({QDate(2024, 3, 8), QDate(2024, 3, 9)}).vazio());

    TRelOcorrencias janela(conexao());
    QStringList mensagens;
    std::vector<QString> titulos;
    janela.ambiente().mensagem = [&](int, const QString &titulo, const QString &texto) {
        mensagens << titulo + QStringLiteral(" / ") + texto;
    };
    janela.ambiente().mostraDocumento = [&](const QString &titulo, const QStringList &, TabelaRelatorio) {
        titulos.push_back(titulo);
    };
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // `Home`, the digits, then `Return`, which also moves focus on to the next field.
    const auto digita = [](const QString &texto) {
        QWidget *campo = QApplication::focusWidget();
        QTest::keyClick(campo, Qt::Key_Home);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    };
    ASSERT_EQ(QApplication::focusWidget(), janela.txtDe());
    digita(QStringLiteral("08032024"));
    ASSERT_EQ(QApplication::focusWidget(), janela.txtAte());
    digita(QStringLiteral("09032024"));
    ASSERT_EQ(QApplication::focusWidget(), janela.btnGerar());
    QTest::keyClick(janela.btnGerar(), Qt::Key_Return);
    EXPECT_EQ(mensagens, QStringList{"RELATÓRIO / Sem registros para exibir."});
    EXPECT_TRUE(titulos.empty());
    EXPECT_TRUE(janela.isVisible());

    janela.txtDe()->setFocus();
    // After the first date, focus is already on `txtAte`, so the second call types there.
    digita(QStringLiteral("05032024"));
    digita(QStringLiteral("06032024"));
    QTest::keyClick(janela.btnGerar(), Qt::Key_Return);
    // A period with lines produces exactly one document, with the typed dates in its title.
    ASSERT_EQ(titulos.size(), 1u);
    EXPECT_EQ(titulos[0], QStringLiteral("RELATÓRIO DE OCORRÊNCIAS DE 05/03/2024 À 06/03/2024"));
}
