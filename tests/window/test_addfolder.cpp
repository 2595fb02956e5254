// "Add Folder..." in the main window, on Qt's offscreen platform: the
// folder's files are listed in the walk's order as they are found, as the
// pattern and the subfolder choice say; files that are not text are listed
// unchecked; Stop ends the walk; a folder that cannot be read is told.
#include "addfolderdialog.h"
#include "filelistbox.h"
#include "folderadder.h"
#include "formtest.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "testutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QtTest>

#include <sys/stat.h>

using namespace formtest;
using namespace trovane::app;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

constexpr int kCheckWait = 60000;

// The names listed, below aDir.
QStringList Listed(const TMainForm& aForm, const TempDir& aDir)
{
    QStringList names;
    for (const QString& name : Names(aForm))
        names << name.mid(static_cast<qsizetype>(aDir.Path().size()) + 1);
    return names;
}

} // namespace

class AddFolderTest : public QObject {
    Q_OBJECT

private slots:
    void patternsOfAChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("patterns");
        QTest::newRow("all") << "All files (*)" << QStringList();
        QTest::newRow("listed") << "Subtitles (*.srt *.sub)" << QStringList{"*.srt", "*.sub"};
        QTest::newRow("typed") << "*.md; *.txt" << QStringList{"*.md", "*.txt"};
        QTest::newRow("empty") << "" << QStringList();
    }
    void patternsOfAChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, patterns);
        QCOMPARE(FolderPatterns(choice), patterns);
    }

    // The walk's order, the pattern, subfolders or not, hidden folders left
    // out; a file that is not text listed unchecked with its reason.
    void addsTheFilesAsAsked()
    {
        TempDir dir;
        for (const char* folder : {"films", "films/old", "films/.git"})
            ::mkdir((dir / folder).c_str(), 0755);
        for (const char* file : {"films/b.srt", "films/a.srt", "films/notes.txt", "films/old/c.srt",
                                 "films/.git/d.srt"})
            WriteFile(dir / file, "text\n");
        WriteFile(dir / "films/e.srt", std::string("\x7F"
                                                   "ELF\0\0\0",
                                                   7));
        TMainForm form;
        form.AddFolder(QString::fromStdString(dir / "films"), {"*.srt"}, true);
        QTRY_VERIFY(!form.IsAddingFolder());
        QCOMPARE(Listed(form, dir),
                 (QStringList{"films/a.srt", "films/b.srt", "films/e.srt", "films/old/c.srt"}));
        QVERIFY2(form.LinkLabel1->Lead().startsWith(
                     QString("4 files of %1 added").arg(QString::fromStdString(dir / "films"))),
                 qPrintable(form.LinkLabel1->Lead()));
        QTRY_VERIFY_WITH_TIMEOUT(Checks(form) == (QList<bool>{true, true, false, true}),
                                 kCheckWait);
        QVERIFY2(Readings(form)[2].startsWith("Binary"), qPrintable(Readings(form)[2]));
        QVERIFY(form.btnStart->isEnabled());

        // Again, without subfolders: only what is not listed yet comes.
        form.AddFolder(QString::fromStdString(dir / "films"), {}, false);
        QTRY_VERIFY(!form.IsAddingFolder());
        QCOMPARE(Listed(form, dir).mid(4), QStringList{"films/notes.txt"});
        form.SetConsoleProcessing(true);
    }

    // Stop ends the walk where it is: what was found stays listed.
    void stopEndsTheWalk()
    {
        TempDir dir;
        for (int i = 100; i < 150; ++i)
            WriteFile(dir / std::to_string(i), "x\n");
        TMainForm form;
        form.FolderAdder->BatchSize = 5;
        QSemaphore shown;
        form.FolderAdder->AfterBatch = [&shown] { shown.tryAcquire(1, 30000); };
        connect(form.FolderAdder, &TFolderAdder::Found, this, [&form, &shown] {
            // The first batch is in: the user presses Stop.
            emit form.LinkLabel1->linkActivated(form.LinkLabel1->LinkAddress("Stop"));
            shown.release();
        });
        form.AddFolder(QString::fromStdString(dir.Path()), {}, true);
        QVERIFY(!form.btnStart->isEnabled());
        QTRY_VERIFY(!form.IsAddingFolder());
        QCOMPARE(form.CheckListBox1->count(), 5);
        QVERIFY2(form.LinkLabel1->Lead().startsWith("Stopped: 5 files of"),
                 qPrintable(form.LinkLabel1->Lead()));
        form.SetConsoleProcessing(true);
    }

    // The dialog adds only a folder, and says what it was asked.
    void dialogAsksForAFolder()
    {
        TempDir dir;
        TAddFolderDialog dialog(QString::fromStdString(dir / "missing"));
        QPushButton* add = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "&Add")
                add = button;
        QVERIFY(add);
        QVERIFY(!add->isEnabled());
        dialog.FolderEdit->setText(QString::fromStdString(dir.Path()));
        QVERIFY(add->isEnabled());
        dialog.FilesBox->setCurrentIndex(2);
        dialog.SubfoldersBox->setChecked(false);
        QCOMPARE(dialog.Patterns(), (QStringList{"*.srt", "*.sub", "*.ass", "*.ssa", "*.vtt"}));
        QVERIFY(!dialog.Subfolders());
    }
};

QTEST_MAIN(AddFolderTest)
#include "test_addfolder.moc"
