/*
 * Holds the entries of the file list and answers the views' questions about them, cell by cell.
 * Entries are changed first and then announced by dataChanged, while adding, removing and clearing
 * stand between the begin and end calls that Qt requires. The number of checked entries is kept in
 * fChecked: appending raises it directly, and the other changes bring it up to date through
 * Recount, which stays silent when the number is the same.
 */
#include "filelistmodel.h"

#include "filelistcolumns.h"

#include <QCoreApplication>

#include <algorithm>

namespace trovane::app {

namespace {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMainForm", aText);
}

// Problems first when sorted by result, the worst first; entries without
// a result last.
int ResultRank(const TListEntry& aEntry)
{
    // Ranks stay single digits because CellData puts them, as text, at the front of a sort key;
    // with two digits, "10" would come before "2".
    if (!aEntry.Result)
        return 9;
    switch (aEntry.Result->Problem) {
    case TProblem::Failed: return 0;
    case TProblem::Replaced: return 1;
    case TProblem::Skipped: return 2;
    case TProblem::None: break;
    }
    return 3;
}

QVariant SizeData(const std::optional<int64_t>& aSize, int aRole)
{
    switch (aRole) {
    case Qt::DisplayRole: return aSize ? SizeText(*aSize) : QString();
    case Qt::ToolTipRole:
        // The L in %L1 writes the number with the locale's digit grouping, so 1234567 reads
        // 1,234,567 in English.
        return aSize ? (*aSize == 1 ? Tr("1 byte") : Tr("%L1 bytes").arg(*aSize)) : QVariant();
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // An unknown size counts as -1, which sets it apart from an empty file's 0.
    case kSortRole: return static_cast<qlonglong>(aSize.value_or(-1));
    default: return {};
    }
}

} // namespace

TFileListModel::TFileListModel(QObject* aParent) : QAbstractTableModel(aParent) {}

int TFileListModel::rowCount(const QModelIndex& aParent) const
{
    // A table's cells have no children, so a valid parent must get 0.
    return aParent.isValid() ? 0 : static_cast<int>(fEntries.size());
}

int TFileListModel::columnCount(const QModelIndex& aParent) const
{
    return aParent.isValid() ? 0 : kColumnCount;
}

QVariant TFileListModel::data(const QModelIndex& aIndex, int aRole) const
{
    // At has no range check of its own, so an index that is invalid, out of range or of another
    // model must be turned away here.
    if (!checkIndex(aIndex, CheckIndexOption::IndexIsValid))
        return {};
    return CellData(At(aIndex.row()), aIndex.column(), aRole);
}

QVariant TFileListModel::CellData(const TListEntry& aEntry, int aColumn, int aRole) const
{
    // Answered ahead of the column, so that a filter can ask any cell of the row.
    if (aRole == kProblemRole)
        return static_cast<int>(aEntry.Problem());
    // Null until the entry has a result. The branches below test it, or the icon that depends on
    // it, before use.
    const TShownResult* result = aEntry.Result ? &*aEntry.Result : nullptr;
    const QIcon* icon = result ? &fIcons[static_cast<size_t>(result->Icon)] : nullptr;
    switch (aColumn) {
    case kCheckColumn:
        switch (aRole) {
        case Qt::CheckStateRole: return aEntry.Checked ? Qt::Checked : Qt::Unchecked;
        case Qt::DecorationRole: return icon ? QVariant(*icon) : QVariant();
        case Qt::ToolTipRole: return result ? result->ToolTip : aEntry.Path;
        case kSortRole: return aEntry.Checked ? 0 : 1;
        default: return {};
        }
    case kFileColumn:
        switch (aRole) {
        case Qt::DisplayRole:
        case kSortRole: return aEntry.Path;
        case Qt::ToolTipRole: return result ? result->ToolTip : aEntry.Path;
        // Whole, wherever the column cuts it.
        case Qt::AccessibleDescriptionRole: return aEntry.Path;
        default: return {};
        }
    case kReadingColumn:
        switch (aRole) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case kSortRole: return aEntry.CheckText;
        default: return {};
        }
    case kResultColumn:
        // An entry without a result shows nothing here but still needs a sort key: "9", behind the
        // "0" to "3" of those that have one.
        if (!result)
            return aRole == kSortRole ? QString::number(ResultRank(aEntry)) : QVariant();
        switch (aRole) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return result->Text;
        case Qt::DecorationRole: return *icon;
        // Leaves out the tool tip's first line. Section 1 is whatever follows the first line
        // break, and is empty where there is none.
        case Qt::ToolTipRole: return result->ToolTip.section(QLatin1Char('\n'), 1);
        case Qt::AccessibleDescriptionRole: return result->ToolTip.section(QLatin1Char('\n'), 1);
        // Rank first, then text: failed entries share the leading "0" and are ordered among
        // themselves by their text.
        case kSortRole: return QString::number(ResultRank(aEntry)) + result->Text;
        default: return {};
        }
    case kSizeBeforeColumn: return SizeData(result ? result->SizeBefore : std::nullopt, aRole);
    case kSizeAfterColumn: return SizeData(result ? result->SizeAfter : std::nullopt, aRole);
    default: return {};
    }
}

QVariant TFileListModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal)
        return {};
    switch (aRole) {
    case Qt::DisplayRole: return ColumnTitle(aSection);
    case Qt::ToolTipRole:
        switch (aSection) {
        case kCheckColumn: return Tr("Only checked files are converted");
        case kSizeBeforeColumn: return Tr("Size before the run");
        case kSizeAfterColumn: return Tr("Size after the run");
        default: return {};
        }
    case Qt::AccessibleTextRole:
        // The check column's title is empty, so a screen reader is given a name for it here.
        return aSection == kCheckColumn ? Tr("Checked") : ColumnTitle(aSection);
    default: return {};
    }
}

Qt::ItemFlags TFileListModel::flags(const QModelIndex& aIndex) const
{
    if (!aIndex.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (aIndex.column() == kCheckColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TFileListModel::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole)
{
    if (aRole != Qt::CheckStateRole || aIndex.column() != kCheckColumn ||
        !checkIndex(aIndex, CheckIndexOption::IndexIsValid))
        return false;
    // CheckByUser sends the notices itself. True is returned even if the box already had the state
    // asked for.
    CheckByUser({aIndex.row()}, aValue.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

void TFileListModel::SetIcons(std::array<QIcon, static_cast<size_t>(TResultIcon::Count)> aIcons)
{
    fIcons = std::move(aIcons);
}

int TFileListModel::RowOf(TEntryId aId) const
{
    // The search relies on ids rising with the rows. It stops at the first id not below aId, which
    // may belong to a later entry if the one sought was removed: among ids 1, 2 and 5, a search
    // for 3 stops at 5, and the comparison below turns that into -1.
    const auto entry = std::lower_bound(
        fEntries.begin(), fEntries.end(), aId,
        [](const TListEntry& aEntry, TEntryId aValue) { return aEntry.Id < aValue; });
    return entry != fEntries.end() && entry->Id == aId ? static_cast<int>(entry - fEntries.begin())
                                                       : -1;
}

TEntryId TFileListModel::AppendAll(std::vector<std::pair<std::string, QString>> aFiles)
{
    // An empty range must not be announced to the views. The id returned belongs to no entry yet;
    // it is the one the next entry will get.
    if (aFiles.empty())
        return fLastId + 1;
    const int row = rowCount();
    // The last row is inclusive: two files added to three entries take rows 3 and 4.
    beginInsertRows({}, row, row + static_cast<int>(aFiles.size()) - 1);
    const TEntryId first = fLastId + 1;
    for (auto& [fileName, path] : aFiles) {
        TListEntry entry;
        entry.Id = ++fLastId;
        // Only the strings are moved out. aFiles keeps its size, which the count below still
        // needs.
        entry.FileName = std::move(fileName);
        entry.Path = std::move(path);
        fEntries.push_back(std::move(entry));
    }
    endInsertRows();
    // New entries start out checked, so the count grows without a pass over the list.
    fChecked += static_cast<int>(aFiles.size());
    emit CheckedCountChanged(fChecked);
    return first;
}

void TFileListModel::Change(int aRow, const std::function<void(TListEntry&)>& aChange)
{
    ChangeRows({aRow}, [&aChange](TListEntry& aEntry, size_t) { aChange(aEntry); });
}

void TFileListModel::ChangeRows(const std::vector<int>& aRows,
                                const std::function<void(TListEntry&, size_t)>& aChange)
{
    if (aRows.empty())
        return;
    bool checksChanged = false;
    int first = aRows.front(), last = aRows.front();
    for (size_t i = 0; i < aRows.size(); ++i) {
        // A row outside the list makes at() throw before aChange sees it.
        TListEntry& entry = fEntries.at(static_cast<size_t>(aRows[i]));
        const bool checked = entry.Checked;
        aChange(entry, i);
        checksChanged = checksChanged || entry.Checked != checked;
        first = std::min(first, aRows[i]);
        last = std::max(last, aRows[i]);
    }
    // One notice spans the lowest to the highest row given, in whatever order they came: for rows
    // 7, 2 and 4 it covers 2 to 7, including rows that did not change.
    emit dataChanged(index(first, 0), index(last, kColumnCount - 1));
    if (checksChanged)
        Recount();
}

void TFileListModel::ChangeAll(const std::function<void(TListEntry&)>& aChange)
{
    if (fEntries.empty())
        return;
    for (TListEntry& entry : fEntries)
        aChange(entry);
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    Recount();
}

void TFileListModel::CheckByUser(const std::vector<int>& aRows, bool aChecked)
{
    bool changed = false;
    for (const int row : aRows) {
        TListEntry& entry = fEntries.at(static_cast<size_t>(row));
        // Entries already in the wanted state raise no notice, and if none changes, the signal at
        // the end is left out too.
        if (entry.Checked == aChecked)
            continue;
        entry.Checked = aChecked;
        changed = true;
        emit dataChanged(index(row, kCheckColumn), index(row, kCheckColumn));
    }
    if (!changed)
        return;
    // The count is brought up to date first, so that whoever hears UserCheckChanged already reads
    // the new one.
    Recount();
    emit UserCheckChanged();
}

void TFileListModel::Remove(std::vector<int> aRows)
{
    // From the last, a run of neighbours at a time.
    std::sort(aRows.begin(), aRows.end());
    // A duplicate would remove a second, innocent row. Working from the end keeps the remaining
    // row numbers valid: rows 2, 3, 4 and 7 go in two steps, first 7, then 2 to 4.
    aRows.erase(std::unique(aRows.begin(), aRows.end()), aRows.end());
    while (!aRows.empty()) {
        const int last = aRows.back();
        int first = last;
        aRows.pop_back();
        while (!aRows.empty() && aRows.back() == first - 1) {
            first = aRows.back();
            aRows.pop_back();
        }
        beginRemoveRows({}, first, last);
        // The end of erase is exclusive, while beginRemoveRows counts the last row in; hence the 1
        // added.
        fEntries.erase(fEntries.begin() + first, fEntries.begin() + last + 1);
        endRemoveRows();
    }
    Recount();
}

void TFileListModel::Clear()
{
    beginResetModel();
    // fLastId is kept, so an id from before the clearing cannot match an entry added later, and
    // RowOf gives -1 for it.
    fEntries.clear();
    endResetModel();
    Recount();
}

void TFileListModel::Recount()
{
    const auto checked = static_cast<int>(std::count_if(
        fEntries.begin(), fEntries.end(), [](const TListEntry& aEntry) { return aEntry.Checked; }));
    if (checked == fChecked)
        return;
    fChecked = checked;
    emit CheckedCountChanged(fChecked);
}

} // namespace trovane::app
