// The file list: one entry with a check box per file, in the order of
// adding. Its second column tells how each file will be read and what the
// target would make of it, found off the window's thread as files are
// added (readingchecker), and after a run each checked entry's result.
#pragma once

#include "batchrun.h"
#include "readingchecker.h"
#include "resulttexts.h"
#include "undo.h"

#include <QHash>
#include <QListWidget>
#include <QPersistentModelIndex>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QHeaderView;

namespace trovane::app {

class TFileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TFileListBox(QWidget* aParent = nullptr);
    ~TFileListBox() override;

    // Appends a checked entry showing the path, cut in its middle where it
    // is too long, and whole in its tooltip; its file is checked in turn.
    void AddFile(const std::string& aFileName);
    // The entries in order, as a batch run takes them.
    std::vector<trovane::TFileEntry> Entries() const;
    int CheckedCount() const;
    // Sets each entry's check from its present one; the program's own
    // change, which raises no UserCheckChanged.
    void SetAllChecked(bool (*aNewState)(bool));

    // The target at aEncodingIndex and the world of aEnvironment, which the
    // checks assume: the run's. Every entry is checked again when they
    // change.
    void SetCheckContext(int aEncodingIndex, const trovane::TBatchEnvironment& aEnvironment);
    // The second column of the entry in aRow.
    QString ReadingAt(int aRow) const;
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
    TReadingChecker* Checker() const { return fChecker.get(); }

    // Gives each checked entry, in order, the result of aResult.Files at
    // its position: an icon, a tooltip that tells what became of it, and
    // its second column. Those entries are checked again meanwhile (their
    // files changed), for when the results go.
    void ShowResults(const trovane::TBatchResult& aResult);
    // Shows what an undo did: each entry whose aFiles item (by row) is not
    // null, what became of its file; the others show their checks. Those
    // entries are checked again meanwhile. Clears as the results of a run.
    void ShowUndone(const std::vector<const trovane::TUndoneFile*>& aFiles);
    void ClearResults();
    bool HasResults() const { return fHasResults; }
    // The result the entry in aRow shows; none for an unchecked entry or
    // while no results are shown.
    std::optional<TEntryResult> ResultAt(int aRow) const;

signals:
    // The user changed an entry's check box (never raised by code).
    void UserCheckChanged();
    // The list menu is wanted at aGlobalPos: by the right mouse button, the
    // Menu key or Shift+F10.
    void MenuRequested(const QPoint& aGlobalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    // Places the header above the rows.
    void updateGeometries() override;

private:
    void ItemChanged(QListWidgetItem* aItem);
    // Where a menu asked for by the keyboard opens: at the current entry.
    QPoint KeyboardMenuPlace() const;
    // Asks again how the entries of aRows will be read; with aFirst before
    // the entries already waiting.
    void Recheck(const QList<int>& aRows, bool aFirst);
    void TakeAnswers(const std::vector<TCheckAnswer>& aAnswers);
    // The checks of rows about to go are dropped.
    void RowsGoing(int aFirst, int aLast);
    void AllGoing();
    // The second column and what assistive technology is told of it.
    void ShowColumn(QListWidgetItem* aItem);
    // An empty icon of the results' size, so that all names line up.
    QIcon BlankIcon() const;

    int fChangingByCode = 0; // check boxes being set by the program
    bool fHasResults = false;
    QHeaderView* fHeader;
    bool fColumnsSizedByUser = false;
    bool fSizingColumns = false;

    // What the checks assume.
    int fEncodingIndex = trovane::kUTF8Target;
    trovane::TBatchEnvironment fEnvironment;
    // The entry each check waiting for its answer belongs to; an answer
    // whose ticket is not here is for an entry gone or asked about again.
    QHash<TCheckTicket, QPersistentModelIndex> fPending;
    TCheckTicket fLastTicket = 0;
    // Declared last, so destroyed first: its thread is joined before any
    // other part of the list goes.
    std::unique_ptr<TReadingChecker> fChecker;
};

} // namespace trovane::app
