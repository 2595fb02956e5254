// The window in the user's language, as start-up sets it up: under
// LANG=ru_RU.UTF-8 (the test's environment) our catalogue and Qt's own
// speak Russian, in classes and in the free functions alike.
#include "text/encodinggroups.h"
#include "frmMainForm.h"
#include "resulttexts.h"
#include "windowtranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace trovane::app;

namespace {

// A text a Russian user can read: one with English words in it has
// Cyrillic ones too, but for the names that stay as they are (encodings,
// the program's own).
bool IsRussian(const QString& aText)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{3,}"));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    static const QRegularExpression names(
        QStringLiteral("^(Trovane|ANSI|ASCII|Unicode|UTF-[78]|Windows-\\d+|\\W)*$"));
    return !aText.contains(latin) || aText.contains(cyrillic) || aText.contains(names);
}

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        InstallWindowTranslators(*qApp, {QStringLiteral(TROVANE_TRANSLATIONS_DIR)});
    }

    void buttonsAndMessagesAreRussian()
    {
        TMainForm form;
        QCOMPARE(form.btnStart->text(), QStringLiteral("&Старт!"));
        QCOMPARE(form.btnExit->text(), QStringLiteral("В&ыход"));
        // Texts built outside the classes.
        QVERIFY2(IsRussian(SummarizeRun({}, 0).Text), qPrintable(SummarizeRun({}, 0).Text));
        // The "Read As" group names, marked in the engine.
        QCOMPARE(QCoreApplication::translate("TMainForm", "Cyrillic"), QStringLiteral("Кириллица"));
        // Qt's own dialogs and buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }

    // Every label, button and menu entry of the window: none is left in
    // English (a text with Latin letters has Cyrillic ones too).
    void nothingIsLeftInEnglish()
    {
        TMainForm form;
        form.show();
        QStringList texts;
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
            texts << button->text() << button->accessibleName();
        for (const QLabel* label : form.findChildren<QLabel*>())
            texts << label->text();
        for (const QMenu* menu : form.findChildren<QMenu*>()) {
            // A submenu of "Read As" lists encodings by name; its title is
            // its parent's entry.
            if (qobject_cast<QMenu*>(menu->parentWidget()))
                continue;
            texts << menu->title();
            for (const QAction* action : menu->actions())
                texts << action->text();
        }
        for (const QString& text : texts)
            if (!IsRussian(text))
                QFAIL(qPrintable(QStringLiteral("left in English: ") + text));
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "test_window_language.moc"
