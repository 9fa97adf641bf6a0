// The document side of a long report: a month of a busy lot's movements (30,000 stays) and a
// year of them (330,000), from the report's values to what the operator gets — the document's
// body, its layout for the viewer (the viewer's own road, with its progress window), the PDF
// and the spreadsheet. No database: the values are made here, with real money in them.
//
//   build/bench/report_document_bench                                  month and year
//   build/bench/report_document_bench --benchmark_filter=/30000        the month only
//
// Beside the time each run reports `peak_rss_mb_above_start`: how far the process's peak
// resident memory rose above what it held when the step began (the report's values and, for
// the PDF and the spreadsheet, the kept document lines are already held then), and
// `peak_rss_mb`, the peak itself. Memory a step frees stays with the process for the next one,
// so for the memory of one case run it alone (--benchmark_filter=pdf/330000).

#include "common/printing/impressora.h"
#include "desk/reports/documento_movimento.h"
#include "desk/reports/documento_relatorio.h"
#include "desk/reports/planilha_relatorio.h"
#include "desk/reports/t_visualizador.h"
#include "desk/reports/visao_documento.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return 0;
}

// Starts a new peak: the kernel forgets the process's highest resident size so far.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Relatorio
{
    FiltroMovimento filtro;
    ResultadoMovimento resultado;
    QString titulo;
};

Relatorio movimento(int linhas)
{
    Relatorio r;
    r.filtro.referencia = FiltroMovimento::Saida;
    r.filtro.de = QDate(2026, 1, 1);
    r.filtro.ate = QDate(2026, 12, 31);
    r.titulo = DocumentoMovimento::titulo(r.filtro, QString());
    static const char *const tipos[] = {"CARRO", "MOTO", "CAMINHONETE", "VAN"};
    static const char *const descricoes[] = {"GOL PRATA", "ONIX BRANCO", "CG 160 VERMELHA", "HILUX PRETA", "SPRINTER"};
    const QDateTime inicio(QDate(2026, 1, 1), QTime(6, 0));
    r.resultado.linhas.reserve(linhas);
    for (int i = 0; i < linhas; ++i) {
        LinhaMovimento m;
        m.id = i + 1;
        m.numeroCupom = i % 9999 + 1;
        m.tipoVeiculo = QLatin1String(tipos[i % 4]);
        if (i % 3 == 0)
            m.numeroRps = QString::number(100000 + i);
        m.placa = QStringLiteral("%1%2%3").arg(QChar('A' + i % 26)).arg(QChar('A' + i / 26 % 26)).arg(i % 10000, 5, 10, QLatin1Char('0'));
        m.descricao = QLatin1String(descricoes[i % 5]);
        m.entrada = inicio.addSecs(qint64(i) * 95);
        const int minutos = 20 + i % 400;
        m.saida = m.entrada.addSecs(minutos * 60);
        m.tempo = QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
        m.valorPago = Money::fromCents(i % 17 == 0 ? 0 : 750 + (i * 37) % 4000);
        r.resultado.total += m.valorPago;
        ++(i % 11 == 0 ? r.resultado.mensalistas : r.resultado.avulsos);
        r.resultado.linhas.append(std::move(m));
    }
    r.resultado.porTipoVeiculo = {{QStringLiteral("CARRO"), linhas / 4}, {QStringLiteral("MOTO"), linhas / 4}};
    return r;
}

QStringList corpo(const Relatorio &r)
{
    return DocumentoMovimento::corpo(r.titulo, EmpresaRelatorio{}, r.filtro, r.resultado);
}

void contaMemoria(benchmark::State &state, long inicioKb)
{
    state.counters["rows"] = double(state.range(0));
    state.counters["peak_rss_mb_above_start"] = double(statusKb("VmHWM") - inicioKb) / 1024.0;
    state.counters["peak_rss_mb"] = double(statusKb("VmHWM")) / 1024.0;
}

// The body of the document from the values.
void body(benchmark::State &state)
{
    const Relatorio r = movimento(int(state.range(0)));
    resetPeak();
    const long inicio = statusKb("VmRSS");
    for (auto _ : state)
        benchmark::DoNotOptimize(corpo(r));
    contaMemoria(state, inicio);
}

// What the operator waits for between "&Gerar" and the report on screen: the body, the
// skeleton, the layout on its own thread with the progress window up, and the view taking it.
void viewer(benchmark::State &state)
{
    const Relatorio r = movimento(int(state.range(0)));
    resetPeak();
    const long inicio = statusKb("VmRSS");
    for (auto _ : state) {
        T_Visualizador visualizador;
        if (!visualizador.CarregarHTML(r.titulo, corpo(r), DocumentoMovimento::tabela(r.titulo, r.filtro, r.resultado)))
            state.SkipWithError("the layout was given up");
        visualizador.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(visualizador.visao()->documento()->pageCount());
    }
    contaMemoria(state, inicio);
}

// The PDF the viewer's "Salvar PDF" and the command line write: the document laid out on the
// pages and drawn into the file a part at a time.
void pdf(benchmark::State &state)
{
    const Relatorio r = movimento(int(state.range(0)));
    const QStringList documento = DocumentoRelatorio::CarregarHTML(r.titulo, corpo(r));
    QTemporaryDir pasta;
    resetPeak();
    const long inicio = statusKb("VmRSS");
    for (auto _ : state) {
        QString erro;
        const QString caminho = pasta.filePath(QStringLiteral("relatorio.pdf"));
        if (!Impressora::gravaDocumentoPdf(caminho, r.titulo, documento, &erro))
            state.SkipWithError(qPrintable(erro));
        state.counters["file_mb"] = double(QFile(caminho).size()) / (1024.0 * 1024.0);
    }
    contaMemoria(state, inicio);
}

// The spreadsheet, written row by row in libxlsxwriter's constant-memory mode.
void spreadsheet(benchmark::State &state)
{
    const Relatorio r = movimento(int(state.range(0)));
    const TabelaRelatorio tabela = DocumentoMovimento::tabela(r.titulo, r.filtro, r.resultado);
    QTemporaryDir pasta;
    resetPeak();
    const long inicio = statusKb("VmRSS");
    for (auto _ : state) {
        QString erro;
        const QString caminho = pasta.filePath(QStringLiteral("relatorio.xlsx"));
        if (!PlanilhaRelatorio::grava(caminho, tabela, &erro))
            state.SkipWithError(qPrintable(erro));
        state.counters["file_mb"] = double(QFile(caminho).size()) / (1024.0 * 1024.0);
    }
    contaMemoria(state, inicio);
}

constexpr int Mes = 30000;
constexpr int Ano = 330000;

BENCHMARK(body)->Arg(Mes)->Arg(Ano)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(viewer)->Arg(Mes)->Arg(Ano)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(pdf)->Arg(Mes)->Arg(Ano)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(spreadsheet)->Arg(Mes)->Arg(Ano)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform unless a display is asked for: the figures are of the work, not
    // of a window system.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
