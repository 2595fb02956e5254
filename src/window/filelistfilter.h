// The file list's "Show:" choice: every entry, or only those with one kind
// of problem (of the run's result while one is shown, else of the check).
// It hides rows from sight only: a run still takes every checked entry.
#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

namespace trovane::app {

// In the order of the "Show:" box.
enum class TShowFilter { All, Failed, Replaced, Skipped };

QStringList ShowFilterTexts();

class TFileListFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TFileListFilter(QObject* aParent = nullptr);

    TShowFilter Filter() const { return fFilter; }
    void SetFilter(TShowFilter aFilter);
    // Sorts the entries below it, which hold the order shown and run: this
    // model keeps theirs, whoever asks it to sort.
    void sort(int aColumn, Qt::SortOrder aOrder = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int aSourceRow, const QModelIndex& aSourceParent) const override;

private:
    TShowFilter fFilter = TShowFilter::All;
};

} // namespace trovane::app
