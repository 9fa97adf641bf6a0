/*
 * Stamps report lines, appends them to a file for each date under logs/, then emits the same lines
 * through linhasRegistradas for the log window. Both registra and registraLinhas go through grava.
 * grava holds a mutex for the whole write, so lines reported from different threads of this
 * program do not interleave, and it prunes old files on the first write of each new date. The
 * replaceable clock decides both the stamp and the file.
 */
#include "service/registro_servico.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QString FormatoDia = QStringLiteral("yyyy-MM-dd");

} // namespace

RegistroServico::RegistroServico(const QString &pastaPrograma, QObject *parent)
    : QObject(parent), m_pastaPrograma(pastaPrograma), m_relogio([] { return QDateTime::currentDateTime(); })
{
}

QString RegistroServico::arquivoDoDia(const QString &pastaPrograma, const QDate &dia)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("logs/TVS32-") + dia.toString(FormatoDia) + QStringLiteral(".log"));
}

void RegistroServico::registra(const QString &texto)
{
    const QDateTime agora = m_relogio();
    const QStringList linhas{QLatin1Char('[') + agora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             + QStringLiteral("] ") + texto};
    // The file is chosen from the same instant as the stamp, so a line lands in the file its stamp
    // names.
    grava(linhas, agora.date());
    emit linhasRegistradas(linhas);
}

void RegistroServico::registraLinhas(const QStringList &linhas)
{
    // These lines keep their own stamps; only the choice of file uses the clock's current date.
    grava(linhas, m_relogio().date());
    emit linhasRegistradas(linhas);
}

void RegistroServico::grava(const QStringList &linhas, const QDate &dia)
{
    const QMutexLocker trava(&m_trava);
    const QString caminho = arquivoDoDia(m_pastaPrograma, dia);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // m_diaAtual starts invalid, so the first write after start-up prunes as well.
    if (dia != m_diaAtual) {
        m_diaAtual = dia;
        removeAntigos(dia);
    }
    QFile arquivo(caminho);
    // A failed open skips only the disk; the callers still emit the lines afterwards.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // The window may still show the line; the terminal gets the reason.
        std::fprintf(stderr, "%s: %s\n", qPrintable(caminho), qPrintable(arquivo.errorString()));
        return;
    }
    // Every attendant's background program on this computer writes the same day's file (the
    // installed suite's logs/ belongs to their group): whoever starts it lets the group append.
    if (arquivo.size() == 0)
        arquivo.setPermissions(arquivo.permissions() | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    for (const QString &linha : linhas)
        arquivo.write(linha.toUtf8() + '\n');
}

void RegistroServico::removeAntigos(const QDate &dia) const
{
    static const QRegularExpression nome(QStringLiteral("^TVS32-(\\d{4}-\\d{2}-\\d{2})\\.log$"));
    const QDir pasta(QDir(m_pastaPrograma).filePath(QStringLiteral("logs")));
    // Only dates strictly before dia minus 30 days go: a file dated 30 days back stays, and one
    // dated 31 days back is removed.
    const QDate limite = dia.addDays(-DiasGuardados);
    for (const QString &arquivo : pasta.entryList({QStringLiteral("TVS32-*.log")}, QDir::Files)) {
        const QRegularExpressionMatch encontrado = nome.match(arquivo);
        if (!encontrado.hasMatch())
            continue; // error logs and anything else stay
        // A name that fits the pattern but is no real date, such as month 13, gives an invalid
        // date and is kept.
        const QDate diaArquivo = QDate::fromString(encontrado.captured(1), FormatoDia);
        if (diaArquivo.isValid() && diaArquivo < limite)
            QFile::remove(pasta.filePath(arquivo));
    }
}
