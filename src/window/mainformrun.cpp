// The main window's runs: Start and Stop, the progress line while a run
// goes, and each entry's result and the summary line after it.
#include "filelistbox.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "progressline.h"
#include "readingchecker.h"
#include "resulttexts.h"
#include "runcontroller.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace trovane::app {

void TMainForm::btnStartClick()
{
    if (IsRunning()) {
        StopRun();
        return;
    }
    if (IsUndoing())
        return;
    UpdateCheckContext();
    fCheckedAtStart = CheckListBox1->CheckedCount();
    fListedAtStart = CheckListBox1->EntryIds(true);
    const std::vector<trovane::TFileEntry> entries = FileEntries();
    ListChanged();
    if (!RunController->Start(entries, ComboBox1->currentIndex())) {
        LinkLabel1->ShowLine(
            tr("The run could not be started: the system has no thread to spare."));
        fShowsRun = true;
        return;
    }
    SetRunning(true);
    SaveSettings(); // the target chosen
}

void TMainForm::StopRun()
{
    RunController->Stop();
    btnStart->setEnabled(false);
    ProgressLine1->ShowStopping();
}

void TMainForm::SetRunning(bool aRunning)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, btnAddFiles, CheckListBox1,
                                                            Label2, ComboBox1, btnExit, LinkLabel1})
        control->setEnabled(!aRunning);
    UndoLastRun1->setEnabled(!aRunning);
    // The checks read the files the run rewrites: they wait for its end.
    CheckListBox1->Checker()->SetPaused(aRunning);
    LinkLabel1->setVisible(!aRunning);
    ProgressLine1->setVisible(aRunning);
    btnStart->setText(aRunning ? tr("&Stop") : tr("&Start!"));
    btnStart->setAccessibleName(aRunning ? tr("Stop") : tr("Start"));
    if (aRunning) {
        ProgressLine1->Reset();
        btnStart->setFocus(Qt::OtherFocusReason);
        // A double click on Start must not stop the run it started.
        btnStart->setEnabled(false);
        QTimer::singleShot(QApplication::doubleClickInterval(), btnStart, [this] {
            if (IsRunning() && !RunController->StopRequested())
                btnStart->setEnabled(true);
        });
    } else {
        RefreshControls();
    }
}

void TMainForm::RunFinished(const trovane::TBatchResult& aResult)
{
    SetRunning(false);
    CheckListBox1->ShowResults(aResult, fListedAtStart);
    const TRunSummary summary = SummarizeRun(aResult, fCheckedAtStart);
    fShownRunId = aResult.UndoRunId;
    ShowSummaryLine(summary.Text, summary.LinkText, summary.Link, summary.ToolTip);
    fShowsRun = true;
    if (fCloseAfterRun)
        close();
}

} // namespace trovane::app
