/*
 * Builds the main window's controls, wires their signals and handles adding files, the list menu,
 * drops, keys and the link line. Files from the dialog or a drop reach the list through AddFile,
 * and Start is refreshed once the whole lot is in. Adding files, clearing the list or choosing
 * another encoding goes through ListChanged, which takes down the results of a run still on show.
 * While a run or an undo goes, drops are refused and RefreshControls leaves Start as it is.
 */
#include "frmMainForm.h"

#include "FilesUnit.h"
#include "encodingbox.h"
#include "filelistbox.h"
#include "linkline.h"
#include "mainformlayout.h"
#include "progressline.h"
#include "readasmenu.h"
#include "runcontroller.h"
#include "shellopen.h"
#include "undocontroller.h"
#include "strng.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>

// The icon lives in a static library's resources, which must be asked for.
static void InitResources()
{
    // The macro declares a function at the scope it is used in, so it has to stay outside any
    // namespace to find the resource's global one.
    Q_INIT_RESOURCE(trovane);
}

namespace trovane::app {

namespace {

// The busy cursor for the life of the object.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    // Override cursors form a stack; a copy would take off one more than was put on.
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QString Title()
{
    return QString::fromStdU16String(trovane::kApplicationTitle);
}

// The dynamic property by which Clear1Click tells the menu commands apart.
const char* const kTag = "Tag";

// Start enabled or not once files have been added, however the adding ends.
class TRefreshAfter {
public:
    explicit TRefreshAfter(TMainForm& aForm) : fForm(aForm) {}
    ~TRefreshAfter() { fForm.RefreshControls(); }
    TRefreshAfter(const TRefreshAfter&) = delete;
    TRefreshAfter& operator=(const TRefreshAfter&) = delete;

private:
    TMainForm& fForm;
};

} // namespace

TMainForm::TMainForm(QWidget* aParent) : QWidget(aParent)
{
    InitResources();
    CreateControls();
    LayOutMainForm(*this);
    FormCreate();
}

void TMainForm::CreateControls()
{
    // Alt+F, A, E, S (Stop too) and X; the two menu-less labels lead to the
    // controls right of and below them.
    Label1 = new QLabel(tr("&Files:"), this);
    btnAddFiles = new QPushButton(tr("&Add File(s)..."), this);
    CheckListBox1 = new TFileListBox(this);
    Label2 = new QLabel(tr("&Encoding:"), this);
    ComboBox1 = new TEncodingBox(this);
    btnStart = new QPushButton(tr("&Start!"), this);
    btnExit = new QPushButton(tr("E&xit"), this);
    LinkLabel1 = new TLinkLine(this);
    ProgressLine1 = new TProgressLine(this);
    ProgressLine1->hide();
    RunController = new TRunController(this);
    UndoController = new TUndoController(this);

    Label1->setBuddy(CheckListBox1);
    Label2->setBuddy(ComboBox1);

    // Enter presses the focused button only; none is the default.
    for (QPushButton* button : {btnAddFiles, btnStart, btnExit}) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
    ShowHelpLine();

    Label1->setAccessibleName(tr("Files"));
    btnAddFiles->setAccessibleName(tr("Add files"));
    CheckListBox1->setAccessibleName(tr("Files"));
    CheckListBox1->setAccessibleDescription(tr("The files to convert; only checked ones are"));
    Label2->setAccessibleName(tr("Encoding"));
    ComboBox1->setAccessibleName(tr("Encoding"));
    ComboBox1->setAccessibleDescription(tr("The encoding the files are rewritten in"));
    btnStart->setAccessibleName(tr("Start"));
    btnExit->setAccessibleName(tr("Exit"));
    ProgressLine1->setAccessibleName(tr("Progress"));

    PopupMenu1 = new QMenu(this);
    CheckAll1 = PopupMenu1->addAction(tr("Check All"));
    UncheckAll1 = PopupMenu1->addAction(tr("Uncheck All"));
    PopupMenu1->addSeparator();
    Invert1 = PopupMenu1->addAction(tr("Invert"));
    PopupMenu1->addSeparator();
    ReadAs1 = new TReadAsMenu(PopupMenu1);
    PopupMenu1->addMenu(ReadAs1);
    PopupMenu1->addSeparator();
    Clear1 = PopupMenu1->addAction(tr("Clear"));
    PopupMenu1->addSeparator();
    UndoLastRun1 = PopupMenu1->addAction(tr("Undo Last Run..."));
    connect(UndoLastRun1, &QAction::triggered, this, &TMainForm::UndoLastRun1Click);
    // The tags follow the order of this list: 0 checks all, 1 unchecks all, 2 inverts and 3
    // clears. Clear1Click switches on these numbers, so the list and the switch must be changed
    // together.
    int tag = 0;
    for (QAction* item : {CheckAll1, UncheckAll1, Invert1, Clear1}) {
        item->setProperty(kTag, tag++);
        connect(item, &QAction::triggered, this, &TMainForm::Clear1Click);
    }

    // The pairs form one chain, each starting from the control the last one ended with. A new
    // control is put in by splitting a pair in two.
    setTabOrder(btnAddFiles, CheckListBox1);
    setTabOrder(CheckListBox1, ComboBox1);
    setTabOrder(ComboBox1, btnStart);
    setTabOrder(btnStart, btnExit);
    setTabOrder(btnExit, LinkLabel1);

    connect(btnAddFiles, &QPushButton::clicked, this, &TMainForm::btnAddFilesClick);
    connect(btnStart, &QPushButton::clicked, this, &TMainForm::btnStartClick);
    connect(btnExit, &QPushButton::clicked, this, &TMainForm::btnExitClick);
    connect(LinkLabel1, &QLabel::linkActivated, this, &TMainForm::LinkLabel1LinkClick);
    connect(CheckListBox1, &TFileListBox::UserCheckChanged, this,
            &TMainForm::CheckListBox1ClickCheck);
    connect(CheckListBox1, &TFileListBox::MenuRequested, PopupMenu1,
            [this](const QPoint& aAt) { PopupMenu1->popup(aAt); });
    // Read As takes its state from the selection at the moment the menu opens, so a change of
    // selection needs no handler of its own.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainForm::ShowReadAsChoice);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainForm::ShowUndoChoice);
    connect(ReadAs1, &TReadAsMenu::Chosen, this, &TMainForm::ReadAsChosen);
    // Slots run in the order they were connected: first the shown results go, then the list learns
    // the new encoding. AddFile keeps the same order.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::ListChanged);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::UpdateCheckContext);
    connect(this, &TMainForm::CheckListBox1ClickCheck, this, &TMainForm::RefreshControls);
    connect(RunController, &TRunController::Progress, ProgressLine1, &TProgressLine::ShowProgress);
    connect(RunController, &TRunController::Finished, this, &TMainForm::RunFinished);
    connect(UndoController, &TUndoController::Finished, this, &TMainForm::UndoFinished);
    // The session signals belong to QGuiApplication; under a plain QCoreApplication they are left
    // unconnected.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, &TMainForm::CommitData);
        connect(application, &QGuiApplication::saveStateRequest, this, &TMainForm::SaveState);
    }
}

void TMainForm::FormCreate()
{
    // A fixed dialog-style frame: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAcceptDrops(true);
    fConsoleProcessing = false;
    setWindowTitle(Title());
    setWindowIcon(QIcon(QStringLiteral(":/trovane.svg")));
    RefreshControls();
}

void TMainForm::showEvent(QShowEvent* aEvent)
{
    QWidget::showEvent(aEvent);
    // A window shown again, say after being minimised, keeps the place and the focus the user left
    // it with.
    if (fPlaced)
        return;
    fPlaced = true;
    if (const QScreen* screen = this->screen()) {
        // The frame includes the title bar, so the window is centred as a whole, in the part of
        // the screen that panels and task bars leave free. move() likewise takes the frame's
        // corner.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    btnAddFiles->setFocus(Qt::OtherFocusReason);
}

void TMainForm::changeEvent(QEvent* aEvent)
{
    QWidget::changeEvent(aEvent);
    // ActivationChange comes on losing activation too, hence the test for the active window; the
    // flag lets only the first activation through.
    if (aEvent->type() == QEvent::ActivationChange && isActiveWindow() && !fActivated) {
        fActivated = true;
        FormActivate();
    }
}

void TMainForm::FormActivate()
{
    RefreshControls();
}

void TMainForm::RefreshControls()
{
    // During a run the same button stops it, so its state must not follow the number of entries
    // then.
    if (!IsRunning() && !IsUndoing())
        btnStart->setEnabled(CheckListBox1->count() > 0);
}

bool TMainForm::IsRunning() const
{
    return RunController->IsRunning();
}

bool TMainForm::IsUndoing() const
{
    return UndoController->IsRunning();
}

void TMainForm::AddFile(const std::string& aFileName)
{
    // The old results go and the check context is set before the entry is added, so the new entry
    // meets the current encoding and environment. When many files are added, ListChanged does its
    // work for the first at most, as it finds fShowsRun false after that.
    ListChanged();
    UpdateCheckContext();
    CheckListBox1->AddFile(aFileName);
}

void TMainForm::UpdateCheckContext()
{
    CheckListBox1->SetCheckContext(ComboBox1->currentIndex(), RunController->Environment);
}

void TMainForm::ShowReadAsChoice()
{
    const QList<int> rows = CheckListBox1->SelectedRows();
    // Entries with a mark are passed over: with rows 2, 5 and 7 selected and a mark only on 2, the
    // menu shows the choice of row 5. Where every selected row has a mark, or none is selected,
    // the menu gets a null choice and false.
    const auto open = std::find_if(rows.cbegin(), rows.cend(),
                                   [this](int aRow) { return !CheckListBox1->HasMarkAt(aRow); });
    ReadAs1->ShowChoice(open != rows.cend() ? CheckListBox1->ReadAsAt(*open) : nullptr,
                        open != rows.cend());
}

void TMainForm::ReadAsChosen(const trovane::TEncoding* aEncoding)
{
    // An empty answer from SetReadAs leaves the shown results in place.
    if (!CheckListBox1->SetReadAs(CheckListBox1->SelectedRows(), aEncoding).isEmpty())
        ListChanged();
}

std::vector<trovane::TFileEntry> TMainForm::FileEntries() const
{
    return CheckListBox1->Entries();
}

void TMainForm::ListChanged()
{
    // Callers need not ask whether a run is shown; without one the call does nothing, and the link
    // line keeps its text.
    if (!fShowsRun)
        return;
    // Lowered before the results are cleared, so a call that came back here meanwhile would return
    // at once.
    fShowsRun = false;
    fShownRunId.clear();
    CheckListBox1->ClearResults();
    ShowHelpLine();
}

void TMainForm::ShowHelpLine()
{
    LinkLabel1->ShowLine(tr("Trovane %1 rewrites text files in another encoding. ")
                             .arg(QString::fromLatin1(trovane::kVersion)),
                         tr("Read the help"), HelpPageUrl());
}

void TMainForm::btnAddFilesClick()
{
    // A new dialog each time: nothing of the last one (a typed name, its
    // completion list) is left over; only its folder is kept.
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // "*", not "*.*": on this system many text files have no dot at all.
    dialog.setNameFilters({tr("All Files (*)"), tr("Text Files (*.txt)")});
    dialog.selectNameFilter(dialog.nameFilters().first());
    dialog.setSizeGripEnabled(true);
    if (!fDialogFolder.isEmpty())
        dialog.setDirectory(fDialogFolder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept only once files were chosen; a cancelled dialog leaves the earlier folder in place.
    fDialogFolder = dialog.directory().absolutePath();
    const TBusyCursor busy;
    // Declared after the busy cursor and so destroyed before it: Start is refreshed once, after
    // the last file, while the cursor still shows work.
    const TRefreshAfter refresh(*this);
    // The list takes names as bytes in the file system's encoding, so each QString is encoded on
    // the way in.
    for (const QString& file : dialog.selectedFiles())
        AddFile(QFile::encodeName(file).toStdString());
}

void TMainForm::btnExitClick()
{
    close();
}

void TMainForm::Clear1Click()
{
    const QObject* item = sender();
    // Called directly, the slot has no sender and the -1 matches no command. A sender without the
    // property would read as 0 and check everything, so only tagged actions may be connected here.
    switch (item ? item->property(kTag).toInt() : -1) {
    case 0: CheckListBox1->SetAllChecked([](bool) { return true; }); break;
    case 1: CheckListBox1->SetAllChecked([](bool) { return false; }); break;
    case 2: CheckListBox1->SetAllChecked([](bool aChecked) { return !aChecked; }); break;
    case 3:
        ListChanged();
        CheckListBox1->clear();
        // After clear(), so that the count is 0 and Start goes off, unless a run or an undo is
        // going.
        RefreshControls();
        break;
    default: break;
    }
}

// Esc presses Exit, as in a dialog: it arrives here only when the focused
// control has no use for it (an open drop-down list keeps it).
void TMainForm::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        if (btnExit->isEnabled())
            btnExit->click();
        // Accepted even while Exit is disabled, so that the key is not passed on to a parent
        // widget.
        aEvent->accept();
        return;
    }
    QWidget::keyPressEvent(aEvent);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* aEvent)
{
    // An event left unaccepted refuses the drag, and no drop follows.
    if (IsRunning() || IsUndoing())
        return;
    const QList<QUrl> urls = aEvent->mimeData()->urls();
    // One local file among the URLs is enough; WMDropFiles passes over the others.
    if (std::any_of(urls.cbegin(), urls.cend(),
                    [](const QUrl& aUrl) { return aUrl.isLocalFile(); }))
        aEvent->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* aEvent)
{
    // Asked again, since a run may have begun after the drag entered the window.
    if (IsRunning() || IsUndoing())
        return;
    WMDropFiles(aEvent->mimeData());
    aEvent->acceptProposedAction();
}

void TMainForm::WMDropFiles(const QMimeData* aData)
{
    const TRefreshAfter refresh(*this);
    for (const QUrl& url : aData->urls()) {
        if (!url.isLocalFile())
            continue;
        // The path's own bytes, also where they are not valid UTF-8.
        const std::string path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
        // A dropped folder is passed over without a message; the files dropped along with it are
        // still added.
        if (!trovane::IsDirectory(path))
            AddFile(path);
    }
}

void TMainForm::LinkLabel1LinkClick(const QString& aLink)
{
    // The undo link is a command and not a document, so it has to be caught before OpenDocument
    // gets it.
    if (aLink == UndoLink()) {
        UndoShownRun();
        return;
    }
    // A help page that does not open ends here quietly; the message below speaks of the report and
    // would be wrong for it.
    if (OpenDocument(aLink) || aLink == HelpPageUrl())
        return;
    // The report could not be shown: at least say where it is.
    QMessageBox::information(this, Title(),
                             tr("The report is at\n%1").arg(QUrl(aLink).toLocalFile()));
}

} // namespace trovane::app
