/*
 * Paints one list item as a two-column row and builds the header whose divider sets where the row
 * splits. Painting and the tooltip's hit test both ask Split, so the text drawn and the text shown
 * on hover change over at the same x. The delegate holds the header by reference, so the header
 * must live for as long as the delegate is used.
 */
#include "filelistcolumns.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QToolTip>

namespace trovane::app {

TTwoColumnDelegate::TTwoColumnDelegate(const QHeaderView& aHeader, int aSecondRole,
                                       QObject* aParent)
    : QStyledItemDelegate(aParent), fHeader(aHeader), fSecondRole(aSecondRole)
{
}

int TTwoColumnDelegate::Split(const QRect& aRow) const
{
    // The second section's left edge within the header, moved to the row's own left. With a row
    // starting at 0 and a first section 300 wide, the split is at 300.
    return aRow.left() + fHeader.sectionViewportPosition(1);
}

void TTwoColumnDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                               const QModelIndex& aIndex) const
{
    const int split = Split(aOption.rect);
    // The check box, the icon and the path, cut as the view cuts text.
    QStyleOptionViewItem first = aOption;
    // QRect's right edge is inclusive: with a split of 300 the first part ends at pixel 299 and
    // the second begins at 300, with neither gap nor overlap.
    first.rect.setRight(split - 1);
    first.viewItemPosition = QStyleOptionViewItem::Beginning;
    QStyledItemDelegate::paint(aPainter, first, aIndex);

    // The second column: its text alone, in the row's colours.
    QStyleOptionViewItem second = aOption;
    // The base paint fills in a copy of its own, so the second part must load the item's font and
    // colours itself. This comes before the changes below because it also sets the text, icon and
    // features from the item.
    initStyleOption(&second, aIndex);
    second.rect.setLeft(split);
    second.features &=
        ~(QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration);
    // Raised by hand, as initStyleOption sets it only where the item has display text of its own.
    second.features |= QStyleOptionViewItem::HasDisplay;
    second.icon = QIcon();
    second.text = aIndex.data(fSecondRole).toString();
    second.textElideMode = Qt::ElideRight;
    // Otherwise a focused row would get a second focus frame around this part.
    second.state &= ~QStyle::State_HasFocus;
    second.viewItemPosition = QStyleOptionViewItem::End;
    const QWidget* widget = aOption.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &second, aPainter, widget);
}

QSize TTwoColumnDelegate::sizeHint(const QStyleOptionViewItem& aOption,
                                   const QModelIndex& aIndex) const
{
    return {0, QStyledItemDelegate::sizeHint(aOption, aIndex).height()};
}

bool TTwoColumnDelegate::helpEvent(QHelpEvent* aEvent, QAbstractItemView* aView,
                                   const QStyleOptionViewItem& aOption, const QModelIndex& aIndex)
{
    if (aEvent && aView && aEvent->type() == QEvent::ToolTip &&
        aEvent->pos().x() >= Split(aOption.rect)) {
        const QString text = aIndex.data(fSecondRole).toString();
        // With no text in the second column, the base class shows the item's own tooltip instead.
        if (!text.isEmpty()) {
            QToolTip::showText(aEvent->globalPos(), text, aView->viewport(),
                               aView->visualRect(aIndex));
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(aEvent, aView, aOption, aIndex);
}

QHeaderView* NewFileListHeader(QWidget* aList)
{
    auto* header = new QHeaderView(Qt::Horizontal, aList);
    // Parented to the header, since setModel does not take ownership. It has no rows; only the two
    // labels are needed.
    auto* sections = new QStandardItemModel(0, 2, header);
    sections->setHorizontalHeaderLabels({QCoreApplication::translate("TMainForm", "File"),
                                         QCoreApplication::translate("TMainForm", "Reading")});
    header->setModel(sections);
    header->setSectionsClickable(false);
    // Split takes section 1 as the right-hand column, so the order must not change.
    header->setSectionsMovable(false);
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The list takes the focus; its header is worked by the mouse only.
    header->setFocusPolicy(Qt::NoFocus);
    header->setAccessibleName(QCoreApplication::translate("TMainForm", "Columns"));
    return header;
}

} // namespace trovane::app
