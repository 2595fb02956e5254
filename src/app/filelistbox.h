// The file list: one entry with a check box per file, in the order of
// adding, and after a run each checked entry's result.
#pragma once

#include "batchrun.h"
#include "resulttexts.h"

#include <QListWidget>

#include <optional>
#include <string>
#include <vector>

namespace trovane::app {

class TFileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TFileListBox(QWidget* aParent = nullptr);

    // Appends a checked entry showing the path, cut in its middle where it
    // is too long, and whole in its tooltip.
    void AddFile(const std::string& aFileName);
    // The entries in order, as a batch run takes them.
    std::vector<trovane::TFileEntry> Entries() const;
    int CheckedCount() const;
    // Sets each entry's check from its present one; the program's own
    // change, which raises no UserCheckChanged.
    void SetAllChecked(bool (*aNewState)(bool));

    // Gives each checked entry, in order, the result of aResult.Files at
    // its position: an icon, and a tooltip that tells what became of it.
    void ShowResults(const trovane::TBatchResult& aResult);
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

private:
    void ItemChanged(QListWidgetItem* aItem);
    // Where a menu asked for by the keyboard opens: at the current entry.
    QPoint KeyboardMenuPlace() const;

    int fChangingByCode = 0; // check boxes being set by the program
    bool fHasResults = false;
};

} // namespace trovane::app
