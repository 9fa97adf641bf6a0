// The cash register window driven by keys: the rights applied to the entry panel, a supply and
// a withdrawal typed and refused, the closing with its question and a printer that fails once,
// and the blind count typed before a closing, its window showing no amount before the count.
#include "common/audit/evento_auditoria.h"
#include "common/audit/verificacao_auditoria.h"
#include "common/database_connection.h"
#include "common/printing/impressora.h"
#include "desk/cash/caixa_operacoes.h"
#include "desk/cash/frm_caixa.h"
#include "desk/cash/frm_contagem_caixa.h"
#include "common/text_functions.h"
#include "desk/reports/documento_caixa.h"
#include "desk/reports/relatorio_caixa.h"
#include "tests/desk/cash/caixa_fixture.h"
#include "tests/support/impressao_teste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

// A recorded dialog. tipo is −1 for a question and the window's message type otherwise.
struct Dialogo
{
    int tipo;
    QString titulo;
    QString texto;
};

// The window on its own connection to the fixture's database, its dialogs noted and answered.
struct JanelaCaixa
{
    // The window gets a connection of its own, named after the fixture's database, but with the
    // same settings, so it sees the rows the fixture writes.
    JanelaCaixa(CaixaFixture &f, const TUsuarioAtual &u)
        : conexao(QStringLiteral("caixa_") + f.db.name()), usuario(u), janela(&conexao, &usuario)
    {
        conexao.setSettings(f.db.connectionSettings());
        conexao.open();
        // Messages are only recorded, so the test never blocks on a modal dialog.
        janela.mensagem = [this](int tipo, const QString &titulo, const QString &texto) {
            dialogos.push_back({tipo, titulo, texto});
        };
        // Each question consumes the next queued answer. With none left it returns 7, which the
        // closing test treats as No; 6 answers Yes.
        janela.pergunta = [this](const QString &titulo, const QString &texto) {
            dialogos.push_back({-1, titulo, texto});
            const int r = respostas.empty() ? 7 : respostas.front();
            if (!respostas.empty())
                respostas.erase(respostas.begin());
            return r;
        };
        // The window must be active for the key clicks below to reach its focused widget, and the
        // wait fails the test if it never becomes active.
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    QWidget *foco() const { return janela.focusWidget(); }
    // Keys go to whichever widget has focus, so each sequence also checks that Enter moves focus
    // along the expected path.
    void tecla(int key) { QTest::keyClick(foco(), Qt::Key(key)); }
    void digita(const QString &texto) { QTest::keyClicks(foco(), texto); }

    // Declaration order matters: janela is built from the addresses of conexao and usuario, so
    // both must be declared, and thus constructed, before it.
    DatabaseConnection conexao;
    TUsuarioAtual usuario;
    TFrmCaixa janela;
    std::vector<Dialogo> dialogos;
    std::vector<int> respostas;
};

// A printer that fails its first `falhas` jobs and then writes to the print folder.
class ImpressoraFalha : public Impressora
{
public:
    explicit ImpressoraFalha(int falhas) : m_falhas(falhas) {}
    bool imprimeLinhas(const QString &titulo, const QStringList &linhas) override
    {
        // The post-decrement makes a count of 1 fail the first job, leaving 0, and pass every
        // later one.
        if (m_falhas-- > 0)
            return falha(QStringLiteral("Impressora sem papel"));
        return Impressora::imprimeLinhas(titulo, linhas);
    }

private:
    int m_falhas;
};

} // namespace

TEST(TFrmCaixa, TheEntryPanelOffersOnlyWhatTheUserMayRecord)
{
    struct Caso
    {
        std::initializer_list<Permissao> permissoes;
        bool lancamento;
        bool suprimento;
        bool sangria;
    };
    // Each case is one permission set and what it should enable: the entry button, the supply
    // option and the withdrawal option.
    const Caso casos[] = {
        {{Permissao::Administrador}, true, true, true},
        {{Permissao::SuprimentoCaixa}, true, true, false},
        {{Permissao::SangriaCaixa}, true, false, true},
        {{Permissao::AcessoCaixa}, false, false, false},
    };
    CaixaFixture f;
    for (const Caso &c : casos) {
        // A new window is opened for each case on the same fixture, with the same user id and only
        // the case's rights.
        JanelaCaixa j(f, CaixaFixture::usuario(3, QStringLiteral("MARIA"), c.permissoes));
        EXPECT_EQ(j.janela.btnLancamento()->isEnabled(), c.lancamento);
        EXPECT_EQ(j.janela.btnLancamento()->text(), QStringLiteral("Lançamento  "));
        EXPECT_FALSE(j.janela.pnlLancamento()->isVisible());
        // F3 opens the entry panel only when entries are allowed, and closing the cash is disabled
        // while the panel is open.
        QTest::keyClick(&j.janela, Qt::Key_F3);
        EXPECT_EQ(j.janela.pnlLancamento()->isVisible(), c.lancamento);
        EXPECT_EQ(j.janela.btnEncerramento()->isEnabled(), !c.lancamento);
        if (!c.lancamento)
            continue;
        EXPECT_EQ(j.janela.radSuprimento()->isEnabled(), c.suprimento);
        EXPECT_EQ(j.janela.radSangria()->isEnabled(), c.sangria);
        // The option the user may record is the one chosen.
        EXPECT_EQ(j.janela.radSangria()->isChecked(), !c.suprimento);
        EXPECT_EQ(j.foco(), j.janela.txtDescricao());
    }
}

TEST(TFrmCaixa, ASupplyAndAWithdrawalTypedWithKeysAfterARefusedAmount)
{
    CaixaFixture f;
    // One earlier cash entry of 20 shows as the list's only row and the Dinheiro total.
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(20));
    JanelaCaixa j(f, CaixaFixture::administrador(3));
    EXPECT_EQ(j.janela.lstLancamentos()->count(), 1);
    EXPECT_EQ(j.janela.lblResumo()->text(), QStringLiteral("Dinheiro...........:       20,00"));

    QTest::keyClick(&j.janela, Qt::Key_F3);
    // Typed letters become upper case, and the quotes and backslash are kept and stored exactly as
    // typed, as the query below confirms.
    j.digita(QStringLiteral("troco \"a\" \\ 1"));
    EXPECT_EQ(j.janela.txtDescricao()->text(), QStringLiteral("TROCO \"A\" \\ 1"));
    j.tecla(Qt::Key_Return);
    ASSERT_EQ(j.foco(), j.janela.txtValor());
    // The field accepts the dot but rejects the letter; the amount "12.50" is then refused only at
    // saving.
    j.digita(QStringLiteral("12.50x"));
    EXPECT_EQ(j.janela.txtValor()->text(), QStringLiteral("12.50")); // letters cannot be typed
    j.tecla(Qt::Key_Return);
    ASSERT_EQ(j.foco(), j.janela.radSuprimento());
    j.tecla(Qt::Key_Return);
    ASSERT_EQ(j.foco(), j.janela.btnGravar());
    j.tecla(Qt::Key_Return);
    // The refusal leaves the panel open with focus on the amount and records nothing: the table
    // still holds its single row.
    ASSERT_EQ(j.dialogos.size(), 1u);
    EXPECT_EQ(j.dialogos[0].titulo, QStringLiteral("DADOS INCORRETOS"));
    EXPECT_EQ(j.foco(), j.janela.txtValor());
    EXPECT_TRUE(j.janela.pnlLancamento()->isVisible());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa")).toInt(), 1);

    j.janela.txtValor()->clear();
    j.digita(QStringLiteral("12,50"));
    // The three Enters go from the amount to the supply option, to the save button, and then save.
    for (int i = 0; i < 3; ++i)
        j.tecla(Qt::Key_Return);
    EXPECT_FALSE(j.janela.pnlLancamento()->isVisible());
    // Supplies are stored with Tipo 3.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Descricao FROM caixa WHERE Tipo=3")).toString(), QStringLiteral("TROCO \"A\" \\ 1"));
    EXPECT_EQ(j.janela.lstLancamentos()->count(), 2);

    // A withdrawal: Enter reaches the supply option, the arrow key moves to the withdrawal.
    QTest::keyClick(&j.janela, Qt::Key_F3);
    j.digita(QStringLiteral("COFRE"));
    j.tecla(Qt::Key_Return);
    j.digita(QStringLiteral("100"));
    j.tecla(Qt::Key_Return);
    // Enter always lands on the supply option, so the right arrow is needed to switch to the
    // withdrawal, stored with Tipo 4.
    j.tecla(Qt::Key_Right);
    ASSERT_TRUE(j.janela.radSangria()->isChecked());
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Tipo FROM caixa WHERE Descricao='COFRE'")).toInt(), 4);
    // 20 cash + 12,50 supply − 100 withdrawal = −67,50. Summary lines are joined with CR LF, and
    // the amounts are right-aligned.
    EXPECT_EQ(j.janela.lblResumo()->text(), QStringLiteral("Dinheiro...........:      -67,50\r\n"
                                                           "Sangrias...........:      100,00\r\n"
                                                           "Suprimentos........:       12,50"));

    // An empty description; then Esc hides the panel, and closes the window only after that.
    QTest::keyClick(&j.janela, Qt::Key_F3);
    // Saving with an empty description is refused, and focus returns to the description.
    j.janela.btnGravar()->click();
    EXPECT_EQ(j.dialogos.back().titulo, QStringLiteral("FALTA DADOS"));
    EXPECT_EQ(j.dialogos.back().texto, QStringLiteral("Você deve digitar a DESCRIÇÃO do lançamento."));
    EXPECT_EQ(j.foco(), j.janela.txtDescricao());
    // The first Esc only closes the panel; the second Esc closes the window as Rejected.
    j.tecla(Qt::Key_Escape);
    EXPECT_FALSE(j.janela.pnlLancamento()->isVisible());
    EXPECT_TRUE(j.janela.isVisible());
    j.tecla(Qt::Key_Escape);
    EXPECT_FALSE(j.janela.isVisible());
    EXPECT_EQ(j.janela.result(), QDialog::Rejected);
}

TEST(TFrmCaixa, TheClosingAsksFirstAndAFailedStatementCanBePrintedAgain)
{
    CaixaFixture f;
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(20));
    JanelaCaixa j(f, CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa}));
    PastaImpressao pasta;
    // The first print job fails with a paper error, and the reprint succeeds.
    ImpressoraFalha impressora(1);
    j.janela.setImpressora(&impressora);

    // No answer is queued, so the default answer declines the closing: no row is closed and the
    // window stays open.
    QTest::keyClick(&j.janela, Qt::Key_F4); // answered No
    ASSERT_EQ(j.dialogos.size(), 1u);
    EXPECT_EQ(j.dialogos[0].titulo, QStringLiteral("ROTINA DE FECHAMENTO"));
    EXPECT_EQ(j.dialogos[0].texto,
              QStringLiteral("Esta rotina irá ZERAR o caixa, e imprimir o demonstrativo de caixa, CONFIRMA?"));
    EXPECT_TRUE(f.valor(QStringLiteral("SELECT Fechamento FROM caixa")).isNull());
    EXPECT_TRUE(j.janela.isVisible());

    // The two Yes answers confirm the closing and then the reprint.
    j.respostas = {6, 6};
    QTest::keyClick(&j.janela, Qt::Key_F4);
    // The second F4 adds three dialogs: the confirmation, the printer failure (index 2, type 0)
    // and the reprint question (index 3).
    ASSERT_EQ(j.dialogos.size(), 4u);
    EXPECT_EQ(j.dialogos[2].tipo, 0);
    EXPECT_EQ(j.dialogos[2].titulo, QStringLiteral("IMPRESSÃO"));
    EXPECT_TRUE(j.dialogos[2].texto.endsWith(QStringLiteral("Impressora sem papel")));
    EXPECT_EQ(j.dialogos[3].texto, QStringLiteral("O caixa foi encerrado. Deseja imprimir o demonstrativo de caixa novamente?"));
    // Committed before the printer was tried; printed on the second attempt.
    EXPECT_FALSE(f.valor(QStringLiteral("SELECT Fechamento FROM caixa")).isNull());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT UltimoFechamentoIndice FROM configuracoes")).toInt(), 58);
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    // Only the second, successful attempt produces a file, and it shows the 20,00 in cash.
    EXPECT_TRUE(pasta.linhasDe(arquivos.first()).contains(QStringLiteral("           Dinheiro:  20,00")));
    EXPECT_FALSE(j.janela.isVisible());
    EXPECT_EQ(j.janela.result(), QDialog::Accepted);
}

TEST(TFrmCaixa, ACashClosedOnAnotherDeskIsNotClosedTwice)
{
    CaixaFixture f;
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(20));
    const TUsuarioAtual maria = CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa});
    JanelaCaixa j(f, maria);
    PastaImpressao pasta;
    // The cash is closed through a separate TCaixaOperacoes while the window is still showing its
    // entries.
    ASSERT_EQ(TCaixaOperacoes(f.conexao()).Encerra(maria, {}).situacao, TFechamentoCaixa::Encerrado);
    j.respostas = {6};
    QTest::keyClick(&j.janela, Qt::Key_F4);
    // After the confirmation, the window reports the cash as already closed instead of closing
    // again. Nothing is printed, the list empties, and the window stays open.
    ASSERT_EQ(j.dialogos.size(), 2u);
    EXPECT_EQ(j.dialogos[1].titulo, QStringLiteral("CAIXA JÁ ENCERRADO"));
    EXPECT_TRUE(pasta.arquivos().isEmpty());
    EXPECT_EQ(j.janela.lstLancamentos()->count(), 0);
    EXPECT_TRUE(j.janela.isVisible());
}

TEST(TFrmCaixa, ABlindCountTypedWithKeysIsShownPrintedAndReportedWithItsDifference)
{
    CaixaFixture f;
    // The user row gives the statement a name to show under the signature.
    f.db.exec(QStringLiteral("INSERT INTO usuarios (id, Usuario, Nome) VALUES (3, 'MARIA', 'MARIA')"));
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(100));
    // This slip makes the expected card total 50, apart from the 100 in cash.
    f.lancamento(3, TLancamentoCaixa::Variavel, Money::fromUnits(50), 4); // a debit card slip
    // Blind counting is turned on before the window opens, so the window hides the amounts from
    // the start.
    TCaixaOperacoes(f.conexao()).DefineConferenciaCega(true);
    JanelaCaixa j(f, CaixaFixture::usuario(3, QStringLiteral("MARIA"), {Permissao::AcessoCaixa}));
    PastaImpressao pasta;

    // Before the count the window names the entries but shows no amount and no total.
    ASSERT_EQ(j.janela.lstLancamentos()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString linha = j.janela.lstLancamentos()->item(i)->text();
        EXPECT_FALSE(linha.contains(QStringLiteral("100,00")) || linha.contains(QStringLiteral("50,00"))) << linha.toStdString();
    }
    EXPECT_FALSE(j.janela.lblResumo()->text().contains(QStringLiteral("100,00")));
    EXPECT_TRUE(j.janela.lblResumo()->text().startsWith(QStringLiteral("Conferência cega")));

    // The counting window, driven by keys: a wrong amount first, then 95,00 and 50,00.
    std::vector<Dialogo> recusas;
    bool desiste = true;
    // The counting hook is replaced by one that opens the real counting window and drives it with
    // keys; desiste chooses between giving up with Esc and typing the full count.
    j.janela.contagem = [&]() -> std::optional<TContagemCaixa> {
        TFrmContagemCaixa contagem(&j.janela);
        contagem.mensagem = [&](int tipo, const QString &titulo, const QString &texto) {
            recusas.push_back({tipo, titulo, texto});
        };
        contagem.show();
        EXPECT_EQ(contagem.focusWidget(), contagem.txtDinheiro());
        if (desiste) {
            QTest::keyClick(contagem.focusWidget(), Qt::Key_Escape);
            // Esc leaves the window not accepted, so the hook returns no count.
            return contagem.result() == QDialog::Accepted ? contagem.contagem() : std::nullopt;
        }
        // "95.0" is refused on confirmation, as the single recorded refusal shows, and focus
        // returns to the cash field.
        QTest::keyClicks(contagem.txtDinheiro(), QStringLiteral("95.0"));
        QTest::keyClick(contagem.txtDinheiro(), Qt::Key_Return);
        QTest::keyClick(contagem.focusWidget(), Qt::Key_Return);
        QTest::keyClick(contagem.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(recusas.size(), 1u);
        EXPECT_EQ(contagem.focusWidget(), contagem.txtDinheiro());
        contagem.txtDinheiro()->clear();
        QTest::keyClicks(contagem.txtDinheiro(), QStringLiteral("95,00"));
        QTest::keyClick(contagem.txtDinheiro(), Qt::Key_Return);
        EXPECT_EQ(contagem.focusWidget(), contagem.txtCartoes());
        QTest::keyClicks(contagem.txtCartoes(), QStringLiteral("50,00"));
        QTest::keyClick(contagem.txtCartoes(), Qt::Key_Return);
        QTest::keyClick(contagem.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(contagem.result(), QDialog::Accepted);
        return contagem.contagem();
    };

    // Given up at the count: nothing is closed.
    j.respostas = {6};
    QTest::keyClick(&j.janela, Qt::Key_F4);
    EXPECT_TRUE(f.valor(QStringLiteral("SELECT Fechamento FROM caixa LIMIT 1")).isNull());
    EXPECT_TRUE(pasta.arquivos().isEmpty());
    EXPECT_TRUE(j.janela.isVisible());

    desiste = false;
    j.respostas = {6};
    QTest::keyClick(&j.janela, Qt::Key_F4);
    ASSERT_EQ(recusas.size(), 1u);
    EXPECT_EQ(recusas[0].titulo, QStringLiteral("DADOS INCORRETOS"));
    // This time every entry row is closed.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM caixa WHERE Fechamento IS NULL")).toInt(), 0);
    // The third dialog, after the two confirmations, reports each difference as counted minus
    // expected: 95 − 100 = −5,00 in cash, and 50 − 50 = 0,00 on cards.
    ASSERT_EQ(j.dialogos.size(), 3u);
    EXPECT_EQ(j.dialogos[2].titulo, QStringLiteral("CONFERÊNCIA CEGA"));
    EXPECT_EQ(j.dialogos[2].texto, QStringLiteral("Dinheiro: esperado 100,00, contado 95,00, diferença -5,00\n"
                                                  "Cartões: esperado 50,00, contado 50,00, diferença 0,00"));

    // The statement: the count after the totals, the trail's head after the signature.
    const QStringList arquivos = pasta.arquivos();
    ASSERT_EQ(arquivos.size(), 1);
    const QStringList linhas = pasta.linhasDe(arquivos.first());
    const qsizetype conferencia = linhas.indexOf(Centraliza(QStringLiteral("CONFERENCIA CEGA"), 40));
    ASSERT_GE(conferencia, 0) << linhas.join(u'\n').toStdString();
    // The six count lines start two lines below the centred title, skipping its rule.
    EXPECT_EQ(linhas.mid(conferencia + 2, 6), (QStringList{
                                                   QStringLiteral("  Dinheiro esperado:  100,00"),
                                                   QStringLiteral("   Dinheiro contado:  95,00"),
                                                   QStringLiteral(" Diferenca dinheiro:  -5,00"),
                                                   QStringLiteral("   Cartoes esperado:  50,00"),
                                                   QStringLiteral("    Cartoes contado:  50,00"),
                                                   QStringLiteral("  Diferenca cartoes:  0,00"),
                                               }));
    // The statement's audit lines must match the trail as it now stands in the database.
    const VerificacaoAuditoria::Resultado trilha = VerificacaoAuditoria::verifica(f.conexao());
    ASSERT_TRUE(trilha.intacta);
    const qsizetype auditoria = linhas.indexOf(Centraliza(QStringLiteral("AUDITORIA: %1 linhas").arg(trilha.linhas), 40));
    ASSERT_GT(auditoria, linhas.indexOf(Centraliza(QStringLiteral("MARIA"), 40))) << linhas.join(u'\n').toStdString();
    // The trail's head is printed split over the two lines after the row count, and joining them
    // gives it back whole.
    EXPECT_EQ(linhas.at(auditoria + 1).trimmed() + linhas.at(auditoria + 2).trimmed(), trilha.cabeca);
    EXPECT_LE(linhas.at(auditoria + 1).size(), 40);

    // The closing's line keeps the difference, and the cash report shows it under the box.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT CAST(Valor AS CHAR) FROM auditoria WHERE Tipo=?"),
                      {QLatin1String(TipoAuditoria::Encerramento)})
                  .toString(),
              QStringLiteral("-5.00"));
    RelatorioCaixa::Filtro filtro;
    filtro.encerrados = true;
    // The summary report and the detailed report both carry the difference, and both show it as a
    // plain line and as a bold line.
    for (const bool analitico : {false, true}) {
        filtro.analitico = analitico;
        const RelatorioCaixa::Resultado relatorio = RelatorioCaixa(f.conexao()).consulta(filtro);
        ASSERT_EQ(relatorio.caixas.size(), 1);
        EXPECT_EQ(relatorio.caixas[0].diferencaConferencia, std::optional(-Money::fromUnits(5))) << analitico;
        const QStringList corpo = DocumentoCaixa::corpo(QStringLiteral("T"), {}, relatorio, analitico);
        EXPECT_TRUE(corpo.contains(QStringLiteral("Diferença na conferência: -5,00<br>"))) << analitico;
        EXPECT_TRUE(corpo.contains(QStringLiteral("<b>Diferença na conferência: -5,00</b><br>"))) << analitico;
    }
}
