// Runs from the main window, on Qt's offscreen platform: the window stays
// alive during a run, Stop and closing stop it cleanly, a run reads each file
// as the list says, and after it each entry shows its result and the line
// below the buttons sums the run up.
#include "filelistbox.h"
#include "formtest.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "progressline.h"
#include "readasmenu.h"
#include "resulttexts.h"
#include "runcontroller.h"
#include "testutil.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

using namespace formtest;
using namespace trovane::app;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// Lists aNames of aDir in aForm, its reports going to aDir/reports.
void ListFiles(TMainForm& aForm, const TempDir& aDir, std::initializer_list<const char*> aNames)
{
    // The folder lies inside aDir, so a test that compares the directory's names has to expect
    // "reports" beside its own files. Unless this is set, the report goes beside the program and
    // is not removed along with the temporary directory.
    aForm.RunController->Environment.ReportFolders = {aDir / "reports"};
    for (const char* name : aNames)
        aForm.AddFile(aDir / name);
}

// In milliseconds, and a ceiling rather than a delay: the QTRY macros poll and go on as soon as
// the values match.
constexpr int kCheckWait = 60000; // for the list's checks on a loaded machine

// Where a run is held: inside a file, a piece of it read.
bool InsideAFile(const trovane::TRunProgress& aProgress)
{
    // This holds at the end of a file as well as in its middle. A test that needs the run strictly
    // inside a file has to add an upper bound of its own, as stopLeavesTheCurrentFileAsItWas does.
    return aProgress.FileBytesRead > 0;
}

} // namespace

// Each slot builds its own directory and window. Those that look at a run at work share one order:
// the hold and, where ends are counted, TRunEnds are made before Start is pressed, so that neither
// the pause nor the end can go by unnoticed. Then the test waits for Reached(), looks or acts,
// calls Release() and waits for the end. Waiting for the end before the release would leave the
// run held.
class MainFormRunTest : public QObject {
    Q_OBJECT

private slots:
    // Runs with one of two entries checked and target 2, then compares the bytes on disk and the
    // report's text. The report folder is left at its default here, so the test has to tidy up a
    // directory it does not own.
    void startConvertsTheCheckedEntriesAndReports()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        WriteFile(dir / "b.txt", "b\n");
        TMainForm form;
        form.AddFile(dir / "a.txt");
        form.AddFile(dir / "b.txt");
        form.CheckListBox1->SetChecked(1, false);
        form.ComboBox1->setCurrentIndex(2);
        // By default the report goes beside the program.
        const QDir reports(QCoreApplication::applicationDirPath());
        // Reports that were there before the run. The clean-up at the end removes just the names
        // that are not in this list.
        const QStringList before = reports.entryList({"zov-report-*.txt"});
        const trovane::TBatchResult result = RunAndWait(form);
        // The length is given because the text holds NULs, at which a plain literal would be cut
        // off: 2 bytes of mark and 3 characters of 2 bytes each make 8. The literal is split after
        // the mark because "a" is a hex digit and would be read as part of the escape \xFE.
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xFF\xFE"
                                                      "a\0\r\0\n\0",
                                                      8));
        QCOMPARE(ReadFile(dir / "b.txt"), std::string("b\n"));
        // QDir::Time puts the newest first, so first() is the report of this run even if older
        // ones lie in the folder.
        QStringList after = reports.entryList({"zov-report-*.txt"}, QDir::Files, QDir::Time);
        QVERIFY(!after.isEmpty());
        const QString report = reports.filePath(after.first());
        QCOMPARE(report.toStdString(), result.ReportPath);
        const std::string text = ReadFile(report.toStdString());
        QVERIFY(text.find("Destination Encoding is Unicode\r\n") != std::string::npos);
        // The two numbers are the sizes before and after: "a\n" is 2 bytes, the converted file 8.
        QVERIFY(text.find(dir / "a.txt" + "\t2\t8\r\n") != std::string::npos);
        QVERIFY(text.find("b.txt") == std::string::npos);
        QVERIFY(text.find("Files Count 1\r\n") != std::string::npos);
        for (const QString& name : after)
            if (!before.contains(name))
                QFile::remove(reports.filePath(name));
        // Entries stay listed after a run.
        QCOMPARE(form.CheckListBox1->count(), 2);
        form.SetConsoleProcessing(true);
    }

    // Holds the run inside its one file and looks at the window from the test's own thread
    // meanwhile. Then it lets the run go on and checks the progress told from first to last.
    void runShowsProgressAndKeepsTheWindowAlive()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "big.txt", big);
        TMainForm form;
        ListFiles(form, dir, {"big.txt"});
        ShowActive(form);
        std::vector<trovane::TRunProgress> told;
        connect(form.RunController, &TRunController::Progress, this,
                [&told](const trovane::TRunProgress& aProgress) { told.push_back(aProgress); });
        // Held in the middle of the file.
        TRunHold hold(*form.RunController, InsideAFile);
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        // QTRY_VERIFY keeps the event loop turning while it waits; a plain QVERIFY would look
        // once, most likely before the run had got that far.
        QTRY_VERIFY(hold.Reached());

        // The window's own timer fires while the run is at work.
        bool fired = false;
        // The condition is taken inside the callback, at the moment the timer fires. Were the
        // window blocked until the run was over, the callback would find the run ended and fired
        // would stay false.
        QTimer::singleShot(10, this, [&] { fired = form.IsRunning() && !hold.Released(); });
        QTRY_VERIFY(fired);

        // Start is Stop now, and the rest takes no input.
        QCOMPARE(MnemonicFree(form.btnStart->text()), QString("Stop"));
        // Waited for, unlike the text: the button may still be disabled for a moment after the
        // click that started the run.
        QTRY_VERIFY(form.btnStart->isEnabled());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.btnAddFiles, form.CheckListBox1, form.ComboBox1, form.btnExit})
            QVERIFY2(!control->isEnabled(), control->metaObject()->className());
        // The drag is sent straight to the window as an event, with a local file of the kind a
        // drop would bring, so a refusal can come from nothing but the run at work.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir / "big.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!form.LinkLabel1->isVisible());
        QVERIFY(form.ProgressLine1->isVisible());
        // What the hold sees and what the window has been told may be a moment apart. The texts
        // checked next depend on progress that has arrived, so that is waited for first.
        QTRY_VERIFY(!told.empty() && told.back().FileBytesRead > 0);
        QCOMPARE(form.ProgressLine1->FileText(), QString("File 1 of 1: big.txt"));
        // Just the end of the text, the file's full size, is compared. The part before it depends
        // on how much had been read when the run was held.
        QVERIFY2(form.ProgressLine1->BytesText().endsWith(
                     QLocale().formattedDataSize(static_cast<qint64>(big.size()), 1)),
                 qPrintable(form.ProgressLine1->BytesText()));

        hold.Release();
        QVERIFY(ends.Wait());
        QVERIFY(!hold.TimedOut());
        // Told file by file and piece by piece, to the end of the file.
        for (size_t i = 1; i < told.size(); ++i)
            QVERIFY(told[i].FileBytesRead >= told[i - 1].FileBytesRead);
        // The last progress told must reach the full size: a line that stopped short of it would
        // look like an unfinished file.
        QCOMPARE(told.back().FileBytesRead, static_cast<int64_t>(big.size()));
        QCOMPARE(told.back().FileSize, static_cast<int64_t>(big.size()));
        QCOMPARE(told.back().FilesCount, 1);
        // The target was not chosen here, so this also pins the default one: UTF-8 with its mark,
        // and LF turned into CR LF.
        QVERIFY(ReadFile(dir / "big.txt").starts_with("\xEF\xBB\xBFline 0 of a big file\r\n"));
        QCOMPARE(MnemonicFree(form.btnStart->text()), QString("Start!"));
        QVERIFY(form.btnStart->isEnabled() && form.ComboBox1->isEnabled());
        QVERIFY(form.LinkLabel1->isVisible() && !form.ProgressLine1->isVisible());
        form.SetConsoleProcessing(true);
    }

    // Presses Start by mouse, double click and keyboard before the run is even known to be held,
    // then asks the controller directly. One end and one report at the close prove that a single
    // run came of it all.
    void startDuringARunStartsNoOther()
    {
        TempDir dir;
        WriteFile(dir / "big.txt", BigText());
        TMainForm form;
        ListFiles(form, dir, {"big.txt"});
        ShowActive(form);
        TRunHold hold(*form.RunController, InsideAFile);
        TRunEnds ends(form.RunController);
        // A double click: the second click neither stops this run nor
        // starts another one.
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        QTest::mouseDClick(form.btnStart, Qt::LeftButton);
        QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(hold.Reached());
        // By now the button may mean Stop, so the extra clicks could have done harm in two ways:
        // by stopping the run, checked here, or by starting another, checked below.
        QVERIFY(!form.RunController->StopRequested());
        QVERIFY(!form.RunController->Start(form.FileEntries(), 4));
        hold.Release();
        QVERIFY(ends.Wait());
        // Gives a second run, had one been queued, time to start and end, so that it would be
        // counted in the next line.
        QTest::qWait(100);
        QCOMPARE(ends.Results.size(), size_t(1));
        QVERIFY(!ends.Results[0].Stopped);
        QCOMPARE(QDir(QString::fromStdString(dir / "reports")).entryList(QDir::Files).size(), 1);
        form.SetConsoleProcessing(true);
    }

    // Lets a.txt finish, stops the run strictly inside big.txt and leaves c.txt unbegun. That
    // gives one file in each state, whose bytes, report row, result and tool tip are then
    // compared.
    void stopLeavesTheCurrentFileAsItWas()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "a.txt", "first\n");
        WriteFile(dir / "big.txt", big);
        WriteFile(dir / "c.txt", "last\n");
        TMainForm form;
        ListFiles(form, dir, {"a.txt", "big.txt", "c.txt"});
        // One file after another, so that the stop comes inside big.txt.
        form.RunController->Environment.Workers = 1;
        ShowActive(form);
        // FilesDone == 1 means a.txt is through; the two bounds on the bytes read put the run
        // strictly inside big.txt. Without the upper bound the hold could catch the file already
        // read to its end, when a stop might come too late to leave it alone.
        TRunHold hold(*form.RunController, [](const trovane::TRunProgress& aProgress) {
            return aProgress.FilesDone == 1 && aProgress.FileBytesRead > 0 &&
                   aProgress.FileBytesRead < aProgress.FileSize;
        });
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());
        // A click on a disabled button does nothing, so the test waits until Stop can be pressed.
        QTRY_VERIFY(form.btnStart->isEnabled());
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        // Checked before the release: the button goes dead at once and the line says so, though
        // the run itself has not ended yet.
        QVERIFY(!form.btnStart->isEnabled());
        QCOMPARE(form.ProgressLine1->FileText(), QString("Stopping..."));
        hold.Release();
        QVERIFY(ends.Wait());

        const trovane::TBatchResult& result = ends.Results[0];
        QVERIFY(result.Stopped);
        // Just a.txt has an outcome. The file given up halfway is not in the result, any more than
        // the one not begun.
        QCOMPARE(result.Files.size(), size_t(1));
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xEF\xBB\xBF"
                                                      "first\r\n"));
        QVERIFY(ReadFile(dir / "big.txt") == big);
        QCOMPARE(ReadFile(dir / "c.txt"), std::string("last\n"));
        // The full list of names shows that giving up big.txt left no half-written file behind.
        QCOMPARE(dir.Names(), (std::vector<std::string>{"a.txt", "big.txt", "c.txt", "reports"}));
        const std::string report = ReadFile(result.ReportPath);
        // "first\n" is 6 bytes; with 3 bytes of mark and CR LF it becomes 3 + 5 + 2 = 10.
        QVERIFY(report.find("a.txt\t6\t10\r\n") != std::string::npos);
        QVERIFY(report.find("big.txt") == std::string::npos);
        QVERIFY(report.find("Files Count 1\r\n") != std::string::npos);

        QCOMPARE(form.LinkLabel1->Lead(),
                 QString("Stopped. 3 files: 1 converted, 2 not converted - "));
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Open report"));
        QCOMPARE(form.CheckListBox1->ResultAt(0), TEntryResult::Converted);
        // The interrupted big.txt and the unbegun c.txt are told alike, and both count among the
        // "2 not converted" above.
        for (int i : {1, 2}) {
            QCOMPARE(form.CheckListBox1->ResultAt(i), TEntryResult::NotReached);
            QVERIFY(
                form.CheckListBox1->ToolTipAt(i).endsWith("\nNot converted: the run was stopped"));
        }
        form.SetConsoleProcessing(true);
    }

    // Closes the window twice during a held run, answering No and then Yes. The close is refused
    // both times; after Yes the window goes by itself once the run has ended.
    void closingDuringARunStopsItFirst()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "big.txt", big);
        TMainForm form;
        ListFiles(form, dir, {"big.txt"});
        ShowActive(form);
        TRunHold hold(*form.RunController, InsideAFile);
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());

        // No keeps the run going.
        TBoxAnswer no;
        // Arranged before close(), which does not return until its question is answered.
        AnswerBox(no, "&No");
        QVERIFY(!form.close());
        // It says what exiting does to the run.
        QCOMPARE(no.text, QString("The run will be stopped; the file being converted is left as "
                                  "it was.\nDo you really want to exit?"));
        QVERIFY(form.IsRunning() && !form.RunController->StopRequested());

        // Yes stops the run; the window goes when it has ended.
        TBoxAnswer yes;
        AnswerBox(yes, "&Yes");
        // False even though the answer is Yes: the window has to outlive the run, so this close is
        // put off and the stop asked for instead.
        QVERIFY(!form.close());
        QCOMPARE(yes.clicked, QString("&Yes"));
        QVERIFY(form.isVisible());
        QVERIFY(form.RunController->StopRequested());
        // Released after the stop is seen to be requested, so the run meets the request as soon as
        // it goes on and cannot finish the file first.
        hold.Release();
        QVERIFY(ends.Wait());
        // The window may go a little after the end is told, so its going is waited for too.
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(ends.Results[0].Stopped);
        QVERIFY(ReadFile(dir / "big.txt") == big);
        QCOMPARE(dir.Names(), (std::vector<std::string>{"big.txt", "reports"}));
    }

    // Ends the run from within the exit question's own event loop and then answers Yes. By that
    // time the button means Start again, so a Yes that stopped the run by way of the button would
    // begin a new one.
    void runThatEndsWhileTheExitQuestionIsOpenStartsNoOther()
    {
        TempDir dir;
        WriteFile(dir / "big.txt", BigText());
        TMainForm form;
        ListFiles(form, dir, {"big.txt"});
        ShowActive(form);
        TRunHold hold(*form.RunController, InsideAFile);
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());
        // The run ends while the question is open; then Yes.
        WhenModalAppears([&](QWidget* aModal) {
            // This runs while form.close() below is still waiting for its answer. Yes is clicked
            // after Wait() returns, so the answer surely finds the run over.
            hold.Release();
            QVERIFY(ends.Wait());
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(aModal)->buttons())
                if (button->text() == "&Yes")
                    button->click();
        });
        form.close();
        QTRY_VERIFY(!form.isVisible());
        // Time for a wrongly started run to show itself before the ends are counted.
        QTest::qWait(100);
        QVERIFY(!form.IsRunning());
        QCOMPARE(ends.Results.size(), size_t(1));
        // The run came to its end by itself, so the later Yes must not mark it as stopped.
        QVERIFY(!ends.Results[0].Stopped);
    }

    // Destroys the window while its run is at work, with no question and no Stop pressed. The
    // checks stand outside the inner block because they are about what is left once the window's
    // destructor has returned.
    void endOfTheProgramDuringARunWaitsForIt()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "big.txt", big);
        {
            TMainForm form;
            ListFiles(form, dir, {"big.txt"});
            // The window is not shown in this test, so its controls are brought up to date by
            // hand; click() would do nothing on a disabled Start.
            form.RefreshControls();
            TRunHold hold(*form.RunController, InsideAFile);
            form.btnStart->click();
            QTRY_VERIFY(hold.Reached());
            hold.Release();
            // The window goes away with the run at work.
        }
        // A run left to finish would have put a mark and CR LF into the file, and one cut off
        // without care could have left a part of it. Unchanged bytes mean it was stopped and
        // waited for.
        QVERIFY(ReadFile(dir / "big.txt") == big);
        QCOMPARE(dir.Names(), (std::vector<std::string>{"big.txt", "reports"}));
    }

    // One run over four entries gives a success, a failure, a lossy conversion and an unchecked
    // entry. Their tool tips, icons and summary are compared, then the two things that clear
    // results: a new target and a changed list.
    void resultsAndSummaryAfterARun()
    {
        TempDir dir;
        WriteFile(dir / "good.txt", "plain\n");
        // Unreadable for any user, root included: a named pipe is not a
        // file that can be converted.
        QCOMPARE(::mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
        // 20 bytes: 3 of mark, "omega " 6, a 2-byte letter, " and " 5, a 3-byte sign and the LF.
        // In ASCII the mark goes, each of the two characters becomes one "?" and the LF becomes CR
        // LF: 6 + 1 + 5 + 1 + 2 = 15.
        WriteFile(dir / "lossy.txt", "\xEF\xBB\xBFomega \xCF\x89 and \xE2\x84\xA6\n");
        WriteFile(dir / "unchecked.txt", "u\n");
        TMainForm form;
        ListFiles(form, dir, {"good.txt", "pipe.txt", "lossy.txt", "unchecked.txt"});
        form.CheckListBox1->SetChecked(3, false);
        form.ComboBox1->setCurrentIndex(1); // ASCII
        const trovane::TBatchResult result = RunAndWait(form);
        QCOMPARE(ReadFile(dir / "lossy.txt"), std::string("omega ? and ?\r\n"));

        // The same pipe is converted directly to get the reason from the library itself, so the
        // tool tip is checked without fixing the wording here. It fails as in the run and leaves
        // the pipe in place for the later checks.
        const trovane::TConversionResult pipe = trovane::ConvertFileEncoding(
            dir / "pipe.txt", trovane::TEncoding::ASCII(), trovane::TEncoding::UTF8());
        QVERIFY(!pipe.Reason.empty());
        // Asks the list anew on each call, so the calls further down see the tool tips as they are
        // after the results are cleared.
        const auto tip = [&form](int aRow) { return form.CheckListBox1->ToolTipAt(aRow); };
        const QString path = QString::fromStdString(dir.Path());
        QCOMPARE(tip(0), path + "/good.txt\nConverted: 6 bytes before, 7 after");
        QCOMPARE(tip(1), path + "/pipe.txt\nNot converted, left as it was: " +
                             QString::fromStdString(pipe.Reason));
        QCOMPARE(tip(2), path + "/lossy.txt\nConverted: 20 bytes before, 15 after\n"
                                "2 characters the target lacks were replaced");
        QCOMPARE(tip(3), path + "/unchecked.txt");
        // Three results, three different icons; none for the unchecked entry.
        QCOMPARE(form.CheckListBox1->ResultAt(0), TEntryResult::Converted);
        QCOMPARE(form.CheckListBox1->ResultAt(1), TEntryResult::Failed);
        QCOMPARE(form.CheckListBox1->ResultAt(2), TEntryResult::ConvertedWithReplacements);
        QCOMPARE(form.CheckListBox1->ResultAt(3), std::nullopt);
        const qint64 good = IconKey(*form.CheckListBox1, 0);
        const qint64 failed = IconKey(*form.CheckListBox1, 1);
        const qint64 lossy = IconKey(*form.CheckListBox1, 2);
        // A key of 0 stands for no icon, as the checks after the clearing show, so the three must
        // differ from 0 as well as from one another.
        QVERIFY(good && failed && lossy);
        QVERIFY(good != failed && good != lossy && failed != lossy);

        // The unchecked entry is not counted among the 3 files, and the one with replacements is
        // part of the 2 converted, not a third group.
        QCOMPARE(form.LinkLabel1->Lead(),
                 QString("3 files: 2 converted (1 with replaced characters), 1 failed - "));
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Open report"));
        QVERIFY(form.LinkLabel1->toolTip().contains(QString::fromStdString(result.ReportPath)));
        TUrlCatcher catcher;
        // Takes the address out of the line's own markup: 6 is the length of href=", and the
        // address runs up to the next quote. Passing it to linkActivated does what a click would,
        // so the link is tested as the user gets it.
        const qsizetype link = form.LinkLabel1->text().indexOf("href=\"") + 6;
        emit form.LinkLabel1->linkActivated(
            form.LinkLabel1->text().mid(link, form.LinkLabel1->text().indexOf('"', link) - link));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0].toLocalFile().toStdString(), result.ReportPath);

        // The results stay while checks change, and go with a new target...
        form.CheckListBox1->SetChecked(3, true);
        QVERIFY(form.CheckListBox1->ResultAt(0).has_value());
        form.ComboBox1->setCurrentIndex(4);
        QCOMPARE(form.CheckListBox1->ResultAt(0), std::nullopt);
        QCOMPARE(IconKey(*form.CheckListBox1, 0), 0);
        QCOMPARE(tip(1), path + "/pipe.txt");
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Read the help"));
        // ... or a change of the list.
        RunAndWait(form);
        // The second run was needed because the new target had cleared the results; without fresh
        // ones the next checks could not tell that AddFile clears them.
        QVERIFY(form.CheckListBox1->ResultAt(0).has_value());
        WriteFile(dir / "new.txt", "new\n");
        form.AddFile(dir / "new.txt");
        QCOMPARE(form.CheckListBox1->ResultAt(0), std::nullopt);
        QCOMPARE(IconKey(*form.CheckListBox1, 0), 0);
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Read the help"));
        form.SetConsoleProcessing(true);
    }

    // First a run whose report cannot be written, then one with nothing checked, and last a report
    // link the desktop does not open. In each case the window has to say what happened instead of
    // keeping silent.
    void summaryTellsAMissingReportAndAnEmptyRun()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        // A plain file where the report's path needs a folder, so "plain/reports" cannot be made,
        // whoever runs the test. The reason in the summary below comes from this.
        WriteFile(dir / "plain", "not a folder");
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "plain/reports"};
        // The report's links alone: nothing kept, no "Undo".
        form.RunController->Environment.KeepForUndo = false;
        form.AddFile(dir / "a.txt");
        form.RefreshControls();
        const trovane::TBatchResult result = RunAndWait(form);
        // The missing report does not stop the conversion: the path is empty, yet the file still
        // counts as converted.
        QVERIFY(result.ReportPath.empty());
        QCOMPARE(form.LinkLabel1->Lead(),
                 QString("1 file: 1 converted - no report: not a directory"));
        QCOMPARE(form.LinkLabel1->LinkText(), QString());
        QVERIFY(form.LinkLabel1->toolTip().contains(QString::fromStdString(result.ReportError)));
        // A line without a link is no Tab stop.
        QCOMPARE(form.LinkLabel1->focusPolicy(), Qt::NoFocus);

        // With nothing checked Start cannot be pressed; a run started all
        // the same says so.
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        form.UncheckAll1->trigger();
        QVERIFY(!form.btnStart->isEnabled());
        TRunEnds ends(form.RunController);
        // Called directly because a click on the disabled button would do nothing.
        form.btnStartClick();
        QVERIFY(ends.Wait());
        // These are the bytes the first run left; the second did not touch the file.
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xEF\xBB\xBF"
                                                      "a\r\n"));
        QCOMPARE(form.LinkLabel1->Lead(), QString("No file is checked: nothing converted - "));
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Open report"));

        // Where the desktop cannot open the report, the window says where
        // it is.
        const std::string report = QDir(QString::fromStdString(dir / "reports"))
                                       .entryInfoList(QDir::Files)
                                       .value(0)
                                       .filePath()
                                       .toStdString();
        // The folder holds the second run's report, the first having had nowhere to write.
        // value(0) gives an empty entry for an empty list, so a missing report fails here rather
        // than reading past the list.
        QVERIFY(!report.empty());
        TBoxAnswer where;
        // Arranged before the signal is emitted, since the message box opens inside that call and
        // waits for its answer.
        AnswerBox(where, "OK");
        emit form.LinkLabel1->linkActivated(
            QUrl::fromLocalFile(QString::fromStdString(report)).toString());
        QVERIFY2(where.text.contains(QString::fromStdString(report)), qPrintable(where.text));
        form.SetConsoleProcessing(true);
    }

    // Two files with the same bytes, one given a stated encoding and the other left to detection.
    // Different results from equal input prove that the run follows the list for each entry.
    void runReadsEachFileAsTheListSays()
    {
        TempDir dir;
        WriteFile(dir / "stated.txt", kRussian1251);
        WriteFile(dir / "detected.txt", kRussian1251);
        TMainForm form;
        ListFiles(form, dir, {"stated.txt", "detected.txt"});
        form.RefreshControls();
        QTRY_COMPARE_WITH_TIMEOUT(
            Readings(form), (QStringList{"Windows-1251 (detected)", "Windows-1251 (detected)"}),
            kCheckWait);
        const trovane::TEncoding* koi8r = trovane::TEncoding::GetEncoding(std::string("KOI8-R"));
        // The menu acts on the current row, so the row is set first. aboutToShow is emitted by
        // hand because the menu is not really opened, and the action for KOI8-R is then triggered
        // as a click would do it.
        form.CheckListBox1->SetCurrentRow(0);
        emit form.PopupMenu1->aboutToShow();
        form.ReadAs1->ActionFor(koi8r)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(Readings(form),
                                  (QStringList{"KOI8-R (stated)", "Windows-1251 (detected)"}),
                                  kCheckWait);

        const trovane::TBatchResult result = RunAndWait(form);
        QCOMPARE(result.Files.size(), size_t(2));
        // With its mark and CR LF.
        std::string koi8rText = "\xEF\xBB\xBF";
        // The size less one leaves out the final LF, in whose place CR LF is added. The text is
        // meant to be garbled: it shows that the stated KOI8-R was obeyed although detection had
        // said Windows-1251.
        koi8rText.append(kRussian1251AsKoi8r, 0, kRussian1251AsKoi8r.size() - 1);
        koi8rText += "\r\n";
        QCOMPARE(ReadFile(dir / "stated.txt"), koi8rText);
        QCOMPARE(ReadFile(dir / "detected.txt"),
                 std::string("\xEF\xBB\xBF"
                             "Съешь же ещё этих мягких французских булок, да выпей чаю.\r\n"));
        QVERIFY(form.CheckListBox1->ToolTipAt(0).endsWith("\nRead as KOI8-R (stated)"));
        QCOMPARE(Results(form), (QStringList{"Converted", "Converted"}));
        // The results gone, the list tells what the files are now.
        form.ComboBox1->setCurrentIndex(2);
        // Both files carry a mark since the run, and it is what the list goes by now, also for row
        // 0 with its KOI8-R stated before.
        QTRY_COMPARE_WITH_TIMEOUT(Readings(form), (QStringList{"UTF-8 (mark)", "UTF-8 (mark)"}),
                                  kCheckWait);
        form.SetConsoleProcessing(true);
    }

    // A file already in the target, a binary one and one to convert go through the same run. The
    // first two must keep their bytes and still get a result, an icon and a place in the summary
    // of their own.
    void resultsTellFilesLeftAsTheyWere()
    {
        TempDir dir;
        // It has both the mark and CR LF, so there is nothing to change for the default target.
        const std::string already = "\xEF\xBB\xBF"
                                    "already\r\n";
        // 10 bytes, the length given because of the NULs: 7F, the letters "ELF", then 02 01 01 and
        // three zeros. The literal is split because "E" is a hex digit and would run into \x7F.
        const std::string binary("\x7F"
                                 "ELF\x02\x01\x01\0\0\0",
                                 10);
        WriteFile(dir / "already.txt", already);
        WriteFile(dir / "binary.dat", binary);
        WriteFile(dir / "plain.txt", "plain\n");
        TMainForm form;
        ListFiles(form, dir, {"already.txt", "binary.dat", "plain.txt"});
        form.RefreshControls();
        QTRY_COMPARE_WITH_TIMEOUT(Readings(form),
                                  (QStringList{"UTF-8 (mark) - already in the target",
                                               "Binary: will be skipped", "UTF-8"}),
                                  kCheckWait);
        RunAndWait(form);
        QCOMPARE(ReadFile(dir / "already.txt"), already);
        QCOMPARE(ReadFile(dir / "binary.dat"), binary);
        TFileListBox* list = form.CheckListBox1;
        QCOMPARE(list->ResultAt(0), TEntryResult::Already);
        QCOMPARE(list->ResultAt(1), TEntryResult::Skipped);
        QCOMPARE(list->ResultAt(2), TEntryResult::Converted);
        QCOMPARE(Results(form),
                 (QStringList{"Already UTF-8 with its mark", "Skipped: binary", "Converted"}));
        const QString path = QString::fromStdString(dir.Path());
        QCOMPARE(list->ToolTipAt(0),
                 path + "/already.txt\nAlready UTF-8 with its mark: left as it was");
        QVERIFY2(list->ToolTipAt(1).startsWith(path + "/binary.dat\nSkipped, left as it "
                                                      "was: binary file ("),
                 qPrintable(list->ToolTipAt(1)));
        const qint64 skipped = IconKey(*list, 1);
        QVERIFY(skipped && IconKey(*list, 0) && skipped != IconKey(*list, 0));
        // Skipping a binary file is told apart from failing: there is no "failed" in the line, and
        // the three counts add up to the 3 files.
        QCOMPARE(form.LinkLabel1->Lead(),
                 QString("3 files: 1 converted, 1 already in the target, 1 skipped (not text) - "));
        form.SetConsoleProcessing(true);
    }

    // Builds conversion results by hand and compares their texts without a window or a run, which
    // reaches outcomes that are hard to bring about on a real disk, such as a failed flush.
    void textsOfEachOutcome()
    {
        const trovane::TEncoding* windows1252 = trovane::TEncoding::GetEncoding(1252);
        // The two targets share the same ANSI page and differ in their index, so of the cases
        // below just "already" reads differently: "Already ANSI (Windows-1252)" against "Already
        // ASCII".
        const TRunTarget ansi{trovane::kAnsiTarget, windows1252};
        const TRunTarget ascii{1, windows1252};
        // check is the text before a run, result the one after it with ASCII as the target, and
        // resultAtAnsi the same with the ANSI target. An empty check means that no such text is
        // compared.
        struct TCase {
            trovane::TConversionResult conversion;
            QString check, result, resultAtAnsi;
        };
        trovane::TConversionResult lossy;
        lossy.Reading = {trovane::TEncoding::UTF8(), trovane::TReadingWhy::UTF8};
        lossy.Replaced = 1;
        // A copy that differs in the count alone: 1 needs the singular, 1234 the plural and a
        // thousands separator.
        trovane::TConversionResult lossier = lossy;
        lossier.Replaced = 1234;
        trovane::TConversionResult already;
        already.Reading = {windows1252, trovane::TReadingWhy::Stated};
        already.Already = true;
        trovane::TConversionResult binary;
        binary.Refusal = trovane::TRefusal::Binary;
        binary.Failure = "The file is not text: NUL byte at offset 2.";
        binary.Reason = "binary file (NUL byte at offset 2)";
        trovane::TConversionResult unreadable;
        unreadable.Refusal = trovane::TRefusal::Unreadable;
        unreadable.Failure = "Cannot read it.";
        unreadable.Reason = "not UTF-8 after its mark";
        // Rewritten, but its folder not flushed: not a failure to leave as
        // it was, nor a success to pass over.
        trovane::TConversionResult unflushed = lossy;
        unflushed.Replaced = 0;
        unflushed.Sizes = {3, 8};
        unflushed.Failure = "Cannot flush the folder.";
        unflushed.Reason = "its folder could not be flushed (input/output error)";
        // Already stays true from the copy. The text after a run has to name the other file all
        // the same, while the check's text is unchanged.
        trovane::TConversionResult sameFile = already;
        sameFile.SameAs = "/d/first.txt";
        trovane::TConversionResult noWayBack = lossy;
        noWayBack.NotKept = "no room to keep its old content";
        const TCase cases[] = {
            {lossy, "UTF-8 - 1 character the target lacks", "1 character replaced",
             "1 character replaced"},
            {lossier, "UTF-8 - 1,234 characters the target lacks", "1,234 characters replaced",
             "1,234 characters replaced"},
            {already, "Windows-1252 (stated) - already in the target", "Already ASCII",
             "Already ANSI (Windows-1252)"},
            {binary, "Binary: will be skipped", "Skipped: binary", "Skipped: binary"},
            {unreadable, "Cannot be read: not UTF-8 after its mark",
             "Failed: not UTF-8 after its mark", "Failed: not UTF-8 after its mark"},
            {unflushed, "", // a check writes nothing, so flushes nothing
             "Converted, not safely on disk", "Converted, not safely on disk"},
            {sameFile, "Windows-1252 (stated) - already in the target",
             "Same file as first.txt: converted once", "Same file as first.txt: converted once"},
            {noWayBack, "UTF-8 - 1 character the target lacks",
             "1 character replaced, without a way back",
             "1 character replaced, without a way back"},
        };
        for (const TCase& c : cases) {
            const trovane::TFileOutcome outcome{"x", c.conversion};
            if (!c.check.isEmpty())
                QCOMPARE(CheckText(c.conversion), c.check);
            QCOMPARE(EntryResultText(&outcome, ascii), c.result);
            QCOMPARE(EntryResultText(&outcome, ansi), c.resultAtAnsi);
        }
        // No outcome at all is how an entry the run did not get to is told.
        QCOMPARE(EntryResultText(nullptr, ascii), QString("Not converted: the run was stopped"));
    }

    // One outcome is changed step by step, so what is not set again carries over: the sizes 3 and
    // 8 stay to the end, and Replaced has to be put back to 0 before the last comparison.
    void entryToolTipTellsHowAFileWasRead()
    {
        trovane::TFileOutcome outcome{"x", {}};
        outcome.Conversion.Sizes = {3, 8};
        outcome.Conversion.Reading = {trovane::TEncoding::GetEncoding(1252),
                                      trovane::TReadingWhy::LocalePage};
        QCOMPARE(EntryToolTip("/x", &outcome),
                 QString("/x\nConverted: 3 bytes before, 8 after\n"
                         "Read as Windows-1252 (this locale's legacy page)"));
        outcome.Conversion.Replaced = 1;
        outcome.Conversion.Reading = {trovane::TEncoding::GetEncoding(std::string("KOI8-R")),
                                      trovane::TReadingWhy::Detected};
        QCOMPARE(EntryToolTip("/x", &outcome),
                 QString("/x\nConverted: 3 bytes before, 8 after\n"
                         "1 character the target lacks was replaced\nRead as KOI8-R (detected)"));
        // A mark or UTF-8 goes without saying.
        outcome.Conversion.Reading = {trovane::TEncoding::UTF8(), trovane::TReadingWhy::UTF8};
        // Replaced is still 1 here, so the tool tip has its other lines and just the reading is
        // left out.
        QVERIFY(!EntryToolTip("/x", &outcome).contains("Read as"));
        // An interrupted rewrite finished first, and no way back, are told.
        outcome.Conversion.Replaced = 0;
        outcome.Conversion.FinishedPending = true;
        outcome.Conversion.NotKept = "no room to keep its old content";
        QCOMPARE(EntryToolTip("/x", &outcome),
                 QString("/x\nConverted: 3 bytes before, 8 after\n"
                         "Converted without a way back: no room to keep its old content\n"
                         "An interrupted rewrite of it was finished first"));
    }
};

QTEST_MAIN(MainFormRunTest)
#include "test_mainform_run.moc"
