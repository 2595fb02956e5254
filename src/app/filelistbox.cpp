#include "filelistbox.h"

#include "filelistcolumns.h"
#include "resulttexts.h"
#include "strng.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace trovane::app {

namespace {

// Marks changes to the entries as the program's own for the life of the
// object: a list widget tells of any change to an item (an icon, a check's
// answer) as it tells of a click on its check box.
class TCodeChange {
public:
    explicit TCodeChange(int& aCounter) : fCounter(aCounter) { ++fCounter; }
    ~TCodeChange() { --fCounter; }
    TCodeChange(const TCodeChange&) = delete;
    TCodeChange& operator=(const TCodeChange&) = delete;

private:
    int& fCounter;
};

constexpr int kFileNameRole = Qt::UserRole;       // the name's own bytes
constexpr int kResultRole = Qt::UserRole + 1;     // a TEntryResult, while shown
constexpr int kReadAsRole = Qt::UserRole + 2;     // the stated encoding; none: detect
constexpr int kTicketRole = Qt::UserRole + 3;     // of the check last asked for
constexpr int kCheckRole = Qt::UserRole + 4;      // what the check found, as text
constexpr int kMarkRole = Qt::UserRole + 5;       // the check found a byte-order mark
constexpr int kResultTextRole = Qt::UserRole + 6; // the run's result, while shown
constexpr int kColumnRole = Qt::UserRole + 7;     // the second column: one of the two

// The first column's share of the list's width, until the user drags it.
constexpr int kFirstColumnPercent = 55;

QString PathText(const QListWidgetItem* aItem)
{
    return aItem->text();
}

QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMainForm", aText);
}

const trovane::TEncoding* ReadAsOf(const QListWidgetItem* aItem)
{
    return reinterpret_cast<const trovane::TEncoding*>(aItem->data(kReadAsRole).value<quintptr>());
}

} // namespace

TFileListBox::TFileListBox(QWidget* aParent)
    : QListWidget(aParent), fHeader(NewFileListHeader(this)),
      fChecker(std::make_unique<TReadingChecker>())
{
    // Several entries at once take one "Read As".
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The file name is at the end of the path: cut in the middle.
    setTextElideMode(Qt::ElideMiddle);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new TTwoColumnDelegate(*fHeader, kColumnRole, this));
    // Result icons no taller than a line of text: the rows keep their height.
    const int side = fontMetrics().height();
    setIconSize(QSize(side, side));
    connect(this, &QListWidget::itemChanged, this, &TFileListBox::ItemChanged);
    connect(fHeader, &QHeaderView::sectionResized, this, [this](int aSection) {
        // The first section changes size only by us or by the user's drag.
        if (aSection == 0 && !fSizingColumns)
            fColumnsSizedByUser = true;
        viewport()->update();
    });
    connect(fChecker.get(), &TReadingChecker::Checked, this, &TFileListBox::TakeAnswers);
    // However entries go (Clear, or a removal of any kind), their checks go
    // with them.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int aFirst, int aLast) { RowsGoing(aFirst, aLast); });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &TFileListBox::AllGoing);
}

TFileListBox::~TFileListBox()
{
    // The model goes after this part of the list, telling of its rows.
    disconnect(model(), nullptr, this, nullptr);
}

void TFileListBox::updateGeometries()
{
    const int height = fHeader->sizeHint().height();
    setViewportMargins(0, height, 0, 0);
    const QRect rows = viewport()->geometry();
    fHeader->setGeometry(rows.left(), rows.top() - height, rows.width(), height);
    if (!fColumnsSizedByUser && rows.width() > 0) {
        fSizingColumns = true;
        fHeader->resizeSection(0, rows.width() * kFirstColumnPercent / 100);
        fSizingColumns = false;
    }
    QListWidget::updateGeometries();
}

void TFileListBox::AddFile(const std::string& aFileName)
{
    const TCodeChange change(fChangingByCode);
    const QString path = QString::fromStdU16String(trovane::FromLocal(aFileName));
    auto* item = new QListWidgetItem(path);
    item->setData(kFileNameRole, QByteArray::fromStdString(aFileName));
    item->setToolTip(path);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    addItem(item);
    Recheck({count() - 1}, false);
}

std::vector<trovane::TFileEntry> TFileListBox::Entries() const
{
    std::vector<trovane::TFileEntry> entries;
    entries.reserve(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem* entry = item(i);
        entries.push_back({entry->data(kFileNameRole).toByteArray().toStdString(),
                           entry->checkState() == Qt::Checked, ReadAsOf(entry)});
    }
    return entries;
}

int TFileListBox::CheckedCount() const
{
    int checked = 0;
    for (int i = 0; i < count(); ++i)
        checked += item(i)->checkState() == Qt::Checked;
    return checked;
}

void TFileListBox::SetAllChecked(bool (*aNewState)(bool))
{
    const TCodeChange change(fChangingByCode);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        entry->setCheckState(aNewState(entry->checkState() == Qt::Checked) ? Qt::Checked
                                                                           : Qt::Unchecked);
    }
}

void TFileListBox::SetCheckContext(int aEncodingIndex,
                                   const trovane::TBatchEnvironment& aEnvironment)
{
    const bool same = aEncodingIndex == fEncodingIndex && aEnvironment.Ansi == fEnvironment.Ansi &&
                      aEnvironment.Locale == fEnvironment.Locale &&
                      aEnvironment.Detect == fEnvironment.Detect;
    fEncodingIndex = aEncodingIndex;
    fEnvironment = aEnvironment;
    if (same || count() == 0)
        return;
    // Every answer so far assumed another target or another locale.
    fChecker->CancelAll();
    fPending.clear();
    QList<int> rows;
    for (int i = 0; i < count(); ++i)
        rows << i;
    Recheck(rows, false);
}

void TFileListBox::Recheck(const QList<int>& aRows, bool aFirst)
{
    const trovane::TEncoding* target = trovane::TargetEncoding(fEncodingIndex, fEnvironment.Ansi);
    if (!target)
        target = fEnvironment.Ansi;
    const TCodeChange change(fChangingByCode);
    std::vector<TCheckTicket> superseded;
    std::vector<TCheckRequest> requests;
    requests.reserve(static_cast<size_t>(aRows.size()));
    for (const int row : aRows) {
        QListWidgetItem* entry = item(row);
        if (!entry)
            continue;
        const auto last = entry->data(kTicketRole).value<TCheckTicket>();
        if (last != 0 && fPending.remove(last))
            superseded.push_back(last);
        const TCheckTicket ticket = ++fLastTicket;
        entry->setData(kTicketRole, QVariant::fromValue(ticket));
        fPending.insert(ticket, QPersistentModelIndex(indexFromItem(entry)));
        const trovane::TFileEntry file{entry->data(kFileNameRole).toByteArray().toStdString(), true,
                                       ReadAsOf(entry)};
        requests.push_back({ticket, file.FileName, target, trovane::PolicyFor(file, fEnvironment)});
        entry->setData(kCheckRole, Tr("Checking..."));
        ShowColumn(entry);
    }
    fChecker->Cancel(superseded);
    fChecker->Check(std::move(requests), aFirst);
}

void TFileListBox::TakeAnswers(const std::vector<TCheckAnswer>& aAnswers)
{
    const TCodeChange change(fChangingByCode);
    for (const TCheckAnswer& answer : aAnswers) {
        const auto pending = fPending.constFind(answer.Ticket);
        if (pending == fPending.constEnd())
            continue; // its entry went, or was asked about again
        QListWidgetItem* entry = itemFromIndex(*pending);
        fPending.erase(pending);
        if (!entry)
            continue;
        entry->setData(kCheckRole, CheckText(answer.Result));
        entry->setData(kMarkRole, answer.Result.Reading.Encoding &&
                                      answer.Result.Reading.Why == trovane::TReadingWhy::Mark);
        ShowColumn(entry);
    }
}

void TFileListBox::RowsGoing(int aFirst, int aLast)
{
    std::vector<TCheckTicket> going;
    for (int row = aFirst; row <= aLast; ++row) {
        const QListWidgetItem* entry = item(row);
        const auto ticket = entry ? entry->data(kTicketRole).value<TCheckTicket>() : 0;
        if (ticket != 0 && fPending.remove(ticket))
            going.push_back(ticket);
    }
    fChecker->Cancel(going);
}

void TFileListBox::AllGoing()
{
    fChecker->CancelAll();
    fPending.clear();
}

void TFileListBox::ShowColumn(QListWidgetItem* aItem)
{
    const QVariant result = aItem->data(kResultTextRole);
    const QString text = result.isValid() ? result.toString() : aItem->data(kCheckRole).toString();
    aItem->setData(kColumnRole, text);
    if (!result.isValid())
        aItem->setData(Qt::AccessibleDescriptionRole, text);
}

QString TFileListBox::ReadingAt(int aRow) const
{
    const QListWidgetItem* entry = item(aRow);
    return entry ? entry->data(kColumnRole).toString() : QString();
}

const trovane::TEncoding* TFileListBox::ReadAsAt(int aRow) const
{
    const QListWidgetItem* entry = item(aRow);
    return entry ? ReadAsOf(entry) : nullptr;
}

bool TFileListBox::HasMarkAt(int aRow) const
{
    const QListWidgetItem* entry = item(aRow);
    return entry && entry->data(kMarkRole).toBool();
}

QList<int> TFileListBox::SetReadAs(const QList<int>& aRows, const trovane::TEncoding* aEncoding)
{
    const TCodeChange change(fChangingByCode);
    QList<int> changed;
    for (const int row : aRows) {
        QListWidgetItem* entry = item(row);
        if (!entry || HasMarkAt(row) || ReadAsOf(entry) == aEncoding)
            continue;
        entry->setData(kReadAsRole, QVariant::fromValue(reinterpret_cast<quintptr>(aEncoding)));
        changed << row;
    }
    Recheck(changed, true);
    return changed;
}

QList<int> TFileListBox::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && currentItem())
        rows << currentRow();
    return rows;
}

void TFileListBox::ShowResults(const trovane::TBatchResult& aResult)
{
    const TCodeChange change(fChangingByCode);
    const TRunTarget target{fEncodingIndex, fEnvironment.Ansi};
    // Entries without a result get an empty icon, so that all names line up.
    const QIcon blank = BlankIcon();
    QList<int> changed;
    size_t next = 0;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        if (entry->checkState() != Qt::Checked) {
            entry->setIcon(blank);
            continue;
        }
        const trovane::TFileOutcome* outcome =
            next < aResult.Files.size() ? &aResult.Files[next++] : nullptr;
        const TEntryResult result = EntryResult(outcome);
        QIcon icon = blank;
        switch (result) {
        case TEntryResult::Converted:
        case TEntryResult::Already:
        case TEntryResult::SameFile:
            icon = style()->standardIcon(QStyle::SP_DialogApplyButton, nullptr, this);
            break;
        case TEntryResult::ConvertedWithReplacements:
        case TEntryResult::Unflushed:
            icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
            break;
        case TEntryResult::Failed:
            icon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
            break;
        case TEntryResult::Skipped:
            icon = style()->standardIcon(QStyle::SP_MediaSkipForward, nullptr, this);
            break;
        case TEntryResult::NotReached: break;
        }
        entry->setIcon(icon);
        entry->setData(kResultRole, static_cast<int>(result));
        entry->setData(kResultTextRole, EntryResultText(outcome, target));
        const QString tip = EntryToolTip(PathText(entry), outcome, target);
        entry->setToolTip(tip);
        entry->setData(Qt::AccessibleDescriptionRole, tip.section(QLatin1Char('\n'), 1));
        changed << i;
    }
    fHasResults = true;
    Recheck(changed, false);
}

void TFileListBox::ShowUndone(const std::vector<const trovane::TUndoneFile*>& aFiles)
{
    ClearResults();
    const TCodeChange change(fChangingByCode);
    const QIcon blank = BlankIcon();
    QList<int> changed;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        const trovane::TUndoneFile* file =
            static_cast<size_t>(i) < aFiles.size() ? aFiles[static_cast<size_t>(i)] : nullptr;
        if (!file) {
            entry->setIcon(blank);
            continue;
        }
        using TWhat = trovane::TUndoneFile::TWhat;
        QStyle::StandardPixmap icon = QStyle::SP_MessageBoxWarning;
        if (file->What == TWhat::Restored || file->What == TWhat::AsItWas)
            icon = QStyle::SP_DialogApplyButton;
        else if (file->What == TWhat::Failed)
            icon = QStyle::SP_MessageBoxCritical;
        entry->setIcon(style()->standardIcon(icon, nullptr, this));
        entry->setData(kResultTextRole, UndoneText(*file));
        const QString tip = UndoneToolTip(PathText(entry), *file);
        entry->setToolTip(tip);
        entry->setData(Qt::AccessibleDescriptionRole, tip.section(QLatin1Char('\n'), 1));
        changed << i;
    }
    fHasResults = true;
    Recheck(changed, false);
}

QIcon TFileListBox::BlankIcon() const
{
    QPixmap blank(iconSize() * devicePixelRatio());
    blank.setDevicePixelRatio(devicePixelRatio());
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

void TFileListBox::ClearResults()
{
    if (!fHasResults)
        return;
    const TCodeChange change(fChangingByCode);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        entry->setIcon({});
        entry->setToolTip(PathText(entry));
        entry->setData(kResultRole, {});
        entry->setData(kResultTextRole, {});
        ShowColumn(entry);
    }
    fHasResults = false;
}

std::optional<TEntryResult> TFileListBox::ResultAt(int aRow) const
{
    const QVariant result = item(aRow) ? item(aRow)->data(kResultRole) : QVariant();
    if (!result.isValid())
        return std::nullopt;
    return static_cast<TEntryResult>(result.toInt());
}

void TFileListBox::ItemChanged(QListWidgetItem*)
{
    if (fChangingByCode == 0)
        emit UserCheckChanged();
}

QPoint TFileListBox::KeyboardMenuPlace() const
{
    QRect place = currentItem() ? visualItemRect(currentItem()) : QRect();
    place = place.intersected(viewport()->rect());
    if (place.isEmpty())
        return viewport()->mapToGlobal(QPoint(0, 0));
    return viewport()->mapToGlobal(place.bottomLeft() + QPoint(place.height() / 2, 0));
}

void TFileListBox::contextMenuEvent(QContextMenuEvent* aEvent)
{
    // A menu asked for by the keyboard opens at the current entry, not
    // wherever the mouse pointer happens to be.
    emit MenuRequested(aEvent->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPlace()
                                                                       : aEvent->globalPos());
    aEvent->accept();
}

void TFileListBox::keyPressEvent(QKeyEvent* aEvent)
{
    const bool menuKey = aEvent->key() == Qt::Key_Menu && aEvent->modifiers() == Qt::NoModifier;
    const bool shiftF10 = aEvent->key() == Qt::Key_F10 && aEvent->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        emit MenuRequested(KeyboardMenuPlace());
        aEvent->accept();
        return;
    }
    QListWidget::keyPressEvent(aEvent);
}

} // namespace trovane::app
