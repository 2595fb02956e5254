// The main window: the file list, the encoding choice, Start (Stop while a
// run goes) and Exit, and the line below them.
//
// frmMainForm.cpp makes the controls and handles the list's commands, drops,
// keys and the link; mainformrun.cpp starts and stops runs and shows their
// outcome; mainformundo.cpp undoes a run, from the summary line or the list
// menu; mainformclose.cpp asks before closing. The layout is in
// mainformlayout, the list with its results in filelistbox (its entries in
// filelistmodel, its columns in filelistcolumns, its "Show:" choice in
// filelistfilter, the checks of its files in readingchecker), the list
// menu's "Read As" in readasmenu, the worker threads in runcontroller and
// undocontroller, the lines below the buttons in linkline and progressline,
// the encoding choice in encodingbox.
#pragma once

#include "run/batchrun.h"
#include "replace/undo.h"

#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QSessionManager;

namespace trovane::app {

class TFileListBox;
class TLinkLine;
class TProgressLine;
class TReadAsMenu;
class TRunController;
class TUndoController;
class TFolderAdder;
struct TUndoOutcome;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* aParent = nullptr);
    // A run still going is asked to stop before any control goes: the list
    // waits for its own checks as it goes, and the run must not go on
    // meanwhile.
    ~TMainForm() override;

    // Appends a checked entry; the Start button is left to the caller.
    void AddFile(const std::string& aFileName);
    // Start is enabled exactly while an entry is checked and nothing runs.
    void RefreshControls();
    // Takes up what the last session left (windowsettings.h): the target,
    // the folder of the last files added, the window's place and size,
    // which it gets when first shown. The program's start-up calls it.
    void RestoreSettings();
    // Keeps them for the next session.
    void SaveSettings() const;
    // The list's entries in order, as a batch run takes them.
    std::vector<trovane::TFileEntry> FileEntries() const;
    // While set, the window closes without asking, files listed or not.
    // Only tests set it, to close a window they filled; a command-line run
    // never opens the window.
    void SetConsoleProcessing(bool aValue) { fConsoleProcessing = aValue; }
    // Decides whether a close request goes ahead; asks while files are
    // listed.
    bool FormCloseQuery();
    bool IsRunning() const;
    // A run is being undone.
    bool IsUndoing() const;
    // A folder's files are being found and added.
    bool IsAddingFolder() const;

    QLabel* Label1;
    QPushButton* btnAddFiles;
    TFileListBox* CheckListBox1;
    QLabel* Label3;        // "Show:"
    QComboBox* FilterBox1; // which entries the list shows
    QLabel* Label2;
    QComboBox* ComboBox1; // a TEncodingBox
    QPushButton* btnStart;
    QPushButton* btnExit;
    TLinkLine* LinkLabel1;
    TProgressLine* ProgressLine1; // in the link line's place during a run
    QMenu* PopupMenu1;
    QAction* CheckAll1;
    QAction* UncheckAll1;
    QAction* Invert1;
    QAction* Remove1;        // the selected entries; no file is touched
    QAction* RemoveChecked1; // the checked entries
    QAction* Clear1;
    QAction* UndoLastRun1; // the last run not yet undone, even of an earlier session
    QAction* AddFolder1;
    TReadAsMenu* ReadAs1; // how the selected entries are read
    TRunController* RunController;
    TUndoController* UndoController;
    TFolderAdder* FolderAdder; // finds a folder's files off the window's thread

public slots:
    void btnAddFilesClick();
    // Starts a run; during one, stops it.
    void btnStartClick();
    void btnExitClick();
    // The list menu's commands on every entry.
    void CheckAll1Click();
    void UncheckAll1Click();
    void Invert1Click();
    // Empties the list, asking first where results or many entries would go.
    void Clear1Click();
    void LinkLabel1LinkClick(const QString& aLink);
    void UndoLastRun1Click();
    // "Add Folder...": asks which folder and which of its files, and adds
    // them.
    void AddFolder1Click();
    // Adds the files of aFolder that match aPatterns (all where empty),
    // those of its subfolders too with aSubfolders, as they are found.
    void AddFolder(const QString& aFolder, const QStringList& aPatterns, bool aSubfolders);

signals:
    // The user changed an entry's check box (never raised by code).
    void CheckListBox1ClickCheck();

protected:
    void changeEvent(QEvent* aEvent) override;
    void closeEvent(QCloseEvent* aEvent) override;
    void dragEnterEvent(QDragEnterEvent* aEvent) override;
    void dropEvent(QDropEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void CreateControls();
    void FormCreate();
    void FormActivate();
    void WMDropFiles(const QMimeData* aData);
    void CommitData(QSessionManager& aManager);
    void SaveState(QSessionManager& aManager);
    // The list or the target changed: the last run's results go.
    void ListChanged();
    // The list's checks assume the target and the world of the next run.
    void UpdateCheckContext();
    // "Read As" shows the choice of the first selected entry that can take
    // one, and is disabled where none can (each is read by its mark).
    void ShowReadAsChoice();
    void ReadAsChosen(const trovane::TEncoding* aEncoding);
    void ShowHelpLine();
    // Asks the run to stop; it ends after the piece it is at.
    void StopRun();
    void SetRunning(bool aRunning);
    void RunFinished(const trovane::TBatchResult& aResult);

    // The summary line's address of its "Undo" link.
    static QString UndoLink();
    // Shows aLead and its link (see TLinkLine::ShowLine) in the line below
    // the buttons, and after them "Undo" while the run shown can be undone.
    void ShowSummaryLine(QString aLead, const QString& aLinkText = {}, const QString& aLink = {},
                         const QString& aToolTip = {});
    // "Undo Last Run..." is enabled when there is a run to undo and none
    // going.
    void ShowUndoChoice();
    // The summary line's "Undo": the run it sums up.
    void UndoShownRun();
    // Asks whether aRun is to be undone, and starts undoing it.
    void AskAndUndo(trovane::TUndoableRun aRun);
    void SetUndoing(bool aUndoing);
    void UndoFinished(const TUndoOutcome& aOutcome);

    // The summary line's address of its "Stop" while a folder is added.
    static QString StopAddingLink();
    void FolderFilesFound(const std::vector<std::string>& aFiles);
    void FolderAdded(const QStringList& aUnread, bool aStopped);
    QString fAddingFolder; // the folder being added, as shown
    int fFolderFiles = 0;  // of it, added to the list so far

    bool fConsoleProcessing = false;
    bool fActivated = false;
    bool fPlaced = false;
    bool fCloseAfterRun = false; // the user chose to exit during a run or an undo
    bool fShowsRun = false;      // the last run's results and summary are shown
    std::string fShownRunId;     // the run the summary line offers to undo; empty: none
    int fCheckedAtStart = 0;
    // The entries a run (the checked ones) or an undo (all) was given, in
    // order: its results go to them wherever they are shown by then.
    std::vector<quint64> fListedAtStart;
    QString fDialogFolder;     // where the open-file dialog was left
    QByteArray fSavedGeometry; // the last session's place and size, until shown
};

} // namespace trovane::app
