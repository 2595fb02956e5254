// The file list's entries, in the order of adding, and what is known of
// each: its check box, what its check says of the file, and after a run or
// an undo what became of it. The list sorts and filters them through
// proxies; an entry keeps its id whatever its row, so that answers and
// results find it wherever it is shown.
#pragma once

#include "listresults.h"
#include "readingchecker.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trovane {
class TEncoding;
}

namespace trovane::app {

using TEntryId = quint64;

struct TListEntry {
    TEntryId Id = 0;
    std::string FileName; // the name's own bytes
    QString Path;         // as shown
    bool Checked = true;
    const trovane::TEncoding* ReadAs = nullptr; // stated by "Read As"; null: detect
    TCheckTicket Ticket = 0;                    // of the check last asked for
    QString CheckText;
    bool Mark = false; // the check found a byte-order mark
    TProblem CheckProblem = TProblem::None;
    std::optional<TShownResult> Result;

    TProblem Problem() const { return Result ? Result->Problem : CheckProblem; }
};

class TFileListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TFileListModel(QObject* aParent = nullptr);

    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;
    // Only the view's check box sets data: the user's own change.
    bool setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole) override;

    // The icons of the results, by TResultIcon.
    void SetIcons(std::array<QIcon, static_cast<size_t>(TResultIcon::Count)> aIcons);

    const TListEntry& At(int aRow) const { return fEntries[static_cast<size_t>(aRow)]; }
    // The row of the entry aId; -1 where it is gone.
    int RowOf(TEntryId aId) const;
    int CheckedCount() const { return fChecked; }
    // The id the last entry added got; the next gets the one after.
    TEntryId LastId() const { return fLastId; }

    // Appends a checked entry for each of aFiles (its name, and its path as
    // shown), told to the views at once; the id of the first (the others
    // follow it).
    TEntryId AppendAll(std::vector<std::pair<std::string, QString>> aFiles);
    // Changes the entry in aRow by aChange and tells the views; a change of
    // its check is the program's own.
    void Change(int aRow, const std::function<void(TListEntry&)>& aChange);
    // The same for every entry, told once.
    void ChangeAll(const std::function<void(TListEntry&)>& aChange);
    // Changes the entries in aRows, the n-th by aChange(entry, n), told
    // once: the answers of a batch of checks. One notice per entry would
    // cost the sorting and filtering proxies a pass over the whole list
    // each, too much for a list of 100,000.
    void ChangeRows(const std::vector<int>& aRows,
                    const std::function<void(TListEntry&, size_t)>& aChange);
    // Sets the checks of aRows to aChecked, as the user did.
    void CheckByUser(const std::vector<int>& aRows, bool aChecked);
    void Remove(std::vector<int> aRows);
    void Clear();

signals:
    // The user changed a check box (never raised for the program's changes).
    void UserCheckChanged();
    // How many entries are checked changed, by whatever cause.
    void CheckedCountChanged(int aChecked);

private:
    QVariant CellData(const TListEntry& aEntry, int aColumn, int aRole) const;
    void Recount();

    std::vector<TListEntry> fEntries; // their ids rise with the rows
    TEntryId fLastId = 0;
    int fChecked = 0;
    std::array<QIcon, static_cast<size_t>(TResultIcon::Count)> fIcons;
};

} // namespace trovane::app
