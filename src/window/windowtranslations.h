// The window in the user's language (QLocale(): LC_ALL, LC_MESSAGES,
// LANG): Qt's own texts from qtbase_<lang>.qm, ours from trovane_<lang>.qm.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

namespace trovane::app {

// Our catalogue. lrelease compiles each translations/trovane_<lang>.ts with
// its contexts made one (the window's texts are built in classes and in
// free functions alike), so every text of ours is looked up in that one,
// whichever context asks; Qt's own contexts are left to Qt's catalogue.
class TWindowTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* aContext, const char* aSourceText,
                      const char* aDisambiguation = nullptr, int aCount = -1) const override;
};

// The context lrelease's input has them all in.
inline constexpr const char* kWindowTextContext = "trovane";

// Where the window's catalogues are: translations/ beside the program in
// its build folder, ../share/trovane/translations once installed.
QStringList WindowTranslationFolders();

// Installs, into the application, Qt's translator and ours for the user's
// language, ours looked for in aFolders. Either is left out where its
// catalogue is missing (English, or a language without one).
void InstallWindowTranslators(QCoreApplication& aApplication,
                              const QStringList& aFolders = WindowTranslationFolders());

} // namespace trovane::app
