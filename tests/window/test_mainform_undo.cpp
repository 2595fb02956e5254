// Undoing a run from the main window, on Qt's offscreen platform: the
// summary line's "Undo" and the list menu's "Undo Last Run..." ask first,
// put back what the run replaced, show what became of each listed file, and
// leave what changed since.
#include "filelistbox.h"
#include "formtest.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "runcontroller.h"
#include "testutil.h"
#include "undocontroller.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace formtest;
using namespace trovane::app;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

const std::string kAccented = "caf\xC3\xA9 cr\xC3\xA8me\n";
const std::string kPlain = "plain\n";

// Each test keeps its runs in a state folder of its own.
class TStateHere {
public:
    explicit TStateHere(const std::string& aFolder) : fOld(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(aFolder));
    }
    ~TStateHere() { qputenv("XDG_STATE_HOME", fOld); }
    TStateHere(const TStateHere&) = delete;
    TStateHere& operator=(const TStateHere&) = delete;

private:
    QByteArray fOld;
};

// Lists aNames of aDir and converts them to "Unicode".
void ConvertToUnicode(TMainForm& aForm, const TempDir& aDir,
                      std::initializer_list<const char*> aNames)
{
    aForm.RunController->Environment.ReportFolders = {aDir / "reports"};
    for (const char* name : aNames)
        aForm.AddFile(aDir / name);
    aForm.ComboBox1->setCurrentIndex(2);
    aForm.RefreshControls();
    RunAndWait(aForm);
}

// Answers the question with aButton and waits for the undo's end.
void Undo(TMainForm& aForm, const std::function<void()>& aAsk, TBoxAnswer& aBox,
          const QString& aButton = "&Undo")
{
    AnswerBox(aBox, aButton);
    aAsk();
    QTRY_VERIFY_WITH_TIMEOUT(!aForm.IsUndoing(), 60000);
}

bool OffersUndo(const TMainForm& aForm)
{
    return aForm.LinkLabel1->LinkTexts().contains("Undo");
}

} // namespace

class MainFormUndoTest : public QObject {
    Q_OBJECT

private slots:
    // The summary's "Undo" puts the run back; the entries say so, and the
    // run is not offered again.
    void summaryUndoPutsTheRunBack()
    {
        TempDir dir;
        const TStateHere state(dir / "state");
        WriteFile(dir / "a.txt", kAccented);
        WriteFile(dir / "b.txt", kPlain);
        TMainForm form;
        ConvertToUnicode(form, dir, {"a.txt", "b.txt"});
        QCOMPARE(ReadFile(dir / "b.txt"), std::string("\xFF\xFEp\0l\0a\0i\0n\0\r\0\n\0", 16));
        QVERIFY2(OffersUndo(form), qPrintable(form.LinkLabel1->Lead()));

        TBoxAnswer box;
        Undo(
            form, [&] { form.LinkLabel1LinkClick(form.LinkLabel1->LinkAddress("Undo")); }, box);
        QCOMPARE(box.title, QString("Undo the Run"));
        QVERIFY2(box.text.startsWith("Put back the 2 files converted at "), qPrintable(box.text));
        QVERIFY2(box.text.contains(" to Unicode? "), qPrintable(box.text));
        QCOMPARE(ReadFile(dir / "a.txt"), kAccented);
        QCOMPARE(ReadFile(dir / "b.txt"), kPlain);
        QCOMPARE(Results(form), (QStringList{"Restored", "Restored"}));
        QCOMPARE(form.LinkLabel1->Lead(), QString("Undone: 2 restored"));
        QVERIFY(!OffersUndo(form));
        emit form.PopupMenu1->aboutToShow();
        QVERIFY(!form.UndoLastRun1->isEnabled());
        QVERIFY(form.btnStart->isEnabled() && form.CheckListBox1->isEnabled());
    }

    // Cancel writes nothing and keeps the offer; a file changed since the
    // run is left and named, the others put back.
    void cancelKeepsTheRunAndAChangedFileIsLeft()
    {
        TempDir dir;
        const TStateHere state(dir / "state");
        WriteFile(dir / "a.txt", kAccented);
        WriteFile(dir / "b.txt", kAccented);
        TMainForm form;
        ConvertToUnicode(form, dir, {"a.txt", "b.txt"});
        const std::string converted = ReadFile(dir / "a.txt");
        QVERIFY(OffersUndo(form));

        TBoxAnswer no;
        AnswerBox(no, "&Cancel");
        form.LinkLabel1LinkClick(form.LinkLabel1->LinkAddress("Undo"));
        QVERIFY(!form.IsUndoing());
        QCOMPARE(ReadFile(dir / "a.txt"), converted);
        QVERIFY(OffersUndo(form));

        WriteFile(dir / "b.txt", "edited\n");
        TBoxAnswer box;
        emit form.PopupMenu1->aboutToShow();
        QVERIFY(form.UndoLastRun1->isEnabled());
        Undo(
            form, [&] { form.UndoLastRun1->trigger(); }, box);
        QCOMPARE(ReadFile(dir / "a.txt"), kAccented);
        QCOMPARE(ReadFile(dir / "b.txt"), std::string("edited\n"));
        QCOMPARE(Results(form), (QStringList{"Restored", "Left: changed since the run"}));
        QVERIFY2(form.LinkLabel1->Lead().startsWith("Undone: 1 restored, 1 left (changed since "
                                                    "the run)"),
                 qPrintable(form.LinkLabel1->Lead()));
        QVERIFY(form.CheckListBox1->ToolTipAt(1).endsWith(
            "Not put back, left as it is: changed since the run"));
    }

    // A run of an earlier session is found by the menu; entries that name
    // no file of it show their checks, not a result.
    void menuUndoesARunOfAnEarlierSession()
    {
        TempDir dir;
        const TStateHere state(dir / "state");
        WriteFile(dir / "a.txt", kAccented);
        WriteFile(dir / "other.txt", kPlain);
        {
            TMainForm earlier;
            ConvertToUnicode(earlier, dir, {"a.txt"});
        }
        TMainForm form;
        form.AddFile(dir / "other.txt");
        form.AddFile(dir / "a.txt");
        emit form.PopupMenu1->aboutToShow();
        QVERIFY(form.UndoLastRun1->isEnabled());
        TBoxAnswer box;
        Undo(
            form, [&] { form.UndoLastRun1->trigger(); }, box);
        QVERIFY2(box.text.startsWith("Put back the file converted at "), qPrintable(box.text));
        QCOMPARE(ReadFile(dir / "a.txt"), kAccented);
        QCOMPARE(Results(form), (QStringList{"", "Restored"}));

        // Nothing left to undo.
        TBoxAnswer none;
        AnswerBox(none, "OK");
        form.UndoLastRun1Click();
        QCOMPARE(none.text, QString("No run to undo."));
    }
};

QTEST_MAIN(MainFormUndoTest)
#include "test_mainform_undo.moc"
