// Undoing a run from the main window: the summary line's "Undo" puts back
// the run it sums up, the list menu's "Undo Last Run..." the last run not
// yet undone, of this session or an earlier one. Either asks first, undoes
// off the window's thread, and shows what became of each listed file.
#include "filelistbox.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "resulttexts.h"
#include "text/strng.h"
#include "undocontroller.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace trovane::app {

QString TMainForm::UndoLink()
{
    return QStringLiteral("trovane:undo");
}

void TMainForm::ShowSummaryLine(QString aLead, const QString& aLinkText, const QString& aLink,
                                const QString& aToolTip)
{
    QList<TLinkLine::TLink> links;
    if (!aLinkText.isEmpty())
        links << TLinkLine::TLink{aLinkText, aLink};
    if (!fShownRunId.empty()) {
        if (links.isEmpty())
            aLead += QLatin1String(" - ");
        links << TLinkLine::TLink{tr("Undo"), UndoLink()};
    }
    LinkLabel1->ShowLine(aLead, links, aToolTip);
}

void TMainForm::ShowUndoChoice()
{
    UndoLastRun1->setEnabled(!IsRunning() && !IsUndoing() &&
                             trovane::LastUndoableRun().has_value());
}

void TMainForm::UndoLastRun1Click()
{
    if (IsRunning() || IsUndoing())
        return;
    std::optional<trovane::TUndoableRun> run = trovane::LastUndoableRun();
    if (!run) {
        QMessageBox::information(this, windowTitle(), tr("No run to undo."));
        return;
    }
    AskAndUndo(std::move(*run));
}

void TMainForm::UndoShownRun()
{
    if (IsRunning() || IsUndoing() || fShownRunId.empty())
        return;
    std::optional<trovane::TUndoableRun> run = trovane::UndoableRun(fShownRunId);
    if (!run) {
        // Undone meanwhile (by the command line, say), or let go.
        fShownRunId.clear();
        LinkLabel1->RemoveLink(UndoLink());
        QMessageBox::information(this, windowTitle(),
                                 tr("This run can no longer be undone: it was undone already, or "
                                    "what it kept has been let go."));
        return;
    }
    AskAndUndo(std::move(*run));
}

void TMainForm::AskAndUndo(trovane::TUndoableRun aRun)
{
    QMessageBox box(QMessageBox::Question, tr("Undo the Run"),
                    UndoQuestion(aRun, QDate::currentDate()), QMessageBox::NoButton, this);
    QPushButton* undo = box.addButton(tr("&Undo"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(undo);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() != undo || IsRunning() || IsUndoing())
        return;
    fListedAtStart = CheckListBox1->EntryIds(false);
    std::vector<std::string> names;
    for (const trovane::TFileEntry& entry : FileEntries())
        names.push_back(entry.FileName);
    if (!UndoController->Start(std::move(aRun), std::move(names))) {
        fShownRunId.clear();
        LinkLabel1->ShowLine(
            tr("The undo could not be started: the system has no thread to spare."));
        fShowsRun = true;
        return;
    }
    SetUndoing(true);
}

void TMainForm::SetUndoing(bool aUndoing)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             Label1, btnAddFiles, CheckListBox1, Label2, ComboBox1, btnStart, btnExit, LinkLabel1})
        control->setEnabled(!aUndoing);
    UndoLastRun1->setEnabled(!aUndoing);
    // The checks read the files the undo puts back: they wait for its end.
    CheckListBox1->Checker()->SetPaused(aUndoing);
    if (aUndoing)
        LinkLabel1->ShowLine(tr("Putting the files of the run back..."));
    else
        RefreshControls();
}

void TMainForm::UndoFinished(const TUndoOutcome& aOutcome)
{
    SetUndoing(false);
    const std::vector<trovane::TUndoneFile>& files = aOutcome.Result.Files;
    std::vector<const trovane::TUndoneFile*> shown;
    for (const long file : aOutcome.FileOf)
        shown.push_back(file >= 0 && static_cast<size_t>(file) < files.size()
                            ? &files[static_cast<size_t>(file)]
                            : nullptr);
    CheckListBox1->ShowUndone(shown, fListedAtStart);
    // A run is undone once; one whose restore failed can be tried again.
    fShownRunId = aOutcome.StillUndoable ? aOutcome.Run.Id : std::string();
    if (aOutcome.Error.empty())
        ShowSummaryLine(UndoSummary(aOutcome.Result));
    else
        ShowSummaryLine(tr("The undo ended early: %1")
                            .arg(QString::fromStdU16String(trovane::FromLocal(aOutcome.Error))));
    fShowsRun = true;
    if (fCloseAfterRun)
        close();
}

} // namespace trovane::app
