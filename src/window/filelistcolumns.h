// The file list's columns, the roles its model answers beyond Qt's own, and
// how its cells are drawn: a long path is cut in the middle of its folders,
// so that its file name stays in sight.
#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace trovane::app {

enum TFileListColumn : int {
    kCheckColumn,   // the check box; after a run the result's icon too
    kFileColumn,    // the path
    kReadingColumn, // how its check says the file will be read
    kResultColumn,  // after a run or an undo: what became of the file
    kSizeBeforeColumn,
    kSizeAfterColumn,
    kColumnCount
};

enum TFileListRole : int {
    kSortRole = Qt::UserRole, // what a click on the column's header sorts by
    kProblemRole,             // the entry's TProblem, as an int
};

QString ColumnTitle(int aColumn);

// aPath cut to aWidth: the folders in their middle while the file name fits
// whole, else the name in its middle.
QString ElidePath(const QString& aPath, const QFontMetrics& aMetrics, int aWidth);

class TFileListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* aOption, const QModelIndex& aIndex) const override;
};

} // namespace trovane::app
