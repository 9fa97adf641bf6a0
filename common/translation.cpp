#include "common/translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString g_language = QStringLiteral("pt_BR");
QTranslator *g_ownCatalogue = nullptr;
QTranslator *g_qtCatalogue = nullptr;

// "en_US" or "pt_AO" written in any case, else "pt_BR".
QString knownLanguage(const QString &language)
{
    const QString upper = language.toUpper();
    if (upper == QLatin1String("EN_US"))
        return QStringLiteral("en_US");
    if (upper == QLatin1String("PT_AO"))
        return QStringLiteral("pt_AO");
    return QStringLiteral("pt_BR");
}

void removeCatalogue(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QTranslator *installCatalogue(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

QString Idioma()
{
    return g_language;
}

QString IdiomaDosArgumentos(const QStringList &args, int index)
{
    static const QString prefix = QStringLiteral("/LANG=");
    if (index < 0 || index >= args.size())
        return QStringLiteral("pt_BR");
    const QString argument = args.at(index).toUpper();
    if (!argument.startsWith(prefix))
        return QStringLiteral("pt_BR");
    return knownLanguage(argument.mid(prefix.size()));
}

bool InstalaTraducao(const QString &language)
{
    g_language = knownLanguage(language);
    removeCatalogue(g_ownCatalogue);
    removeCatalogue(g_qtCatalogue);

    // Qt's own texts (context menus, standard buttons) are English in the library itself; its
    // Portuguese catalogues are used when the system has them.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (g_language == QLatin1String("pt_BR"))
        g_qtCatalogue = installCatalogue(QStringLiteral("qt_pt_BR"), qtFolder);
    else if (g_language == QLatin1String("pt_AO"))
        g_qtCatalogue = installCatalogue(QStringLiteral("qt_pt_PT"), qtFolder);

    if (g_language != QLatin1String("pt_BR")) {
        g_ownCatalogue =
            installCatalogue(QStringLiteral("torvane_") + g_language, QStringLiteral(":/i18n"));
    }
    // The windows retranslate on the LanguageChange events the switch posts; delivering them
    // now makes the switch complete when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return g_language == QLatin1String("pt_BR") || g_ownCatalogue != nullptr;
}
