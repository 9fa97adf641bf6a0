#include "desk/reports/planilha_relatorio.h"

#include "desk/reports/tabela_relatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>

#include <xlsxwriter.h>

#include <memory>

namespace {

// A sheet's name: at most 31 characters and none of the ones Excel refuses.
QString nomeFolha(const QString &titulo)
{
    QString nome = titulo;
    for (const QChar proibido : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
        nome.replace(proibido, QLatin1Char(' '));
    nome = nome.simplified().left(31);
    return nome.isEmpty() ? QStringLiteral("TORVANE") : nome;
}

lxw_datetime dataHoraXlsx(const QDateTime &momento)
{
    const QDate d = momento.date();
    const QTime t = momento.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
}

// The mode the saved file takes, as QSaveFile gives the HTML and the PDF: that of the file it
// replaces, or a new file's (read and write for all, less the process's umask) — never the
// private mode of the passing file, which would hide a workbook from whoever reads the others.
mode_t modoFinal(const QByteArray &caminho)
{
    struct stat existente;
    if (::stat(caminho.constData(), &existente) == 0)
        return existente.st_mode & 07777;
    mode_t mascara = 022;
    // Read rather than set and restored: umask() would change it for every thread meanwhile.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!status.atEnd()) {
            const QByteArray linha = status.readLine();
            bool ok = false;
            const uint lida = linha.startsWith("Umask:") ? linha.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok) {
                mascara = mode_t(lida);
                break;
            }
        }
    }
    return 0666 & ~mascara;
}

} // namespace

bool PlanilhaRelatorio::grava(const QString &caminho, const TabelaRelatorio &tabela, QString *erro)
{
    // The workbook is written beside the target under a passing name and moved over it only
    // once libxlsxwriter has closed it without error.
    const QFileInfo alvo(caminho);
    QTemporaryFile temporario(alvo.absoluteDir().filePath(QStringLiteral(".torvane-XXXXXX.xlsx")));
    if (!temporario.open()) {
        *erro = tr("Não foi possível gravar %1: %2").arg(QDir::toNativeSeparators(caminho), temporario.errorString());
        return false;
    }
    temporario.close();
    const QByteArray nomeTemporario = QFile::encodeName(temporario.fileName());

    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    lxw_workbook *livro = workbook_new_opt(nomeTemporario.constData(), &opcoes);
    if (!livro) {
        *erro = tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho));
        return false;
    }
    lxw_worksheet *folha = workbook_add_worksheet(livro, nomeFolha(tabela.titulo).toUtf8().constData());
    lxw_format *negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    lxw_format *dinheiro = workbook_add_format(livro);
    format_set_num_format(dinheiro, "#,##0.00");
    lxw_format *data = workbook_add_format(livro);
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format *dataHora = workbook_add_format(livro);
    format_set_num_format(dataHora, "dd/mm/yyyy hh:mm:ss");
    lxw_format *dinheiroNegrito = workbook_add_format(livro);
    format_set_num_format(dinheiroNegrito, "#,##0.00");
    format_set_bold(dinheiroNegrito);

    const auto escreve = [&](lxw_row_t linha, lxw_col_t coluna, const CelulaRelatorio &celula, bool realce) {
        switch (celula.tipo) {
        case CelulaRelatorio::Vazia:
            break;
        case CelulaRelatorio::Texto:
            worksheet_write_string(folha, linha, coluna, celula.texto.toUtf8().constData(), realce ? negrito : nullptr);
            break;
        case CelulaRelatorio::Inteiro:
            worksheet_write_number(folha, linha, coluna, double(celula.inteiro), realce ? negrito : nullptr);
            break;
        case CelulaRelatorio::Dinheiro:
            // Cents are exact in a double; the format shows two places.
            worksheet_write_number(folha, linha, coluna, double(celula.dinheiro.cents()) / 100.0,
                                   realce ? dinheiroNegrito : dinheiro);
            break;
        case CelulaRelatorio::Data: {
            lxw_datetime valor = dataHoraXlsx(celula.momento);
            valor.hour = valor.min = 0;
            valor.sec = 0;
            worksheet_write_datetime(folha, linha, coluna, &valor, data);
            break;
        }
        case CelulaRelatorio::DataHora: {
            lxw_datetime valor = dataHoraXlsx(celula.momento);
            worksheet_write_datetime(folha, linha, coluna, &valor, dataHora);
            break;
        }
        }
    };

    lxw_row_t linha = 0;
    worksheet_write_string(folha, linha++, 0, tabela.titulo.toUtf8().constData(), negrito);
    ++linha;
    for (qsizetype c = 0; c < tabela.colunas.size(); ++c) {
        worksheet_write_string(folha, linha, lxw_col_t(c), tabela.colunas.at(c).toUtf8().constData(), negrito);
        worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), 18, nullptr);
    }
    ++linha;
    for (const QList<CelulaRelatorio> &registro : tabela.linhas) {
        for (qsizetype c = 0; c < registro.size(); ++c)
            escreve(linha, lxw_col_t(c), registro.at(c), false);
        ++linha;
    }
    if (!tabela.resumo.isEmpty())
        ++linha;
    for (const auto &[rotulo, valor] : tabela.resumo) {
        worksheet_write_string(folha, linha, 0, rotulo.toUtf8().constData(), negrito);
        escreve(linha, 1, valor, true);
        ++linha;
    }

    const lxw_error resultado = workbook_close(livro);
    if (resultado != LXW_NO_ERROR) {
        QFile::remove(temporario.fileName());
        *erro = tr("Não foi possível gravar %1: %2")
                    .arg(QDir::toNativeSeparators(caminho), QString::fromUtf8(lxw_strerror(resultado)));
        return false;
    }
    // rename() puts the new file in the old one's place in one step: a reader (or a scheduled
    // job's mail) finds the old workbook or the new one, never none or half of one.
    const QByteArray nomeFinal = QFile::encodeName(caminho);
    if (::chmod(nomeTemporario.constData(), modoFinal(nomeFinal)) != 0
        || std::rename(nomeTemporario.constData(), nomeFinal.constData()) != 0) {
        QFile::remove(temporario.fileName());
        *erro = tr("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho));
        return false;
    }
    temporario.setAutoRemove(false);
    return true;
}
