/*
 * Drives the main window from a test without blocking it. Modal windows run their own event loop,
 * so they are answered from timers set up before the action that opens them, while ends of runs
 * are collected by signal and awaited by turning the loop. The two holds stop a worker in its hook
 * on a semaphore, with the state shared between hook and test so that either may go first.
 */
#include "formtest.h"

#include "filelistbox.h"
#include "filelistcolumns.h"
#include "frmMainForm.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

namespace formtest {

using namespace trovane::app;

void WhenModalAppears(const std::function<void(QWidget*)>& aAnswer)
{
    // The timer has no parent and polls until a modal window appears, then deletes itself.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, aAnswer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the answer, which may turn the event loop and would otherwise be
            // called again. deleteLater is needed because this lambda belongs to the timer being
            // deleted.
            timer->stop();
            timer->deleteLater();
            aAnswer(modal);
        }
    });
    timer->start(10);
}

TModalWatch::TModalWatch()
{
    QObject::connect(&fTimer, &QTimer::timeout, [this] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            fSeen = true;
            modal->reject();
        }
    });
    fTimer.start(10);
}

void AnswerBox(TBoxAnswer& aRecord, const QString& aButton)
{
    // aRecord is held by reference and must live until the box has been answered; the button's
    // text is copied.
    WhenModalAppears([&aRecord, aButton](QWidget* aModal) {
        auto* box = qobject_cast<QMessageBox*>(aModal);
        QVERIFY(box);
        aRecord.title = box->windowTitle();
        aRecord.text = box->text();
        aRecord.icon = box->icon();
        if (box->defaultButton())
            aRecord.defaultButton = box->defaultButton()->text();
        for (QAbstractButton* button : box->buttons()) {
            aRecord.buttons << button->text();
            // The text must match in full, mnemonic included, as in "&Remove". The loop goes on
            // after the click, so later buttons are recorded too; with no match, clicked stays
            // empty and the box stays open.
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
    for (const auto& entry : aForm.FileEntries())
        names << QString::fromStdString(entry.FileName);
    return names;
}

QStringList Readings(const TMainForm& aForm)
{
    QStringList readings;
    for (int row = 0; row < aForm.CheckListBox1->count(); ++row)
        readings << aForm.CheckListBox1->ReadingAt(row);
    return readings;
}

QStringList Results(const TMainForm& aForm)
{
    QStringList results;
    for (int row = 0; row < aForm.CheckListBox1->count(); ++row)
        results << aForm.CheckListBox1->ResultTextAt(row);
    return results;
}

const std::string kRussian1251 =
    "\xD1\xFA\xE5\xF8\xFC\x20\xE6\xE5\x20\xE5\xF9\xB8\x20\xFD\xF2\xE8\xF5\x20\xEC\xFF"
    "\xE3\xEA\xE8\xF5\x20\xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5\x20\xE1\xF3\xEB"
    "\xEE\xEA\x2C\x20\xE4\xE0\x20\xE2\xFB\xEF\xE5\xE9\x20\xF7\xE0\xFE\x2E\x0A";
const std::string kRussian1251AsKoi8r =
    "яЗЕЬЭ ФЕ ЕЫ╦ ЩРХУ ЛЪЦЙХУ ТПЮМЖСГЯЙХУ АСКНЙ, ДЮ БШОЕИ ВЮЧ.\n";

QList<bool> Checks(const TMainForm& aForm)
{
    QList<bool> checks;
    for (const auto& entry : aForm.FileEntries())
        checks << entry.Checked;
    return checks;
}

void ShowActive(TMainForm& aForm)
{
    aForm.show();
    QApplication::setActiveWindow(&aForm);
    // A failure here returns from this helper only; the test itself runs on, marked as failed.
    QVERIFY(QTest::qWaitForWindowActive(&aForm));
}

void PressKey(TMainForm& aForm, Qt::Key aKey, Qt::KeyboardModifiers aModifiers)
{
    // The window handle exists only once the form has been shown, so ShowActive comes first.
    QTest::keyClick(aForm.windowHandle(), aKey, aModifiers);
}

TRunEnds::TRunEnds(TRunController* aController)
{
    // fContext ties the connection to this object's life, so no signal reaches Results after it is
    // gone.
    QObject::connect(aController, &TRunController::Finished, &fContext,
                     [this](const trovane::TBatchResult& aResult) { Results.push_back(aResult); });
}

bool TRunEnds::Wait(size_t aCount)
{
    QElapsedTimer clock;
    clock.start();
    // Counts runs since construction, not since this call: after one end, Wait(2) needs only one
    // more. Gives up after 60 s.
    while (Results.size() < aCount && clock.elapsed() < 60000)
        QTest::qWait(5);
    return Results.size() >= aCount;
}

trovane::TBatchResult RunAndWait(TMainForm& aForm)
{
    // Connected before the click, so that the end of a very short run is not missed.
    TRunEnds ends(aForm.RunController);
    aForm.btnStart->click();
    if (!aForm.IsRunning())
        return {};
    return ends.Wait() ? ends.Results.front() : trovane::TBatchResult{};
}

TRunHold::TRunHold(TRunController& aController,
                   std::function<bool(const trovane::TRunProgress&)> aWhen)
    : fState(std::make_shared<TState>())
{
    // The hook owns a share of the state and may outlive the hold. A Release that comes before the
    // worker gets here leaves its permit in the semaphore, and the worker then passes at once.
    aController.WorkerHook = [state = fState, aWhen](const trovane::TRunProgress& aProgress) {
        if (state->held || !aWhen(aProgress))
            return;
        state->held = true;
        state->reached.store(true);
        if (!state->go.tryAcquire(1, 30000))
            state->timedOut.store(true);
        // Set after a timeout as well; TimedOut tells the two apart.
        state->released.store(true);
    };
}

TCheckHold::TCheckHold(trovane::app::TReadingChecker& aChecker, int aAtFile)
    : fState(std::make_shared<TState>())
{
    aChecker.WorkerHook = [state = fState, aAtFile](const std::string&) {
        // With aAtFile 3 the third call waits and the fourth, counting 4, passes, so it holds once
        // at most.
        if (++state->files != aAtFile)
            return;
        state->reached.store(true);
        if (!state->go.tryAcquire(1, 30000))
            state->timedOut.store(true);
    };
}

std::string BigText()
{
    std::string text;
    // Adds whole lines until the text has at least 4 MiB (4194304 bytes).
    for (int line = 0; text.size() < 4u << 20; ++line)
        text += "line " + std::to_string(line) + " of a big file\n";
    return text;
}

QString AccessibleCellText(const TFileListBox& aList, int aRow, int aColumn)
{
    const QModelIndex cell = aList.ViewIndex(aRow, aColumn);
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(const_cast<TFileListBox*>(&aList));
    QAccessibleInterface* accessible =
        table && table->tableInterface() && cell.isValid()
            ? table->tableInterface()->cellAt(cell.row(), cell.column())
            : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

qint64 IconKey(const TFileListBox& aList, int aRow)
{
    // Copies of one icon share a key, while icons built separately differ even with the same
    // picture.
    const auto icon = aList.ViewIndex(aRow, kCheckColumn).data(Qt::DecorationRole).value<QIcon>();
    return icon.isNull() ? 0 : icon.cacheKey();
}

QString MnemonicFree(QString aText)
{
    return aText.remove(QLatin1Char('&'));
}

} // namespace formtest
