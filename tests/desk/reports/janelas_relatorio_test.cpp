// The filter windows of the agreements, services and payments reports driven by keys: filters
// ticked and typed, Enter from field to field up to "&Gerar", and what reaches the viewer.
#include "desk/reports/rel_convenios.h"
#include "desk/reports/rel_pagamentos_mensalistas.h"
#include "desk/reports/rel_servicos.h"
#include "tests/desk/reports/relatorios_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <vector>

namespace {

// One call of the window's document hook: its title, its body lines and its table, stored in the
// order the calls arrive.
struct Documento
{
    QString titulo;
    QStringList corpo;
    TabelaRelatorio tabela;
};

// A report window on the fixture's connection, its messages and documents noted.
template <typename T>
struct Janela
{
    // The hooks capture `this`, so a Janela must stay where it was built and never be copied or
    // moved. The window is shown and activated before any key is sent, because every key goes to
    // QApplication::focusWidget(). The wait uses EXPECT, so a window that never activates fails
    // the test without stopping it.
    explicit Janela(RelatoriosFixture &f) : janela(f.conexao())
    {
        // Joins title and text with " / " and drops the first argument, so a message can be
        // compared as a whole string, e.g. "RELATÓRIO / Sem registros para exibir.".
        janela.ambiente().mensagem = [this](int, const QString &titulo, const QString &texto) {
            mensagens << titulo + QStringLiteral(" / ") + texto;
        };
        // Documents are recorded instead of displayed, so a test can count them (none when the
        // window refuses) and read each one.
        janela.ambiente().mostraDocumento = [this](const QString &titulo, const QStringList &corpo, TabelaRelatorio t) {
            documentos.push_back({titulo, corpo, std::move(t)});
        };
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    QWidget *foco() const { return QApplication::focusWidget(); }
    // Gives an empty name when nothing has focus, so a focus check fails with a readable value
    // instead of dereferencing null.
    QString nomeDoFoco() const { return foco() ? foco()->objectName() : QString(); }
    // Keys go to whatever widget holds focus, so each Return lands wherever the window's own Enter
    // handling moved focus last.
    void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
    // Clears the focused field and types `texto` into it.
    void digita(const QString &texto)
    {
        // Ctrl+A and Backspace empty the field, and Home puts the cursor at its first position
        // before the text is typed. Dates are typed as bare digits, e.g. "05032024", which the
        // title later shows as 05/03/2024.
        QTest::keyClick(foco(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(foco(), Qt::Key_Backspace);
        QTest::keyClick(foco(), Qt::Key_Home);
        QTest::keyClicks(foco(), texto);
    }
    // The body of the last document only, lines joined by newlines. It is empty when no document
    // was shown, so contains() checks then fail instead of crashing.
    QString html() const { return documentos.empty() ? QString() : documentos.back().corpo.join(QLatin1Char('\n')); }

    T janela;
    QStringList mensagens;
    std::vector<Documento> documentos;
};

} // namespace

// Of the four stays, only cupom 9 passes every ticked filter: 7 and 10 have the other convênio, 8
// is marked 'Y', and 10 also has another plate. The report therefore has one row and a total of
// 4,00.
TEST(TRelConvenios, TheTickedFiltersTypedByKeysMakeTheReport)
{
    RelatoriosFixture f;
    f.insere(QStringLiteral("INSERT INTO tipos_veiculos (id, Descricao) VALUES (1, 'CARRO')"), {});
    f.insere(QStringLiteral("INSERT INTO convenios (id, Descricao) VALUES (1, 'LOJA A'), (2, 'FARMACIA')"), {});
    f.insere(QStringLiteral("INSERT INTO movimentos (NumeroCupom, Placa, TipoVeiculo, Entrada, Saida, Convenio, "
                            "ConvenioPagoCliente, ValorConvenio) VALUES "
                            "(7, 'ABC1234', 1, '2024-03-05 08:00', '2024-03-05 09:00', 2, 'N', 12.50), "
                            "(8, 'ABC1234', 1, '2024-03-05 10:00', '2024-03-05 11:00', 2, 'Y', 3.10), "
                            "(9, 'ABC1234', 1, '2024-03-05 10:00', '2024-03-05 11:00', 1, 'N', 4.00), "
                            "(10, 'DEF5678', 1, '2024-03-05 10:00', '2024-03-05 11:00', 2, 'N', 5.00)"),
             {});
    Janela<TRelConvenios> j(f);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("chkNaoFaturados"));
    // Space ticks the focused check box, and Return moves on to the next field.
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("chkPeriodo"));
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    j.digita(QStringLiteral("05032024"));
    j.tecla(Qt::Key_Return);
    j.digita(QStringLiteral("05032024"));
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("chkPlaca"));
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    // Typed in lower case. The expected title shows ABC1234, so the plate is upper-cased before it
    // reaches the report.
    j.digita(QStringLiteral("abc1234"));
    j.tecla(Qt::Key_Return);
    // The focus is now on the check box after the plate field, and ticking it enables the convênio
    // choice.
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("cmbConvenio"));
    j.tecla(Qt::Key_Down); // FARMACIA first, then LOJA A
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("btnGerar"));
    j.tecla(Qt::Key_Return);

    EXPECT_TRUE(j.mensagens.isEmpty()) << j.mensagens.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(j.documentos.size(), 1u);
    EXPECT_EQ(j.documentos[0].titulo, QStringLiteral("RELATÓRIO DE CONVÊNIOS NÃO FATURADOS DE 05/03/2024 À 05/03/2024 "
                                                     "(PLACA: ABC1234) (CONVÊNIO: LOJA A)"));
    EXPECT_TRUE(j.html().contains(QStringLiteral("Registros: 1")));
    EXPECT_TRUE(j.html().contains(QStringLiteral("Total:4,00")));
    EXPECT_EQ(j.documentos[0].tabela.linhas.size(), 1);
    // A report that was generated hides its window.
    EXPECT_FALSE(j.janela.isVisible());
}

TEST(TRelServicos, ASubscriberWithoutPlatesListsNothingAndTheWindowStays)
{
    RelatoriosFixture f;
    f.insere(QStringLiteral("INSERT INTO mensalistas (id, NomeCliente) VALUES (1, 'ANA'), (2, 'BRUNO')"), {});
    f.insere(QStringLiteral("INSERT INTO mensalistas_veiculos (IdMensalista, Placa) VALUES (1, 'ABC1234')"), {});
    // `os` is the id returned for the new order. It is bound to the item's `?` below, so the item
    // belongs to order 12.
    const int os = f.insere(QStringLiteral("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, Placa, DataHora, ValorPago) "
                                           "VALUES (12, 'ANA', 'ABC1234', '2024-03-05 10:00', 40.00)"),
                            {});
    f.insere(QStringLiteral("INSERT INTO ordens_servicos_itens (IdOS, Descricao, Tamanho, ValorTotal) VALUES "
                            "(?, 'POLIMENTO', 12.50, 37.55)"),
             {os});
    f.insere(QStringLiteral("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, Placa, DataHora, ValorPago) "
                            "VALUES (13, 'CARLOS', 'XYZ9876', '2024-03-05 11:00', 10.00)"),
             {});
    Janela<TRelServicos> j(f);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("chkPeriodo"));
    // The period check stays unticked, yet three Returns are needed to reach chkPlaca, so Enter
    // here also stops on the two fields of a filter that is off.
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("chkPlaca"));
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("chkMensalista"));
    j.tecla(Qt::Key_Space);
    j.tecla(Qt::Key_Return);
    // BRUNO has no row in mensalistas_veiculos, so no order can match him. The result is a
    // message, no document, and a window that stays open for another try.
    j.tecla(Qt::Key_Down); // BRUNO, who has no plates
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.mensagens, QStringList{QStringLiteral("RELATÓRIO / Sem registros para exibir.")});
    EXPECT_TRUE(j.documentos.empty());
    EXPECT_TRUE(j.janela.isVisible());

    // Focus is set directly on the combo, so the earlier fields do not have to be walked again.
    j.janela.findChild<QWidget *>(QStringLiteral("cmbMensalista"))->setFocus();
    j.tecla(Qt::Key_Up); // ANA
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    ASSERT_EQ(j.documentos.size(), 1u);
    // Only order 12 carries ANA's plate ABC1234. Order 13 (CARLOS, XYZ9876) is left out.
    EXPECT_EQ(j.documentos[0].titulo, QStringLiteral("RELATÓRIO DE SERVIÇOS DO MENSALISTA \"ANA\""));
    EXPECT_TRUE(j.html().contains(QStringLiteral("POLIMENTO (12,50m²)")));
    EXPECT_TRUE(j.html().contains(QStringLiteral("Valor total: 37,55<br>Total pago: 40,00")));
}

TEST(TRelPagamentosMensalistas, TheTypedMonthListsItsPaymentsOrSaysWhatIsWrong)
{
    RelatoriosFixture f;
    f.insere(QStringLiteral("INSERT INTO planos (id, Descricao) VALUES (1, 'MENSAL CARRO')"), {});
    f.insere(QStringLiteral("INSERT INTO mensalistas (id, NomeCliente, IdPlano) VALUES (1, 'ANA', 1)"), {});
    f.insere(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, DataPagamento, "
                            "ValorTotal, ValorAcrescimo, ValorDesconto, ValorPago) VALUES "
                            "(1, 'MENSALIDADE', '2024-01-10', '2024-02-05', 150.00, 7.50, 0, 157.50)"),
             {});
    Janela<TRelPagamentosMensalistas> j(f);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("edtMes"));
    // Month 13 is rejected only when the report is asked for. The message appears and focus
    // returns to edtMes.
    j.digita(QStringLiteral("132024"));
    // Three Returns lead from edtMes to btnGerar, and the first of them lands on the plan check
    // box that is ticked further down.
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("btnGerar"));
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.mensagens, QStringList{QStringLiteral("DADOS INCORRETOS / Digite corretamente o MÊS (mês/ano).")});
    EXPECT_EQ(j.nomeDoFoco(), QStringLiteral("edtMes"));

    // Nothing matches in March. The only payment was made on 2024-02-05 (due 2024-01-10), and it
    // is found below under 02/2024, so the month filters on the payment date.
    j.digita(QStringLiteral("032024"));
    j.janela.btnGerar()->setFocus();
    j.tecla(Qt::Key_Return);
    EXPECT_EQ(j.mensagens.last(), QStringLiteral("RELATÓRIO / Sem registros para exibir."));

    j.janela.findChild<QWidget *>(QStringLiteral("edtMes"))->setFocus();
    j.digita(QStringLiteral("022024"));
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Space); // plan filter on
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    j.tecla(Qt::Key_Return);
    ASSERT_EQ(j.documentos.size(), 1u);
    EXPECT_EQ(j.documentos[0].titulo, QStringLiteral("RELATÓRIO DE PAGAMENTOS (02/2024) (PLANO: MENSAL CARRO)"));
    // ValorPago 157.50 (150.00 + 7.50 − 0) is printed with a decimal comma in a right-aligned
    // cell.
    EXPECT_TRUE(j.html().contains(QStringLiteral("<td align=\"right\">157,50</td>")));
    EXPECT_TRUE(j.html().contains(QStringLiteral("Registros: 1")));
}
