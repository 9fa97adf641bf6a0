#pragma once

#include <QString>
#include <QStringList>

// A settings file in the Windows profile format, read and written the way the desks have
// always kept CONFIG.ini: sections and keys compared without regard to case, values trimmed,
// the first occurrence of a key wins, lines that are neither a section nor "key=value" are
// ignored. Writing a key changes its line in place (or adds it at the end of its section)
// and keeps every other line of the file as it was.
class IniFile
{
public:
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    bool exists() const;

    // The trimmed value, or `fallback` when the file, the section or the key is absent.
    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;

    // Writes one key; returns false (and sets `error`) when the file cannot be written.
    bool setValue(const QString &section, const QString &key, const QString &value, QString *error = nullptr);

    // Creates the file with exactly these lines (CR LF endings); fails when it cannot be written.
    bool create(const QStringList &lines, QString *error = nullptr);

    // From now on the file is written readable and writable by its owner only (it holds a
    // secret). Without it a rewrite keeps the permissions the file had.
    void restrictToOwner() { m_ownerOnly = true; }

private:
    QStringList readLines() const;
    bool writeLines(const QStringList &lines, QString *error);

    QString m_path;
    bool m_ownerOnly = false;
};
