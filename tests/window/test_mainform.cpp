// The main window as a person uses it, on Qt's offscreen platform: its
// layout, the list and its commands, how each listed file will be read and
// "Read As", the dialog, the keyboard, closing.
#include "desktop.h"
#include "text/encodinggroups.h"
#include "filelistbox.h"
#include "filelistcolumns.h"
#include "formtest.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "progressline.h"
#include "readasmenu.h"
#include "shellopen.h"
#include "testutil.h"
#include "version.h"
#include "windowmode.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using namespace formtest;
using namespace trovane::app;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// The checks of a loaded machine may take a while; the window never waits
// for them, only the tests do.
constexpr int kCheckWait = 60000;

// The tests compare this result by address with what the list and the menu hand back, so they
// count on GetEncoding giving the same object for the same name on each call.
const trovane::TEncoding* Koi8r()
{
    return trovane::TEncoding::GetEncoding(std::string("KOI8-R"));
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot builds its own window, or has
// RunWindow build one, so no list, check mark or chosen encoding passes from one test to the next.
// The helpers that answer a modal box are set up before the call that raises it, because that call
// returns only when the box is gone. Results of the background checks are polled with the QTRY
// macros, which keep the event loop running while they wait.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // Builds a fresh window under each of three font sizes and holds its proportions against the
    // design. Width times 474 over height must come out within 2 of 425: a window of 850 x 948
    // gives exactly 425.
    void layoutGrowsEvenlyForTheFont()
    {
        const QFont saved = QApplication::font();
        // A default QSize has a width of -1, so the first round passes the comparison with the
        // previous size.
        QSize last;
        // The sizes must rise, since each window is required to be strictly wider than the one
        // before it.
        for (const int points : {9, 13, 20}) {
            QFont font = saved;
            font.setPointSize(points);
            // Set before the window is constructed, so that the constructor already lays out for
            // this font.
            QApplication::setFont(font);
            TMainForm form;
            // The 425 x 474 design, grown in both directions alike (until
            // the screen has its say).
            QVERIFY(qAbs(form.width() * 474.0 / form.height() - 425) < 2);
            QVERIFY(form.width() >= 425 && form.width() > last.width());
            last = form.size();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            for (QWidget* control : std::initializer_list<QWidget*>{
                     form.Label1, form.btnAddFiles, form.Label2, form.ComboBox1, form.btnStart,
                     form.btnExit, form.LinkLabel1})
                QVERIFY2(control->width() >= control->sizeHint().width(),
                         qPrintable(QString::number(points) + control->metaObject()->className()));
            // The help line is whole.
            QCOMPARE(form.LinkLabel1->toolTip(), QString());
        }
        // The font belongs to the whole application, so it is put back for the tests that follow.
        QApplication::setFont(saved);
    }

    // Checks the window under the default font: captions, the space each control gets, the place
    // of the hidden progress line, and the order of the Tab key.
    void layoutFitsItsCaptions()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Trovane"));
        // A window like any other: it can be resized (test_mainform_window).
        QVERIFY(form.minimumSize() != form.maximumSize());
        QCOMPARE(form.ComboBox1->count(), 6);
        QCOMPARE(form.ComboBox1->currentText(), QString("UTF-8"));
        // The captions carry mnemonic markers, so they are compared with the markers taken out.
        // The letters themselves are checked in keyboardReachesEveryControl.
        QCOMPARE(MnemonicFree(form.Label1->text()), QString("Files:"));
        QCOMPARE(MnemonicFree(form.btnAddFiles->text()), QString("Add File(s)..."));
        QCOMPARE(MnemonicFree(form.Label2->text()), QString("Encoding:"));
        QCOMPARE(MnemonicFree(form.btnStart->text()), QString("Start!"));
        QCOMPARE(MnemonicFree(form.btnExit->text()), QString("Exit"));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.Label1, form.btnAddFiles, form.Label2, form.ComboBox1, form.btnStart,
                 form.btnExit, form.LinkLabel1}) {
            // A control narrower than its size hint would cut its caption. The class name in the
            // message tells which control failed.
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->metaObject()->className()));
            QVERIFY(form.rect().contains(control->geometry()));
        }
        // The progress line takes the link line's place, within the window.
        QVERIFY(!form.ProgressLine1->isVisible());
        // The progress line is hidden at this point, but its geometry must already be set, so that
        // it can appear without moving anything.
        QCOMPARE(form.ProgressLine1->x(), form.LinkLabel1->x());
        QCOMPARE(form.ProgressLine1->width(), form.LinkLabel1->width());
        QVERIFY(form.rect().contains(form.ProgressLine1->geometry()));
        // Focus starts on "Add File(s)..." and tabs through in order.
        QCOMPARE(QApplication::focusWidget(), form.btnAddFiles);
        QList<QWidget*> chain;
        // Qt's focus chain is a ring that also holds widgets the Tab key skips, so those are
        // filtered out. Seven are collected, the starting button included. With fewer than seven
        // stops the walk would come round to the button again and the comparison would fail rather
        // than the loop run on.
        for (QWidget* w = form.btnAddFiles; chain.size() < 7; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
        QCOMPARE(chain,
                 (QList<QWidget*>{form.btnAddFiles, form.CheckListBox1, form.FilterBox1,
                                  form.ComboBox1, form.btnStart, form.btnExit, form.LinkLabel1}));
        QVERIFY(!form.btnStart->isDefault() && !form.btnExit->isDefault());
        // From here on close() asks no question even with files listed, which
        // closingAsksWhileFilesAreListed verifies. Many tests end with this call.
        form.SetConsoleProcessing(true);
    }

    // Runs the four list commands on an empty and on a filled list, and follows the Start button,
    // which is enabled only while at least one entry is checked. It also separates changes made by
    // the program from those made by the user: only the latter raise CheckListBox1ClickCheck.
    void listCommandsAndTheStartButton()
    {
        TMainForm form;
        QSignalSpy userChecks(&form, &TMainForm::CheckListBox1ClickCheck);
        QVERIFY(!form.btnStart->isEnabled());
        // On an empty list the commands change nothing.
        for (QAction* item : {form.CheckAll1, form.UncheckAll1, form.Invert1, form.Clear1})
            item->trigger();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());

        // These names need not exist on disk: an entry is listed and checked whether or not its
        // file can be read.
        for (const char* name : {"a", "b", "c"})
            form.AddFile(name);
        form.RefreshControls();
        QCOMPARE(Names(form), (QStringList{"a", "b", "c"}));
        QVERIFY(form.btnStart->isEnabled());
        form.UncheckAll1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{false, false, false}));
        // Nothing checked, nothing to start.
        QVERIFY(!form.btnStart->isEnabled());
        form.CheckAll1->trigger();
        QVERIFY(form.btnStart->isEnabled());
        QCOMPARE(Checks(form), (QList<bool>{true, true, true}));
        // One entry is made to differ, so that Invert cannot be mistaken for Check All or Uncheck
        // All: true, false, true must become false, true, false.
        form.CheckListBox1->SetChecked(1, false);
        // Emptied here so that the count below covers Invert alone.
        userChecks.clear();
        form.Invert1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{false, true, false}));
        // The program's own changes raise nothing.
        QCOMPARE(userChecks.count(), 0);

        // The user's own click, by the space bar and by the mouse.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.CheckListBox1->SetCurrentRow(0);
        form.CheckListBox1->setFocus();
        // The space bar toggles the current row, here row 0, which Invert had left unchecked.
        QTest::keyClick(form.CheckListBox1, Qt::Key_Space);
        QCOMPARE(Checks(form), (QList<bool>{true, true, false}));
        QCOMPARE(userChecks.count(), 1);
        // The check box is painted by the style and is no widget of its own, so the style is asked
        // where it lies. It needs the rectangle of the cell, and the flag that the cell has a
        // check indicator, to work that out.
        QStyleOptionViewItem option;
        option.initFrom(form.CheckListBox1);
        option.rect =
            form.CheckListBox1->visualRect(form.CheckListBox1->ViewIndex(2, kCheckColumn));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = form.CheckListBox1->style()->subElementRect(
            QStyle::SE_ItemViewItemCheckIndicator, &option, form.CheckListBox1);
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // list widget around it.
        QTest::mouseClick(form.CheckListBox1->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(Checks(form), (QList<bool>{true, true, true}));
        // The spy was not cleared between the two actions: one signal from the space bar and one
        // from the mouse make 2.
        QCOMPARE(userChecks.count(), 2);

        form.Clear1->trigger();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());
    }

    // The path is 327 characters long, 300 of them one folder name, so it is far wider than the
    // column.
    void longPathsShowTheirFileName()
    {
        TMainForm form;
        const std::string path = "/home/someone/" + std::string(300, 'd') + "/the name.txt";
        form.AddFile(path);
        // Cut in the middle, so that the end of the path stays in sight,
        // and whole in the tooltip.
        QCOMPARE(form.CheckListBox1->textElideMode(), Qt::ElideMiddle);
        QCOMPARE(form.CheckListBox1->ToolTipAt(0), QString::fromStdString(path));
    }

    // Lists one file for each kind of answer and compares the whole reading column, first for
    // UTF-8 as the target and then for ASCII. Comparing all rows at once also shows that each
    // answer lands in the row of its own file.
    void readingColumnTellsHowEachFileWillBeRead()
    {
        TempDir dir;
        // One file with the text expected in its row for each of the two targets.
        struct TCase {
            const char* name;
            std::optional<std::string> bytes; // none: no such file
            QString atUTF8, atASCII;
        };
        // Strings holding a zero byte are given with their length, since a plain literal would end
        // at the first zero. The mark of marked.txt stands in a literal apart from the "a", which
        // would otherwise be read as a further hex digit of \xBF. The line ends matter too:
        // "a\r\n" counts as already in ASCII, while "plain\n" does not. For UTF-8, only the file
        // with both the mark and \r\n counts as already in the target.
        const TCase cases[] = {
            {"plain.txt", "plain\n", "UTF-8", "UTF-8"},
            {"marked.txt",
             "\xEF\xBB\xBF"
             "a\r\n",
             "UTF-8 (mark) - already in the target", "UTF-8 (mark)"},
            {"utf16.txt", std::string("\xFF\xFEh\0i\0", 6), "UTF-16 LE (mark)", "UTF-16 LE (mark)"},
            {"russian.txt", kRussian1251, "Windows-1251 (detected)",
             "Windows-1251 (detected) - 46 characters the target lacks"},
            {"omega.txt", "omega \xCF\x89\n", "UTF-8", "UTF-8 - 1 character the target lacks"},
            {"ascii.txt", "a\r\n", "UTF-8", "UTF-8 - already in the target"},
            {"binary.dat", std::string("ab\0cd", 5), "Binary: will be skipped",
             "Binary: will be skipped"},
            {"missing.txt", std::nullopt, "Cannot be read: no such file or directory",
             "Cannot be read: no such file or directory"},
        };
        TMainForm form;
        QSignalSpy userChecks(&form, &TMainForm::CheckListBox1ClickCheck);
        QStringList atUTF8, atASCII;
        for (const TCase& file : cases) {
            // missing.txt is listed without being written, which brings about the answer for an
            // unreadable file.
            if (file.bytes)
                WriteFile(dir / file.name, *file.bytes);
            form.AddFile(dir / file.name);
            atUTF8 << file.atUTF8;
            atASCII << file.atASCII;
        }
        // The answers arrive through the event loop some time after AddFile, so the column is
        // polled until all eight rows match.
        QTRY_COMPARE_WITH_TIMEOUT(Readings(form), atUTF8, kCheckWait);
        // Another target: every entry is checked again.
        form.ComboBox1->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(Readings(form), atASCII, kCheckWait);
        // The answers are the program's own changes to the entries.
        QCOMPARE(userChecks.count(), 0);
        // The path keeps its tooltip; the column is told to assistive
        // technology.
        QCOMPARE(form.CheckListBox1->ToolTipAt(3), QString::fromStdString(dir / "russian.txt"));
        QCOMPARE(AccessibleCellText(*form.CheckListBox1, 3, kReadingColumn), atASCII[3]);
        // The file is only read.
        QCOMPARE(ReadFile(dir / "russian.txt"), kRussian1251);
        form.SetConsoleProcessing(true);
    }

    // Builds the same text twice, once from the table of encoding groups and once from the menu,
    // as "group: name, name", and compares the two lists. A missing, extra or misplaced group or
    // encoding shows up as a difference.
    void readAsOffersEveryGroupToTheKeyboard()
    {
        TMainForm form;
        const QList<QAction*> items = form.ReadAs1->actions();
        QVERIFY(!items.isEmpty());
        QCOMPARE(items[0], form.ReadAs1->DetectAction());
        QCOMPARE(MnemonicFree(items[0]->text()), QString("Detect"));
        // A submenu per group, in order, each encoding by its common name.
        QStringList groups, expected;
        for (const trovane::TEncodingGroup& group : trovane::EncodingGroups()) {
            // The length is passed along with the pointer, so nothing depends on a terminating
            // zero after the name.
            expected << QString::fromUtf8(group.Name.data(), qsizetype(group.Name.size()));
            QStringList names;
            for (const trovane::TGroupMember& member : group.Members)
                names << QString::fromUtf8(member.CommonName.data(),
                                           qsizetype(member.CommonName.size()));
            expected.last() += ": " + names.join(", ");
        }
        // Each item of "Read As" opens by a letter of its own.
        QSet<QKeySequence> letters;
        // Separators have no letter and are skipped. Detect has no submenu, so it takes part in
        // the check for distinct letters but adds no group.
        for (QAction* item : items) {
            if (item->isSeparator())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            QVERIFY2(!letter.isEmpty() && !letters.contains(letter), qPrintable(item->text()));
            letters << letter;
            if (!item->menu())
                continue;
            QStringList names;
            // The texts are taken as they are, without removing mnemonic markers, so the encodings
            // in the submenus must match their common names exactly.
            for (QAction* encoding : item->menu()->actions())
                names << encoding->text();
            groups << MnemonicFree(item->text()) + ": " + names.join(", ");
        }
        QCOMPARE(groups, expected);
        form.SetConsoleProcessing(true);
    }

    // Follows a stated encoding from the menu to the entry and back: chosen by keyboard, shown as
    // checked when the menu opens again, refused for a file with a mark, and withdrawn with
    // Detect. Row 0 can take a choice, row 1 cannot.
    void readAsStatesTheEncodingOfTheSelectedEntries()
    {
        TempDir dir;
        WriteFile(dir / "russian.txt", kRussian1251);
        WriteFile(dir / "marked.txt", "\xEF\xBB\xBF"
                                      "a\n");
        TMainForm form;
        form.AddFile(dir / "russian.txt");
        form.AddFile(dir / "marked.txt");
        ShowActive(form);
        // Both answers must be in before the menu opens, because the mark found in the second file
        // is what disables "Read As" for it further down.
        QTRY_COMPARE_WITH_TIMEOUT(
            Readings(form), (QStringList{"Windows-1251 (detected)", "UTF-8 (mark)"}), kCheckWait);
        TFileListBox* list = form.CheckListBox1;

        // By the keyboard alone: the menu, "Read As", "Cyrillic", the
        // second encoding there.
        list->setFocus();
        list->SetCurrentRow(0);
        PressKey(form, Qt::Key_Menu);
        QTRY_VERIFY(form.PopupMenu1->isVisible());
        QVERIFY(form.ReadAs1->menuAction()->isEnabled());
        QVERIFY(form.ReadAs1->DetectAction()->isChecked());
        // R is the mnemonic of "Read As" in the list menu. The submenu becoming visible proves
        // that the key reached it.
        PressKey(form, Qt::Key_R);
        QTRY_VERIFY(form.ReadAs1->isVisible());
        QAction* cyrillic = nullptr;
        // The submenu is found by its caption and opened by whatever letter it carries, so a
        // change of mnemonic does not break the test.
        for (QAction* item : form.ReadAs1->actions())
            if (MnemonicFree(item->text()) == "Cyrillic")
                cyrillic = item;
        QVERIFY(cyrillic && cyrillic->menu());
        PressKey(form, QKeySequence::mnemonic(cyrillic->text())[0].key());
        QTRY_VERIFY(cyrillic->menu()->isVisible());
        // value(1) gives null when the submenu has fewer than two entries, which fails the
        // comparison instead of reading past the end.
        QCOMPARE(cyrillic->menu()->actions().value(1), form.ReadAs1->ActionFor(Koi8r()));
        // The submenu opens with its first entry current, so one step down reaches the second,
        // KOI8-R.
        PressKey(form, Qt::Key_Down);
        PressKey(form, Qt::Key_Return);
        QTRY_VERIFY(!form.PopupMenu1->isVisible());
        QCOMPARE(list->ReadAsAt(0), Koi8r());
        // The choice must also reach FileEntries, and not just the list on screen.
        QCOMPARE(form.FileEntries()[0].ReadAs, Koi8r());
        // Stating an encoding starts a new check of the entry, and the reading then says "stated"
        // where it said "detected".
        QTRY_COMPARE_WITH_TIMEOUT(list->ReadingAt(0), QString("KOI8-R (stated)"), kCheckWait);

        // The menu shows the choice of the entry it is for.
        PressKey(form, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(form.PopupMenu1->isVisible());
        QVERIFY(form.ReadAs1->ActionFor(Koi8r())->isChecked());
        QVERIFY(!form.ReadAs1->DetectAction()->isChecked());
        PressKey(form, Qt::Key_Escape);
        QTRY_VERIFY(!form.PopupMenu1->isVisible());

        // A file read by its mark takes no other reading.
        list->SetCurrentRow(1);
        PressKey(form, Qt::Key_Menu);
        QTRY_VERIFY(form.PopupMenu1->isVisible());
        QVERIFY(!form.ReadAs1->menuAction()->isEnabled());
        QVERIFY(!form.ReadAs1->DetectAction()->isEnabled());
        PressKey(form, Qt::Key_Escape);
        QTRY_VERIFY(!form.PopupMenu1->isVisible());
        // The call is made past the disabled menu: the list itself must refuse the row. The empty
        // result says that no row took the choice.
        QVERIFY(list->SetReadAs({1}, Koi8r()).isEmpty());
        // Null stands for no stated encoding, the state in which the file is detected.
        QCOMPARE(list->ReadAsAt(1), nullptr);

        // Both selected: the choice goes to the one that can take it.
        list->selectAll();
        // The menu brings its items up to date on this signal, so emitting it does that for the
        // new selection without opening a popup.
        emit form.PopupMenu1->aboutToShow();
        QVERIFY(form.ReadAs1->menuAction()->isEnabled());
        // KOI8-R shows as checked although row 1 has no stated encoding, since only the entries
        // that can take a choice count here.
        QVERIFY(form.ReadAs1->ActionFor(Koi8r())->isChecked());
        form.ReadAs1->DetectAction()->trigger();
        QCOMPARE(list->ReadAsAt(0), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(
            Readings(form), (QStringList{"Windows-1251 (detected)", "UTF-8 (mark)"}), kCheckWait);
        form.SetConsoleProcessing(true);
    }

    // Changes the list while the checker is stopped at a chosen file, which makes the order of
    // events certain. Three cases are covered: rows removed, the list cleared and filled again,
    // and the window destroyed in the middle of a check.
    void checksFollowTheirEntriesWhateverGoes()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        WriteFile(dir / "b.txt", "\xEF\xBB\xBF"
                                 "b\n");
        WriteFile(dir / "c.dat", std::string("c\0", 2));
        WriteFile(dir / "d.txt", std::string("\xFF\xFE"
                                             "d\0",
                                             4));
        WriteFile(dir / "e.dat", std::string("e\0", 2));
        WriteFile(dir / "big.txt", BigText());
        {
            // The window lives in a block of its own, so that it is destroyed, with a check still
            // under way, before the last comparison of the test.
            TMainForm form;
            TFileListBox* list = form.CheckListBox1;
            {
                // Held before the second file: entries go, among them the one
                // the checker is at, and the rows of the others move.
                TCheckHold hold(*list->Checker(), 2);
                // The four files differ in the reading they must get, so an answer put in the
                // wrong row could not go unnoticed.
                for (const char* name : {"a.txt", "b.txt", "c.dat", "d.txt"})
                    form.AddFile(dir / name);
                QTRY_VERIFY_WITH_TIMEOUT(hold.Reached(), kCheckWait);
                // The checker stands at b.txt, row 1. That row goes first, then a.txt in row 0,
                // which moves c.dat from row 2 to 0 and d.txt from row 3 to 1. Their answers must
                // follow them there.
                list->SetCurrentRow(1);
                list->RemoveSelected();
                list->SetCurrentRow(0);
                list->RemoveSelected();
                // Released only after both removals, so that the answer for b.txt comes when its
                // entry is gone and the later ones when their rows have moved.
                hold.Release();
                QTRY_COMPARE_WITH_TIMEOUT(
                    Readings(form), (QStringList{"Binary: will be skipped", "UTF-16 LE (mark)"}),
                    kCheckWait);
                // Had the hold run out before Release, the removals would not have happened while
                // the checker stood still, and the result would prove nothing.
                QVERIFY(!hold.TimedOut());
            }
            {
                // Cleared while the checker is at a file: no answer for the
                // old list lands on the new one.
                TCheckHold hold(*list->Checker(), 1);
                form.AddFile(dir / "e.dat");
                QTRY_VERIFY_WITH_TIMEOUT(hold.Reached(), kCheckWait);
                form.Clear1->trigger();
                // a.txt takes row 0, which e.dat had. The two have different readings, binary and
                // UTF-8, so a late answer for e.dat would be seen there.
                form.AddFile(dir / "a.txt");
                // The checker is still stopped at e.dat, so the new entry cannot have its answer
                // yet.
                QCOMPARE(Readings(form), QStringList{"Checking..."});
                hold.Release();
                QTRY_COMPARE_WITH_TIMEOUT(Readings(form), QStringList{"UTF-8"}, kCheckWait);
                // One for e.dat, at which it was held, and one for a.txt.
                QCOMPARE(hold.Files(), 2);
            }
            // The window goes while a large file is being checked: the
            // check is abandoned and its thread joined.
            TCheckHold inside(*list->Checker(), 1);
            // Released in advance, so this hold stops nothing and only reports when the checker
            // reaches the file. The check of the large file is then really running when the window
            // goes.
            inside.Release();
            form.AddFile(dir / "big.txt");
            QTRY_VERIFY_WITH_TIMEOUT(inside.Reached(), kCheckWait);
            // At the end of the block the hold is destroyed before the window, in reverse order of
            // declaration, so it never outlives the checker it refers to.
            form.SetConsoleProcessing(true);
        }
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("a\n"));
    }

    // Stops the checker at file 1000 of 2000 and verifies that the window still answers, by timing
    // its event loop and by using the keyboard. Then it lets the rest of the checks finish.
    void windowAnswersWhileThousandsOfFilesAreChecked()
    {
        TempDir dir;
        constexpr int kFiles = 2000;
        constexpr int kHeldAt = 1000;
        const auto name = [&dir](int aFile) {
            std::string file = std::to_string(aFile);
            file += ".txt";
            return dir / file;
        };
        // Each file holds its own number and a line break, plain text that reads as UTF-8.
        for (int i = 0; i < kFiles; ++i)
            WriteFile(name(i), std::to_string(i) + "\n");
        TMainForm form;
        // Set before the first file is added, so that the count starts with row 0.
        TCheckHold hold(*form.CheckListBox1->Checker(), kHeldAt);
        for (int i = 0; i < kFiles; ++i)
            form.AddFile(name(i));
        form.RefreshControls();
        ShowActive(form);
        // The checker is held halfway: the answers before come in, in list
        // order, and the rest wait.
        QTRY_VERIFY_WITH_TIMEOUT(hold.Reached(), kCheckWait);
        // Counting from 1, the held file is row 999, so row 998 is the last that can have an
        // answer. Even that one arrives through the event loop and has to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(form.CheckListBox1->ReadingAt(kHeldAt - 2), QString("UTF-8"),
                                  kCheckWait);
        // No waiting is needed here: answers come in list order, so row 0 has its own once row 998
        // does.
        QCOMPARE(form.CheckListBox1->ReadingAt(0), QString("UTF-8"));
        QCOMPARE(form.CheckListBox1->ReadingAt(kHeldAt - 1), QString("Checking..."));
        QCOMPARE(form.CheckListBox1->ReadingAt(kFiles - 1), QString("Checking..."));

        // Meanwhile the window takes its events at once.
        for (int round = 0; round < 3; ++round) {
            bool answered = false;
            QElapsedTimer clock;
            clock.start();
            // A timer of zero length fires as soon as the event loop gets to it, so the time until
            // it does is the delay a user would feel.
            QTimer::singleShot(0, &form, [&answered] { answered = true; });
            // The limit of ten seconds keeps a blocked loop from hanging the test. The real
            // demand, under 100 ms, is checked after the loop.
            while (!answered && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QVERIFY(answered);
            QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        }
        form.CheckListBox1->scrollToBottom();
        // Alt+E is the mnemonic of the "Encoding:" label and must move the focus while the checker
        // is still held.
        PressKey(form, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form.ComboBox1);

        hold.Release();
        // The last row gets its answer last, so once it is in the whole list is done. Half of the
        // files are still to be checked, hence the double time.
        QTRY_COMPARE_WITH_TIMEOUT(form.CheckListBox1->ReadingAt(kFiles - 1), QString("UTF-8"),
                                  2 * kCheckWait);
        QVERIFY(!hold.TimedOut());
        QVERIFY(!Readings(form).contains("Checking..."));
        form.SetConsoleProcessing(true);
    }

    // Drops five URLs at once: a file, a folder, a remote address, a file whose name is not valid
    // UTF-8, and the first file again. Two entries must come of them, in the order dropped.
    void dropAddsLocalFilesInOrderAndSkipsFolders()
    {
        TempDir dir;
        WriteFile(dir / "one.txt", "1");
        // The single byte E9 is no valid UTF-8, yet it is allowed in a file name on Unix systems.
        WriteFile(dir / "caf\xE9.txt", "2");
        QDir().mkpath(QString::fromStdString(dir / "folder"));
        TMainForm form;
        QMimeData data;
        // The odd name is given as an encoded URL, with %E9 for its byte, because a QString could
        // not carry that byte unchanged. The slashes of the folder are left out of the encoding so
        // that the path keeps its parts.
        data.setUrls(
            {QUrl::fromLocalFile(QString::fromStdString(dir / "one.txt")),
             QUrl::fromLocalFile(QString::fromStdString(dir / "folder")),
             QUrl("https://example.invalid/remote.txt"),
             QUrl::fromEncoded(QByteArray("file://") +
                               QByteArray::fromStdString(dir.Path()).toPercentEncoding("/") +
                               "/caf%E9.txt"),
             QUrl::fromLocalFile(QString::fromStdString(dir / "one.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event directly and returns when it has been handled, so the
        // outcome can be checked on the next line.
        QApplication::sendEvent(&form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        const auto entries = form.FileEntries();
        // The file dropped twice is listed once.
        QCOMPARE(entries.size(), size_t(2));
        QCOMPARE(entries[0].FileName, dir / "one.txt");
        // The name's own bytes, not valid UTF-8.
        QCOMPARE(entries[1].FileName, dir / "caf\xE9.txt");
        QVERIFY(entries[0].Checked && entries[1].Checked);
        // The drop itself must enable the button: unlike in the test of the list commands,
        // RefreshControls is not called here.
        QVERIFY(form.btnStart->isEnabled());
    }

    // Opens the dialog three times: cancelled, accepted with two typed names, and opened again to
    // see what it starts with. Each handler is set up before the click, since click() returns only
    // after the dialog has closed.
    void addFilesThroughANewDialogEachTime()
    {
        TempDir dir;
        WriteFile(dir / "Makefile", "all:\n");
        WriteFile(dir / "b.txt", "b\n");
        TMainForm form;
        const QString folder = QString::fromStdString(dir.Path());
        WhenModalAppears([folder](QWidget* aModal) {
            qobject_cast<QFileDialog*>(aModal)->setDirectory(folder);
            qobject_cast<QDialog*>(aModal)->reject();
        });
        form.btnAddFiles->click();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());

        // As a person types two names and presses Enter; the first filter
        // shows files without a dot too.
        QString filter;
        // The filter is stored in a local variable and compared after the click, when the dialog
        // no longer exists.
        WhenModalAppears([&filter, folder](QWidget* aModal) {
            auto* dialog = qobject_cast<QFileDialog*>(aModal);
            QVERIFY(dialog);
            filter = dialog->selectedNameFilter();
            // The typed names are relative, so the folder has to be set before they are entered.
            dialog->setDirectory(folder);
            // This is the object name Qt gives the name field in its own file dialog.
            auto* name = aModal->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            // Quoted names separated by a space are how Qt's dialog takes more than one file.
            name->setText("\"Makefile\" \"b.txt\"");
            QTest::keyClick(name, Qt::Key_Return);
        });
        form.btnAddFiles->click();
        QCOMPARE(filter, QString("All Files (*)"));
        QCOMPARE(form.CheckListBox1->count(), 2);
        QStringList names = Names(form);
        // Sorted so that the order in which the dialog returns the files does not matter. Capitals
        // sort before small letters, so Makefile comes before b.txt.
        names.sort();
        QCOMPARE(names, (QStringList{QString::fromStdString(dir / "Makefile"),
                                     QString::fromStdString(dir / "b.txt")}));
        QVERIFY(form.btnStart->isEnabled());
        // Nothing of the dialog stays behind (a completion list would
        // float over the list and take the next click).
        QTest::qWait(50);
        // topLevelWidgets also lists hidden widgets, so only a visible one other than the window
        // counts as left over.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible() || widget == &form, widget->metaObject()->className());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        // The next dialog starts empty, in the folder the last one was in.
        QString typed = "?", opened;
        WhenModalAppears([&typed, &opened](QWidget* aModal) {
            auto* name = aModal->findChild<QLineEdit*>("fileNameEdit");
            // The question mark stands for a field that was not found, so that a missing field
            // cannot pass for an empty one.
            typed = name ? name->text() : "?";
            opened = qobject_cast<QFileDialog*>(aModal)->directory().absolutePath();
            qobject_cast<QDialog*>(aModal)->reject();
        });
        form.btnAddFiles->click();
        QCOMPARE(typed, QString());
        // Both sides are made absolute the same way before they are compared.
        QCOMPARE(opened, QDir(folder).absolutePath());
        QCOMPARE(form.CheckListBox1->count(), 2);
        form.SetConsoleProcessing(true);
    }

    // Goes through the ways to close the window: with an empty list, with files listed and the
    // question answered No or Yes, by Esc, by the Exit button, and after a command-line run.
    void closingAsksWhileFilesAreListed()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // An empty list closes at once.
        QVERIFY(form.close());

        form.show();
        form.AddFile("a.txt");
        TBoxAnswer answer;
        // Arranged before close(), which does not return until the question is answered.
        AnswerBox(answer, "&No");
        // close() returns false when the window refuses, which the answer No must bring about.
        QVERIFY(!form.close());
        QCOMPARE(answer.title, QString("Confirm"));
        QCOMPARE(answer.text, QString("Do you really want to exit?"));
        QCOMPARE(answer.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(answer.defaultButton, QString("&Yes"));
        QVERIFY(form.isVisible());
        QCOMPARE(form.CheckListBox1->count(), 1);

        // Esc is Exit, from any control that has no use for it.
        ShowActive(form);
        // Each round needs a fresh answer object and handler for its own box. The recorded button
        // shows that the question really came up, since the window would also stay visible if Esc
        // did nothing.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.btnAddFiles, form.CheckListBox1, form.ComboBox1, form.btnStart}) {
            control->setFocus();
            TBoxAnswer escape;
            AnswerBox(escape, "&No");
            PressKey(form, Qt::Key_Escape);
            QCOMPARE(escape.clicked, QString("&No"));
            QVERIFY(form.isVisible());
        }

        TBoxAnswer yes;
        AnswerBox(yes, "&Yes");
        form.btnExit->click();
        QVERIFY(!form.isVisible());

        // After a command-line run nothing is asked.
        form.show();
        // The entry is still listed, so it is this call alone that makes the next close() go
        // through without a question.
        form.SetConsoleProcessing(true);
        QVERIFY(form.close());
    }

    // Esc has two uses here, closing the drop-down and leaving the program, and the first must not
    // lead to the second. A file is listed so that an attempt to leave would raise the question.
    void escapeOnAnOpenDropDownOnlyClosesIt()
    {
        TMainForm form;
        form.AddFile("a.txt");
        ShowActive(form);
        form.ComboBox1->setFocus();
        PressKey(form, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(form.ComboBox1->view()->isVisible());
        // Created before the key press, so that a box that appears and goes again is noticed as
        // well.
        TModalWatch asked;
        PressKey(form, Qt::Key_Escape);
        // Gives a question that might be raised a little later the time to appear before its
        // absence is checked.
        QTest::qWait(100);
        QVERIFY(!form.ComboBox1->view()->isVisible());
        QVERIFY(!asked.Seen());
        QVERIFY(form.isVisible());
        QCOMPARE(form.ComboBox1->currentText(), QString("UTF-8"));
        form.SetConsoleProcessing(true);
    }

    // Uses the window without a mouse: mnemonics, the list menu, and the Tab order around the
    // link. It then checks the names that screen readers get and the command for a restart by the
    // desktop session.
    void keyboardReachesEveryControl()
    {
        // Collects the URLs the program opens, so that each Enter on the link can be counted.
        TUrlCatcher catcher;
        TMainForm form;
        form.AddFile("/a.txt");
        form.AddFile("/b.txt");
        ShowActive(form);

        // Mnemonics: one letter each, and the labels lead to their controls.
        QSet<QKeySequence> letters;
        for (const QString& text :
             {form.Label1->text(), form.btnAddFiles->text(), form.Label3->text(),
              form.Label2->text(), form.btnStart->text(), form.btnExit->text()}) {
            // A set of the letters seen so far finds two captions that share one, as well as a
            // caption with none.
            const QKeySequence letter = QKeySequence::mnemonic(text);
            QVERIFY2(!letter.isEmpty() && !letters.contains(letter), qPrintable(text));
            letters << letter;
        }
        PressKey(form, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form.CheckListBox1);
        PressKey(form, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form.ComboBox1);

        // Shift+F10 and the Menu key open the list menu at the current
        // entry; Esc closes it and does nothing more.
        form.CheckListBox1->setFocus();
        // The second row is used so that a menu opening at the top of the list would be told apart
        // from one at the current entry.
        form.CheckListBox1->SetCurrentRow(1);
        const QRect cell =
            form.CheckListBox1->visualRect(form.CheckListBox1->ViewIndex(1, kFileColumn));
        // The cell is given in viewport coordinates and a popup's position in screen coordinates,
        // so the cell is mapped before the two are compared.
        const QRect entry(form.CheckListBox1->viewport()->mapToGlobal(cell.topLeft()), cell.size());
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
              std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
            PressKey(form, key, modifiers);
            QTRY_VERIFY(form.PopupMenu1->isVisible());
            // The menu opens just below the entry, with two pixels allowed for borders.
            QVERIFY(qAbs(form.PopupMenu1->y() - entry.bottom()) <= 2);
            QVERIFY(form.PopupMenu1->x() >= entry.left() && form.PopupMenu1->x() < entry.right());
            TModalWatch asked;
            PressKey(form, Qt::Key_Escape);
            QTRY_VERIFY(!form.PopupMenu1->isVisible());
            QTest::qWait(50);
            // The Esc that closes the menu must not also reach the window, where it would raise
            // the question about leaving.
            QVERIFY(!asked.Seen());
            QCOMPARE(QApplication::focusWidget(), form.CheckListBox1);
        }

        // Tab from Exit lands on the link itself: Enter opens it at once.
        form.btnExit->setFocus();
        // The link is entered twice, forward from Exit and backward from the Add button. Each time
        // Enter must open it without a further key, which the count of URLs confirms: 1, then 2.
        PressKey(form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.LinkLabel1);
        PressKey(form, Qt::Key_Return);
        QCOMPARE(catcher.urls.size(), 1);
        PressKey(form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.btnAddFiles);
        PressKey(form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.LinkLabel1);
        PressKey(form, Qt::Key_Return);
        QCOMPARE(catcher.urls.size(), 2);

        // Every control tells assistive technology its name.
        const QList<QWidget*> controls = form.findChildren<QWidget*>();
        int named = 0;
        for (QWidget* control : controls) {
            // Only kinds of control a person reads or uses need a name. Plain containers and
            // viewports are passed over.
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLabel*>(control) &&
                !qobject_cast<QAbstractItemView*>(control) && !qobject_cast<QComboBox*>(control) &&
                !qobject_cast<QProgressBar*>(control))
                continue;
            if (control->window() != &form || qobject_cast<QAbstractItemView*>(control->parent()))
                continue; // the drop-down's own list
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     control->metaObject()->className());
            ++named;
        }
        // Without a lower bound the loop would also succeed if it had found no controls at all.
        QVERIFY(named >= 10);

        // A desktop session brings the window back with no argument, so
        // that nothing is taken for files and an encoding.
        QCOMPARE(SessionRestartCommand(), QStringList{QCoreApplication::applicationFilePath()});
        form.SetConsoleProcessing(true);
    }

    // Activates the link by its signal, with the window never shown, and checks that the opened
    // URL is a local file that exists. The space after the version in the accessible name keeps a
    // longer number with the same beginning from matching.
    void linkOpensTheHelpPage()
    {
        TUrlCatcher catcher;
        TMainForm form;
        QVERIFY(form.LinkLabel1->text().contains("<a href="));
        // The about line carries the version (its text may be cut to fit
        // until the window is shown; its accessible name is whole).
        QVERIFY(form.LinkLabel1->accessibleName().startsWith(QString("Trovane ") +
                                                             trovane::kVersion + " "));
        emit form.LinkLabel1->linkActivated(HelpPageUrl());
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls[0].isLocalFile());
        QVERIFY2(QFileInfo(catcher.urls[0].toLocalFile()).isFile(),
                 qPrintable(catcher.urls[0].toString()));
    }

    // Starts the window through RunWindow, as the program does, with a number too large for an
    // integer. The error box must come first, and after it a window with an empty list and Start
    // disabled.
    void unusableNumberShowsTheErrorBoxThenTheWindow()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a");
        const std::string file = dir / "a.txt";
        TBoxAnswer answer;
        AnswerBox(answer, "OK");
        bool checked = false;
        // RunWindow blocks until its window closes and creates that window itself, so the test has
        // to look for it from a timer that runs inside its event loop.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<TMainForm*>(widget);
                // While the error box is up, a modal widget is active and the timer simply tries
                // again 10 ms later.
                if (!form || !form->isVisible() || QApplication::activeModalWidget())
                    continue;
                // Stopped before the window is examined and closed, so that this part runs once.
                timer->stop();
                checked = form->ComboBox1->currentText() == "ANSI" &&
                          form->CheckListBox1->count() == 0 && !form->btnStart->isEnabled();
                // The list is empty, so the window closes without a question and RunWindow can
                // return.
                form->close();
            }
        });
        timer->start(10);
        // argv needs writable characters, so the arguments are kept in strings that live until
        // RunWindow has returned. The null after the three entries ends the array as in main.
        std::string program = "trovane", number = "99999999999";
        std::string fileArgument = file;
        char* argv[] = {program.data(), fileArgument.data(), number.data(), nullptr};
        // As start-up hands it over: the index reached before the number
        // failed, and the failure.
        QCOMPARE(RunWindow(3, argv, {0, "'99999999999' is not a valid integer value."}), 2);
        // The timer has no parent to delete it.
        delete timer;
        QCOMPARE(answer.title, QString("Trovane"));
        QCOMPARE(answer.text, QString("'99999999999' is not a valid integer value."));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(answer.buttons, QStringList{"OK"});
        // Set only inside the timer, so it also shows that the window did appear after the box.
        QVERIFY(checked);
        QCOMPARE(ReadFile(file), std::string("a"));
    }
};

// Creates the QApplication and runs the slots. The class is declared in this source file, so the
// code moc generates for it has to be included below.
QTEST_MAIN(MainFormTest)
#include "test_mainform.moc"
