// The file list's two columns. The list stays a list of items, one per
// entry, each with its check box, result icon and path; the second column,
// how the file will be read (or, after a run, what became of it), is a role
// of the same item. A delegate paints each row in two parts, split where the
// header above the list divides its two sections.
#pragma once

#include <QStyledItemDelegate>

class QHeaderView;

namespace trovane::app {

class TTwoColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // aSecondRole: the item's role that holds the second column's text.
    TTwoColumnDelegate(const QHeaderView& aHeader, int aSecondRole, QObject* aParent = nullptr);

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
               const QModelIndex& aIndex) const override;
    // As high as one line; no wider than the view, so that nothing scrolls
    // sideways and a long path is cut in its middle instead.
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    // Over the second column, its text whole; elsewhere the item's tooltip.
    bool helpEvent(QHelpEvent* aEvent, QAbstractItemView* aView,
                   const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) override;

private:
    // Where the first column of a row ends.
    int Split(const QRect& aRow) const;

    const QHeaderView& fHeader;
    int fSecondRole;
};

// The header of the two columns, "File" and "Reading", as a child of
// aList; the list places it above its viewport.
QHeaderView* NewFileListHeader(QWidget* aList);

} // namespace trovane::app
