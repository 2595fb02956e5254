#include "frmMainForm.h"

#include "FilesUnit.h"
#include "shellopen.h"
#include "strng.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The busy cursor for the life of the object.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Marks check-box changes as the program's own for the life of the object.
class TCodeChange {
public:
    explicit TCodeChange(int& aCounter) : fCounter(aCounter) { ++fCounter; }
    ~TCodeChange() { --fCounter; }
    TCodeChange(const TCodeChange&) = delete;
    TCodeChange& operator=(const TCodeChange&) = delete;

private:
    int& fCounter;
};

QString Title()
{
    return QString::fromStdU16String(trovane::kApplicationTitle);
}

// Where a control stands in the 96-dpi design: left, top, width, height.
struct TPlace {
    int left, top, width, height;
};

constexpr int kClientWidth = 425;
constexpr int kClientHeight = 474;
constexpr TPlace kLabel1{8, 8, 25, 13};
constexpr TPlace kAddFiles{344, 3, 75, 25};
constexpr TPlace kList{8, 34, 409, 376};
constexpr TPlace kLabel2{8, 424, 47, 13};
constexpr TPlace kCombo{72, 421, 183, 21};
constexpr TPlace kStart{261, 419, 75, 25};
constexpr TPlace kExit{342, 419, 75, 25};
constexpr TPlace kLink{8, 448, 409, 17};

const char* const kTag = "Tag";

} // namespace

// The icon lives in a static library's resources, which must be asked for.
static void InitResources()
{
    Q_INIT_RESOURCE(trovane);
}

TMainForm::TMainForm(QWidget* aParent) : QWidget(aParent)
{
    InitResources();
    CreateControls();
    LayOut();
    FormCreate();
}

void TMainForm::CreateControls()
{
    Label1 = new QLabel(tr("Files:"), this);
    btnAddFiles = new QPushButton(tr("Add File(s)..."), this);
    CheckListBox1 = new QListWidget(this);
    Label2 = new QLabel(tr("Encoding:"), this);
    ComboBox1 = new QComboBox(this);
    btnStart = new QPushButton(tr("Start!"), this);
    btnExit = new QPushButton(tr("Exit"), this);
    LinkLabel1 = new QLabel(this);

    CheckListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    CheckListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const char* name : trovane::TargetEncodingNames)
        ComboBox1->addItem(QString::fromLatin1(name));
    ComboBox1->setCurrentIndex(4); // UTF-8
    Label2->setBuddy(ComboBox1);

    // Enter presses the focused button only; none is the default.
    for (QPushButton* button : {btnAddFiles, btnStart, btnExit}) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }

    LinkLabel1->setTextFormat(Qt::RichText);
    LinkLabel1->setText(tr("Trovane %1 rewrites text files in another encoding. "
                           "<a href=\"%2\">Read the help</a>")
                            .arg(QString::fromLatin1(trovane::kVersion),
                                 HelpPageUrl().toHtmlEscaped()));
    LinkLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                        Qt::LinksAccessibleByKeyboard);
    LinkLabel1->setFocusPolicy(Qt::StrongFocus);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setFileMode(QFileDialog::ExistingFiles);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // "*", not "*.*": on this system many text files have no dot at all.
    OpenDialog1->setNameFilters({tr("All Files (*)"), tr("Text Files (*.txt)")});
    OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().first());
    OpenDialog1->setSizeGripEnabled(true);

    PopupMenu1 = new QMenu(this);
    CheckAll1 = PopupMenu1->addAction(tr("Check All"));
    UncheckAll1 = PopupMenu1->addAction(tr("Uncheck All"));
    N1 = PopupMenu1->addSeparator();
    Invert1 = PopupMenu1->addAction(tr("Invert"));
    N2 = PopupMenu1->addSeparator();
    Clear1 = PopupMenu1->addAction(tr("Clear"));
    int tag = 0;
    for (QAction* item : {CheckAll1, UncheckAll1, Invert1, Clear1}) {
        item->setProperty(kTag, tag++);
        connect(item, &QAction::triggered, this, &TMainForm::Clear1Click);
    }

    setTabOrder(btnAddFiles, CheckListBox1);
    setTabOrder(CheckListBox1, ComboBox1);
    setTabOrder(ComboBox1, btnStart);
    setTabOrder(btnStart, btnExit);
    setTabOrder(btnExit, LinkLabel1);

    connect(btnAddFiles, &QPushButton::clicked, this, &TMainForm::btnAddFilesClick);
    connect(btnStart, &QPushButton::clicked, this, &TMainForm::btnStartClick);
    connect(btnExit, &QPushButton::clicked, this, &TMainForm::btnExitClick);
    connect(LinkLabel1, &QLabel::linkActivated, this, &TMainForm::LinkLabel1LinkClick);
    connect(CheckListBox1, &QListWidget::itemChanged, this, &TMainForm::ItemChanged);
    connect(CheckListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
        PopupMenu1->popup(CheckListBox1->viewport()->mapToGlobal(aAt));
    });
    connect(this, &TMainForm::CheckListBox1ClickCheck, this, &TMainForm::RefreshControls);
    // Esc presses Exit, unless the focused control uses Esc itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btnExit, &QPushButton::click);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &TMainForm::CommitData);
}

// The 96-dpi design, grown evenly wherever the desktop's font needs more
// room, so that no caption is cut.
void TMainForm::LayOut()
{
    const QFontMetrics metrics(font());
    double scale = std::max(1.0, metrics.height() / 13.0);
    auto fit = [&scale](QWidget* aControl, int aDesignWidth) {
        scale = std::max(scale, aControl->sizeHint().width() / static_cast<double>(aDesignWidth));
    };
    fit(btnAddFiles, kAddFiles.width);
    fit(btnStart, kStart.width);
    fit(btnExit, kExit.width);
    fit(ComboBox1, kCombo.width);
    fit(Label1, kList.top - kLabel1.left);       // room up to the list
    fit(Label2, kCombo.left - kLabel2.left - 4); // room up to the combo box
    fit(LinkLabel1, kLink.width);

    auto place = [scale](QWidget* aControl, const TPlace& aPlace, bool aKeepHintHeight) {
        const int height = static_cast<int>(std::lround(aPlace.height * scale));
        const int hinted = aKeepHintHeight ? std::max(height, aControl->sizeHint().height()) : height;
        aControl->setGeometry(static_cast<int>(std::lround(aPlace.left * scale)),
                              static_cast<int>(std::lround(aPlace.top * scale)) - (hinted - height) / 2,
                              static_cast<int>(std::lround(aPlace.width * scale)), hinted);
    };
    place(Label1, {kLabel1.left, kLabel1.top, kList.top - kLabel1.left, kLabel1.height}, true);
    place(btnAddFiles, kAddFiles, true);
    place(CheckListBox1, kList, false);
    place(Label2, {kLabel2.left, kLabel2.top, kCombo.left - kLabel2.left - 4, kLabel2.height}, true);
    place(ComboBox1, kCombo, true);
    place(btnStart, kStart, true);
    place(btnExit, kExit, true);
    place(LinkLabel1, kLink, true);
    setFixedSize(static_cast<int>(std::lround(kClientWidth * scale)),
                 static_cast<int>(std::lround(kClientHeight * scale)));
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
    if (fPlaced)
        return;
    fPlaced = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    btnAddFiles->setFocus(Qt::OtherFocusReason);
}

void TMainForm::changeEvent(QEvent* aEvent)
{
    QWidget::changeEvent(aEvent);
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
    btnStart->setEnabled(CheckListBox1->count() > 0);
}

void TMainForm::AddFile(const std::string& aFileName)
{
    const TCodeChange change(fChangingByCode);
    auto* item = new QListWidgetItem(QString::fromStdU16String(trovane::FromLocal(aFileName)));
    item->setData(Qt::UserRole, QByteArray::fromStdString(aFileName));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    CheckListBox1->addItem(item);
}

std::vector<trovane::TFileEntry> TMainForm::FileEntries() const
{
    std::vector<trovane::TFileEntry> entries;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        entries.push_back(
            {item->data(Qt::UserRole).toByteArray().toStdString(), item->checkState() == Qt::Checked});
    }
    return entries;
}

void TMainForm::ItemChanged(QListWidgetItem*)
{
    if (fChangingByCode == 0)
        emit CheckListBox1ClickCheck();
}

void TMainForm::btnAddFilesClick()
{
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    const TBusyCursor busy;
    struct TRefresh {
        TMainForm* form;
        ~TRefresh() { form->RefreshControls(); }
    } refresh{this};
    for (const QString& file : OpenDialog1->selectedFiles())
        AddFile(QFile::encodeName(file).toStdString());
}

void TMainForm::btnStartClick()
{
    const std::vector<trovane::TFileEntry> entries = FileEntries();
    const TBusyCursor busy;
    try {
        trovane::RunBatch(entries, ComboBox1->currentIndex());
    } catch (const std::exception&) {
        // A run that cannot go on (out of memory) ends quietly, as a failed
        // conversion does; an exception must not leave a Qt slot.
    }
}

void TMainForm::btnExitClick()
{
    close();
}

void TMainForm::SetAllChecked(bool (*aNewState)(bool))
{
    const TCodeChange change(fChangingByCode);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        item->setCheckState(aNewState(item->checkState() == Qt::Checked) ? Qt::Checked
                                                                         : Qt::Unchecked);
    }
}

void TMainForm::Clear1Click()
{
    const QObject* item = sender();
    switch (item ? item->property(kTag).toInt() : -1) {
    case 0: SetAllChecked([](bool) { return true; }); break;
    case 1: SetAllChecked([](bool) { return false; }); break;
    case 2: SetAllChecked([](bool aChecked) { return !aChecked; }); break;
    case 3:
        CheckListBox1->clear();
        RefreshControls();
        break;
    default: break;
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent* aEvent)
{
    const QList<QUrl> urls = aEvent->mimeData()->urls();
    if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& aUrl) { return aUrl.isLocalFile(); }))
        aEvent->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* aEvent)
{
    WMDropFiles(aEvent->mimeData());
    aEvent->acceptProposedAction();
}

void TMainForm::WMDropFiles(const QMimeData* aData)
{
    struct TRefresh {
        TMainForm* form;
        ~TRefresh() { form->RefreshControls(); }
    } refresh{this};
    for (const QUrl& url : aData->urls()) {
        if (!url.isLocalFile())
            continue;
        // The path's own bytes, also where they are not valid UTF-8.
        const std::string path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
        if (!trovane::IsDirectory(path))
            AddFile(path);
    }
}

bool TMainForm::FormCloseQuery()
{
    if (fConsoleProcessing || CheckListBox1->count() == 0)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Confirm"), tr("Do you really want to exit?"),
                    QMessageBox::NoButton);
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
    if (FormCloseQuery())
        aEvent->accept();
    else
        aEvent->ignore();
}

void TMainForm::CommitData(QSessionManager& aManager)
{
    // The desktop session is ending: the same question as any close.
    if (fConsoleProcessing || CheckListBox1->count() == 0 || !aManager.allowsInteraction())
        return;
    const bool canClose = FormCloseQuery();
    aManager.release();
    if (!canClose)
        aManager.cancel();
}

void TMainForm::LinkLabel1LinkClick(const QString& aLink)
{
    OpenDocument(aLink);
}

QString HelpPageUrl()
{
    const QDir folder(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                   : QDir::currentPath());
    // Beside the program in its build folder; under share/doc when installed.
    for (const QString& candidate :
         {QStringLiteral("help.html"), QStringLiteral("../share/doc/trovane/help.html")}) {
        const QFileInfo page(folder.filePath(candidate));
        if (page.isFile())
            return QUrl::fromLocalFile(page.canonicalFilePath()).toString();
    }
    return QUrl::fromLocalFile(folder.filePath(QStringLiteral("../share/doc/trovane/help.html")))
        .toString();
}

void WaitPumping(int aMs)
{
    if (aMs <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(aMs));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(aMs, &loop, &QEventLoop::quit);
    loop.exec();
}
