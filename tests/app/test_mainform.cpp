// The main window as a person uses it, on Qt's offscreen platform.
#include "filelistbox.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "progressline.h"
#include "resulttexts.h"
#include "runcontroller.h"
#include "testutil.h"
#include "zov.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <memory>

using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// Runs aAnswer on the next modal window to appear (a message box or the
// file dialog), once the event loop shows it.
void WhenModalAppears(const std::function<void(QWidget*)>& aAnswer)
{
    // A modal window keeps its caller waiting in a nested event loop, so the answer has to be set
    // up before the call that opens it. The timer fires inside that nested loop. It is on the heap
    // because it must outlive this function.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, aAnswer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, because an answer may itself turn the event loop,
            // and the timer would then fire again for the same window.
            timer->stop();
            timer->deleteLater();
            aAnswer(modal);
        }
    });
    timer->start(10);
}

// Turns away any modal window that appears while it lives, and tells
// whether one did.
class TModalWatch {
public:
    TModalWatch()
    {
        // A box that should not appear would otherwise hold the test in its nested event loop.
        // Rejecting it lets the test go on to check Seen(). A menu or a drop-down list is a
        // pop-up, not a modal window, so it is left alone.
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                fSeen = true;
                modal->reject();
            }
        });
        fTimer.start(10);
    }
    bool Seen() const { return fSeen; }

private:
    QTimer fTimer;
    bool fSeen = false;
};

// Clicks the message box's button with the given text; records the box.
struct TBoxAnswer {
    // clicked stays empty when no button had the wanted text, so a test can tell an answered box
    // from one that was only recorded.
    QString title, text, clicked;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
};

// Call this before the step that opens the box. The record is filled later, by reference, so it
// must live until the box has closed; the button's text is copied, since callers pass a temporary.
// The text has to match with its mnemonic sign, as in "&No".
void AnswerBox(TBoxAnswer& aRecord, const QString& aButton)
{
    WhenModalAppears([&aRecord, aButton](QWidget* aModal) {
        auto* box = qobject_cast<QMessageBox*>(aModal);
        QVERIFY(box);
        aRecord.title = box->windowTitle();
        aRecord.text = box->text();
        aRecord.icon = box->icon();
        if (box->defaultButton())
            aRecord.defaultButton = box->defaultButton()->text();
        // The loop goes on after the click, so buttons behind the clicked one are recorded too:
        // with "&Yes" clicked, "&No" still gets into the list.
        for (QAbstractButton* button : box->buttons()) {
            aRecord.buttons << button->text();
            if (button->text() == aButton) {
                aRecord.clicked = aButton;
                button->click();
            }
        }
    });
}

QStringList Names(const TMainForm& aForm)
{
    QStringList names;
    // The bytes are read as UTF-8, so this suits only names that are valid UTF-8. For other names
    // compare FileEntries() itself, as the drop test does.
    for (const auto& entry : aForm.FileEntries())
        names << QString::fromStdString(entry.FileName);
    return names;
}

QList<bool> Checks(const TMainForm& aForm)
{
    QList<bool> checks;
    for (const auto& entry : aForm.FileEntries())
        checks << entry.Checked;
    return checks;
}

// Receives the file addresses the desktop is asked to open while it lives.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    // The handler holds for the whole process: while a catcher lives, file addresses passed to
    // QDesktopServices::openUrl come here instead of starting a program. Qt calls open by its
    // name, which is why it has to be a slot.
    TUrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& aUrl) { urls << aUrl; }
};

// Shows the form and makes it the active window, so that keys reach it as
// they do from the desktop.
void ShowActive(TMainForm& aForm)
{
    aForm.show();
    QApplication::setActiveWindow(&aForm);
    // A failed QVERIFY returns from this helper only; the calling test records the failure but
    // runs on.
    QVERIFY(QTest::qWaitForWindowActive(&aForm));
}

// A key as the desktop delivers it: to the window, through its shortcuts,
// to whatever has the focus or to an open pop-up.
void PressKey(TMainForm& aForm, Qt::Key aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier)
{
    // The form must have been shown before, since windowHandle() is null until the native window
    // exists. A key sent straight to a widget would miss the routing through shortcuts and
    // pop-ups.
    QTest::keyClick(aForm.windowHandle(), aKey, aModifiers);
}

// Records the end of each run.
struct TRunEnds {
    explicit TRunEnds(TRunController* aController)
    {
        // fContext is the receiver, so the connection ends with this object and no late signal can
        // reach a Results that is gone. Create the object before the run starts, or its end could
        // be missed.
        QObject::connect(aController, &TRunController::Finished, &fContext,
                         [this](const trovane::TBatchResult& aResult) { Results.push_back(aResult); });
    }
    // Waits (turning the event loop) until aCount runs have ended.
    bool Wait(size_t aCount = 1)
    {
        // aCount is the total since this object was made, not the number of further runs. The
        // limit of 60 s is longer than the 30 s a TRunHold waits, so a hold that gave up still
        // lets the run end within it.
        QElapsedTimer clock;
        clock.start();
        while (Results.size() < aCount && clock.elapsed() < 60000)
            QTest::qWait(5);
        return Results.size() >= aCount;
    }
    std::vector<trovane::TBatchResult> Results;

private:
    QObject fContext;
};

// Starts a run by a click and waits for its end; the run's result.
trovane::TBatchResult RunAndWait(TMainForm& aForm)
{
    // Connected before the click, so that even a very short run is counted.
    TRunEnds ends(aForm.RunController);
    aForm.btnStart->click();
    // A click on a disabled button starts nothing, and waiting would then take the full 60 s. The
    // caller gets a default result, the same as for a run that does not end in time.
    if (!aForm.IsRunning())
        return {};
    return ends.Wait() ? ends.Results.front() : trovane::TBatchResult{};
}

// Holds a run's worker thread at the first progress report that aWhen picks,
// until Release; so a test can act while the run is surely in the middle of
// a file. The worker gives up waiting after 30 s (a window that does not
// turn its event loop would never release it), and at once once the hold
// goes.
class TRunHold {
public:
    TRunHold(TRunController& aController, std::function<bool(const trovane::TRunProgress&)> aWhen)
        : fState(std::make_shared<TState>())
    {
        // Set this before the run starts. The hook owns a share of the state, so it stays valid if
        // the worker calls it after the TRunHold has been destroyed.
        aController.WorkerHook = [state = fState, aWhen](const trovane::TRunProgress& aProgress) {
            // A hold works once: after the first report picked, later ones pass without waiting.
            if (state->held || !aWhen(aProgress))
                return;
            state->held = true;
            state->reached.store(true);
            // The semaphore keeps its permit, so a Release() that comes before the worker gets
            // here is not lost: the worker then passes without waiting.
            if (!state->go.tryAcquire(1, 30000))
                state->timedOut.store(true);
            // Set when the worker goes on, whether it was let go or gave up. Released() thus tells
            // what the worker did, not that Release() was called.
            state->released.store(true);
        };
    }
    // Declare the hold after the form. Locals are destroyed in reverse order, so the worker is
    // then let go before the form's destructor has to wait for the run. A second Release() only
    // adds a permit that no one takes.
    ~TRunHold() { Release(); }
    TRunHold(const TRunHold&) = delete;
    TRunHold& operator=(const TRunHold&) = delete;

    bool Reached() const { return fState->reached.load(); }
    bool Released() const { return fState->released.load(); }
    bool TimedOut() const { return fState->timedOut.load(); }
    void Release() { fState->go.release(); }

private:
    struct TState {
        // A plain bool is enough, for one thread alone reads and writes it; the flags below are
        // read by the test's thread and so are atomic.
        bool held = false; // worker thread only
        std::atomic<bool> reached{false}, released{false}, timedOut{false};
        QSemaphore go;
    };
    std::shared_ptr<TState> fState; // shared with the worker's hook
};

// A file of many pieces for the run to be held in the middle of.
std::string BigText()
{
    std::string text;
    // The shift binds tighter than the comparison, so lines are added until the text reaches 4
    // MiB, 4194304 bytes. Each line ends in a bare LF, which a conversion turns into CR LF, so an
    // untouched file can be told from a converted one.
    for (int line = 0; text.size() < 4u << 20; ++line)
        text += "line " + std::to_string(line) + " of a big file\n";
    return text;
}

// The icon of the entry, as a key that tells icons apart (0: none).
qint64 IconKey(const QListWidgetItem* aItem)
{
    // Copies of one icon share their cache key, so two entries with different keys were given
    // different icons.
    return aItem->icon().isNull() ? 0 : aItem->icon().cacheKey();
}

QString MnemonicFree(QString aText)
{
    return aText.remove(QLatin1Char('&'));
}

} // namespace

// Qt Test runs each private slot below as a test of its own, and each makes its own form. Many end
// with SetConsoleProcessing(true), after which closing the form asks no question although files
// are still listed.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void layoutGrowsEvenlyForTheFont()
    {
        // The font belongs to the whole application, so it is kept here and put back at the end
        // for the tests that follow.
        const QFont saved = QApplication::font();
        QSize last;
        for (const int points : {9, 13, 20}) {
            QFont font = saved;
            font.setPointSize(points);
            QApplication::setFont(font);
            // Built only after the new font is set, and anew for each size, because the layout
            // under test is the one a form gets when it is made.
            TMainForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // The 425 x 474 design, grown in both directions alike.
            QVERIFY(qAbs(form.width() * 474.0 / form.height() - 425) < 2);
            // last starts as an invalid QSize with width -1, so the first size passes the
            // comparison; after that each larger font has to give a wider form.
            QVERIFY(form.width() >= 425 && form.width() > last.width());
            last = form.size();
            // A control narrower than its size hint would cut its caption.
            for (QWidget* control : std::initializer_list<QWidget*>{
                     form.Label1, form.btnAddFiles, form.Label2, form.ComboBox1, form.btnStart,
                     form.btnExit, form.LinkLabel1})
                QVERIFY2(control->width() >= control->sizeHint().width(),
                         qPrintable(QString::number(points) + control->metaObject()->className()));
            // The help line is whole.
            QCOMPARE(form.LinkLabel1->toolTip(), QString());
        }
        QApplication::setFont(saved);
    }

    void layoutIsFixedAndFitsItsCaptions()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Trovane"));
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.ComboBox1->count(), 6);
        QCOMPARE(form.ComboBox1->currentText(), QString("UTF-8"));
        QCOMPARE(MnemonicFree(form.Label1->text()), QString("Files:"));
        QCOMPARE(MnemonicFree(form.btnAddFiles->text()), QString("Add File(s)..."));
        QCOMPARE(MnemonicFree(form.Label2->text()), QString("Encoding:"));
        QCOMPARE(MnemonicFree(form.btnStart->text()), QString("Start!"));
        QCOMPARE(MnemonicFree(form.btnExit->text()), QString("Exit"));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.Label1, form.btnAddFiles, form.Label2, form.ComboBox1, form.btnStart,
                 form.btnExit, form.LinkLabel1}) {
            // The first check finds a caption that does not fit its control, the second a control
            // that reaches beyond the window.
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->metaObject()->className()));
            QVERIFY(form.rect().contains(control->geometry()));
        }
        // The progress line takes the link line's place, within the window.
        QVERIFY(!form.ProgressLine1->isVisible());
        // Checked while the line is still hidden: its geometry has to be right already, because a
        // run only swaps the visibility of the two lines.
        QCOMPARE(form.ProgressLine1->x(), form.LinkLabel1->x());
        QCOMPARE(form.ProgressLine1->width(), form.LinkLabel1->width());
        QVERIFY(form.rect().contains(form.ProgressLine1->geometry()));
        // Focus starts on "Add File(s)..." and tabs through in order.
        QCOMPARE(QApplication::focusWidget(), form.btnAddFiles);
        QList<QWidget*> chain;
        // The focus chain is a ring that also holds widgets Tab does not stop at, so those are
        // passed over. With fewer than six stops the walk would come round to the first again, and
        // the comparison would fail.
        for (QWidget* w = form.btnAddFiles; chain.size() < 6; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
        QCOMPARE(chain, (QList<QWidget*>{form.btnAddFiles, form.CheckListBox1, form.ComboBox1,
                                         form.btnStart, form.btnExit, form.LinkLabel1}));
        QVERIFY(!form.btnStart->isDefault() && !form.btnExit->isDefault());
        form.SetConsoleProcessing(true);
    }

    void listCommandsAndTheStartButton()
    {
        TMainForm form;
        // Counts the form's signal for checks changed by the user, which the commands of the list
        // must not raise.
        QSignalSpy userChecks(&form, &TMainForm::CheckListBox1ClickCheck);
        QVERIFY(!form.btnStart->isEnabled());
        // On an empty list the commands change nothing.
        for (QAction* item : {form.CheckAll1, form.UncheckAll1, form.Invert1, form.Clear1})
            item->trigger();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());

        // The name a comes twice on purpose: the list keeps duplicates, and their order.
        for (const char* name : {"a", "b", "a"})
            form.AddFile(name);
        form.RefreshControls();
        QCOMPARE(Names(form), (QStringList{"a", "b", "a"}));
        QVERIFY(form.btnStart->isEnabled());
        form.UncheckAll1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{false, false, false}));
        // How many entries are checked plays no part.
        QVERIFY(form.btnStart->isEnabled());
        form.CheckAll1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{true, true, true}));
        form.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        // Forgets whatever the direct change of the item raised, so that the count below stands
        // for Invert1 alone. The checks are now true, false, true, and inverting gives false,
        // true, false.
        userChecks.clear();
        form.Invert1->trigger();
        QCOMPARE(Checks(form), (QList<bool>{false, true, false}));
        // The program's own changes raise nothing.
        QCOMPARE(userChecks.count(), 0);

        // The user's own click, by the space bar and by the mouse.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.CheckListBox1->setCurrentRow(0);
        form.CheckListBox1->setFocus();
        // Row 0 was unchecked by the inversion, so the space bar checks it, and the signal comes
        // once.
        QTest::keyClick(form.CheckListBox1, Qt::Key_Space);
        QCOMPARE(Checks(form), (QList<bool>{true, true, false}));
        QCOMPARE(userChecks.count(), 1);
        // Asks the style where it draws the check box of row 2, since the place differs between
        // styles and a click on the text beside it would only select the row.
        QStyleOptionViewItem option;
        option.initFrom(form.CheckListBox1);
        option.rect = form.CheckListBox1->visualItemRect(form.CheckListBox1->item(2));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = form.CheckListBox1->style()->subElementRect(
            QStyle::SE_ItemViewItemCheckIndicator, &option, form.CheckListBox1);
        // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport
        // and not to the list. Row 2, the last one unchecked, is now checked.
        QTest::mouseClick(form.CheckListBox1->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(Checks(form), (QList<bool>{true, true, true}));
        QCOMPARE(userChecks.count(), 2);

        form.Clear1->trigger();
        QCOMPARE(form.CheckListBox1->count(), 0);
        QVERIFY(!form.btnStart->isEnabled());
    }

    void longPathsShowTheirFileName()
    {
        TMainForm form;
        // The path has 327 characters, far more than the list can show. No such file exists;
        // adding an entry does not need one.
        const std::string path = "/home/someone/" + std::string(300, 'd') + "/the name.txt";
        form.AddFile(path);
        // Cut in the middle, so that the end of the path stays in sight,
        // and whole in the tooltip.
        QCOMPARE(form.CheckListBox1->textElideMode(), Qt::ElideMiddle);
        QCOMPARE(form.CheckListBox1->item(0)->toolTip(), QString::fromStdString(path));
    }

    void dropAddsLocalFilesInOrderAndSkipsFolders()
    {
        TempDir dir;
        WriteFile(dir / "one.txt", "1");
        // The single byte E9 is Latin-1 and not valid UTF-8, yet it is a legal file name on Linux.
        WriteFile(dir / "caf\xE9.txt", "2");
        QDir().mkpath(QString::fromStdString(dir / "folder"));
        TMainForm form;
        QMimeData data;
        // Of these five addresses three become entries: the folder and the remote address are
        // skipped, and the second one.txt is kept as a duplicate. The name with the byte E9 is
        // given percent-encoded, because a QString cannot carry that byte through a conversion to
        // UTF-8.
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir / "one.txt")),
                      QUrl::fromLocalFile(QString::fromStdString(dir / "folder")),
                      QUrl("https://example.invalid/remote.txt"),
                      QUrl::fromEncoded(QByteArray("file://") +
                                        QByteArray::fromStdString(dir.Path()).toPercentEncoding("/") +
                                        "/caf%E9.txt"),
                      QUrl::fromLocalFile(QString::fromStdString(dir / "one.txt"))});
        // In a real drag the drop follows only if the window accepted the enter event, so both are
        // sent, in that order.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        const auto entries = form.FileEntries();
        QCOMPARE(entries.size(), size_t(3));
        // Compared as std::string, byte by byte; through a QString the byte E9 would be replaced
        // and the difference lost.
        QCOMPARE(entries[0].FileName, dir / "one.txt");
        // The name's own bytes, not valid UTF-8.
        QCOMPARE(entries[1].FileName, dir / "caf\xE9.txt");
        QCOMPARE(entries[2].FileName, dir / "one.txt");
        QVERIFY(entries[0].Checked && entries[1].Checked && entries[2].Checked);
        QVERIFY(form.btnStart->isEnabled());
    }

    void addFilesThroughANewDialogEachTime()
    {
        TempDir dir;
        // A name without a dot, which a filter such as *.* could leave out.
        WriteFile(dir / "Makefile", "all:\n");
        WriteFile(dir / "b.txt", "b\n");
        TMainForm form;
        const QString folder = QString::fromStdString(dir.Path());
        // The first dialog is cancelled, which must add nothing and leave the button disabled.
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
        // The answer is set up before the click, and the click returns only when the dialog has
        // closed. The typed quoted names are the way QFileDialog takes more than one file in its
        // name field.
        WhenModalAppears([&filter, folder](QWidget* aModal) {
            auto* dialog = qobject_cast<QFileDialog*>(aModal);
            QVERIFY(dialog);
            filter = dialog->selectedNameFilter();
            dialog->setDirectory(folder);
            // The field is found by the object name it has in Qt's own dialog; a native dialog of
            // the desktop would have no such child.
            auto* name = aModal->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText("\"Makefile\" \"b.txt\"");
            QTest::keyClick(name, Qt::Key_Return);
        });
        form.btnAddFiles->click();
        QCOMPARE(filter, QString("All Files (*)"));
        QCOMPARE(form.CheckListBox1->count(), 2);
        QStringList names = Names(form);
        // Sorted because the order in which the dialog hands over the names plays no part here.
        // Upper case sorts before lower case, so Makefile comes before b.txt.
        names.sort();
        QCOMPARE(names, (QStringList{QString::fromStdString(dir / "Makefile"),
                                     QString::fromStdString(dir / "b.txt")}));
        QVERIFY(form.btnStart->isEnabled());
        // Nothing of the dialog stays behind (a completion list would
        // float over the list and take the next click).
        QTest::qWait(50);
        // Looks through all the windows of the process, not only the form's children, since a
        // completion list is a window of its own.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible() || widget == &form, widget->metaObject()->className());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        // The next dialog starts empty, in the folder the last one was in.
        QString typed = "?", opened;
        WhenModalAppears([&typed, &opened](QWidget* aModal) {
            auto* name = aModal->findChild<QLineEdit*>("fileNameEdit");
            // Both the start value and the missing field give "?", so an answer that never ran
            // cannot pass for an empty name field.
            typed = name ? name->text() : "?";
            opened = qobject_cast<QFileDialog*>(aModal)->directory().absolutePath();
            qobject_cast<QDialog*>(aModal)->reject();
        });
        form.btnAddFiles->click();
        QCOMPARE(typed, QString());
        // The folder was set in the dialog before and not by the form, so it has to have been
        // remembered when that dialog was accepted.
        QCOMPARE(opened, QDir(folder).absolutePath());
        QCOMPARE(form.CheckListBox1->count(), 2);
        form.SetConsoleProcessing(true);
    }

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
        // Set up first, since close() does not return until the question is answered. No makes
        // close() return false and leaves the window and its entries as they were.
        AnswerBox(answer, "&No");
        QVERIFY(!form.close());
        QCOMPARE(answer.title, QString("Confirm"));
        QCOMPARE(answer.text, QString("Do you really want to exit?"));
        QCOMPARE(answer.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(answer.defaultButton, QString("&Yes"));
        QVERIFY(form.isVisible());
        QCOMPARE(form.CheckListBox1->count(), 1);

        // Esc is Exit, from any control that has no use for it.
        ShowActive(form);
        // One entry is still listed, so each Esc has to bring up the question. The answer No keeps
        // the window open for the next control in the row.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.btnAddFiles, form.CheckListBox1, form.ComboBox1, form.btnStart}) {
            control->setFocus();
            TBoxAnswer escape;
            AnswerBox(escape, "&No");
            PressKey(form, Qt::Key_Escape);
            QCOMPARE(escape.clicked, QString("&No"));
            QVERIFY(form.isVisible());
        }

        // Yes lets the window go, this time by way of the Exit button instead of close().
        TBoxAnswer yes;
        AnswerBox(yes, "&Yes");
        form.btnExit->click();
        QVERIFY(!form.isVisible());

        // After a command-line run nothing is asked.
        form.show();
        // The entry is still listed here, so it is this call and not an empty list that keeps the
        // question away. No answer is set up: a question would hang the test.
        form.SetConsoleProcessing(true);
        QVERIFY(form.close());
    }

    void escapeOnAnOpenDropDownOnlyClosesIt()
    {
        TMainForm form;
        form.AddFile("a.txt");
        ShowActive(form);
        form.ComboBox1->setFocus();
        // Alt+Down is the usual key to open a drop-down list. The next line waits until the list
        // is visible, or Esc would reach the window and mean Exit.
        PressKey(form, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(form.ComboBox1->view()->isVisible());
        // An entry is listed, so an Esc that got through to the window would bring up the exit
        // question, and the watch would see it. The wait of 100 ms gives it several looks at 10 ms
        // each.
        TModalWatch asked;
        PressKey(form, Qt::Key_Escape);
        QTest::qWait(100);
        QVERIFY(!form.ComboBox1->view()->isVisible());
        QVERIFY(!asked.Seen());
        QVERIFY(form.isVisible());
        QCOMPARE(form.ComboBox1->currentText(), QString("UTF-8"));
        form.SetConsoleProcessing(true);
    }

    void keyboardReachesEveryControl()
    {
        TUrlCatcher catcher;
        TMainForm form;
        form.AddFile("/a.txt");
        form.AddFile("/b.txt");
        ShowActive(form);

        // Mnemonics: one letter each, and the labels lead to their controls.
        QSet<QKeySequence> letters;
        for (const QString& text : {form.Label1->text(), form.btnAddFiles->text(),
                                    form.Label2->text(), form.btnStart->text(),
                                    form.btnExit->text()}) {
            const QKeySequence letter = QKeySequence::mnemonic(text);
            QVERIFY2(!letter.isEmpty() && !letters.contains(letter), qPrintable(text));
            letters << letter;
        }
        // The letter belongs to a label, which cannot take the focus itself and passes it on to
        // its control.
        PressKey(form, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form.CheckListBox1);
        PressKey(form, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form.ComboBox1);

        // Shift+F10 and the Menu key open the list menu at the current
        // entry; Esc closes it and does nothing more.
        form.CheckListBox1->setFocus();
        form.CheckListBox1->setCurrentRow(1);
        // A menu's place is given in screen coordinates, so the corner of row 1 is mapped from the
        // viewport to the screen; the size needs no mapping.
        const QRect entry(
            form.CheckListBox1->viewport()->mapToGlobal(
                form.CheckListBox1->visualItemRect(form.CheckListBox1->item(1)).topLeft()),
            form.CheckListBox1->visualItemRect(form.CheckListBox1->item(1)).size());
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
              std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
            PressKey(form, key, modifiers);
            QTRY_VERIFY(form.PopupMenu1->isVisible());
            // The menu's top edge lies within 2 pixels of the row's lower edge, so the menu does
            // not cover the entry it is for.
            QVERIFY(qAbs(form.PopupMenu1->y() - entry.bottom()) <= 2);
            QVERIFY(form.PopupMenu1->x() >= entry.left() && form.PopupMenu1->x() < entry.right());
            // Two entries are listed, so an Esc that closed the menu and then went on to the
            // window would bring up the exit question.
            TModalWatch asked;
            PressKey(form, Qt::Key_Escape);
            QTRY_VERIFY(!form.PopupMenu1->isVisible());
            QTest::qWait(50);
            QVERIFY(!asked.Seen());
            QCOMPARE(QApplication::focusWidget(), form.CheckListBox1);
        }

        // Tab from Exit lands on the link itself: Enter opens it at once.
        form.btnExit->setFocus();
        PressKey(form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.LinkLabel1);
        // Opening the link from the keyboard is proved by the address that reaches the catcher,
        // first after Tab and then after Shift+Tab, so the count goes from 1 to 2.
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
            // The count guards the loop itself: if the conditions passed over nearly everything,
            // the loop would succeed without having checked much.
            ++named;
        }
        QVERIFY(named >= 10);

        // A desktop session brings the window back with no argument, so
        // that nothing is taken for files and an encoding.
        QCOMPARE(SessionRestartCommand(), QStringList{QCoreApplication::applicationFilePath()});
        form.SetConsoleProcessing(true);
    }

    void linkOpensTheHelpPage()
    {
        TUrlCatcher catcher;
        TMainForm form;
        QVERIFY(form.LinkLabel1->text().contains("<a href="));
        // Raises the signal as the label does for a click on the link. The form's handler then
        // opens the address, and the catcher takes it.
        emit form.LinkLabel1->linkActivated(HelpPageUrl());
        QCOMPARE(catcher.urls.size(), 1);
        QVERIFY(catcher.urls[0].isLocalFile());
        // The address must lead to a help file that is really there, not just have the right form.
        QVERIFY2(QFileInfo(catcher.urls[0].toLocalFile()).isFile(),
                 qPrintable(catcher.urls[0].toString()));
    }

    void startConvertsTheCheckedEntriesAndReports()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        WriteFile(dir / "b.txt", "b\n");
        TMainForm form;
        form.AddFile(dir / "a.txt");
        form.AddFile(dir / "b.txt");
        form.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        // Index 2 is the choice Unicode: little-endian UTF-16 with a mark, as the bytes below
        // show.
        form.ComboBox1->setCurrentIndex(2);
        // By default the report goes beside the program.
        const QDir reports(QCoreApplication::applicationDirPath());
        // The program's folder may already hold reports, so what is there is noted before the run,
        // to tell this run's report from them at the end.
        const QStringList before = reports.entryList({"zov-report-*.txt"});
        const trovane::TBatchResult result = RunAndWait(form);
        // The mark FF FE and two bytes each for a, CR and LF make 8, which the report must show as
        // 2 before and 8 after. The length is given because the text holds zero bytes.
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xFF\xFE" "a\0\r\0\n\0", 8));
        QCOMPARE(ReadFile(dir / "b.txt"), std::string("b\n"));
        // QDir::Time sorts the newest first, so first() is the report of the run that has just
        // ended.
        QStringList after = reports.entryList({"zov-report-*.txt"}, QDir::Files, QDir::Time);
        QVERIFY(!after.isEmpty());
        const QString report = reports.filePath(after.first());
        QCOMPARE(report.toStdString(), result.ReportPath);
        const std::string text = ReadFile(report.toStdString());
        QVERIFY(text.find("Destination Encoding is Unicode\r\n") != std::string::npos);
        QVERIFY(text.find(dir / "a.txt" + "\t2\t8\r\n") != std::string::npos);
        // An entry that is not checked is not read, not written and not listed in the report; the
        // count of files leaves it out too.
        QVERIFY(text.find("b.txt") == std::string::npos);
        QVERIFY(text.find("Files Count 1\r\n") != std::string::npos);
        // Removes only the reports that were not there before, since this is the program's own
        // folder and not a temporary one.
        for (const QString& name : after)
            if (!before.contains(name))
                QFile::remove(reports.filePath(name));
        // Entries stay listed after a run.
        QCOMPARE(form.CheckListBox1->count(), 2);
        form.SetConsoleProcessing(true);
    }

    void runShowsProgressAndKeepsTheWindowAlive()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "big.txt", big);
        TMainForm form;
        // Sends the report to the temporary folder, so that the test leaves nothing beside the
        // program.
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        form.AddFile(dir / "big.txt");
        ShowActive(form);
        // Keeps each report that reaches the window's thread, to look at the whole row of them
        // once the run has ended.
        std::vector<trovane::TRunProgress> told;
        connect(form.RunController, &TRunController::Progress, this,
                [&told](const trovane::TRunProgress& aProgress) { told.push_back(aProgress); });
        // Held in the middle of the file.
        TRunHold hold(*form.RunController,
                      [](const trovane::TRunProgress& aProgress) { return aProgress.FileBytesRead > 0; });
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());

        // The window's own timer fires while the run is at work.
        bool fired = false;
        // fired becomes true only if the timer goes off while the run is on and the worker still
        // held, which proves that the run does not block the window's event loop.
        QTimer::singleShot(10, this, [&] { fired = form.IsRunning() && !hold.Released(); });
        QTRY_VERIFY(fired);

        // Start is Stop now, and the rest takes no input.
        QCOMPARE(MnemonicFree(form.btnStart->text()), QString("Stop"));
        // Waits, because the button need not take clicks right after the start; it has to come
        // back so that the run can be stopped.
        QTRY_VERIFY(form.btnStart->isEnabled());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form.btnAddFiles, form.CheckListBox1, form.ComboBox1, form.btnExit})
            QVERIFY2(!control->isEnabled(), control->metaObject()->className());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir / "big.txt"))});
        // Files dropped in the middle of a run would change the list the run was started from, so
        // the enter event has to be refused.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!form.LinkLabel1->isVisible());
        QVERIFY(form.ProgressLine1->isVisible());
        // Progress reaches the window through the event loop, a moment after the worker told it,
        // so the test has to wait for it.
        QTRY_VERIFY(!told.empty() && told.back().FileBytesRead > 0);
        QCOMPARE(form.ProgressLine1->FileText(), QString("File 1 of 1: big.txt"));
        // The end of the text is the file's full size. It is formatted here in the same way, with
        // the locale's own separator and unit.
        QVERIFY2(form.ProgressLine1->BytesText().endsWith(
                     QLocale().formattedDataSize(static_cast<qint64>(big.size()), 1)),
                 qPrintable(form.ProgressLine1->BytesText()));

        hold.Release();
        QVERIFY(ends.Wait());
        // Had the worker given up by itself, the checks above would not have been made in the
        // middle of the file.
        QVERIFY(!hold.TimedOut());
        // Told file by file and piece by piece, to the end of the file.
        for (size_t i = 1; i < told.size(); ++i)
            QVERIFY(told[i].FileBytesRead >= told[i - 1].FileBytesRead);
        // The last report shows the whole file as read. The count is in bytes of the source, so it
        // equals the size before the conversion and not the size written.
        QCOMPARE(told.back().FileBytesRead, static_cast<int64_t>(big.size()));
        QCOMPARE(told.back().FileSize, static_cast<int64_t>(big.size()));
        QCOMPARE(told.back().FilesCount, 1);
        // The bare LF has become CR LF behind the mark. The literal needs no split here, for l is
        // not a hex digit.
        QVERIFY(ReadFile(dir / "big.txt").starts_with("\xEF\xBB\xBFline 0 of a big file\r\n"));
        QCOMPARE(MnemonicFree(form.btnStart->text()), QString("Start!"));
        QVERIFY(form.btnStart->isEnabled() && form.ComboBox1->isEnabled());
        QVERIFY(form.LinkLabel1->isVisible() && !form.ProgressLine1->isVisible());
        form.SetConsoleProcessing(true);
    }

    void startDuringARunStartsNoOther()
    {
        TempDir dir;
        WriteFile(dir / "big.txt", BigText());
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        form.AddFile(dir / "big.txt");
        ShowActive(form);
        TRunHold hold(*form.RunController,
                      [](const trovane::TRunProgress& aProgress) { return aProgress.FileBytesRead > 0; });
        TRunEnds ends(form.RunController);
        // A double click: the second click neither stops this run nor
        // starts another one.
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        // The button that starts the run turns into the one that stops it, so the second half of a
        // double click would otherwise stop the run it has just started.
        QTest::mouseDClick(form.btnStart, Qt::LeftButton);
        QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(hold.Reached());
        QVERIFY(!form.RunController->StopRequested());
        // The controller refuses on its own too: a second Start during a run returns false,
        // whatever the state of the button.
        QVERIFY(!form.RunController->Start(form.FileEntries(), 4));
        hold.Release();
        QVERIFY(ends.Wait());
        // Time for a wrongly started second run to show itself in the results.
        QTest::qWait(100);
        QCOMPARE(ends.Results.size(), size_t(1));
        QVERIFY(!ends.Results[0].Stopped);
        // Each run writes a report, so one file in the folder is a second proof that there was one
        // run.
        QCOMPARE(QDir(QString::fromStdString(dir / "reports")).entryList(QDir::Files).size(), 1);
        form.SetConsoleProcessing(true);
    }

    void stopLeavesTheCurrentFileAsItWas()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "a.txt", "first\n");
        WriteFile(dir / "big.txt", big);
        WriteFile(dir / "c.txt", "last\n");
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        for (const char* name : {"a.txt", "big.txt", "c.txt"})
            form.AddFile(dir / name);
        ShowActive(form);
        // FilesDone is 1 once a.txt is finished, and the bytes read are more than none but fewer
        // than all, so the worker is held inside big.txt with c.txt still to come.
        TRunHold hold(*form.RunController, [](const trovane::TRunProgress& aProgress) {
            return aProgress.FilesDone == 1 && aProgress.FileBytesRead > 0 &&
                   aProgress.FileBytesRead < aProgress.FileSize;
        });
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());
        QTRY_VERIFY(form.btnStart->isEnabled());
        QTest::mouseClick(form.btnStart, Qt::LeftButton);
        // A stop can be asked for once; the button takes no more clicks while the worker comes to
        // its end.
        QVERIFY(!form.btnStart->isEnabled());
        QCOMPARE(form.ProgressLine1->FileText(), QString("Stopping..."));
        // The worker learns of the stop only when it goes on. The order matters: released before
        // the click, it might have finished big.txt.
        hold.Release();
        QVERIFY(ends.Wait());

        const trovane::TBatchResult& result = ends.Results[0];
        QVERIFY(result.Stopped);
        // Only a.txt has an outcome. The file that was broken off counts as not reached, just like
        // the one that was never begun.
        QCOMPARE(result.Files.size(), size_t(1));
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xEF\xBB\xBF" "first\r\n"));
        QVERIFY(ReadFile(dir / "big.txt") == big);
        QCOMPARE(ReadFile(dir / "c.txt"), std::string("last\n"));
        // The exact list of names shows that the broken-off conversion left no temporary file
        // behind.
        QCOMPARE(dir.Names(), (std::vector<std::string>{"a.txt", "big.txt", "c.txt", "reports"}));
        const std::string report = ReadFile(result.ReportPath);
        // Six bytes before; after it 3 for the mark, 5 letters and 2 for CR LF, which make 10.
        QVERIFY(report.find("a.txt\t6\t10\r\n") != std::string::npos);
        QVERIFY(report.find("big.txt") == std::string::npos);
        QVERIFY(report.find("Files Count 1\r\n") != std::string::npos);

        // The two not converted are big.txt, which was stopped, and c.txt, which the run never
        // came to.
        QCOMPARE(form.LinkLabel1->Lead(), QString("Stopped: 1 converted, 2 not converted - "));
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Open report"));
        QCOMPARE(form.CheckListBox1->ResultAt(0), TEntryResult::Converted);
        for (int i : {1, 2}) {
            QCOMPARE(form.CheckListBox1->ResultAt(i), TEntryResult::NotReached);
            QVERIFY(form.CheckListBox1->item(i)->toolTip().endsWith(
                "\nNot converted: the run was stopped"));
        }
        form.SetConsoleProcessing(true);
    }

    void closingDuringARunStopsItFirst()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "big.txt", big);
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        form.AddFile(dir / "big.txt");
        ShowActive(form);
        TRunHold hold(*form.RunController,
                      [](const trovane::TRunProgress& aProgress) { return aProgress.FileBytesRead > 0; });
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());

        // No keeps the run going.
        TBoxAnswer no;
        // The run is held while the question is open, so No must find it still at work and no stop
        // asked for.
        AnswerBox(no, "&No");
        QVERIFY(!form.close());
        QCOMPARE(no.text, QString("Do you really want to exit?"));
        QVERIFY(form.IsRunning() && !form.RunController->StopRequested());

        // Yes stops the run; the window goes when it has ended.
        TBoxAnswer yes;
        AnswerBox(yes, "&Yes");
        // close() returns false even after Yes: the window has to stay until the worker has ended,
        // and then it closes by itself.
        QVERIFY(!form.close());
        QCOMPARE(yes.clicked, QString("&Yes"));
        QVERIFY(form.isVisible());
        QVERIFY(form.RunController->StopRequested());
        hold.Release();
        QVERIFY(ends.Wait());
        // No further answer is set up, so the window has to go without asking a second time,
        // although a file is still listed.
        QTRY_VERIFY(!form.isVisible());
        QVERIFY(ends.Results[0].Stopped);
        QVERIFY(ReadFile(dir / "big.txt") == big);
        // The file is as it was and nothing is left beside it but the folder with the report.
        QCOMPARE(dir.Names(), (std::vector<std::string>{"big.txt", "reports"}));
    }

    void runThatEndsWhileTheExitQuestionIsOpenStartsNoOther()
    {
        TempDir dir;
        WriteFile(dir / "big.txt", BigText());
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        form.AddFile(dir / "big.txt");
        ShowActive(form);
        TRunHold hold(*form.RunController,
                      [](const trovane::TRunProgress& aProgress) { return aProgress.FileBytesRead > 0; });
        TRunEnds ends(form.RunController);
        form.btnStart->click();
        QTRY_VERIFY(hold.Reached());
        // The run ends while the question is open; then Yes.
        WhenModalAppears([&](QWidget* aModal) {
            // The worker is let go and its end awaited inside the question's own event loop, so
            // Yes comes when there is no run left to stop. The references stay valid, for close()
            // returns only after the click.
            hold.Release();
            QVERIFY(ends.Wait());
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(aModal)->buttons())
                if (button->text() == "&Yes")
                    button->click();
        });
        // The result of close() is not checked; what counts is that the window goes and that no
        // run follows.
        form.close();
        QTRY_VERIFY(!form.isVisible());
        QTest::qWait(100);
        QVERIFY(!form.IsRunning());
        QCOMPARE(ends.Results.size(), size_t(1));
        // The run ended by itself before Yes was clicked, so it must not be marked as stopped.
        QVERIFY(!ends.Results[0].Stopped);
    }

    void endOfTheProgramDuringARunWaitsForIt()
    {
        TempDir dir;
        const std::string big = BigText();
        WriteFile(dir / "big.txt", big);
        {
            // The inner block is there to destroy the form during the run, so that the folder can
            // be looked at afterwards.
            TMainForm form;
            form.AddFile(dir / "big.txt");
            form.RefreshControls();
            form.RunController->Environment.ReportFolders = {dir / "reports"};
            // Declared after the form and so destroyed before it: the form's destructor finds a
            // worker that is free to go on and end.
            TRunHold hold(*form.RunController, [](const trovane::TRunProgress& aProgress) {
                return aProgress.FileBytesRead > 0;
            });
            form.btnStart->click();
            QTRY_VERIFY(hold.Reached());
            hold.Release();
            // The window goes away with the run at work.
        }
        // The unchanged file shows that the form's end stops the run instead of letting it finish.
        // The folder is checked right away, so the worker has to be done by then and no temporary
        // file left.
        QVERIFY(ReadFile(dir / "big.txt") == big);
        QCOMPARE(dir.Names(), (std::vector<std::string>{"big.txt", "reports"}));
    }

    void resultsAndSummaryAfterARun()
    {
        TempDir dir;
        WriteFile(dir / "good.txt", "plain\n");
        // Unreadable for any user, root included: a named pipe is not a
        // file that can be converted.
        QCOMPARE(::mkfifo((dir / "pipe.txt").c_str(), 0644), 0);
        // Counted in bytes: 3 for the mark, 6 for "omega ", 2 for the small omega, 5 for " and ",
        // 3 for the ohm sign and 1 for LF make 20. In ASCII each of the two signs becomes one
        // question mark, there is no mark, and CR LF takes 2, so 15 are left.
        WriteFile(dir / "lossy.txt", "\xEF\xBB\xBFomega \xCF\x89 and \xE2\x84\xA6\n");
        WriteFile(dir / "unchecked.txt", "u\n");
        TMainForm form;
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        for (const char* name : {"good.txt", "pipe.txt", "lossy.txt", "unchecked.txt"})
            form.AddFile(dir / name);
        form.CheckListBox1->item(3)->setCheckState(Qt::Unchecked);
        form.ComboBox1->setCurrentIndex(1); // ASCII
        const trovane::TBatchResult result = RunAndWait(form);
        QCOMPARE(ReadFile(dir / "lossy.txt"), std::string("omega ? and ?\r\n"));

        // Converts the pipe directly to learn the engine's own reason, so that the tooltip is
        // compared with that text and the test does not repeat its wording.
        trovane::TConvertDetails pipe;
        trovane::ConvertFileEncoding(dir / "pipe.txt", trovane::TEncoding::ASCII(),
                                     trovane::TEncoding::UTF8(), &pipe);
        QVERIFY(!pipe.Reason.empty());
        // Reads the tooltip anew at each call, as it changes with the results further down.
        const auto tip = [&form](int aRow) { return form.CheckListBox1->item(aRow)->toolTip(); };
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
        // An unchecked entry took no part in the run, so it has no result at all, and its tooltip
        // is just the path.
        QCOMPARE(form.CheckListBox1->ResultAt(3), std::nullopt);
        const qint64 good = IconKey(form.CheckListBox1->item(0));
        const qint64 failed = IconKey(form.CheckListBox1->item(1));
        const qint64 lossy = IconKey(form.CheckListBox1->item(2));
        // IconKey gives 0 for no icon, so this checks that each of the three has one before they
        // are compared with each other.
        QVERIFY(good && failed && lossy);
        QVERIFY(good != failed && good != lossy && failed != lossy);

        // The file with replaced characters is counted twice: it is one of the 2 converted and
        // also the 1 with replacements. With the failed one that accounts for the three checked
        // files.
        QCOMPARE(form.LinkLabel1->Lead(), QString("2 converted, 1 failed, 1 with replaced characters - "));
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Open report"));
        QVERIFY(form.LinkLabel1->toolTip().contains(QString::fromStdString(result.ReportPath)));
        TUrlCatcher catcher;
        // Cuts the address out of the label's HTML: 6 is the length of href=" and the next
        // quotation mark ends it. The signal then carries what a real click would.
        const int link = form.LinkLabel1->text().indexOf("href=\"") + 6;
        emit form.LinkLabel1->linkActivated(
            form.LinkLabel1->text().mid(link, form.LinkLabel1->text().indexOf('"', link) - link));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0].toLocalFile().toStdString(), result.ReportPath);

        // The results stay while checks change, and go with a new target...
        form.CheckListBox1->item(3)->setCheckState(Qt::Checked);
        QVERIFY(form.CheckListBox1->ResultAt(0).has_value());
        // The results belong to the target they were made with, so another choice clears icons,
        // tooltips and summary together, and the help link comes back.
        form.ComboBox1->setCurrentIndex(4);
        QCOMPARE(form.CheckListBox1->ResultAt(0), std::nullopt);
        QCOMPARE(IconKey(form.CheckListBox1->item(0)), 0);
        QCOMPARE(tip(1), path + "/pipe.txt");
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Read the help"));
        // ... or a change of the list.
        RunAndWait(form);
        QVERIFY(form.CheckListBox1->ResultAt(0).has_value());
        form.AddFile(dir / "good.txt");
        QCOMPARE(form.CheckListBox1->ResultAt(0), std::nullopt);
        QCOMPARE(IconKey(form.CheckListBox1->item(0)), 0);
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Read the help"));
        form.SetConsoleProcessing(true);
    }

    void summaryTellsAMissingReportAndAnEmptyRun()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a\n");
        WriteFile(dir / "plain", "not a folder");
        TMainForm form;
        // A regular file stands where a folder would be needed, so the report's folder cannot be
        // made. Unlike missing permissions, this holds for root as well.
        form.RunController->Environment.ReportFolders = {dir / "plain/reports"};
        form.AddFile(dir / "a.txt");
        form.RefreshControls();
        const trovane::TBatchResult result = RunAndWait(form);
        QVERIFY(result.ReportPath.empty());
        // A report that cannot be written does not undo the conversion: the file still counts as
        // converted, and the summary gives the reason where the link would be.
        QCOMPARE(form.LinkLabel1->Lead(), QString("1 converted - no report: not a directory"));
        QCOMPARE(form.LinkLabel1->LinkText(), QString());
        QVERIFY(form.LinkLabel1->toolTip().contains(QString::fromStdString(result.ReportError)));
        // A line without a link is no Tab stop.
        QCOMPARE(form.LinkLabel1->focusPolicy(), Qt::NoFocus);

        // With nothing checked, a run says so.
        form.RunController->Environment.ReportFolders = {dir / "reports"};
        form.UncheckAll1->trigger();
        RunAndWait(form);
        // These bytes come from the first run. The second one, with nothing checked, has left the
        // file alone but still writes a report.
        QCOMPARE(ReadFile(dir / "a.txt"), std::string("\xEF\xBB\xBF" "a\r\n"));
        QCOMPARE(form.LinkLabel1->Lead(), QString("No file is checked: nothing converted - "));
        QCOMPARE(form.LinkLabel1->LinkText(), QString("Open report"));

        // Where the desktop cannot open the report, the window says where
        // it is.
        const std::string report = QDir(QString::fromStdString(dir / "reports"))
                                       .entryInfoList(QDir::Files)
                                       .value(0)
                                       .filePath()
                                       .toStdString();
        QVERIFY(!report.empty());
        TBoxAnswer where;
        AnswerBox(where, "OK");
        // No TUrlCatcher lives in this test, so the request goes to the offscreen platform, which
        // has no program to open it with. The box with the path is the form's answer to that.
        emit form.LinkLabel1->linkActivated(
            QUrl::fromLocalFile(QString::fromStdString(report)).toString());
        QVERIFY2(where.text.contains(QString::fromStdString(report)), qPrintable(where.text));
        form.SetConsoleProcessing(true);
    }

    void entryToolTipTellsTheCodePageAFileWasReadIn()
    {
        // Made by hand, so no file is needed: 3 bytes before, 8 after, and details with nothing
        // replaced until the lines below set them.
        trovane::TFileOutcome outcome{"x", {3, 8}, {}};
        outcome.Details.ReadCodePage = 1252;
        QCOMPARE(EntryToolTip("/x", &outcome),
                 QString("/x\nConverted: 3 bytes before, 8 after\nNot UTF-8, read as Windows-1252"));
        // With one character the text is in the singular; the plural is checked in the test of the
        // results above.
        outcome.Details.Replaced = 1;
        outcome.Details.ReadCodePage = 28605;
        QCOMPARE(EntryToolTip("/x", &outcome),
                 QString("/x\nConverted: 3 bytes before, 8 after\n"
                         "1 character the target lacks was replaced\nNot UTF-8, read as ISO-8859-15"));
        // A code page without a name of its own is told by its number.
        QCOMPARE(CodePageName(936), QString("code page 936"));
    }

    void unusableNumberShowsTheErrorBoxThenTheWindow()
    {
        TempDir dir;
        WriteFile(dir / "a.txt", "a");
        const std::string file = dir / "a.txt";
        TBoxAnswer answer;
        // The error box opens inside TrovaneMain, before the window, so its answer is set up
        // before that call.
        AnswerBox(answer, "OK");
        bool checked = false;
        auto* timer = new QTimer;
        // TrovaneMain does not return while its window is open, so the window is checked and
        // closed from a timer. The form is not at hand here and is looked for among the top-level
        // windows.
        QObject::connect(timer, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<TMainForm*>(widget);
                // Passes over each look at which the form is not yet visible or a box is still
                // open, so the error box has to be answered first.
                if (!form || !form->isVisible() || QApplication::activeModalWidget())
                    continue;
                timer->stop();
                // No argument has been taken over: the list is empty although a.txt was named, and
                // so there is nothing to start.
                checked = form->ComboBox1->currentText() == "ANSI" &&
                          form->CheckListBox1->count() == 0 && !form->btnStart->isEnabled();
                // The list is empty, so the window closes without a question; the event loop ends
                // and TrovaneMain returns.
                form->close();
            }
        });
        timer->start(10);
        // argv needs char pointers that may be written to, so the arguments live in std::string
        // objects that outlast the call. The count of 3 leaves out the null at the end.
        std::string program = "trovane", number = "99999999999";
        std::string fileArgument = file;
        char* argv[] = {program.data(), fileArgument.data(), number.data(), nullptr};
        // The exit status stays 2 although the window was opened and closed in the normal way,
        // because the argument could not be used.
        QCOMPARE(TrovaneMain(3, argv), 2);
        delete timer;
        QCOMPARE(answer.title, QString("Trovane"));
        QCOMPARE(answer.text, QString("''99999999999'' is not a valid integer value."));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(answer.buttons, QStringList{"OK"});
        QVERIFY(checked);
        QCOMPARE(ReadFile(file), std::string("a"));
    }
};

// Makes the QApplication that the forms above need and runs the tests. The classes with Q_OBJECT
// are defined in a source file, so the code moc generates for them has to be included after them.
QTEST_MAIN(MainFormTest)
#include "test_mainform.moc"
