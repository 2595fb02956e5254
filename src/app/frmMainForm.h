// The main window: the file list, the encoding choice, Start and Exit.
#pragma once

#include "batchrun.h"

#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMimeData;
class QPushButton;
class QSessionManager;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* aParent = nullptr);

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

    QLabel* Label1;
    QPushButton* btnAddFiles;
    QListWidget* CheckListBox1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* btnStart;
    QPushButton* btnExit;
    QLabel* LinkLabel1;
    QFileDialog* OpenDialog1;
    QMenu* PopupMenu1;
    QAction* CheckAll1;
    QAction* UncheckAll1;
    QAction* N1;
    QAction* Invert1;
    QAction* N2;
    QAction* Clear1;

public slots:
    void btnAddFilesClick();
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
    void showEvent(QShowEvent* aEvent) override;

private:
    void FormCreate();
    void FormActivate();
    void WMDropFiles(const QMimeData* aData);
    void CommitData(QSessionManager& aManager);
    void CreateControls();
    void LayOut();
    void SetAllChecked(bool (*aNewState)(bool));
    void ItemChanged(QListWidgetItem* aItem);

    bool fConsoleProcessing = false;
    bool fActivated = false;
    bool fPlaced = false;
    int fChangingByCode = 0; // check boxes being set by the program
};

// Waits aMs milliseconds while keeping the application's events flowing
// (just waits where there is no application object).
void WaitPumping(int aMs);

// The address of the help page installed beside the program.
QString HelpPageUrl();
