// Shared by the cash report tests: the checkout's database (settings row, the administrator and
// the attendant, a tariff table) and helpers that fill the cash book the way the desk does —
// supplies and withdrawals through the cash register, closings through its closing, stays
// checked out and cancelled through their own operations — then pin the times the report shows.
#pragma once

#include "desk/cash/caixa_operacoes.h"
#include "desk/cash/lancamento_caixa.h"
#include "desk/entry/cancelamento_movimento.h"
#include "desk/reports/documento_caixa.h"
#include "desk/reports/relatorio_caixa.h"
#include "desk/users/usuario_atual.h"
#include "tests/desk/checkout/checkout_fixture.h"

class RelatorioCaixaFixture : public CheckoutFixture
{
public:
    RelatorioCaixaFixture()
    {
        executa(QStringLiteral("UPDATE configuracoes SET RazaoSocial='ESTACIONAMENTO CENTRAL', "
                               "CpfCnpj='12.345.678/0001-90', InscricaoMunicipal='12345'"));
        EXPECT_TRUE(administrador.carrega(conexao(), idUsuarioChamado(QStringLiteral("ADMINISTRADOR"))));
        EXPECT_TRUE(atendente.carrega(conexao(), idUsuarioChamado(QStringLiteral("ATENDENTE"))));
        atendente.define(Permissao::SuprimentoCaixa, true);
        atendente.define(Permissao::SangriaCaixa, true);
    }

    int idUsuarioChamado(const QString &usuario)
    {
        return valor(QStringLiteral("SELECT id FROM usuarios WHERE Usuario=?"), {usuario}).toInt();
    }

    // A supply (or withdrawal) typed at the cash register, at `momento`.
    int suprimento(const TUsuarioAtual &usuario, const QString &descricao, const QString &valorDigitado,
                   const QString &momento, bool sangria = false)
    {
        int id = 0;
        const auto recusa = TCaixaOperacoes(conexao()).GravaLancamento(usuario, descricao, valorDigitado, sangria, &id);
        EXPECT_FALSE(recusa.has_value()) << (recusa ? recusa->texto.toStdString() : std::string());
        hora(id, momento);
        return id;
    }
    int sangria(const TUsuarioAtual &usuario, const QString &descricao, const QString &valorDigitado,
                const QString &momento)
    {
        return suprimento(usuario, descricao, valorDigitado, momento, true);
    }

    // An entry the desk writes elsewhere (an application's payment), through the shared writer.
    int lancamento(int idUsuario, int tipo, int formaPgto, const QString &valorSql, const QString &momento,
                   const QString &descricao = QStringLiteral("PGTO"))
    {
        TLancamentoCaixa l;
        l.Descricao = descricao;
        l.Valor = *Money::parse(valorSql);
        l.IdUsuario = idUsuario;
        l.Tipo = tipo;
        l.FormaPgto = formaPgto;
        const int id = l.grava(conexao());
        hora(id, momento);
        return id;
    }

    // A stay that entered at `entrada`, cancelled by the user at the desk at `momento`.
    int cancelamento(const TUsuarioAtual &usuario, const QString &placa, const QString &entrada, const QString &momento)
    {
        const int movimento = executa(
            QStringLiteral("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Descricao, Entrada) "
                           "VALUES (77, ?, ?, ?, 'FIESTA', ?)"),
            {idCarro, idCarro, placa, entrada});
        EXPECT_TRUE(CancelamentoMovimento(conexao()).cancelar(movimento, usuario.id, usuario.Usuario));
        const int id = ultimoLancamento();
        hora(id, momento);
        return id;
    }

    // Closes the user's open cash at the desk, then pins the closing moment.
    void encerra(const TUsuarioAtual &usuario, const QString &momento)
    {
        const TFechamentoCaixa f = TCaixaOperacoes(conexao()).Encerra(usuario, {});
        EXPECT_EQ(f.situacao, TFechamentoCaixa::Encerrado);
        executa(QStringLiteral("UPDATE caixa SET Fechamento=? WHERE IdUsuario=? AND Fechamento=?"),
                {momento, usuario.id, f.Momento});
    }

    void hora(int idLancamento, const QString &momento)
    {
        executa(QStringLiteral("UPDATE caixa SET DataHora=? WHERE id=?"), {momento, idLancamento});
    }
    int ultimoLancamento() { return valor(QStringLiteral("SELECT MAX(id) FROM caixa")).toInt(); }

    RelatorioCaixa::Resultado consulta(const RelatorioCaixa::Filtro &filtro)
    {
        return RelatorioCaixa(conexao()).consulta(filtro);
    }
    QStringList corpo(const RelatorioCaixa::Filtro &filtro, const QString &nomeUsuario = QString())
    {
        const QString titulo = DocumentoCaixa::titulo(filtro, nomeUsuario);
        return DocumentoCaixa::corpo(titulo, EmpresaRelatorio::carrega(conexao()), consulta(filtro), filtro.analitico);
    }

    static RelatorioCaixa::Filtro encerrados(bool analitico = false)
    {
        RelatorioCaixa::Filtro filtro;
        filtro.encerrados = true;
        filtro.analitico = analitico;
        return filtro;
    }

    // The lines of the `n`-th block of the body opened by `abre` and closed by `fecha`.
    static QStringList bloco(const QStringList &corpo, const QString &abre, const QString &fecha, int n = 0)
    {
        qsizetype inicio = -1;
        for (int i = 0; i <= n; ++i) {
            inicio = corpo.indexOf(abre, inicio + 1);
            if (inicio < 0)
                return {};
        }
        const qsizetype fim = corpo.indexOf(fecha, inicio + 1);
        return fim < 0 ? QStringList() : corpo.mid(inicio + 1, fim - inicio - 1);
    }
    // The lines of a box's sums.
    static QStringList caixa(const QStringList &corpo, int n = 0)
    {
        return bloco(corpo, QStringLiteral("      <tr><td colspan=\"6\"><b>"), QStringLiteral("      </b></td></tr>"), n);
    }
    // The lines of the report's totals.
    static QStringList totalizador(const QStringList &corpo)
    {
        const qsizetype inicio = corpo.lastIndexOf(QStringLiteral("      <tr><td colspan=\"6\">"));
        const qsizetype fim = corpo.indexOf(QStringLiteral("      </td></tr>"), inicio);
        return inicio < 0 || fim < 0 ? QStringList() : corpo.mid(inicio + 1, fim - inicio - 1);
    }
    // The entry rows of the analytic detail, in document order.
    static QStringList lancamentos(const QStringList &corpo)
    {
        return corpo.filter(QStringLiteral("<tr><td></td><td align=\"left\">"));
    }

    TUsuarioAtual administrador;
    TUsuarioAtual atendente;
};
