/*
 * Loads two catalogues for the user's locale into the application, and picks the folders where the
 * second one is looked for. Each translator is the application's child from the start and is
 * deleted at once if nothing loads. The second answers only for contexts it recognises and returns
 * a null string for the rest, so that Qt goes on to the translator installed before it.
 */
#include "windowtranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

namespace trovane::app {

QString TWindowTranslator::translate(const char* aContext, const char* aSourceText,
                                     const char* aDisambiguation, int aCount) const
{
    // Ours: our classes' (trovane::app::TMainForm ...) and the main form's
    // name that the free functions use.
    const bool ours = aContext && (std::strncmp(aContext, "trovane::", 9) == 0 ||
                                   std::strcmp(aContext, "TMainForm") == 0);
    if (!ours)
        return {};
    return QTranslator::translate(kWindowTextContext, aSourceText, aDisambiguation, aCount);
}

QStringList WindowTranslationFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            program.filePath(QStringLiteral("../share/trovane/translations"))};
}

void InstallWindowTranslators(QCoreApplication& aApplication, const QStringList& aFolders)
{
    const QLocale locale;
    auto* qt = new QTranslator(&aApplication);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so asked first.
    auto* ours = new TWindowTranslator(&aApplication);
    // The first folder with a catalogue that loads wins; the later ones are not looked at.
    for (const QString& folder : aFolders)
        if (ours->load(locale, QStringLiteral("trovane"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(ours);
            return;
        }
    delete ours;
}

} // namespace trovane::app
