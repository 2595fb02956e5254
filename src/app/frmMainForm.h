// The main window: the file list, the encoding choice, Start (Stop while a
// run goes) and Exit, and the line below them.
//
// frmMainForm.cpp makes the controls and handles the list's commands, drops,
// keys and the link; mainformrun.cpp starts and stops runs and shows their
// outcome; mainformclose.cpp asks before closing. The layout is in
// mainformlayout, the list with its results in filelistbox (its columns in
// filelistcolumns, the checks of its files in readingchecker), the list
// menu's "Read As" in readasmenu, the worker thread in runcontroller, the
// lines below the buttons in linkline and progressline, the encoding choice
// in encodingbox.
#pragma once

#include "batchrun.h"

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
    // Start is enabled exactly while the list holds entries.
    void RefreshControls();
    // The list's entries in order, as a batch run takes them.
    std::vector<trovane::TFileEntry> FileEntries() const;
    // After a command-line run the window closes without asking.
    void SetConsoleProcessing(bool aValue) { fConsoleProcessing = aValue; }
    // Decides whether a close request goes ahead; asks while files are
    // listed.
    bool FormCloseQuery();
    bool IsRunning() const;

    QLabel* Label1;
    QPushButton* btnAddFiles;
    TFileListBox* CheckListBox1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* btnStart;
    QPushButton* btnExit;
    TLinkLine* LinkLabel1;
    TProgressLine* ProgressLine1; // in the link line's place during a run
    QMenu* PopupMenu1;
    QAction* CheckAll1;
    QAction* UncheckAll1;
    QAction* Invert1;
    QAction* Clear1;
    TReadAsMenu* ReadAs1; // how the selected entries are read
    TRunController* RunController;

public slots:
    void btnAddFilesClick();
    // Starts a run; during one, stops it.
    void btnStartClick();
    void btnExitClick();
    // The four list-menu commands, told apart by the sender's "Tag".
    void Clear1Click();
    void LinkLabel1LinkClick(const QString& aLink);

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

    bool fConsoleProcessing = false;
    bool fActivated = false;
    bool fPlaced = false;
    bool fCloseAfterRun = false; // the user chose to exit during the run
    bool fShowsRun = false;      // the last run's results and summary are shown
    int fCheckedAtStart = 0;
    QString fDialogFolder; // where the open-file dialog was left
};

} // namespace trovane::app
