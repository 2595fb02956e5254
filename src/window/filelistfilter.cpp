/*
 * Narrows the file list to the entries with one kind of problem. Each row's problem is read
 * through kProblemRole, and rows are judged again when the model below reports a change. Sorting
 * is passed down, so the rows here keep the order found there.
 */
#include "filelistfilter.h"

#include "filelistcolumns.h"
#include "listresults.h"

#include <QCoreApplication>

namespace trovane::app {

// The order must stay that of TShowFilter, because the form casts the box's index to that enum.
QStringList ShowFilterTexts()
{
    return {QCoreApplication::translate("TMainForm", "All files"),
            QCoreApplication::translate("TMainForm", "Failed"),
            QCoreApplication::translate("TMainForm", "With replaced characters"),
            QCoreApplication::translate("TMainForm", "Skipped")};
}

TFileListFilter::TFileListFilter(QObject* aParent) : QSortFilterProxyModel(aParent)
{
    // Rows come and go as checks answer and results come.
    setDynamicSortFilter(true);
}

void TFileListFilter::SetFilter(TShowFilter aFilter)
{
    if (aFilter == fFilter)
        return;
    fFilter = aFilter;
    invalidateRowsFilter();
}

void TFileListFilter::sort(int aColumn, Qt::SortOrder aOrder)
{
    if (sourceModel())
        sourceModel()->sort(aColumn, aOrder);
}

bool TFileListFilter::filterAcceptsRow(int aSourceRow, const QModelIndex& aSourceParent) const
{
    if (fFilter == TShowFilter::All)
        return true;
    // Column 0 will do, since TFileListModel answers this role before it looks at the column.
    const auto problem = static_cast<TProblem>(
        sourceModel()->index(aSourceRow, 0, aSourceParent).data(kProblemRole).toInt());
    switch (fFilter) {
    case TShowFilter::Failed: return problem == TProblem::Failed;
    case TShowFilter::Replaced: return problem == TProblem::Replaced;
    case TShowFilter::Skipped: return problem == TProblem::Skipped;
    case TShowFilter::All: break;
    }
    return true;
}

} // namespace trovane::app
