// The plans and subscriber registers driven by keys and clicks under the offscreen platform.
#include "common/database_connection.h"
#include "desk/subscribers/frm_mensalistas.h"
#include "common/widgets/tv_edit.h"
#include "desk/subscribers/frm_planos.h"
#include "tests/desk/subscribers/mensalistas_fixture.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<DatabaseConnection> conectar(MensalistasFixture &f)
{
    return DatabaseConnection::create(f.db.connectionSettings(), true, QStringLiteral("janelas_") + f.db.name());
}

void clicaHorario(QListWidget *lista, const char *horario)
{
    const QList<QListWidgetItem *> itens = lista->findItems(QLatin1String(horario), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << horario;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
}

} // namespace

TEST(FrmPlanos, SavesTheGridAsTheRuleAndRefusesAnEmptyCredit)
{
    MensalistasFixture f;
    const auto conexao = conectar(f);
    TFrmPlanos janela(conexao.get());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    QTest::mouseClick(janela.btnIncluir(), Qt::LeftButton);
    QTest::keyClicks(janela.txtDescricao(), QStringLiteral("COMERCIAL"));
    QTest::keyClick(janela.txtDescricao(), Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.txtVagas());
    janela.txtVagas()->selectAll();
    QTest::keyClicks(janela.txtVagas(), QStringLiteral("2"));
    QTest::keyClick(janela.txtVagas(), Qt::Key_Return);
    // The value is read as every amount of the desk: a decimal point is refused rather than
    // taken for a thousands point.
    janela.txtValor()->selectAll();
    QTest::keyClicks(janela.txtValor(), QStringLiteral("180.50"));
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("FALTA DADOS"));
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Digite um valor válido."));
    }
    EXPECT_EQ(janela.focusWidget(), janela.txtValor());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM planos")).toInt(), 0);
    janela.txtValor()->selectAll();
    QTest::keyClicks(janela.txtValor(), QStringLiteral("180,50"));
    QTest::keyClick(janela.txtValor(), Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.btnGravar());
    for (const char *horario : {"08:00", "08:30", "09:00"})
        clicaHorario(janela.lista(1), horario);
    QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Configuracao FROM planos")).toString(),
              R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"08:00","S":"09:00"}]})");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorMensal FROM planos")).toString(), "180.5");
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Vagas FROM planos")).toInt(), 2);

    // The monthly credit with nothing typed is refused and saves nothing.
    janela.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(janela.editando());
    clicaHorario(janela.lista(8), "10:00");
    janela.txtCredito()->clear();
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("PLANO"));
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Você deve especificar o tempo que o cliente pode usar mensalmente."));
    }
    EXPECT_EQ(janela.focusWidget(), janela.txtCredito());
    QTest::keyClicks(janela.txtCredito(), QStringLiteral("01030"));
    QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Configuracao FROM planos")).toString(),
              R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"10:00","S":"10:30"}],"MINUTOS":630})");
    // Read back: its tab, its slots and the credit.
    EXPECT_EQ(janela.tabs()->currentIndex(), 2);
    EXPECT_EQ(janela.lista(8)->selectedItems().size(), 2);
    EXPECT_EQ(janela.txtCredito()->text(), QStringLiteral("010:30"));
}

TEST(FrmPlanos, ABrokenRuleShowsAnEmptyGridAndAPlanInUseIsKept)
{
    MensalistasFixture f;
    const int plano = f.plano(QStringLiteral("ANTIGO"), QStringLiteral("50"), QStringLiteral("{\"TIPO\":"));
    f.mensalista(QStringLiteral("USUARIO"), plano);
    const auto conexao = conectar(f);
    TFrmPlanos janela(conexao.get());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.txtDescricao()->text(), QStringLiteral("ANTIGO"));
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(janela.lista(i)->selectedItems().isEmpty()) << i;
    RespondeDialogos dialogos;
    QTest::mouseClick(janela.btnExcluir(), Qt::LeftButton);
    ASSERT_EQ(dialogos.vistos.size(), 1);
    EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("EXCLUSÃO"));
    EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Não pode excluir o plano porque tem mensalistas que utilizam ele."));
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM planos")).toString(), "Y");
}

TEST(FrmMensalistas, ExpiredMarkSearchAndTheDuplicatePlateMessage)
{
    MensalistasFixture f;
    f.executa(QStringLiteral("INSERT INTO tipos_veiculos (Descricao) VALUES ('CARRO')"));
    const QDate hoje = f.hoje();
    const int plano = f.plano(QStringLiteral("DIURNO"));
    const int ana = f.mensalista(QStringLiteral("ANA"), plano, hoje);
    const int bia = f.mensalista(QStringLiteral("BIA D'ÁVILA"), plano, hoje.addDays(-1));
    f.veiculo(QStringLiteral("BIA0001"), bia);
    const auto conexao = conectar(f);
    TFrmMensalistas janela(conexao.get(), QString());
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(janela.atual(), ana);
    EXPECT_FALSE(janela.lblVencido()->isVisible()); // its last day

    // Listing: search by name, Enter opens the row on the registration panel.
    QTest::mouseClick(janela.btnListagem(), Qt::LeftButton);
    EXPECT_EQ(janela.painel(), TFrmMensalistas::Listagem);
    QTest::keyClicks(janela.txtBusca(), QStringLiteral("d'"));
    QTest::keyClick(janela.txtBusca(), Qt::Key_Return);
    ASSERT_EQ(janela.grdListagem()->rowCount(), 1);
    EXPECT_EQ(janela.grdListagem()->item(0, 4)->background().color(), QColor(192, 192, 192));
    QTest::keyClick(janela.grdListagem(), Qt::Key_Return);
    EXPECT_EQ(janela.painel(), TFrmMensalistas::Cadastro);
    EXPECT_EQ(janela.atual(), bia);
    EXPECT_TRUE(janela.lblVencido()->isVisible());

    // Vehicles of ANA: BIA's plate is refused with her name.
    janela.abrir(ana);
    QTest::mouseClick(janela.btnVeiculos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnIncluirVeiculo(), Qt::LeftButton);
    QTest::keyClicks(janela.txtPlaca(), QStringLiteral("bia-0001"));
    EXPECT_EQ(janela.txtPlaca()->text(), QStringLiteral("BIA0001"));
    janela.cmbTipoVeiculo()->setCurrentIndex(1);
    QTest::keyClicks(janela.txtDescricaoVeiculo(), QStringLiteral("GOL"));
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravarVeiculo(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().titulo, QStringLiteral("PLACA JÁ CADASTRADA"));
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Esta placa já se encontra cadastrada para: BIA D'ÁVILA."));
    }
    EXPECT_EQ(janela.focusWidget(), janela.txtPlaca());
    janela.txtPlaca()->clear();
    QTest::keyClicks(janela.txtPlaca(), QStringLiteral("ANA0001"));
    QTest::mouseClick(janela.btnGravarVeiculo(), Qt::LeftButton);
    ASSERT_EQ(janela.grdVeiculos()->rowCount(), 1);
    EXPECT_EQ(janela.grdVeiculos()->item(0, 0)->text(), QStringLiteral("ANA0001"));

    // A posting typed by hand: upper case, Shift+Enter breaks the history's line, Enter goes on.
    QTest::mouseClick(janela.btnVeiculos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    {
        RespondeDialogos inesperados;
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        QTest::mouseClick(janela.btnIncluirLancamento(), Qt::LeftButton);
        QTest::keyClicks(janela.txtHistorico(), QStringLiteral("mensal"));
        QTest::keyClick(janela.txtHistorico(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(janela.txtHistorico(), QStringLiteral("jan"));
        QTest::keyClick(janela.txtHistorico(), Qt::Key_Return);
        EXPECT_EQ(janela.focusWidget(), janela.txtVencimento());
        QTest::keyClicks(janela.txtVencimento(), QStringLiteral("31012026"));
        QTest::keyClick(janela.txtVencimento(), Qt::Key_Return);
        janela.txtValorTotal()->selectAll();
        QTest::keyClicks(janela.txtValorTotal(), QStringLiteral("150,25"));
        QTest::keyClick(janela.txtValorTotal(), Qt::Key_Return);
        QTest::keyClick(janela.txtValorPago(), Qt::Key_Return);
        EXPECT_EQ(janela.focusWidget(), janela.btnGravarLancamento());
        QTest::mouseClick(janela.btnGravarLancamento(), Qt::LeftButton);
        EXPECT_EQ(f.valor(QStringLiteral("SELECT Historico FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toString(),
                  QStringLiteral("MENSAL\r\nJAN"));
        EXPECT_EQ(f.valor(QStringLiteral("SELECT DataVencimento FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toDate(),
                  QDate(2026, 1, 31));
        EXPECT_EQ(f.valor(QStringLiteral("SELECT ValorTotal FROM mensalistas_pagamentos WHERE IdMensalista=?"), {ana}).toString(),
                  "150.25");
        EXPECT_EQ(janela.lblLancamento()->text().left(10), QStringLiteral("Lançamento"));
        for (const auto &d : inesperados.vistos)
            ADD_FAILURE() << d.titulo.toStdString() << ": " << d.texto.toStdString();
    }

    // A subscriber without a plan is not saved.
    QTest::mouseClick(janela.btnPagamentos(), Qt::LeftButton);
    QTest::mouseClick(janela.btnIncluir(), Qt::LeftButton);
    QTest::keyClicks(janela.txtNome(), QStringLiteral("SEM PLANO"));
    {
        RespondeDialogos dialogos;
        QTest::mouseClick(janela.btnGravar(), Qt::LeftButton);
        ASSERT_EQ(dialogos.vistos.size(), 1);
        EXPECT_EQ(dialogos.vistos.first().texto, QStringLiteral("Você deve selecionar o PLANO do mensalista."));
    }
    EXPECT_EQ(janela.focusWidget(), janela.cmbPlano());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas")).toInt(), 2);
}
