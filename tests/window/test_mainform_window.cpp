// The main window as a desktop window, on Qt's offscreen platform: it fits
// the screen it opens on and can be resized, the list taking the room; the
// encoding changes only on a deliberate choice; a run's progress is the
// whole run's, in the bar and the title; what it remembers between
// launches; where a page no program opens is.
//
// ctest runs it also on a 1366x768 screen at twice the scale and with a
// large font (see tests/CMakeLists.txt).
#include "filelistbox.h"
#include "formtest.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "progressline.h"
#include "resulttexts.h"
#include "runcontroller.h"
#include "shellopen.h"
#include "run/targets.h"
#include "testutil.h"
#include "windowsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

using namespace formtest;
using namespace trovane::app;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

std::vector<QWidget*> Controls(const TMainForm& aForm)
{
    return {aForm.Label1,  aForm.btnAddFiles, aForm.CheckListBox1,
            aForm.Label2,  aForm.ComboBox1,   aForm.btnStart,
            aForm.btnExit, aForm.LinkLabel1,  aForm.ProgressLine1};
}

// Every control within the window, none over another, each at least as wide
// as its caption needs (the list and the lines below excepted).
void CheckControlsFit(const TMainForm& aForm)
{
    const std::vector<QWidget*> controls = Controls(aForm);
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const char* name = control->metaObject()->className();
        QVERIFY2(aForm.rect().contains(control->geometry()), name);
        if (control != aForm.CheckListBox1 && control != aForm.LinkLabel1 &&
            control != aForm.ProgressLine1)
            QVERIFY2(control->width() >= control->sizeHint().width(), name);
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[j] != aForm.ProgressLine1 && control != aForm.ProgressLine1)
                QVERIFY2(!control->geometry().intersects(controls[j]->geometry()),
                         qPrintable(QString(name) + " " + controls[j]->metaObject()->className()));
    }
}

} // namespace

class MainFormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { WindowSettings()->clear(); }

    // Whatever the screen, scale and font, the window opens within the
    // screen's free area with every control usable, and grows with the
    // list taking the room.
    void fitsTheScreenAndResizes()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect area = form.screen()->availableGeometry();
        QVERIFY2(area.contains(form.frameGeometry()),
                 qPrintable(QString("%1x%2 on %3x%4")
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        CheckControlsFit(form);
        QVERIFY(form.CheckListBox1->height() >= 3 * form.fontMetrics().height());

        const QSize before = form.size();
        const QRect list = form.CheckListBox1->geometry();
        const QRect start = form.btnStart->geometry();
        form.resize(before + QSize(120, 90));
        QCOMPARE(form.size(), before + QSize(120, 90));
        QCOMPARE(form.CheckListBox1->geometry(), list.adjusted(0, 0, 120, 90));
        QCOMPARE(form.btnStart->geometry(), start.translated(120, 90));
        CheckControlsFit(form);
        // No smaller than every control needs.
        form.resize(10, 10);
        QCOMPARE(form.size(), form.minimumSize());
        CheckControlsFit(form);
        form.SetConsoleProcessing(true);
    }

    // The wheel over the encoding box turns it only once the user has
    // given it the focus; each target says what it writes.
    void encodingChangesOnlyByChoice()
    {
        TMainForm form;
        ShowActive(form);
        form.btnAddFiles->setFocus();
        const int before = form.ComboBox1->currentIndex();
        const QPointF at = QPointF(form.ComboBox1->rect().center());
        const auto wheel = [&] {
            QWheelEvent event(at, form.ComboBox1->mapToGlobal(at), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(form.ComboBox1, &event);
        };
        wheel();
        QCOMPARE(form.ComboBox1->currentIndex(), before);
        form.ComboBox1->setFocus();
        wheel();
        QVERIFY(form.ComboBox1->currentIndex() != before);

        QCOMPARE(form.ComboBox1->itemData(2, Qt::ToolTipRole).toString(),
                 QString("Unicode: UTF-16 little-endian with FF FE\nEvery line ends in CR LF."));
        form.RunController->Environment.Ansi = trovane::TEncoding::GetEncoding(1252);
        form.ComboBox1->setCurrentIndex(0);
        QVERIFY2(form.ComboBox1->toolTip().startsWith(
                     "ANSI: this system's character set, Windows-1252\n"),
                 qPrintable(form.ComboBox1->toolTip()));
        form.RunController->Environment.Ansi = trovane::TEncoding::UTF8();
        form.ComboBox1->setCurrentIndex(1);
        QVERIFY2(form.ComboBox1->itemData(0, Qt::ToolTipRole)
                     .toString()
                     .startsWith("ANSI: this system's character set, UTF-8 with its mark\n"),
                 qPrintable(form.ComboBox1->itemData(0, Qt::ToolTipRole).toString()));
    }

    // The bar and the title follow the whole run, by its bytes, or by its
    // files where they hold none.
    void progressIsTheWholeRuns_data()
    {
        QTest::addColumn<int>("filesDone");
        QTest::addColumn<qint64>("bytesDone");
        QTest::addColumn<qint64>("fileRead");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("bytesTotal");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("first file half done")
            << 0 << 0LL << 500LL << 1000LL << 4000LL << 12 << QString("500 bytes of 3.9 KiB");
        QTest::newRow("third file begun")
            << 2 << 3000LL << 0LL << 1000LL << 4000LL << 75 << QString("2.9 KiB of 3.9 KiB");
        // A file that grew since the run began counts no more than it had.
        QTest::newRow("grown file")
            << 3 << 3000LL << 5000LL << 1000LL << 4000LL << 100 << QString("3.9 KiB of 3.9 KiB");
        QTest::newRow("empty files")
            << 3 << 0LL << 0LL << 0LL << 0LL << 75 << QString("3 of 4 files");
    }
    void progressIsTheWholeRuns()
    {
        QFETCH(int, filesDone);
        QFETCH(qint64, bytesDone);
        QFETCH(qint64, fileRead);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, bytesTotal);
        QFETCH(int, percent);
        QFETCH(QString, bytes);
        const trovane::TRunProgress progress{filesDone, 4,         "a.txt",   fileRead,
                                             fileSize,  bytesDone, bytesTotal};
        QCOMPARE(static_cast<int>(RunFraction(progress) * 100), percent);
        QCOMPARE(ProgressBytesText(progress), bytes);
        QCOMPARE(RunningTitle(progress, "Trovane"), QString("%1% - Trovane").arg(percent));
    }

    // During a run the title tells how far it is, and is itself after.
    void titleFollowsARun()
    {
        TempDir dir;
        WriteFile(dir / "small.txt", "small\n");
        WriteFile(dir / "big.txt", BigText());
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        // One file after the other: with more workers the big file may be
        // read whole before the small one is done.
        form.RunController->Environment.Workers = 1;
        form.AddFile(dir / "small.txt");
        form.AddFile(dir / "big.txt");
        form.RefreshControls();
        TRunHold hold(*form.RunController, [](const trovane::TRunProgress& aProgress) {
            return aProgress.FilesDone == 1 && aProgress.FileBytesRead > 0;
        });
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());
        QTRY_VERIFY2(form.windowTitle().endsWith("% - Trovane"), qPrintable(form.windowTitle()));
        QVERIFY2(form.ProgressLine1->FileText().startsWith("File 2 of 2: big.txt"),
                 qPrintable(form.ProgressLine1->FileText()));
        hold.Release();
        QVERIFY(ends.Wait());
        QTRY_COMPARE(form.windowTitle(), QString("Trovane"));
        form.SetConsoleProcessing(true);
    }

    // The target, the last folder and the window's place and size come
    // back in the next session.
    void remembersBetweenLaunches()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        QRect geometry;
        {
            TMainForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.resize(form.size() + QSize(40, 60));
            form.move(form.pos() + QPoint(5, 7));
            form.ComboBox1->setCurrentIndex(3);
            form.RunController->Environment.ReportFolders = {dir / "reports"};
            form.AddFile(dir / "a.txt");
            form.RefreshControls();
            RunAndWait(form);
            geometry = form.geometry();
            form.SetConsoleProcessing(true);
            QVERIFY(form.close());
        }
        TMainForm next;
        // Not before the start-up takes them up.
        QCOMPARE(next.ComboBox1->currentIndex(), trovane::kUTF8Target);
        next.RestoreSettings();
        QCOMPARE(next.ComboBox1->currentIndex(), 3);
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QCOMPARE(next.size(), geometry.size());
        QCOMPARE(next.geometry().topLeft(), geometry.topLeft());
    }

    // A page no program can open is at least told where it is.
    void unopenedHelpPageSaysWhereItIs()
    {
        TMainForm form;
        TBoxAnswer where;
        AnswerBox(where, "OK");
        emit form.LinkLabel1->linkActivated(HelpPageUrl());
        if (where.text.isEmpty())
            QSKIP("a program on this machine opened the help page");
        QVERIFY2(where.text.contains(QUrl(HelpPageUrl()).toLocalFile()), qPrintable(where.text));
    }
};

QTEST_MAIN(MainFormWindowTest)
#include "test_mainform_window.moc"
