/*
 * Runs the main window: it builds the controls, wires them to one another and to the helpers that
 * run, undo and walk folders, and answers their signals. Files from the dialog and from a drop
 * both go through AddFile, and the helpers report back through their Finished signals. fShowsRun
 * says that the list shows the results of a run; ListChanged takes these away when the files, the
 * way they are read or the target encoding change. Settings are read into members first, and the
 * saved geometry is applied only when the window is first shown.
 */
#include "frmMainForm.h"

#include "base/FilesUnit.h"
#include "encodingbox.h"
#include "filelistbox.h"
#include "folderadder.h"
#include "linkline.h"
#include "mainformlayout.h"
#include "progressline.h"
#include "readasmenu.h"
#include "resulttexts.h"
#include "runcontroller.h"
#include "shellopen.h"
#include "undocontroller.h"
#include "windowsettings.h"
#include "text/strng.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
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
    // Qt's macro does not work inside a namespace, so this function has to stand outside.
    Q_INIT_RESOURCE(trovane);
}

namespace trovane::app {

namespace {

// The busy cursor for the life of the object.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack. A copy would restore twice for one set and take away a
    // cursor that belongs to someone else.
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QString Title()
{
    return QString::fromStdU16String(trovane::kApplicationTitle);
}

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

// A long list, or the results of a run, are not lost to a slip of the
// mouse: asked first.
bool ClearConfirmed(QWidget* aParent, int aCount, bool aResults)
{
    constexpr int kClearedUnasked = 20;
    // Without results, 20 files are cleared at once and 21 are asked about; with results even a
    // single file is asked about.
    if (!aResults && aCount <= kClearedUnasked)
        return true;
    QString text = aCount == 1 ? TMainForm::tr("Remove the file from the list?")
                               : TMainForm::tr("Remove all %L1 files from the list?").arg(aCount);
    if (aResults)
        text += QLatin1Char(' ') + TMainForm::tr("The results of the last run go with them.");
    text += QLatin1Char(' ') + TMainForm::tr("The files themselves stay as they are.");
    QMessageBox box(QMessageBox::Question, TMainForm::tr("Clear the List"), text,
                    QMessageBox::NoButton, aParent);
    QPushButton* remove = box.addButton(TMainForm::tr("&Remove"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(TMainForm::tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(remove);
    // Esc and closing the box count as a click on Cancel, so the comparison below is true only for
    // Remove, which Enter also presses as the default.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == remove;
}

} // namespace

TMainForm::TMainForm(QWidget* aParent) : QWidget(aParent)
{
    // The order matters: FormCreate loads the icon from these resources, and the RefreshControls
    // it calls reads the list and the helpers that CreateControls makes.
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
    Label3 = new QLabel(tr("Sho&w:"), this);
    FilterBox1 = new QComboBox(this);
    FilterBox1->addItems(ShowFilterTexts());
    Label2 = new QLabel(tr("&Encoding:"), this);
    ComboBox1 = new TEncodingBox(this);
    btnStart = new QPushButton(tr("&Start!"), this);
    btnExit = new QPushButton(tr("E&xit"), this);
    LinkLabel1 = new TLinkLine(this);
    ProgressLine1 = new TProgressLine(this);
    ProgressLine1->hide();
    // As children of the form the helpers are deleted with it; the folder adder then stops its
    // walk and waits for the thread.
    RunController = new TRunController(this);
    UndoController = new TUndoController(this);
    FolderAdder = new TFolderAdder(this);

    Label1->setBuddy(CheckListBox1);
    Label2->setBuddy(ComboBox1);
    Label3->setBuddy(FilterBox1);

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
    Label3->setAccessibleName(tr("Show"));
    FilterBox1->setAccessibleName(tr("Show"));
    FilterBox1->setAccessibleDescription(tr("Which files the list shows"));
    ComboBox1->setAccessibleName(tr("Encoding"));
    ComboBox1->setAccessibleDescription(tr("The encoding the files are rewritten in"));
    btnStart->setAccessibleName(tr("Start"));
    btnExit->setAccessibleName(tr("Exit"));
    ProgressLine1->setAccessibleName(tr("Progress"));

    PopupMenu1 = new QMenu(this);
    AddFolder1 = PopupMenu1->addAction(tr("Add Folder..."));
    connect(AddFolder1, &QAction::triggered, this, &TMainForm::AddFolder1Click);
    PopupMenu1->addSeparator();
    CheckAll1 = PopupMenu1->addAction(tr("Check All"));
    UncheckAll1 = PopupMenu1->addAction(tr("Uncheck All"));
    PopupMenu1->addSeparator();
    Invert1 = PopupMenu1->addAction(tr("Invert"));
    PopupMenu1->addSeparator();
    ReadAs1 = new TReadAsMenu(PopupMenu1);
    PopupMenu1->addMenu(ReadAs1);
    PopupMenu1->addSeparator();
    Remove1 = PopupMenu1->addAction(tr("Remove"));
    // The key is the list's own; the menu only shows it.
    Remove1->setShortcut(QKeySequence::Delete);
    Remove1->setShortcutContext(Qt::WidgetShortcut);
    RemoveChecked1 = PopupMenu1->addAction(tr("Remove Checked"));
    Clear1 = PopupMenu1->addAction(tr("Clear"));
    PopupMenu1->addSeparator();
    UndoLastRun1 = PopupMenu1->addAction(tr("Undo Last Run..."));
    connect(UndoLastRun1, &QAction::triggered, this, &TMainForm::UndoLastRun1Click);
    connect(CheckAll1, &QAction::triggered, this, &TMainForm::CheckAll1Click);
    connect(UncheckAll1, &QAction::triggered, this, &TMainForm::UncheckAll1Click);
    connect(Invert1, &QAction::triggered, this, &TMainForm::Invert1Click);
    connect(Clear1, &QAction::triggered, this, &TMainForm::Clear1Click);

    setTabOrder(btnAddFiles, CheckListBox1);
    setTabOrder(CheckListBox1, FilterBox1);
    setTabOrder(FilterBox1, ComboBox1);
    setTabOrder(ComboBox1, btnStart);
    setTabOrder(btnStart, btnExit);
    setTabOrder(btnExit, LinkLabel1);

    connect(btnAddFiles, &QPushButton::clicked, this, &TMainForm::btnAddFilesClick);
    connect(btnStart, &QPushButton::clicked, this, &TMainForm::btnStartClick);
    connect(btnExit, &QPushButton::clicked, this, &TMainForm::btnExitClick);
    connect(LinkLabel1, &QLabel::linkActivated, this, &TMainForm::LinkLabel1LinkClick);
    connect(CheckListBox1, &TFileListBox::UserCheckChanged, this,
            &TMainForm::CheckListBox1ClickCheck);
    // popup returns at once, where exec would wait here until the menu closes.
    connect(CheckListBox1, &TFileListBox::MenuRequested, PopupMenu1,
            [this](const QPoint& aAt) { PopupMenu1->popup(aAt); });
    connect(Remove1, &QAction::triggered, CheckListBox1, &TFileListBox::RemoveSelected);
    connect(RemoveChecked1, &QAction::triggered, CheckListBox1, &TFileListBox::RemoveChecked);
    connect(CheckListBox1, &TFileListBox::CheckedCountChanged, this, &TMainForm::RefreshControls);
    // The box's index is the filter's value: index 1 is Failed.
    connect(FilterBox1, &QComboBox::currentIndexChanged, CheckListBox1,
            [this](int aIndex) { CheckListBox1->SetShowFilter(static_cast<TShowFilter>(aIndex)); });
    // The way back, for when the filter changes from the list's side. Setting the index the box
    // already has raises no signal, so the two do not chase each other.
    connect(
        CheckListBox1, &TFileListBox::ShowFilterChanged, FilterBox1,
        [this](TShowFilter aFilter) { FilterBox1->setCurrentIndex(static_cast<int>(aFilter)); });
    // The selection may differ each time the menu opens, so its choices are worked out just before
    // it shows.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainForm::ShowReadAsChoice);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainForm::ShowUndoChoice);
    connect(ReadAs1, &TReadAsMenu::Chosen, this, &TMainForm::ReadAsChosen);
    // Slots run in the order they were connected: results of the old target are dropped first,
    // then the list learns the new one.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::ListChanged);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::UpdateCheckContext);
    connect(this, &TMainForm::CheckListBox1ClickCheck, this, &TMainForm::RefreshControls);
    connect(RunController, &TRunController::Progress, ProgressLine1, &TProgressLine::ShowProgress);
    // The title tells how much of a run is done, and is itself again after.
    connect(RunController, &TRunController::Progress, this,
            [this](const trovane::TRunProgress& aProgress) {
                // Progress that comes in after the end must not bring the running title back.
                if (IsRunning())
                    setWindowTitle(RunningTitle(aProgress, Title()));
            });
    // Connected ahead of RunFinished, so the plain title is back before that begins.
    connect(RunController, &TRunController::Finished, this, [this] { setWindowTitle(Title()); });
    connect(RunController, &TRunController::Finished, this, &TMainForm::RunFinished);
    connect(UndoController, &TUndoController::Finished, this, &TMainForm::UndoFinished);
    connect(FolderAdder, &TFolderAdder::Found, this, &TMainForm::FolderFilesFound);
    connect(FolderAdder, &TFolderAdder::Finished, this, &TMainForm::FolderAdded);
    // instance() returns a QCoreApplication, while the session signals belong to QGuiApplication;
    // hence the cast.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, &TMainForm::CommitData);
        connect(application, &QGuiApplication::saveStateRequest, this, &TMainForm::SaveState);
    }
}

void TMainForm::FormCreate()
{
    setWindowFlags(Qt::Window);
    setAcceptDrops(true);
    fConsoleProcessing = false;
    setWindowTitle(Title());
    setWindowIcon(QIcon(QStringLiteral(":/trovane.svg")));
    RefreshControls();
}

void TMainForm::showEvent(QShowEvent* aEvent)
{
    QWidget::showEvent(aEvent);
    // Only the first showing places the window; later ones leave it where the user has put it.
    if (fPlaced)
        return;
    fPlaced = true;
    // False also when the saved bytes cannot be used, and the window is then centred as if there
    // were none.
    const bool restored = !fSavedGeometry.isEmpty() && restoreGeometry(fSavedGeometry);
    fSavedGeometry.clear();
    if (const QScreen* screen = this->screen()) {
        // Never larger than the screen's free area, title bar and all, nor
        // partly off it; centred unless the last session placed it.
        const QRect area = screen->availableGeometry();
        // The frame's thickness on each side, from the outer and inner rectangles. With 30 pixels
        // on top and 1 on the other sides, a free area of 1920 by 1040 leaves room for contents of
        // 1918 by 1009.
        const QMargins frame(geometry().left() - frameGeometry().left(),
                             geometry().top() - frameGeometry().top(),
                             frameGeometry().right() - geometry().right(),
                             frameGeometry().bottom() - geometry().bottom());
        const QSize room = area.size().shrunkBy(frame);
        // The minimum size is applied last and so wins, even on a screen too small for it. A
        // maximized window keeps its size.
        if (!isMaximized() && (width() > room.width() || height() > room.height()))
            resize(std::max(minimumWidth(), std::min(width(), room.width())),
                   std::max(minimumHeight(), std::min(height(), room.height())));
        QRect placed = frameGeometry();
        if (!restored)
            placed.moveCenter(area.center());
        // Pulled in from the right first, then from the left, so a window wider than the area
        // keeps its left edge in sight. QRect's right() is the last pixel inside, hence the 1
        // added: in an area from 0 to 1919 a window 800 wide starts at 1120 at most. The top edge
        // is treated the same way.
        placed.moveLeft(
            std::max(area.left(), std::min(placed.left(), area.right() - placed.width() + 1)));
        placed.moveTop(
            std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height() + 1)));
        // For a window, move() sets the corner of the frame, which is what placed holds.
        if (!isMaximized())
            move(placed.topLeft());
    }
    btnAddFiles->setFocus(Qt::OtherFocusReason);
}

void TMainForm::resizeEvent(QResizeEvent* aEvent)
{
    QWidget::resizeEvent(aEvent);
    PlaceMainFormControls(*this);
}

void TMainForm::RestoreSettings()
{
    const std::unique_ptr<QSettings> settings = WindowSettings();
    bool known = false;
    const int target = settings->value(QLatin1String(kTargetKey)).toInt(&known);
    // A missing or non-numeric value, or an index the box does not have, leaves the present choice
    // alone.
    if (known && target >= 0 && target < ComboBox1->count())
        ComboBox1->setCurrentIndex(target);
    fDialogFolder = settings->value(QLatin1String(kFolderKey)).toString();
    // Only kept here. showEvent uses it at the first showing, so settings must be restored before
    // that to take effect.
    fSavedGeometry = settings->value(QLatin1String(kGeometryKey)).toByteArray();
}

void TMainForm::SaveSettings() const
{
    const std::unique_ptr<QSettings> settings = WindowSettings();
    settings->setValue(QLatin1String(kTargetKey), ComboBox1->currentIndex());
    // An empty folder, like a hidden window below, writes nothing, and the value stored earlier
    // stays.
    if (!fDialogFolder.isEmpty())
        settings->setValue(QLatin1String(kFolderKey), fDialogFolder);
    if (isVisible())
        settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
}

void TMainForm::changeEvent(QEvent* aEvent)
{
    QWidget::changeEvent(aEvent);
    // This event also comes when the window loses activation, so isActiveWindow is asked too.
    // fActivated lets FormActivate run only once.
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
    // During a run, an undo or a folder walk the button is left as it is, even if the number of
    // checked files changes meanwhile.
    if (!IsRunning() && !IsUndoing() && !IsAddingFolder())
        btnStart->setEnabled(CheckListBox1->CheckedCount() > 0);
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
    // Comes first, so that the list already has the present target and environment when it takes
    // the file.
    UpdateCheckContext();
    // A file listed already is only shown: the list stays as it was.
    if (CheckListBox1->AddFile(aFileName))
        ListChanged();
}

void TMainForm::UpdateCheckContext()
{
    CheckListBox1->SetCheckContext(ComboBox1->currentIndex(), RunController->Environment);
    // The cast holds because CreateControls makes ComboBox1 a TEncodingBox.
    static_cast<TEncodingBox*>(ComboBox1)->DescribeTargets(RunController->Environment.Ansi);
}

void TMainForm::ShowReadAsChoice()
{
    // The menu shows the choice of the first selected file without a mark. If nothing is selected,
    // or each selected file has one, the search ends at cend.
    const QList<int> rows = CheckListBox1->SelectedRows();
    const auto open = std::find_if(rows.cbegin(), rows.cend(),
                                   [this](int aRow) { return !CheckListBox1->HasMarkAt(aRow); });
    // An entry's null encoding means that it is detected, so null alone could not say that there
    // is no file to choose for; the second argument does.
    ReadAs1->ShowChoice(open != rows.cend() ? CheckListBox1->ReadAsAt(*open) : nullptr,
                        open != rows.cend());
}

void TMainForm::ReadAsChosen(const trovane::TEncoding* aEncoding)
{
    if (!CheckListBox1->SetReadAs(CheckListBox1->SelectedRows(), aEncoding).isEmpty())
        ListChanged();
}

std::vector<trovane::TFileEntry> TMainForm::FileEntries() const
{
    return CheckListBox1->Entries();
}

void TMainForm::ListChanged()
{
    // With no results on show there is nothing to undo on screen, so callers need not ask first.
    // The flag falls before the list is touched, and a call that came back here would end at once.
    if (!fShowsRun)
        return;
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
    // Reached only after the dialog was accepted, so cancelling keeps the former folder.
    fDialogFolder = dialog.directory().absolutePath();
    SaveSettings();
    // Both act when the function ends, in reverse order: Start is refreshed first, then the cursor
    // is restored.
    const TBusyCursor busy;
    const TRefreshAfter refresh(*this);
    // encodeName gives the name in the file system's bytes, the form that AddFile takes.
    for (const QString& file : dialog.selectedFiles())
        AddFile(QFile::encodeName(file).toStdString());
}

void TMainForm::btnExitClick()
{
    // Sends a close event, as the title bar's button does, so both ways out are treated alike.
    close();
}

void TMainForm::CheckAll1Click()
{
    CheckListBox1->SetAllChecked([](bool) { return true; });
}

void TMainForm::UncheckAll1Click()
{
    CheckListBox1->SetAllChecked([](bool) { return false; });
}

void TMainForm::Invert1Click()
{
    CheckListBox1->SetAllChecked([](bool aChecked) { return !aChecked; });
}

void TMainForm::Clear1Click()
{
    if (!ClearConfirmed(this, CheckListBox1->count(), CheckListBox1->HasResults()))
        return;
    // Resets fShowsRun, the run's id and the help line; emptying the list is a step of its own.
    ListChanged();
    CheckListBox1->Clear();
    RefreshControls();
}

// Esc presses Exit, as in a dialog: it arrives here only when the focused
// control has no use for it (an open drop-down list keeps it).
void TMainForm::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        if (btnExit->isEnabled())
            btnExit->click();
        // Accepted even while Exit is disabled, so the key goes no further.
        aEvent->accept();
        return;
    }
    QWidget::keyPressEvent(aEvent);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* aEvent)
{
    if (IsRunning() || IsUndoing())
        return;
    const QList<QUrl> urls = aEvent->mimeData()->urls();
    // One local file among the links is enough to welcome the drag; the others are passed over
    // after the drop.
    if (std::any_of(urls.cbegin(), urls.cend(),
                    [](const QUrl& aUrl) { return aUrl.isLocalFile(); }))
        aEvent->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* aEvent)
{
    // Asked again, since work may have started after the drag came in.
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
        // A folder comes in through "Add Folder..."; a name that leads
        // nowhere adds nothing.
        if (trovane::PathKind(path) == trovane::TPathKind::Other)
            AddFile(path);
    }
}

void TMainForm::LinkLabel1LinkClick(const QString& aLink)
{
    // Two links are commands rather than documents and must be picked out before the rest is
    // handed to OpenDocument.
    if (aLink == UndoLink()) {
        UndoShownRun();
        return;
    }
    if (aLink == StopAddingLink()) {
        // This only sets a flag. The walk ends at the next file it finds, and FolderAdded is
        // called through Finished.
        FolderAdder->Stop();
        return;
    }
    if (OpenDocument(aLink))
        return;
    // No program could show it: at least say where it is.
    const QString path = QUrl(aLink).toLocalFile();
    // A link that is not the help page is taken for a report. For the help page the text depends
    // on whether the file exists, so a missing page is not blamed on the lack of a program.
    QMessageBox::information(this, Title(),
                             aLink == HelpPageUrl()
                                 ? (QFileInfo::exists(path)
                                        ? tr("No program could open the help page. It is at\n%1")
                                        : tr("The help page is not installed; it belongs at\n%1"))
                                       .arg(path)
                                 : tr("The report is at\n%1").arg(path));
}

} // namespace trovane::app
