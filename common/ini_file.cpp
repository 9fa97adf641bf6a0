#include "common/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// "[Name]" gives Name; anything else gives a null string.
QString sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith('[') && trimmed.endsWith(']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return QString();
}

bool splitKeyValue(const QString &line, QString *key, QString *value)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(';'))
        return false;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return false;
    *key = trimmed.left(equals).trimmed();
    *value = trimmed.mid(equals + 1).trimmed();
    return true;
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(path) {}

bool IniFile::exists() const { return QFile::exists(m_path); }

QStringList IniFile::readLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Files written on the desks are UTF-8; an older file may be in the Windows code page.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace('\r', '\n');
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    QString current;
    bool inSection = false;
    for (const QString &line : readLines()) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            current = name;
            inSection = current.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString lineKey, lineValue;
        if (inSection && splitKeyValue(line, &lineKey, &lineValue) && lineKey.compare(key, Qt::CaseInsensitive) == 0)
            return lineValue;
    }
    return fallback;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value, QString *error)
{
    QStringList lines = readLines();
    const QString newLine = key + '=' + value;
    qsizetype sectionStart = -1;
    qsizetype sectionEnd = -1; // one past the last key line of the section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionStart = i;
                sectionEnd = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString lineKey, lineValue;
        if (splitKeyValue(lines[i], &lineKey, &lineValue)) {
            if (lineKey.compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = newLine;
                return writeLines(lines, error);
            }
            sectionEnd = i + 1;
        }
    }
    if (sectionStart >= 0) {
        lines.insert(sectionEnd, newLine);
    } else {
        lines << '[' + section + ']' << newLine;
    }
    return writeLines(lines, error);
}

bool IniFile::create(const QStringList &lines, QString *error)
{
    return writeLines(lines, error);
}

bool IniFile::writeLines(const QStringList &lines, QString *error)
{
    // Written whole through a temporary file, so that a failed write never leaves half a file.
    QSaveFile file(m_path);
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The new content waits in a temporary file that replaces the old one at commit: it is
    // given its permissions before a byte of the content is in it.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (m_ownerOnly)
        file.setPermissions(ownerOnly);
    else if (QFile::exists(m_path))
        file.setPermissions(QFile::permissions(m_path));
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
