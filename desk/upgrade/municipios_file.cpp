/*
 * Reads the fixed-column municipality file into rows. decode chooses the text encoding, and parse
 * cuts each line at fixed offsets and rejects the whole file at the first bad line. The two name
 * functions give the file's name before and after use.
 */
#include "desk/upgrade/municipios_file.h"

#include <QStringDecoder>

namespace {

QString decode(const QByteArray &content)
{
    // Decodes the whole buffer in one stateless call, so hasError() tells whether any byte
    // sequence was invalid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(content);
    if (!utf8.hasError())
        return text;
    // Latin-1 is used only when this Qt build offers no Windows-1252 decoder.
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid())
        return windows1252.decode(content);
    return QString::fromLatin1(content);
}

// An empty text counts as all digits; parse rejects empty codes before this matters.
bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QString MunicipiosFile::fileName()
{
    return QStringLiteral("municipios.pss");
}

QString MunicipiosFile::usedFileName()
{
    return QStringLiteral("municipios.pso");
}

bool MunicipiosFile::parse(const QByteArray &content, QList<MunicipioSiafi> *rows, QString *error)
{
    QList<MunicipioSiafi> result;
    const QStringList lines = decode(content).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // Offsets are zero-based: mid(8, 55) is columns 9-63 and mid(63, 4) is columns 64-67. A
        // short line gives empty fields and fails the check below.
        MunicipioSiafi row{line.mid(0, 2).trimmed(), line.mid(8, 55).trimmed(), line.mid(63, 4).trimmed()};
        if (row.uf.isEmpty() || row.municipio.isEmpty() || row.siafi.isEmpty() || !allDigits(row.siafi)) {
            // The line number is one-based and counts blank lines too.
            if (error)
                *error = QStringLiteral("%1: linha %2 fora do formato: %3").arg(fileName()).arg(i + 1).arg(line);
            return false;
        }
        result.append(row);
    }
    // rows is written only on success, so the caller's list stays untouched when the file is
    // rejected.
    if (rows)
        *rows = result;
    return true;
}
