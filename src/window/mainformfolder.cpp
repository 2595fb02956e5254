// Adding a folder's files from the main window: the list menu's "Add
// Folder..." asks which folder and which of its files, then they are found
// off the window's thread and listed as they come, the line below the
// buttons counting them with a "Stop". Files that are not text are listed
// unchecked, with their reason.
#include "addfolderdialog.h"
#include "filelistbox.h"
#include "folderadder.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "windowsettings.h"

#include <QDir>
#include <QPushButton>

namespace trovane::app {

QString TMainForm::StopAddingLink()
{
    return QStringLiteral("trovane:stop-adding");
}

bool TMainForm::IsAddingFolder() const
{
    return FolderAdder->IsRunning();
}

void TMainForm::AddFolder1Click()
{
    if (IsRunning() || IsUndoing() || IsAddingFolder())
        return;
    TAddFolderDialog dialog(fDialogFolder, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    fDialogFolder = QDir(dialog.Folder()).absolutePath();
    SaveSettings();
    AddFolder(dialog.Folder(), dialog.Patterns(), dialog.Subfolders());
}

void TMainForm::AddFolder(const QString& aFolder, const QStringList& aPatterns, bool aSubfolders)
{
    trovane::TWalkOptions options;
    options.Subfolders = aSubfolders;
    for (const QString& pattern : aPatterns)
        options.Include.push_back(QFile::encodeName(pattern).toStdString());
    ListChanged();
    UpdateCheckContext();
    fAddingFolder = QDir::toNativeSeparators(aFolder);
    fFolderFiles = 0;
    if (!FolderAdder->Start(QFile::encodeName(aFolder).toStdString(), std::move(options))) {
        LinkLabel1->ShowLine(
            tr("The folder could not be added: the system has no thread to spare."));
        fShowsRun = true;
        return;
    }
    btnStart->setEnabled(false);
    LinkLabel1->ShowLine(tr("Adding the files of %1...").arg(fAddingFolder), tr("Stop"),
                         StopAddingLink());
}

void TMainForm::FolderFilesFound(const std::vector<std::string>& aFiles)
{
    fFolderFiles += CheckListBox1->AddFiles(aFiles, true);
    LinkLabel1->ShowLine(
        tr("Adding the files of %1: %L2 so far").arg(fAddingFolder).arg(fFolderFiles), tr("Stop"),
        StopAddingLink());
}

void TMainForm::FolderAdded(const QStringList& aUnread, bool aStopped)
{
    QString line = aStopped
                       ? tr("Stopped: %L1 files of %2 added").arg(fFolderFiles).arg(fAddingFolder)
                       : tr("%L1 files of %2 added").arg(fFolderFiles).arg(fAddingFolder);
    QString tip;
    if (!aUnread.isEmpty()) {
        line += tr(" - %L1 folders could not be read").arg(aUnread.size());
        tip = tr("Not read:") + QLatin1Char('\n') + aUnread.join(QLatin1Char('\n'));
    }
    LinkLabel1->ShowLine(line, QString(), QString(), tip);
    fShowsRun = true; // the line goes when the list changes
    RefreshControls();
}

} // namespace trovane::app
