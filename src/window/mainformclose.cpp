// Closing the main window, and the end of the desktop session: asked while
// files are listed; during a run the run is stopped first, and an undo is
// let finish.
#include "desktop.h"
#include "filelistbox.h"
#include "frmMainForm.h"
#include "runcontroller.h"
#include "undocontroller.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>

namespace trovane::app {

TMainForm::~TMainForm()
{
    RunController->Stop();
}

bool TMainForm::FormCloseQuery()
{
    if (fConsoleProcessing || CheckListBox1->count() == 0)
        return true;
    // During a run the question says what exiting does to it.
    const QString question =
        IsRunning() ? tr("The run will be stopped; the file being converted is left as it was.\n"
                         "Do you really want to exit?")
                    : tr("Do you really want to exit?");
    QMessageBox box(QMessageBox::Question, tr("Confirm"), question, QMessageBox::NoButton);
    QPushButton* yes = box.addButton(tr("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yes;
}

void TMainForm::closeEvent(QCloseEvent* aEvent)
{
    // Once the user chose to exit, nothing more is asked.
    if (!fCloseAfterRun && !FormCloseQuery()) {
        aEvent->ignore();
        return;
    }
    if (IsRunning()) {
        // The run stops first (the file it is in stays as it was); the
        // window closes when the run has ended.
        fCloseAfterRun = true;
        StopRun();
        aEvent->ignore();
        return;
    }
    if (IsUndoing()) {
        // An undo cannot stop halfway: the window closes when it has ended.
        fCloseAfterRun = true;
        aEvent->ignore();
        return;
    }
    SaveSettings();
    aEvent->accept();
}

void TMainForm::CommitData(QSessionManager& aManager)
{
    aManager.setRestartCommand(SessionRestartCommand());
    // The desktop session is ending: the same question as any close.
    if (!fConsoleProcessing && CheckListBox1->count() > 0 && aManager.allowsInteraction()) {
        const bool canClose = FormCloseQuery();
        aManager.release();
        if (!canClose) {
            aManager.cancel();
            return;
        }
    }
    // The program ends with the session: a run stops first.
    if (IsRunning()) {
        StopRun();
        RunController->Wait();
    }
    UndoController->Wait();
}

void TMainForm::SaveState(QSessionManager& aManager)
{
    aManager.setRestartCommand(SessionRestartCommand());
}

} // namespace trovane::app
