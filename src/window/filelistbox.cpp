/*
 * Shows the listed files in a table and has a checker find out how each will be read. Entries lie
 * in fModel in the order of adding, fSorted puts them in the order shown, and fShown, the view's
 * own model, leaves out the hidden ones, so row numbers must be converted between the three.
 * Adding files, stating an encoding, a new target and new results lead to Recheck, which gives
 * each entry a fresh ticket; TakeAnswers accepts an answer only while its ticket is in fPending.
 * What must outlast a sort or a removal is kept by entry id, not by row.
 */
#include "filelistbox.h"

#include "filelistcolumns.h"
#include "samefile.h"
#include "text/strng.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QStyle>

#include <algorithm>

namespace trovane::app {

namespace {

// The context has to be the one the texts are filed under in the translations; under another name
// the lookup fails and the source text comes back.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMainForm", aText);
}

// Shares of the list's width, less its check column, until the user drags
// a column; the File column takes what is left.
constexpr int kReadingPercent = 35;
constexpr int kReadingWithResultsPercent = 20;
constexpr int kResultPercent = 24;
constexpr int kSizePercent = 11;

} // namespace

// The model and both proxies are children of the view, so Qt deletes them after the members,
// fChecker among them, have gone.
TFileListBox::TFileListBox(QWidget* aParent)
    : QTableView(aParent), fModel(new TFileListModel(this)),
      fSorted(new QSortFilterProxyModel(this)), fShown(new TFileListFilter(this)),
      fChecker(std::make_unique<TReadingChecker>())
{
    // Result icons no taller than a line of text: the rows keep their height.
    const int side = fontMetrics().height();
    setIconSize(QSize(side, side));
    auto icon = [this](QStyle::StandardPixmap aPixmap) {
        return style()->standardIcon(aPixmap, nullptr, this);
    };
    fModel->SetIcons({QIcon(), icon(QStyle::SP_DialogApplyButton),
                      icon(QStyle::SP_MessageBoxWarning), icon(QStyle::SP_MessageBoxCritical),
                      icon(QStyle::SP_MediaSkipForward)});
    fSorted->setSourceModel(fModel);
    // The order comes from what the model gives for kSortRole, which need not be the text in the
    // cell.
    fSorted->setSortRole(kSortRole);
    fSorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    fSorted->setSortLocaleAware(true);
    // An entry can move as soon as its sorted value changes, so RemoveSelected and the Space key
    // turn shown rows into model rows before they change anything.
    fSorted->setDynamicSortFilter(true);
    fShown->setSourceModel(fSorted);
    setModel(fShown);
    setItemDelegate(new TFileListDelegate(this));

    // Several entries at once take one "Read As", or go.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The file name is at the end of the path: cut in the middle.
    setTextElideMode(Qt::ElideMiddle);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    // Tab leaves the list, as from any control.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // The taller of a text line and a check box, plus 4 pixels: 16 against 13 gives rows of 20.
    verticalHeader()->setDefaultSectionSize(
        std::max(side, style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)) + 4);

    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(fontMetrics().averageCharWidth() * 4);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(kCheckColumn, QHeaderView::Fixed);
    // The one that stretches: nothing scrolls sideways.
    header->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    // A click sorts, the next the other way round, the third restores the
    // order of adding.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Sorting goes to fSorted, not to the view's model, because the rows of this class and the
    // order of Entries() are fSorted's. A cleared indicator reports column -1, and sorting by -1
    // returns the proxy to its source's order.
    connect(header, &QHeaderView::sortIndicatorChanged, fSorted,
            [this](int aColumn, Qt::SortOrder aOrder) { fSorted->sort(aColumn, aOrder); });
    connect(header, &QHeaderView::sectionResized, this, [this](int aColumn) {
        // The File column follows the others.
        if (!fSizingColumns && aColumn != kFileColumn)
            fColumnsSizedByUser = true;
    });
    header->resizeSection(kCheckColumn, style()->pixelMetric(QStyle::PM_IndicatorWidth) + side +
                                            6 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                                            8);
    // Has to come after the resize of the check column: the handler connected above may have taken
    // that for a drag, and this call resets fColumnsSizedByUser.
    ShowResultColumns(false);

    connect(fModel, &TFileListModel::UserCheckChanged, this, &TFileListBox::UserCheckChanged);
    connect(fModel, &TFileListModel::CheckedCountChanged, this, &TFileListBox::CheckedCountChanged);
    // With this widget as receiver, answers raised on another thread are queued to the window's.
    // One may thus arrive after its check was cancelled, which is why TakeAnswers looks each
    // ticket up.
    connect(fChecker.get(), &TReadingChecker::Checked, this, &TFileListBox::TakeAnswers);
}

TFileListBox::~TFileListBox() = default;

void TFileListBox::updateGeometries()
{
    // Before the base class, which works out the scroll bars from the column widths.
    SizeColumns();
    QTableView::updateGeometries();
}

// With a viewport of 640 and a check column of 40, 600 is shared out: 210 to Reading without
// results, leaving File 390; with them 120, 144, 66 and 66, leaving File 204. Rounding falls to
// File too, as it stretches. Nothing is done before the view has a width or after a drag.
void TFileListBox::SizeColumns()
{
    const int width = viewport()->width() - columnWidth(kCheckColumn);
    if (fColumnsSizedByUser || width <= 0)
        return;
    // Resizing raises sectionResized at once; the flag keeps its handler from taking these widths
    // for the user's.
    fSizingColumns = true;
    QHeaderView* header = horizontalHeader();
    if (fHasResults) {
        header->resizeSection(kReadingColumn, width * kReadingWithResultsPercent / 100);
        header->resizeSection(kResultColumn, width * kResultPercent / 100);
        header->resizeSection(kSizeBeforeColumn, width * kSizePercent / 100);
        header->resizeSection(kSizeAfterColumn, width * kSizePercent / 100);
    } else {
        header->resizeSection(kReadingColumn, width * kReadingPercent / 100);
    }
    fSizingColumns = false;
}

void TFileListBox::ShowResultColumns(bool aShow)
{
    // Showing or hiding a section can itself raise sectionResized and so set fColumnsSizedByUser;
    // that flag is therefore cleared after the loop, not before.
    for (const int column : {kResultColumn, kSizeBeforeColumn, kSizeAfterColumn})
        setColumnHidden(column, !aShow);
    // Shares fit for the columns now shown.
    fColumnsSizedByUser = false;
    SizeColumns();
}

// Goes through fSorted alone, so an entry the filter hides still has its row. A row out of range
// gives -1.
int TFileListBox::ModelRow(int aRow) const
{
    return fSorted->mapToSource(fSorted->index(aRow, 0)).row();
}

int TFileListBox::ShownRow(int aModelRow) const
{
    return fSorted->mapFromSource(fModel->index(aModelRow, 0)).row();
}

// Takes cells of the view's model and returns fSorted's rows, ascending and each once, whatever
// order the selection was made in.
QList<int> TFileListBox::ShownRows(const QModelIndexList& aViewIndexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : aViewIndexes)
        rows << fShown->mapToSource(index).row();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QModelIndex TFileListBox::ViewIndex(int aRow, int aColumn) const
{
    return fShown->mapFromSource(fSorted->index(aRow, aColumn));
}

// A hidden entry has no cell and comes to the same as -1, so a caller must bring it into view
// first, as AddFile does.
void TFileListBox::SetCurrentRow(int aRow)
{
    const QModelIndex cell = ViewIndex(aRow, kFileColumn);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

bool TFileListBox::AddFile(const std::string& aFileName)
{
    TFileIdentity identity = IdentityOf(aFileName);
    if (const std::optional<TEntryId> listed = ListedAs(identity)) {
        const int row = ShownRow(fModel->RowOf(*listed));
        // The filter hides the entry that is already listed; it has to be lifted before that entry
        // can be made current and scrolled to.
        if (!ViewIndex(row, kFileColumn).isValid())
            SetShowFilter(TShowFilter::All);
        SetCurrentRow(row);
        scrollTo(ViewIndex(row, kFileColumn));
        return false;
    }
    return AddFiles({aFileName}, false) == 1;
}

// Ids are worked out ahead of the append: with LastId() at 7, the first new file is keyed as 8 and
// the second as 9. This relies on AppendAll numbering its entries in one run from there, and fKeys
// is filled by the same count from the id it returns.
int TFileListBox::AddFiles(const std::vector<std::string>& aFileNames, bool aUncheckBinary)
{
    std::vector<std::pair<std::string, QString>> added;
    std::vector<TKeys> keys;
    for (const std::string& name : aFileNames) {
        TFileIdentity identity = IdentityOf(name);
        if (ListedAs(identity))
            continue;
        // Keyed at once: the same file twice in aFileNames is listed once.
        const TEntryId id = fModel->LastId() + 1 + added.size();
        // An empty inode is never a key, or all files without one would pass for the same file.
        if (!identity.Inode.empty())
            fByInode.emplace(identity.Inode, id);
        fByPath.emplace(identity.Path, id);
        // Moved only now, since both indexes above have copied the strings.
        keys.push_back({std::move(identity.Inode), std::move(identity.Path)});
        added.emplace_back(name, QString::fromStdU16String(trovane::FromLocal(name)));
    }
    if (added.empty())
        return 0;
    // Taken before the append: the new entries start at this model row.
    const int firstRow = fModel->rowCount();
    const TEntryId first = fModel->AppendAll(std::move(added));
    std::vector<int> rows;
    for (size_t i = 0; i < keys.size(); ++i) {
        fKeys.emplace(first + i, std::move(keys[i]));
        // Holds for the first answer alone: TakeAnswers erases the id whatever the answer says, so
        // a box the user ticks again later stays ticked through further checks.
        if (aUncheckBinary)
            fUncheckIfBinary.insert(first + i);
        rows.push_back(firstRow + static_cast<int>(i));
    }
    Recheck(rows, false);
    return static_cast<int>(rows.size());
}

// The inode finds a file under another name. The path is tried even where an inode is known but
// not found, so a file replaced at the same path, with a new inode, still counts as listed.
std::optional<TEntryId> TFileListBox::ListedAs(const TFileIdentity& aIdentity) const
{
    if (!aIdentity.Inode.empty())
        if (const auto listed = fByInode.find(aIdentity.Inode); listed != fByInode.end())
            return listed->second;
    if (const auto listed = fByPath.find(aIdentity.Path); listed != fByPath.end())
        return listed->second;
    return std::nullopt;
}

int TFileListBox::count() const
{
    return fModel->rowCount();
}

// Unchecked and hidden entries are included, each with its check flag for the receiver to heed.
std::vector<trovane::TFileEntry> TFileListBox::Entries() const
{
    std::vector<trovane::TFileEntry> entries;
    entries.reserve(static_cast<size_t>(count()));
    for (int row = 0; row < count(); ++row) {
        const TListEntry& entry = fModel->At(ModelRow(row));
        entries.push_back({entry.FileName, entry.Checked, entry.ReadAs});
    }
    return entries;
}

// Walks as Entries() does, so position i of EntryIds(false) is position i there, as long as the
// list is not changed or sorted between the two calls.
std::vector<TEntryId> TFileListBox::EntryIds(bool aCheckedOnly) const
{
    std::vector<TEntryId> ids;
    for (int row = 0; row < count(); ++row) {
        const TListEntry& entry = fModel->At(ModelRow(row));
        if (entry.Checked || !aCheckedOnly)
            ids.push_back(entry.Id);
    }
    return ids;
}

int TFileListBox::CheckedCount() const
{
    return fModel->CheckedCount();
}

// aNewState gets the present check and returns the new one: a function returning its argument
// negated inverts all, one returning true checks all.
void TFileListBox::SetAllChecked(bool (*aNewState)(bool))
{
    fModel->ChangeAll(
        [aNewState](TListEntry& aEntry) { aEntry.Checked = aNewState(aEntry.Checked); });
}

// aRow must be a listed row; it is not tested here.
void TFileListBox::SetChecked(int aRow, bool aChecked)
{
    fModel->Change(ModelRow(aRow), [aChecked](TListEntry& aEntry) { aEntry.Checked = aChecked; });
}

void TFileListBox::SetCheckContext(int aEncodingIndex,
                                   const trovane::TBatchEnvironment& aEnvironment)
{
    // Compared before the new values are stored. Only a change in these four causes a new check.
    const bool same = aEncodingIndex == fEncodingIndex && aEnvironment.Ansi == fEnvironment.Ansi &&
                      aEnvironment.Locale == fEnvironment.Locale &&
                      aEnvironment.Detect == fEnvironment.Detect;
    // Stored even where nothing is checked again, since files added later are checked with these
    // values.
    fEncodingIndex = aEncodingIndex;
    fEnvironment = aEnvironment;
    if (same || count() == 0)
        return;
    // Every answer so far assumed another target or another locale.
    fChecker->CancelAll();
    // An answer already on its way now finds no ticket, and Recheck has none left to cancel
    // singly.
    fPending.clear();
    std::vector<int> rows(static_cast<size_t>(count()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    Recheck(rows, false);
}

// An entry still waiting under ticket 5 may get ticket 9: 5 leaves fPending and is cancelled, and
// should its answer come all the same, TakeAnswers drops it. An entry already answered keeps its
// old number but is no longer in fPending, so there is nothing to cancel.
void TFileListBox::Recheck(const std::vector<int>& aModelRows, bool aFirst)
{
    const trovane::TEncoding* target = trovane::TargetEncoding(fEncodingIndex, fEnvironment.Ansi);
    // Where the index gives no encoding of its own, the check assumes the ANSI one.
    if (!target)
        target = fEnvironment.Ansi;
    std::vector<TCheckTicket> superseded;
    std::vector<TCheckRequest> requests;
    requests.reserve(aModelRows.size());
    const QString checking = Tr("Checking...");
    fModel->ChangeRows(aModelRows, [&](TListEntry& aEntry, size_t) {
        if (aEntry.Ticket != 0 && fPending.remove(aEntry.Ticket))
            superseded.push_back(aEntry.Ticket);
        const TCheckTicket ticket = ++fLastTicket;
        fPending.insert(ticket, aEntry.Id);
        // Passed as checked whatever the box says: unchecked entries show their reading too.
        const trovane::TFileEntry file{aEntry.FileName, true, aEntry.ReadAs};
        requests.push_back({ticket, file.FileName, target, trovane::PolicyFor(file, fEnvironment)});
        aEntry.Ticket = ticket;
        aEntry.CheckText = checking;
        aEntry.CheckProblem = TProblem::None;
    });
    // The checker is called only after ChangeRows is done, when every new ticket is in fPending
    // and its entry shows the waiting text.
    fChecker->Cancel(superseded);
    fChecker->Check(std::move(requests), aFirst);
}

// Builds rows and answers side by side, so that one ChangeRows serves the whole batch. If tickets
// 4, 5 and 6 come in and 4 is no longer pending, both lists hold two items and index 0 is the
// answer to 5.
void TFileListBox::TakeAnswers(const std::vector<TCheckAnswer>& aAnswers)
{
    std::vector<int> rows;
    std::vector<const TCheckAnswer*> answers;
    for (const TCheckAnswer& answer : aAnswers) {
        const auto pending = fPending.constFind(answer.Ticket);
        if (pending == fPending.constEnd())
            continue; // its entry went, or was asked about again
        // The id is read through the iterator before the erase makes that invalid. Erasing also
        // means that a ticket is answered once.
        const int row = fModel->RowOf(*pending);
        fPending.erase(pending);
        if (row < 0)
            continue;
        rows.push_back(row);
        answers.push_back(&answer);
    }
    fModel->ChangeRows(rows, [this, &answers](TListEntry& aEntry, size_t aIndex) {
        const trovane::TConversionResult& result = answers[aIndex]->Result;
        aEntry.CheckText = CheckText(result);
        aEntry.CheckProblem = CheckProblem(result);
        aEntry.Mark = result.Reading.Encoding && result.Reading.Why == trovane::TReadingWhy::Mark;
        // A file found in a folder that is not text is listed, unchecked.
        if (fUncheckIfBinary.erase(aEntry.Id) > 0 && result.Refusal == trovane::TRefusal::Binary)
            aEntry.Checked = false;
    });
}

QString TFileListBox::ReadingAt(int aRow) const
{
    return aRow >= 0 && aRow < count() ? fModel->At(ModelRow(aRow)).CheckText : QString();
}

QString TFileListBox::ResultTextAt(int aRow) const
{
    if (aRow < 0 || aRow >= count())
        return {};
    const TListEntry& entry = fModel->At(ModelRow(aRow));
    return entry.Result ? entry.Result->Text : QString();
}

// Needs no range test: an invalid index yields no data, hence an empty text.
QString TFileListBox::ToolTipAt(int aRow) const
{
    return fSorted->index(aRow, kFileColumn).data(Qt::ToolTipRole).toString();
}

const trovane::TEncoding* TFileListBox::ReadAsAt(int aRow) const
{
    return aRow >= 0 && aRow < count() ? fModel->At(ModelRow(aRow)).ReadAs : nullptr;
}

// False until a first answer has come. Recheck leaves Mark alone, so during a new check the last
// finding still holds.
bool TFileListBox::HasMarkAt(int aRow) const
{
    return aRow >= 0 && aRow < count() && fModel->At(ModelRow(aRow)).Mark;
}

QList<int> TFileListBox::SetReadAs(const QList<int>& aRows, const trovane::TEncoding* aEncoding)
{
    QList<int> changed;
    std::vector<int> modelRows;
    for (const int row : aRows) {
        // Entries that state aEncoding already are passed over, so only real changes are checked
        // again and reported.
        if (row < 0 || row >= count() || HasMarkAt(row) || ReadAsAt(row) == aEncoding)
            continue;
        const int modelRow = ModelRow(row);
        fModel->Change(modelRow, [aEncoding](TListEntry& aEntry) { aEntry.ReadAs = aEncoding; });
        changed << row;
        modelRows.push_back(modelRow);
    }
    // Ahead of the waiting entries, unlike the other calls: the user has just asked about these.
    Recheck(modelRows, true);
    return changed;
}

QList<int> TFileListBox::SelectedRows() const
{
    QList<int> rows = ShownRows(selectionModel()->selectedRows());
    if (rows.isEmpty() && currentIndex().isValid())
        rows << fShown->mapToSource(currentIndex()).row();
    return rows;
}

// Results are matched by id, so sorting the list or removing entries during the run does not shift
// them.
void TFileListBox::ShowResults(const trovane::TBatchResult& aResult,
                               const std::vector<TEntryId>& aRunIds)
{
    const TRunTarget target{fEncodingIndex, fEnvironment.Ansi};
    // All results go first, so that an entry outside this run does not keep one from an earlier
    // run.
    fModel->ChangeAll([](TListEntry& aEntry) { aEntry.Result.reset(); });
    std::vector<int> changed;
    for (size_t i = 0; i < aRunIds.size(); ++i) {
        const int row = fModel->RowOf(aRunIds[i]);
        if (row < 0)
            continue;
        // A run may give fewer outcomes than ids: with 5 ids and 3 outcomes, the last two entries
        // pass null to RunResult.
        const trovane::TFileOutcome* outcome =
            i < aResult.Files.size() ? &aResult.Files[i] : nullptr;
        fModel->Change(row, [outcome, &target](TListEntry& aEntry) {
            aEntry.Result = RunResult(aEntry.Path, outcome, target);
        });
        changed.push_back(row);
    }
    // Set before the columns are shown, because SizeColumns chooses its shares by it.
    fHasResults = true;
    ShowResultColumns(true);
    Recheck(changed, false);
}

// Correct only while the checks and the order are still those the run started with; otherwise the
// ids have to be taken beforehand.
void TFileListBox::ShowResults(const trovane::TBatchResult& aResult)
{
    ShowResults(aResult, EntryIds(true));
}

// The two lists are paired by position, and what the longer one has beyond the other is ignored.
void TFileListBox::ShowUndone(const std::vector<const trovane::TUndoneFile*>& aFiles,
                              const std::vector<TEntryId>& aIds)
{
    ClearResults();
    std::vector<int> changed;
    for (size_t i = 0; i < aIds.size() && i < aFiles.size(); ++i) {
        const int row = fModel->RowOf(aIds[i]);
        if (row < 0 || !aFiles[i])
            continue;
        const trovane::TUndoneFile& file = *aFiles[i];
        fModel->Change(
            row, [&file](TListEntry& aEntry) { aEntry.Result = UndoResult(aEntry.Path, file); });
        changed.push_back(row);
    }
    fHasResults = true;
    ShowResultColumns(true);
    Recheck(changed, false);
}

// aFiles needs an item for each entry in the order shown, the unchecked ones included, with null
// where there is nothing to tell.
void TFileListBox::ShowUndone(const std::vector<const trovane::TUndoneFile*>& aFiles)
{
    ShowUndone(aFiles, EntryIds(false));
}

void TFileListBox::ClearResults()
{
    if (!fHasResults)
        return;
    fModel->ChangeAll([](TListEntry& aEntry) { aEntry.Result.reset(); });
    fHasResults = false;
    ShowResultColumns(false);
}

std::optional<TEntryResult> TFileListBox::ResultAt(int aRow) const
{
    if (aRow < 0 || aRow >= count())
        return std::nullopt;
    const TListEntry& entry = fModel->At(ModelRow(aRow));
    return entry.Result ? entry.Result->Run : std::nullopt;
}

void TFileListBox::RemoveSelected()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
        return;
    // The entry after those gone becomes current, so that Delete can go on.
    const QModelIndex current = currentIndex();
    // Collected in full before the removal, which shifts the rows.
    std::vector<int> modelRows;
    for (const int row : rows)
        modelRows.push_back(ModelRow(row));
    RemoveModelRows(modelRows);
    const int left = fShown->rowCount();
    if (left > 0 && current.isValid()) {
        // Only the old row and column numbers are used, since the removal outdates the index
        // itself. When the last of ten rows goes, 9 are left and min(9, 8) makes row 8 current.
        const QModelIndex next = fShown->index(std::min(current.row(), left - 1), current.column());
        selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }
}

// Walks the model directly, so checked entries hidden by the filter go as well.
void TFileListBox::RemoveChecked()
{
    std::vector<int> modelRows;
    for (int row = 0; row < fModel->rowCount(); ++row)
        if (fModel->At(row).Checked)
            modelRows.push_back(row);
    RemoveModelRows(modelRows);
}

// Cancels the checks and forgets the keys while the rows still lead to the entries; the model's
// removal comes last. Without the keys gone, the file could not be added again.
void TFileListBox::RemoveModelRows(const std::vector<int>& aModelRows)
{
    std::vector<TCheckTicket> going;
    for (const int row : aModelRows) {
        const TListEntry& entry = fModel->At(row);
        if (entry.Ticket != 0 && fPending.remove(entry.Ticket))
            going.push_back(entry.Ticket);
        const auto keys = fKeys.find(entry.Id);
        if (keys == fKeys.end())
            continue;
        const auto forget = [&entry](std::unordered_map<std::string, TEntryId>& aIndex,
                                     const std::string& aKey) {
            const auto listed = aIndex.find(aKey);
            // A key goes only where it leads to this very entry. An empty inode was never entered
            // and is not found.
            if (listed != aIndex.end() && listed->second == entry.Id)
                aIndex.erase(listed);
        };
        forget(fByInode, keys->second.Inode);
        forget(fByPath, keys->second.Path);
        fKeys.erase(keys);
    }
    fChecker->Cancel(going);
    fModel->Remove(aModelRows);
}

// fLastTicket is not set back: if numbering began again, a late answer from before could be taken
// for a new entry's.
void TFileListBox::Clear()
{
    fChecker->CancelAll();
    fPending.clear();
    fByInode.clear();
    fByPath.clear();
    fKeys.clear();
    fModel->Clear();
    if (fHasResults) {
        fHasResults = false;
        ShowResultColumns(false);
    }
}

TShowFilter TFileListBox::ShowFilter() const
{
    return fShown->Filter();
}

void TFileListBox::SetShowFilter(TShowFilter aFilter)
{
    // Without a change there is no signal, so a control that both sets the filter and follows
    // ShowFilterChanged starts no loop.
    if (aFilter == fShown->Filter())
        return;
    fShown->SetFilter(aFilter);
    emit ShowFilterChanged(aFilter);
}

// Rows here are the view's, without the hidden entries. Of 5 rows, going forward from 3 visits 4,
// 0, 1, 2 and last 3 itself, so a sole problem at the current entry still counts as found. Without
// a current entry the search starts just outside the list: at -1, or at 5 going back.
bool TFileListBox::GoToProblem(bool aForward)
{
    const int rows = fShown->rowCount();
    if (rows == 0)
        return false;
    const QModelIndex current = currentIndex();
    const int start = current.isValid() ? current.row() : (aForward ? -1 : rows);
    const int column = fHasResults ? kResultColumn : kReadingColumn;
    for (int step = 1; step <= rows; ++step) {
        // In C++ the remainder of a negative number is negative or zero: one step back from row 0
        // of 5 gives -1, and adding 5 makes it 4.
        const int row = ((aForward ? start + step : start - step) % rows + rows) % rows;
        const QModelIndex cell = fShown->index(row, column);
        if (static_cast<TProblem>(cell.data(kProblemRole).toInt()) == TProblem::None)
            continue;
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
        scrollTo(cell);
        return true;
    }
    return false;
}

QPoint TFileListBox::KeyboardMenuPlace() const
{
    const QModelIndex current = currentIndex();
    QRect place = current.isValid() ? visualRect(current.siblingAtColumn(kFileColumn)) : QRect();
    // An entry scrolled out of sight leaves nothing here, and the menu then opens at the
    // viewport's top left corner.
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
    // The keypad's keys carry a modifier of their own; without it removed, Delete there would not
    // count as plain.
    const Qt::KeyboardModifiers modifiers = aEvent->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    switch (aEvent->key()) {
    case Qt::Key_Menu:
    case Qt::Key_F10:
        // Menu counts only without modifiers, F10 only with Shift. A combination not handled here
        // breaks out to the base class.
        if (aEvent->key() == Qt::Key_Menu ? !plain : !shift)
            break;
        emit MenuRequested(KeyboardMenuPlace());
        aEvent->accept();
        return;
    case Qt::Key_F8:
        if (!plain && !shift)
            break;
        if (!GoToProblem(plain))
            QApplication::beep();
        aEvent->accept();
        return;
    case Qt::Key_Delete:
        if (!plain)
            break;
        RemoveSelected();
        aEvent->accept();
        return;
    case Qt::Key_Space: {
        if (!plain)
            break;
        // The selected entries all take the opposite of the current one's
        // check.
        const QList<int> rows = SelectedRows();
        if (!rows.isEmpty()) {
            const QModelIndex current = currentIndex();
            // The current entry decides even if it is not itself selected. If it is checked, all
            // selected entries are unchecked, those already unchecked staying so.
            const int lead = current.isValid() ? fShown->mapToSource(current).row() : rows.first();
            std::vector<int> modelRows;
            for (const int row : rows)
                modelRows.push_back(ModelRow(row));
            fModel->CheckByUser(modelRows, !fModel->At(ModelRow(lead)).Checked);
        }
        // Accepted even with no entry to change, so that Space never reaches the table's own
        // handling.
        aEvent->accept();
        return;
    }
    default: break;
    }
    QTableView::keyPressEvent(aEvent);
}

} // namespace trovane::app
