// The file list: a table of the entries, one per file, each with its check
// box; the file's path, cut in the middle to keep its name in sight; how it
// will be read, found off the window's thread as files are added
// (readingchecker); and after a run (or an undo) what became of it.
//
// The entries live in filelistmodel, in the order of adding; a click on a
// column's header sorts them (a third click restores that order), and the
// "Show:" choice (filelistfilter) hides all but those with a problem. A
// "row" in this interface is an entry's place in the order shown, the
// hidden ones counted: Entries() lists them in that order, as a run takes
// them.
#pragma once

#include "run/batchrun.h"
#include "filelistfilter.h"
#include "filelistmodel.h"
#include "readingchecker.h"
#include "resulttexts.h"
#include "samefile.h"
#include "replace/undo.h"

#include <QHash>
#include <QTableView>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QSortFilterProxyModel;

namespace trovane::app {

class TFileListBox : public QTableView {
    Q_OBJECT

public:
    explicit TFileListBox(QWidget* aParent = nullptr);
    ~TFileListBox() override;

    // Appends a checked entry and checks its file in turn; where the file
    // is listed already (by this name or another: a link, a path through
    // ".."), selects and shows that entry instead. Whether an entry was
    // added.
    bool AddFile(const std::string& aFileName);
    // Appends an entry for each of aFileNames not listed yet, at once (a
    // folder's files, as they are found); with aUncheckBinary, an entry
    // whose check finds its file is not text is unchecked. How many were
    // added.
    int AddFiles(const std::vector<std::string>& aFileNames, bool aUncheckBinary);
    int count() const;
    // The entries in the order shown, as a batch run takes them.
    std::vector<trovane::TFileEntry> Entries() const;
    // The ids of the entries in that order, only the checked ones with
    // aCheckedOnly: what ShowResults and ShowUndone put their results on.
    std::vector<TEntryId> EntryIds(bool aCheckedOnly) const;
    int CheckedCount() const;
    // Sets each entry's check from its present one; the program's own
    // change, which raises no UserCheckChanged.
    void SetAllChecked(bool (*aNewState)(bool));
    void SetChecked(int aRow, bool aChecked);

    // The target at aEncodingIndex and the world of aEnvironment, which the
    // checks assume: the run's. Every entry is checked again when they
    // change.
    void SetCheckContext(int aEncodingIndex, const trovane::TBatchEnvironment& aEnvironment);
    // The Reading column of the entry in aRow.
    QString ReadingAt(int aRow) const;
    // Its Result column; empty while it shows none.
    QString ResultTextAt(int aRow) const;
    // Its path's tooltip: the path, then what became of the file.
    QString ToolTipAt(int aRow) const;
    // The encoding the user stated for the entry in aRow; null: detect.
    const trovane::TEncoding* ReadAsAt(int aRow) const;
    // Whether the check found the entry in aRow read by its byte-order
    // mark, which no "Read As" can change.
    bool HasMarkAt(int aRow) const;
    // States aEncoding (null: detect) for the entries in aRows that have no
    // mark, and checks them again before the rest; the rows changed.
    QList<int> SetReadAs(const QList<int>& aRows, const trovane::TEncoding* aEncoding);
    // The selected rows in order; the current one where none is selected.
    QList<int> SelectedRows() const;
    // The cell of the entry in aRow in the view's model; invalid where the
    // filter hides it.
    QModelIndex ViewIndex(int aRow, int aColumn) const;
    // Makes the entry in aRow current and selects it alone; -1: none.
    void SetCurrentRow(int aRow);
    TReadingChecker* Checker() const { return fChecker.get(); }

    // Gives each entry of aRunIds (the checked ones when the run started,
    // in its order) the result of aResult.Files at its position: an icon, a
    // tooltip that tells what became of it, its Result and sizes. Those
    // entries are checked again meanwhile (their files changed).
    void ShowResults(const trovane::TBatchResult& aResult, const std::vector<TEntryId>& aRunIds);
    // The same for a run of the checked entries as shown now.
    void ShowResults(const trovane::TBatchResult& aResult);
    // Shows what an undo did: each entry of aIds whose aFiles item (by
    // position) is not null, what became of its file; the others show no
    // result. Those entries are checked again meanwhile. Clears the results
    // of a run.
    void ShowUndone(const std::vector<const trovane::TUndoneFile*>& aFiles,
                    const std::vector<TEntryId>& aIds);
    // The same for the entries as shown now.
    void ShowUndone(const std::vector<const trovane::TUndoneFile*>& aFiles);
    void ClearResults();
    bool HasResults() const { return fHasResults; }
    // The result the entry in aRow shows; none for an entry the run was
    // not given, an undo's, or while no results are shown.
    std::optional<TEntryResult> ResultAt(int aRow) const;

    // Take entries off the list; no file is touched.
    void RemoveSelected();
    void RemoveChecked();
    void Clear();

    TShowFilter ShowFilter() const;
    void SetShowFilter(TShowFilter aFilter);
    // Moves to the next (or previous) entry shown with a problem, around
    // the end; its Result cell while results are shown, else its Reading.
    // False where none is shown.
    bool GoToProblem(bool aForward);

signals:
    // The user changed an entry's check box (never raised by code).
    void UserCheckChanged();
    // How many entries are checked changed, by the user, the program, an
    // entry added or removed.
    void CheckedCountChanged(int aChecked);
    void ShowFilterChanged(TShowFilter aFilter);
    // The list menu is wanted at aGlobalPos: by the right mouse button, the
    // Menu key or Shift+F10.
    void MenuRequested(const QPoint& aGlobalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    // Sizes the columns too: the viewport changes with its scroll bar.
    void updateGeometries() override;

private:
    // The entry in the order shown, as the model's row, and back.
    int ModelRow(int aRow) const;
    // The entry that lists the file of aIdentity already.
    std::optional<TEntryId> ListedAs(const TFileIdentity& aIdentity) const;
    int ShownRow(int aModelRow) const;
    QList<int> ShownRows(const QModelIndexList& aViewIndexes) const;
    // Asks again how the entries of aModelRows will be read; with aFirst
    // before the entries already waiting.
    void Recheck(const std::vector<int>& aModelRows, bool aFirst);
    void TakeAnswers(const std::vector<TCheckAnswer>& aAnswers);
    void RemoveModelRows(const std::vector<int>& aModelRows);
    // Result, Size Before and Size After show while results do.
    void ShowResultColumns(bool aShow);
    // Column widths in shares of the list's width, until the user drags one.
    void SizeColumns();
    // Where a menu asked for by the keyboard opens: at the current entry.
    QPoint KeyboardMenuPlace() const;

    TFileListModel* fModel;
    QSortFilterProxyModel* fSorted; // all entries, in the order shown
    TFileListFilter* fShown;        // those the "Show:" choice lets through
    bool fHasResults = false;
    bool fColumnsSizedByUser = false;
    bool fSizingColumns = false;

    // The entry listing each file, by its inode and by its path.
    std::unordered_map<std::string, TEntryId> fByInode, fByPath;
    struct TKeys {
        std::string Inode, Path;
    };
    std::unordered_map<TEntryId, TKeys> fKeys;
    // Entries to uncheck where their check finds no text.
    std::unordered_set<TEntryId> fUncheckIfBinary;

    // What the checks assume.
    int fEncodingIndex = trovane::kUTF8Target;
    trovane::TBatchEnvironment fEnvironment;
    // The entry each check waiting for its answer belongs to; an answer
    // whose ticket is not here is for an entry gone or asked about again.
    QHash<TCheckTicket, TEntryId> fPending;
    TCheckTicket fLastTicket = 0;
    // Declared last, so destroyed first: its thread is joined before any
    // other part of the list goes.
    std::unique_ptr<TReadingChecker> fChecker;
};

} // namespace trovane::app
