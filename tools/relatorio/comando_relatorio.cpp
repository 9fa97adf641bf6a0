/*
 * Writes one report to a file from the command line. executa reads the options, finds the
 * configuration file (the one named, or CONFIG.ini in the program's folder), opens the main and
 * report connections, and hands the request to gera, which picks by report kind the query and the
 * document builders for that kind. Each outcome maps to an exit code: the help text gives Gravado,
 * bad options or a filter naming an unknown record give OpcoesInvalidas, an empty result gives
 * SemRegistros, and a failure to read the configuration, connect, query or write gives Falha.
 */
#include "tools/relatorio/comando_relatorio.h"

#include "common/config_ini.h"
#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "desk/reports/conexao_relatorios.h"
#include "desk/reports/documento_caixa.h"
#include "desk/reports/documento_convenios.h"
#include "desk/reports/documento_mensalistas.h"
#include "desk/reports/documento_movimento.h"
#include "desk/reports/documento_movimento_por_dia.h"
#include "desk/reports/documento_ocorrencias.h"
#include "desk/reports/documento_pagamentos_mensalistas.h"
#include "desk/reports/documento_relatorio.h"
#include "desk/reports/documento_servicos.h"
#include "desk/reports/documento_situacao_geral.h"
#include "desk/reports/opcoes_filtro.h"
#include "tools/relatorio/pedido_relatorio.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

// A report ready to be written: the document's title and body and the spreadsheet's table.
struct Documento
{
    QString titulo;
    QStringList corpo;
    // Its titulo may be left empty by the builder; executa then fills it with the document's
    // title.
    TabelaRelatorio tabela;
};

// A filter naming a record that is not there: the options were wrong.
struct RegistroDesconhecido
{
    QString motivo;
};

// Serves only the reports whose corpo takes (title, company, result) and whose tabela takes
// (title, result); reports whose builders also need the filter are assembled inline in gera.
template <typename Construtor, typename Resultado>
Documento documentoDe(const QString &titulo, const QSqlDatabase &db, const Resultado &resultado)
{
    return {titulo, Construtor::corpo(titulo, EmpresaRelatorio::carrega(db), resultado),
            Construtor::tabela(titulo, resultado)};
}

// Gives the name when the lookup found the record; otherwise it throws a message naming the option
// and the code, which executa turns into OpcoesInvalidas.
QString nomeExistente(const std::optional<QString> &nome, const QString &opcao, int id)
{
    if (!nome)
        throw RegistroDesconhecido{ComandoRelatorio::tr("Não existe registro de código %1 para --%2.").arg(id).arg(opcao)};
    return *nome;
}

// Runs the request's report the way its filter window does; nothing when the result is empty.
std::optional<Documento> gera(PedidoRelatorio &pedido, const QSqlDatabase &db)
{
    const OpcoesFiltro opcoes(db);
    switch (pedido.relatorio) {
    case PedidoRelatorio::Movimentacao: {
        const FiltroMovimento &filtro = pedido.movimento;
        // An id above 0 means the filter names a record. The name is looked up before the query,
        // so an unknown id stops the run before the report is built; 0 or below leaves the name
        // empty.
        const QString nome = filtro.idMensalista > 0
                                 ? nomeExistente(opcoes.nomeMensalista(filtro.idMensalista), QStringLiteral("mensalista"),
                                                 filtro.idMensalista)
                                 : QString();
        const ResultadoMovimento resultado = RelatorioMovimento::consulta(db, filtro);
        // An empty result returns nothing, which executa reports as SemRegistros.
        if (resultado.linhas.isEmpty())
            return std::nullopt;
        const QString titulo = DocumentoMovimento::titulo(filtro, nome);
        return Documento{titulo, DocumentoMovimento::corpo(titulo, EmpresaRelatorio::carrega(db), filtro, resultado),
                         DocumentoMovimento::tabela(titulo, filtro, resultado)};
    }
    case PedidoRelatorio::MovimentoPorDia: {
        const QList<MesMovimento> meses = RelatorioMovimentoPorDia::consulta(db, pedido.movimentoPorDia);
        if (meses.isEmpty())
            return std::nullopt;
        const QString titulo = DocumentoMovimentoPorDia::titulo(pedido.movimentoPorDia);
        return Documento{titulo, DocumentoMovimentoPorDia::corpo(titulo, EmpresaRelatorio::carrega(db), meses),
                         DocumentoMovimentoPorDia::tabela(titulo, meses)};
    }
    case PedidoRelatorio::Convenios: {
        const RelatorioConvenios::Filtro &filtro = pedido.convenios;
        const QString nome = filtro.convenio > 0 ? nomeExistente(opcoes.nomeConvenio(filtro.convenio),
                                                                 QStringLiteral("convenio"), filtro.convenio)
                                                 : QString();
        const RelatorioConvenios::Resultado resultado = RelatorioConvenios(db).consulta(filtro);
        if (resultado.linhas.isEmpty())
            return std::nullopt;
        return documentoDe<DocumentoConvenios>(DocumentoConvenios::titulo(filtro, nome), db, resultado);
    }
    case PedidoRelatorio::Mensalistas: {
        const RelatorioMensalistas::Filtros &filtros = pedido.mensalistas;
        const QString nome = filtros.idPlano > 0
                                 ? nomeExistente(opcoes.nomePlano(filtros.idPlano), QStringLiteral("plano"), filtros.idPlano)
                                 : QString();
        const RelatorioMensalistas::Resultado resultado = RelatorioMensalistas::gera(db, filtros);
        // This report is judged empty by its encontrados count, not by a list of rows.
        if (resultado.encontrados == 0)
            return std::nullopt;
        const QString titulo = DocumentoMensalistas::titulo(filtros, nome);
        return Documento{titulo, DocumentoMensalistas::corpo(titulo, EmpresaRelatorio::carrega(db), filtros, resultado),
                         DocumentoMensalistas::tabela(titulo, resultado)};
    }
    case PedidoRelatorio::Pagamentos: {
        const RelatorioPagamentosMensalistas::Filtro &filtro = pedido.pagamentos;
        const QString nome = filtro.plano > 0
                                 ? nomeExistente(opcoes.nomePlano(filtro.plano), QStringLiteral("plano"), filtro.plano)
                                 : QString();
        const RelatorioPagamentosMensalistas::Resultado resultado = RelatorioPagamentosMensalistas(db).consulta(filtro);
        if (resultado.linhas.isEmpty())
            return std::nullopt;
        return documentoDe<DocumentoPagamentosMensalistas>(DocumentoPagamentosMensalistas::titulo(filtro, nome), db,
                                                         resultado);
    }
    case PedidoRelatorio::Servicos: {
        const RelatorioServicos::Filtro &filtro = pedido.servicos;
        const QString nome = filtro.mensalista > 0 ? nomeExistente(opcoes.nomeMensalista(filtro.mensalista),
                                                                   QStringLiteral("mensalista"), filtro.mensalista)
                                                   : QString();
        const RelatorioServicos::Resultado resultado = RelatorioServicos(db).consulta(filtro);
        if (resultado.ordens.isEmpty())
            return std::nullopt;
        return documentoDe<DocumentoServicos>(DocumentoServicos::titulo(filtro, nome), db, resultado);
    }
    case PedidoRelatorio::VisaoGeral: {
        // The overview always has its months and hours to show, as its window does.
        const SituacaoGeral::Resultado resultado = SituacaoGeral::gera(db, pedido.visaoGeral);
        // Unlike the other reports, this one is never empty, and its body is built without the
        // company header or the title.
        return Documento{DocumentoSituacaoGeral::titulo(), DocumentoSituacaoGeral::corpo(pedido.visaoGeral, resultado),
                         DocumentoSituacaoGeral::tabela(resultado)};
    }
    case PedidoRelatorio::Caixa: {
        // Taken by non-const reference because the chosen user's id is written back into the
        // request's filter.
        RelatorioCaixa::Filtro &filtro = pedido.caixa;
        QString nome;
        // The user is named by text. No match and more than one match both throw; only a single
        // match sets the filter's id and the name used in the title.
        if (!pedido.usuario.isEmpty()) {
            const QList<OpcoesFiltro::Opcao> usuarios = opcoes.usuariosChamados(pedido.usuario);
            if (usuarios.isEmpty())
                throw RegistroDesconhecido{ComandoRelatorio::tr("Não existe o usuário %1.").arg(pedido.usuario)};
            if (usuarios.size() > 1)
                throw RegistroDesconhecido{
                    ComandoRelatorio::tr("Há mais de um usuário chamado %1; use o login.").arg(pedido.usuario)};
            filtro.idUsuario = usuarios.first().id;
            nome = usuarios.first().nome;
        }
        const RelatorioCaixa::Resultado resultado = RelatorioCaixa(db).consulta(filtro);
        if (resultado.caixas.isEmpty())
            return std::nullopt;
        const QString titulo = DocumentoCaixa::titulo(filtro, nome);
        return Documento{titulo,
                         DocumentoCaixa::corpo(titulo, EmpresaRelatorio::carrega(db), resultado, filtro.analitico),
                         DocumentoCaixa::tabela(titulo, resultado)};
    }
    case PedidoRelatorio::Ocorrencias: {
        const RelatorioOcorrencias::Resultado resultado = RelatorioOcorrencias(db).consulta(pedido.ocorrencias);
        if (resultado.vazio())
            return std::nullopt;
        return documentoDe<DocumentoOcorrencias>(DocumentoOcorrencias::titulo(pedido.ocorrencias), db, resultado);
    }
    }
    // Reached only when relatorio holds a kind that no case handles.
    return std::nullopt;
}

} // namespace

int ComandoRelatorio::executa(const QStringList &argumentos, const QString &pastaPrograma, QTextStream &saida,
                              QTextStream &erros)
{
    const auto falha = [&erros](const QString &texto) {
        erros << "torvane-relatorio: " << texto << Qt::endl;
    };

    // The result is either a text to print (help or an option error) or a request ready to run.
    auto lido = LeituraPedido::ler(argumentos);
    if (const auto *texto = std::get_if<LeituraPedido::Texto>(&lido)) {
        (texto->ajuda ? saida : erros) << texto->texto << Qt::flush;
        // Help goes to saida and counts as a success; any other text goes to erros as invalid
        // options.
        return texto->ajuda ? Gravado : OpcoesInvalidas;
    }
    // Taken by non-const reference because gera writes the user id into the caixa filter.
    PedidoRelatorio &pedido = std::get<PedidoRelatorio>(lido);

    const QString arquivoConfig = pedido.arquivoConfig.isEmpty()
                                      ? QDir(pastaPrograma).filePath(QStringLiteral("CONFIG.ini"))
                                      : pedido.arquivoConfig;
    // Checked before any connection is opened; a folder at that path also fails, because isFile is
    // false for it.
    if (!QFileInfo(arquivoConfig).isFile()) {
        falha(tr("O arquivo de configuração %1 não existe.").arg(QDir::toNativeSeparators(arquivoConfig)));
        return Falha;
    }

    // Each run its own connection name, so that runs in one process never share one.
    static int execucoes = 0;
    // For example, the second run in a process uses "torvane_relatorio_2" for the main connection
    // and "torvane_relatorio_2_relatorios" for the reports.
    const QString nomeConexao = QStringLiteral("torvane_relatorio_%1").arg(++execucoes);
    try {
        const ConfigIni config = ConfigIni::fromFile(arquivoConfig);
        DatabaseConnection principal(nomeConexao);
        principal.setSettings(config.read());
        ConexaoRelatorios conexao(&principal, config.readRelatorios(), nomeConexao + QStringLiteral("_relatorios"));
        // Warnings from the report connection reach erros with the same prefix that falha uses.
        conexao.avisa = [&erros](const QString &texto) { erros << "torvane-relatorio: " << texto << Qt::endl; };
        QSqlDatabase db;
        try {
            // Caught separately so that a failure to connect gets its own message.
            db = conexao.database();
        } catch (const TVException &e) {
            falha(tr("Não foi possível conectar ao banco de dados: %1").arg(e.message()));
            return Falha;
        }
        std::optional<Documento> documento;
        // Only an unknown record is caught here; a TVException raised by a query falls through to
        // the outer catch and gives Falha.
        try {
            documento = gera(pedido, db);
        } catch (const RegistroDesconhecido &e) {
            falha(e.motivo);
            return OpcoesInvalidas;
        }
        if (!documento) {
            // Printed without the program prefix, unlike the messages from falha.
            erros << tr("Sem registros para exibir.") << Qt::endl;
            return SemRegistros;
        }
        if (documento->tabela.titulo.isEmpty())
            documento->tabela.titulo = documento->titulo;
        QString erro;
        // The body lines are turned into HTML under the title, and grava writes the document and
        // the table in the requested format to the requested path; when it returns false, erro
        // holds the reason.
        if (!ArquivoRelatorio::grava(pedido.formato, pedido.saida, documento->titulo,
                                     DocumentoRelatorio::CarregarHTML(documento->titulo, documento->corpo),
                                     documento->tabela, &erro)) {
            falha(erro);
            return Falha;
        }
    } catch (const TVException &e) {
        // Reached by errors from reading the configuration, from the report queries, or from
        // anything else that throws a TVException past the inner catches.
        falha(e.message());
        return Falha;
    }
    return Gravado;
}
