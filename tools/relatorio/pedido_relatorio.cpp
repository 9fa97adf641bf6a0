/*
 * Turns torvane-relatorio's command line into a PedidoRelatorio, or into the text to print
 * instead: the help, or a refusal followed by the usage. `ler` parses twice. A parser that knows
 * every filter finds the report name among the positional arguments and rejects options that no
 * report has. A second parser, holding only that report's filters, then rejects the options that
 * belong to other reports. The tables `Filtros` and `tipos()` drive both the parsers and the help,
 * and the chosen report's values are then checked and copied into its filter member.
 */
#include "tools/relatorio/pedido_relatorio.h"

#include "common/valores_digitados.h"

#include <QCommandLineParser>
#include <QDate>

namespace {

// A filter as an option: its name, the name of its value (none for a switch), and its help.
struct Opcao
{
    const char *nome;
    // A null `valor` makes `opcao` build a switch that takes no value. Otherwise this text is
    // shown as the value's name in the help.
    const char *valor;
    const char *descricao;
};

// Every filter of every report, each declared once. `prepara` matches the names in `Tipo::filtros`
// against these by exact string and silently skips a name that is not here, so both lists must
// spell each name the same way. The general parser adds the filters in this order.
const Opcao Filtros[] = {
    {"referencia", "entrada|saida",
     QT_TRANSLATE_NOOP("LeituraPedido", "Referência das datas e da ordem: entrada (padrão) ou saida.")},
    {"de", "dd/mm/aaaa", QT_TRANSLATE_NOOP("LeituraPedido", "Primeiro dia do intervalo de datas (com --ate).")},
    {"ate", "dd/mm/aaaa", QT_TRANSLATE_NOOP("LeituraPedido", "Último dia do intervalo de datas (com --de).")},
    {"placa", "PLACA", QT_TRANSLATE_NOOP("LeituraPedido", "Somente esta placa (% vale qualquer trecho).")},
    {"mensalista", "ID", QT_TRANSLATE_NOOP("LeituraPedido", "Somente as placas do mensalista de código ID.")},
    {"convenio", "ID", QT_TRANSLATE_NOOP("LeituraPedido", "Somente o convênio de código ID.")},
    {"plano", "ID", QT_TRANSLATE_NOOP("LeituraPedido", "Somente os mensalistas do plano de código ID.")},
    {"mes", "mm/aaaa", QT_TRANSLATE_NOOP("LeituraPedido", "Mês/Ano referência (padrão: o mês corrente).")},
    {"usuario", "NOME", QT_TRANSLATE_NOOP("LeituraPedido", "Somente os caixas do usuário (nome ou login).")},
    {"abertos", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Caixas abertos (padrão).")},
    {"encerrados", nullptr,
     QT_TRANSLATE_NOOP("LeituraPedido", "Caixas encerrados; --de e --ate escolhem os dias do encerramento.")},
    {"analitico", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Relatório analítico (detalhado).")},
    {"somente-convenios", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Somente convênios.")},
    {"somente-patio", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Somente veículos no pátio.")},
    {"anotacoes", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Mostrar anotações.")},
    {"etiquetas", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Mostrar etiquetas.")},
    {"incluir-mensalistas", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Incluir movimentação de mensalistas.")},
    {"nao-faturados", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Somente convênios não faturados.")},
    {"inadimplentes", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Somente inadimplentes.")},
    {"pagamentos", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Mostrar pagamentos.")},
    {"veiculos", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Mostrar veículos.")},
    {"inativos", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Mostrar inativos.")},
    {"ordem", "codigo|nome|plano",
     QT_TRANSLATE_NOOP("LeituraPedido", "Ordenar por código (padrão), nome ou plano.")},
    {"sem-movimentacao", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Sem a parte de movimentação.")},
    {"sem-mensalistas", nullptr, QT_TRANSLATE_NOOP("LeituraPedido", "Sem a parte de mensalistas.")},
};

// A report: its name on the command line, what it is, and the filters of its window.
struct Tipo
{
    // The enum value that `ler` switches on to decide which member of PedidoRelatorio to fill.
    PedidoRelatorio::Relatorio relatorio;
    const char *nome;
    const char *descricao;
    // Names from `Filtros`; their order is the order the report's help lists them.
    QStringList filtros;
};

// Built once, on the first call, and shared by the parser, the help and `nomesRelatorios`. The
// descriptions are only marked for translation here and are translated when shown, so a language
// installed before the first parse still applies.
const QList<Tipo> &tipos()
{
    static const QList<Tipo> lista{
        {PedidoRelatorio::Movimentacao, "movimentacao", QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de movimentação"),
         {"referencia", "de", "ate", "placa", "mensalista", "somente-convenios", "somente-patio", "anotacoes",
          "etiquetas"}},
        {PedidoRelatorio::MovimentoPorDia, "movimento-por-dia",
         QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de movimentação por dia"), {"de", "ate", "incluir-mensalistas"}},
        {PedidoRelatorio::Convenios, "convenios", QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de convênios"),
         {"nao-faturados", "de", "ate", "placa", "convenio"}},
        {PedidoRelatorio::Mensalistas, "mensalistas", QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de mensalistas"),
         {"plano", "inadimplentes", "pagamentos", "veiculos", "inativos", "ordem"}},
        {PedidoRelatorio::Pagamentos, "pagamentos",
         QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de pagamentos de mensalistas"), {"mes", "plano"}},
        {PedidoRelatorio::Servicos, "servicos", QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de serviços"),
         {"de", "ate", "placa", "mensalista"}},
        {PedidoRelatorio::VisaoGeral, "visao-geral", QT_TRANSLATE_NOOP("LeituraPedido", "Situação geral"),
         {"sem-movimentacao", "sem-mensalistas"}},
        {PedidoRelatorio::Caixa, "caixa", QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de caixa"),
         {"abertos", "encerrados", "de", "ate", "analitico", "usuario"}},
        {PedidoRelatorio::Ocorrencias, "ocorrencias",
         QT_TRANSLATE_NOOP("LeituraPedido", "Relatório de ocorrências (trilha de auditoria; padrão: hoje)"), {"de", "ate"}},
    };
    return lista;
}

// Uses the same "LeituraPedido" context as the QT_TRANSLATE_NOOP marks; a different context would
// find no translation.
QString traduz(const char *texto) { return QCoreApplication::translate("LeituraPedido", texto); }

// Exact, case-sensitive match, so "Caixa" is unknown. The pointer refers into the static list and
// stays valid for the rest of the program.
const Tipo *tipoChamado(const QString &nome)
{
    for (const Tipo &tipo : tipos())
        if (nome == QLatin1String(tipo.nome))
            return &tipo;
    return nullptr;
}

// A switch such as --abertos is only tested with isSet; an option with a value such as --de is
// read with value().
QCommandLineOption opcao(const Opcao &o)
{
    return o.valor ? QCommandLineOption(QString::fromLatin1(o.nome), traduz(o.descricao), QString::fromLatin1(o.valor))
                   : QCommandLineOption(QString::fromLatin1(o.nome), traduz(o.descricao));
}

// The options every report takes.
QList<QCommandLineOption> comuns()
{
    // These are declared but not checked here: `ler` refuses a missing --saida or --formato, or an
    // unknown --formato. --config may be absent. -h and --help are one option, so isSet("help")
    // sees either.
    return {
        QCommandLineOption(QStringLiteral("formato"), traduz(QT_TRANSLATE_NOOP("LeituraPedido",
                                                                               "Forma do arquivo: html, pdf ou xlsx.")),
                           QStringLiteral("html|pdf|xlsx")),
        QCommandLineOption(QStringLiteral("saida"),
                           traduz(QT_TRANSLATE_NOOP("LeituraPedido", "O arquivo a gravar, com este nome exato; um "
                                                                     "arquivo que já exista é substituído inteiro.")),
                           QStringLiteral("ARQUIVO")),
        QCommandLineOption(QStringLiteral("config"),
                           traduz(QT_TRANSLATE_NOOP("LeituraPedido", "O arquivo de configuração com o servidor, o "
                                                                     "banco, o usuário e a senha (padrão: o CONFIG.ini "
                                                                     "da pasta do programa).")),
                           QStringLiteral("ARQUIVO")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           traduz(QT_TRANSLATE_NOOP("LeituraPedido", "Mostra esta ajuda."))),
    };
}

// A parser of the common options and the given filters (every filter when `tipo` is none).
void prepara(QCommandLineParser &parser, const Tipo *tipo)
{
    // With no report, every filter is added, so that the first parse fails only on options that no
    // report knows.
    parser.addOptions(comuns());
    if (!tipo) {
        for (const Opcao &o : Filtros)
            parser.addOption(opcao(o));
        return;
    }
    // In the order of the report's window.
    for (const QString &nome : tipo->filtros)
        for (const Opcao &o : Filtros)
            if (nome == QLatin1String(o.nome))
                parser.addOption(opcao(o));
}

// The options part of the parser's help (its first line names the executable as started).
QString listaOpcoes(const QCommandLineParser &parser)
{
    // helpText() begins with a usage line that names the executable as it was started. Everything
    // up to the first blank line is dropped, so only the option list remains. Without a blank line
    // the whole text is returned.
    const QString texto = parser.helpText();
    const qsizetype inicio = texto.indexOf(QStringLiteral("\n\n"));
    return inicio < 0 ? texto : texto.mid(inicio + 2);
}

// With a report, the help lists that report's filters. With none, it lists the reports and only
// the common options. Both end with the exit statuses.
QString ajuda(const Tipo *tipo)
{
    QCommandLineParser parser;
    prepara(parser, tipo);
    // The usage line names the program by a fixed name, while the list below comes from Qt.
    QString texto = LeituraPedido::tr("Uso: torvane-relatorio %1 [filtros] --formato html|pdf|xlsx --saida ARQUIVO "
                                      "[--config ARQUIVO]")
                        .arg(tipo ? QString::fromLatin1(tipo->nome) : LeituraPedido::tr("RELATÓRIO"))
                  + QStringLiteral("\n\n");
    if (tipo) {
        texto += traduz(tipo->descricao) + QStringLiteral(".\n\n") + listaOpcoes(parser);
    } else {
        // A separate parser holding only the common options, so that the general help does not
        // list every report's filters as `parser` would.
        QCommandLineParser comum;
        comum.addOptions(comuns());
        texto += LeituraPedido::tr("Grava um relatório em arquivo com os números que o guichê mostra, para um "
                                   "agendamento (cron) ou uma consulta.")
               + QStringLiteral("\n\n") + LeituraPedido::tr("Relatórios:") + QLatin1Char('\n');
        for (const Tipo &t : tipos())
            texto += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(t.nome).leftJustified(20), traduz(t.descricao));
        texto += QLatin1Char('\n') + listaOpcoes(comum) + QLatin1Char('\n')
               + LeituraPedido::tr("Os filtros de cada relatório: torvane-relatorio RELATÓRIO --help") + QLatin1Char('\n')
               + LeituraPedido::tr("Em outra língua, como o guichê: /LANG=en_US ou /LANG=pt_AO antes do relatório.")
               + QLatin1Char('\n');
    }
    // This tail is shared by both helps, so the exit statuses are documented whichever help is
    // shown.
    texto += QLatin1Char('\n')
           + LeituraPedido::tr("Saída: 0 arquivo gravado; 3 sem registros (\"Sem registros para exibir.\" na saída de "
                               "erros, nenhum arquivo gravado); 2 opções inválidas; 1 outra falha (banco de dados, "
                               "gravação do arquivo).")
           + QLatin1Char('\n')
           + LeituraPedido::tr("A senha do banco de dados vem somente do arquivo de configuração.") + QLatin1Char('\n');
    return texto;
}

// `ajuda` false tells the caller that this is a refusal (exit 2, standard error). The reason comes
// first, then a blank line, then the usage of the report, or the general usage when `tipo` is
// null.
LeituraPedido::Texto recusa(const QString &motivo, const Tipo *tipo)
{
    return {false, motivo + QStringLiteral("\n\n") + ajuda(tipo)};
}

// A date option read as the windows read a typed date; the message when it is not a real one.
std::optional<QString> leData(const QCommandLineParser &parser, const QString &nome, QDate *data,
                              const QString &mensagem)
{
    // Refused both when the text cannot be read and when it reads to a null QDate. The message
    // reads "DADOS INCORRETOS: <mensagem> (--de <text as typed>)", so the bad value is echoed
    // back.
    const std::optional<QDate> lida = ValoresDigitados::data(parser.value(nome));
    if (lida && !lida->isNull()) {
        *data = *lida;
        return std::nullopt;
    }
    return LeituraPedido::tr("DADOS INCORRETOS") + QStringLiteral(": ") + mensagem
         + QStringLiteral(" (--%1 %2)").arg(nome, parser.value(nome));
}

// --de and --ate, both or neither: the range of whole days.
std::optional<QString> leIntervalo(const QCommandLineParser &parser, std::optional<QDate> &de, std::optional<QDate> &ate)
{
    // Tests isSet rather than the values, so "--de ''" counts as given and then fails in leData.
    const bool temDe = parser.isSet(QStringLiteral("de")), temAte = parser.isSet(QStringLiteral("ate"));
    if (!temDe && !temAte)
        return std::nullopt;
    // Exactly one of the two is set: refused before any date is read.
    if (temDe != temAte)
        return LeituraPedido::tr("--de e --ate vão juntos: o intervalo de datas precisa dos dois dias.");
    QDate inicio, fim;
    const QString mensagem = LeituraPedido::tr("Digite corretamente a DATA (dia/mês/ano).");
    if (auto erro = leData(parser, QStringLiteral("de"), &inicio, mensagem))
        return erro;
    if (auto erro = leData(parser, QStringLiteral("ate"), &fim, mensagem))
        return erro;
    // Written only after both days read correctly, so a refusal leaves the caller's optionals
    // unchanged.
    de = inicio;
    ate = fim;
    return std::nullopt;
}

// The code of a record (a whole number above zero); 0 when the option is absent.
std::optional<QString> leId(const QCommandLineParser &parser, const QString &nome, int *id)
{
    *id = 0;
    if (!parser.isSet(nome))
        return std::nullopt;
    bool ok = false;
    // Trimmed, so " 12 " gives 12. "0", "-3", "12.5" and "abc" are all refused, the last two
    // because toInt fails.
    const int lido = parser.value(nome).trimmed().toInt(&ok);
    if (!ok || lido <= 0)
        return LeituraPedido::tr("--%1 pede o código (um número inteiro maior que zero): %2").arg(nome, parser.value(nome));
    *id = lido;
    return std::nullopt;
}

// A typed plate as the windows keep it: trimmed and in capitals.
QString placa(const QCommandLineParser &parser) { return parser.value(QStringLiteral("placa")).trimmed().toUpper(); }

} // namespace

// Built from the same table as the help, so both list the reports in the same order.
QStringList LeituraPedido::nomesRelatorios()
{
    QStringList nomes;
    for (const Tipo &tipo : tipos())
        nomes << QString::fromLatin1(tipo.nome);
    return nomes;
}

std::variant<PedidoRelatorio, LeituraPedido::Texto> LeituraPedido::ler(const QStringList &argumentos)
{
    QCommandLineParser geral;
    prepara(geral, nullptr);
    // A failure here means an option no report knows, or a value missing after an option that
    // needs one.
    if (!geral.parse(argumentos))
        return recusa(geral.errorText(), nullptr);
    const QStringList posicionais = geral.positionalArguments();
    if (posicionais.isEmpty()) {
        // --help counts here only when no report is named. With a report, the second parser
        // decides, so "caixa --help" shows the cash report's help.
        if (geral.isSet(QStringLiteral("help")))
            return Texto{true, ajuda(nullptr)};
        return recusa(tr("Falta o relatório."), nullptr);
    }
    const Tipo *tipo = tipoChamado(posicionais.first());
    if (!tipo)
        return recusa(tr("Relatório desconhecido: %1").arg(posicionais.first()), nullptr);
    // Only one report per run. A second word is refused with that report's usage, e.g. "caixa
    // hoje".
    if (posicionais.size() > 1)
        return recusa(tr("Argumento inesperado: %1").arg(posicionais.at(1)), tipo);

    QCommandLineParser parser;
    prepara(parser, tipo);
    if (!parser.parse(argumentos)) {
        // Every option is known to the first parser, so what this one refuses belongs to
        // another report.
        const QStringList alheias = parser.unknownOptionNames();
        // Example: "caixa --placa ABC" fails only here, giving "A opção --placa não vale para o
        // relatório caixa." When no option is unknown, Qt's own error text is used.
        return recusa(alheias.isEmpty() ? parser.errorText()
                                        : tr("A opção --%1 não vale para o relatório %2.")
                                              .arg(alheias.first(), QString::fromLatin1(tipo->nome)),
                      tipo);
    }
    // Checked before --formato and --saida, so the help works without them.
    if (parser.isSet(QStringLiteral("help")))
        return Texto{true, ajuda(tipo)};

    PedidoRelatorio pedido;
    pedido.relatorio = tipo->relatorio;
    // Matched exactly and case-sensitively, so "PDF" is refused. --formato is checked before
    // --saida, and that order decides which is reported when both are missing.
    const QString formato = parser.value(QStringLiteral("formato"));
    if (formato == QLatin1String("html"))
        pedido.formato = ArquivoRelatorio::Html;
    else if (formato == QLatin1String("pdf"))
        pedido.formato = ArquivoRelatorio::Pdf;
    else if (formato == QLatin1String("xlsx"))
        pedido.formato = ArquivoRelatorio::Planilha;
    else if (formato.isEmpty())
        return recusa(tr("Falta --formato html|pdf|xlsx."), tipo);
    else
        return recusa(tr("--formato aceita html, pdf ou xlsx: %1").arg(formato), tipo);
    pedido.saida = parser.value(QStringLiteral("saida"));
    if (pedido.saida.isEmpty())
        return recusa(tr("Falta --saida ARQUIVO."), tipo);
    // An empty value is kept: the caller then uses the program folder's CONFIG.ini.
    pedido.arquivoConfig = parser.value(QStringLiteral("config"));

    // True for a switch given, or for an option given with a value.
    const auto marcado = [&parser](const char *nome) { return parser.isSet(QString::fromLatin1(nome)); };
    std::optional<QString> erro;
    // Each case fills only its own report's filter. The other filter members of `pedido` keep
    // their constructed values.
    switch (tipo->relatorio) {
    case PedidoRelatorio::Movimentacao: {
        FiltroMovimento &f = pedido.movimento;
        // An absent value, an empty one or "entrada" keeps `f.referencia` as constructed. Only
        // "saida" changes it, and anything else is refused.
        const QString referencia = parser.value(QStringLiteral("referencia"));
        if (referencia == QLatin1String("saida"))
            f.referencia = FiltroMovimento::Saida;
        else if (!referencia.isEmpty() && referencia != QLatin1String("entrada"))
            return recusa(tr("--referencia aceita entrada ou saida: %1").arg(referencia), tipo);
        // The id is read only when the range was accepted, so only the first problem is reported.
        erro = leIntervalo(parser, f.de, f.ate);
        if (!erro)
            erro = leId(parser, QStringLiteral("mensalista"), &f.idMensalista);
        // These fields are filled even when `erro` is set, but the request is then refused at the
        // end anyway.
        f.placa = placa(parser);
        f.somenteConvenios = marcado("somente-convenios");
        f.somentePatio = marcado("somente-patio");
        f.mostrarAnotacoes = marcado("anotacoes");
        f.mostrarEtiquetas = marcado("etiquetas");
        break;
    }
    case PedidoRelatorio::MovimentoPorDia:
        erro = leIntervalo(parser, pedido.movimentoPorDia.de, pedido.movimentoPorDia.ate);
        pedido.movimentoPorDia.incluirMensalistas = marcado("incluir-mensalistas");
        break;
    case PedidoRelatorio::Convenios: {
        RelatorioConvenios::Filtro &f = pedido.convenios;
        f.somenteNaoFaturados = marcado("nao-faturados");
        erro = leIntervalo(parser, f.de, f.ate);
        if (!erro)
            erro = leId(parser, QStringLiteral("convenio"), &f.convenio);
        f.placa = placa(parser);
        break;
    }
    case PedidoRelatorio::Mensalistas: {
        RelatorioMensalistas::Filtros &f = pedido.mensalistas;
        erro = leId(parser, QStringLiteral("plano"), &f.idPlano);
        f.somenteInadimplentes = marcado("inadimplentes");
        f.mostrarPagamentos = marcado("pagamentos");
        f.mostrarVeiculos = marcado("veiculos");
        f.mostrarInativos = marcado("inativos");
        // An absent value or "codigo" keeps the constructed order.
        const QString ordem = parser.value(QStringLiteral("ordem"));
        if (ordem == QLatin1String("nome"))
            f.ordem = RelatorioMensalistas::Ordem::Nome;
        else if (ordem == QLatin1String("plano"))
            f.ordem = RelatorioMensalistas::Ordem::Plano;
        else if (!ordem.isEmpty() && ordem != QLatin1String("codigo"))
            return recusa(tr("--ordem aceita codigo, nome ou plano: %1").arg(ordem), tipo);
        break;
    }
    case PedidoRelatorio::Pagamentos: {
        RelatorioPagamentosMensalistas::Filtro &f = pedido.pagamentos;
        // Defaults to today's date; `mesAno`'s result replaces it when --mes reads correctly.
        f.mes = QDate::currentDate();
        if (marcado("mes")) {
            const std::optional<QDate> mes = ValoresDigitados::mesAno(parser.value(QStringLiteral("mes")));
            if (!mes)
                return recusa(tr("DADOS INCORRETOS") + QStringLiteral(": ")
                                  + tr("Digite corretamente o MÊS (mês/ano).")
                                  + QStringLiteral(" (--mes %1)").arg(parser.value(QStringLiteral("mes"))),
                              tipo);
            f.mes = *mes;
        }
        erro = leId(parser, QStringLiteral("plano"), &f.plano);
        break;
    }
    case PedidoRelatorio::Servicos: {
        RelatorioServicos::Filtro &f = pedido.servicos;
        erro = leIntervalo(parser, f.de, f.ate);
        if (!erro)
            erro = leId(parser, QStringLiteral("mensalista"), &f.mensalista);
        f.placa = placa(parser);
        break;
    }
    case PedidoRelatorio::VisaoGeral:
        pedido.visaoGeral.movimentacao = !marcado("sem-movimentacao");
        pedido.visaoGeral.mensalistas = !marcado("sem-mensalistas");
        break;
    case PedidoRelatorio::Caixa: {
        RelatorioCaixa::Filtro &f = pedido.caixa;
        // Neither switch means open cash registers; --abertos only restates that.
        if (marcado("abertos") && marcado("encerrados"))
            return recusa(tr("Escolha --abertos ou --encerrados, não os dois."), tipo);
        f.encerrados = marcado("encerrados");
        // Checked before `leIntervalo`, so "--abertos --de 01/01/2025 --ate 31/01/2025" gets this
        // message rather than a date check.
        if (!f.encerrados && (marcado("de") || marcado("ate")))
            return recusa(tr("O intervalo de datas vale somente com --encerrados."), tipo);
        erro = leIntervalo(parser, f.de, f.ate);
        f.analitico = marcado("analitico");
        if (marcado("usuario")) {
            // Trimmed, so "--usuario '  '" is refused as empty. Without --usuario the field stays
            // empty.
            pedido.usuario = parser.value(QStringLiteral("usuario")).trimmed();
            if (pedido.usuario.isEmpty())
                return recusa(tr("--usuario pede o nome do usuário."), tipo);
        }
        break;
    }
    case PedidoRelatorio::Ocorrencias: {
        // Local optionals so that an absent day falls back to today. With no --de and --ate, the
        // report covers today only.
        std::optional<QDate> de, ate;
        erro = leIntervalo(parser, de, ate);
        pedido.ocorrencias.de = de.value_or(QDate::currentDate());
        pedido.ocorrencias.ate = ate.value_or(QDate::currentDate());
        break;
    }
    }
    // The one exit for the errors that the cases above store in `erro` instead of returning.
    if (erro)
        return recusa(*erro, tipo);
    return pedido;
}
