#pragma once

#include <QString>
#include <QStringList>

// The interface language: "pt_BR" (the texts in the sources), "en_US" or "pt_AO".
QString Idioma();
// The language named by args[index] when it is "/LANG=" followed by "en_US" or "pt_AO", all
// compared upper-cased; "pt_BR" otherwise (also when there is no such argument). The desk
// reads its first argument (index 1), the database manager its second (index 2).
QString IdiomaDosArgumentos(const QStringList &args, int index);
// Makes `language` the interface language: installs its compiled catalogue (embedded by the
// tv_translations library) into the application so that tr() texts appear in it, together
// with Qt's own catalogue when the system has one. "pt_BR", or any language but "en_US" and
// "pt_AO", removes the catalogues and keeps the source texts. Idioma() follows in every case;
// false when the catalogue of `language` is not embedded in the program.
bool InstalaTraducao(const QString &language);
