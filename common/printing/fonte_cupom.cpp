/*
 * Keeps at most one registered font file and answers the family the printouts draw in. The file's
 * database id lives in a function-local static, where -1 means no file. familia prefers the
 * registered file's first family and otherwise falls back to the embedded font.
 */
#include "common/printing/fonte_cupom.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace {

int &idRegistrado()
{
    static int id = -1;
    return id;
}

QString familiaDe(int id)
{
    const QStringList familias = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return familias.isEmpty() ? QString() : familias.first();
}

} // namespace

bool FonteCupom::registra(const QString &arquivo)
{
    // The previous file is dropped first, so a failed call leaves no file registered rather than
    // the old one.
    libera();
    if (!QFileInfo::exists(arquivo))
        return false;
    idRegistrado() = QFontDatabase::addApplicationFont(arquivo);
    return idRegistrado() >= 0;
}

void FonteCupom::libera()
{
    if (idRegistrado() >= 0) {
        QFontDatabase::removeApplicationFont(idRegistrado());
        idRegistrado() = -1;
    }
}

QString FonteCupom::familia()
{
    const QString registrada = familiaDe(idRegistrado());
    if (!registrada.isEmpty())
        return registrada;
    // Registered on the first call that finds no file, and kept in the static from then on; a
    // failed registration stays -1, which gives an empty family.
    static const int embutida = QFontDatabase::addApplicationFont(QStringLiteral(":/torvane/fonts/TORVANE.ttf"));
    return familiaDe(embutida);
}
