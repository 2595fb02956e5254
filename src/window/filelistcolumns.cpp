/*
 * Names the columns of the file list and fits long paths into their cells. The delegate lets Qt
 * fill in the style option, then swaps the path for one that ElidePath has already cut to the
 * width the style draws in.
 */
#include "filelistcolumns.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyle>

namespace trovane::app {

QString ColumnTitle(int aColumn)
{
    switch (aColumn) {
    case kFileColumn: return QCoreApplication::translate("TMainForm", "File");
    case kReadingColumn: return QCoreApplication::translate("TMainForm", "Reading");
    case kResultColumn: return QCoreApplication::translate("TMainForm", "Result");
    case kSizeBeforeColumn: return QCoreApplication::translate("TMainForm", "Before");
    case kSizeAfterColumn: return QCoreApplication::translate("TMainForm", "After");
    // The check column has no title and ends here, as does a number outside the enum.
    default: return {};
    }
}

QString ElidePath(const QString& aPath, const QFontMetrics& aMetrics, int aWidth)
{
    if (aMetrics.horizontalAdvance(aPath) <= aWidth)
        return aPath;
    // Without a slash this is -1, so mid(0) takes the whole string as the name and the folder
    // branch is passed over.
    const qsizetype slash = aPath.lastIndexOf(QLatin1Char('/'));
    const QString name = aPath.mid(slash + 1);
    // A pixel to spare: the parts may measure a little apart from the whole.
    const int room = aWidth - aMetrics.horizontalAdvance(name) - 1;
    if (slash >= 0 && room > 0) {
        QString folder = aMetrics.elidedText(aPath.left(slash + 1), Qt::ElideMiddle, room);
        // Where the folders get no text at all, an ellipsis stands for them. It is measured like
        // other folder text, and if it is too wide the name alone is shown.
        if (folder.isEmpty())
            folder = QString(QChar(0x2026));
        if (aMetrics.horizontalAdvance(folder) <= room)
            return folder + name;
    }
    return aMetrics.elidedText(name, Qt::ElideMiddle, aWidth);
}

void TFileListDelegate::initStyleOption(QStyleOptionViewItem* aOption,
                                        const QModelIndex& aIndex) const
{
    QStyledItemDelegate::initStyleOption(aOption, aIndex);
    // What a file came to is read from its start.
    aOption->textElideMode = Qt::ElideRight;
    // Without a valid rectangle there is no width to cut to.
    if (aIndex.column() != kFileColumn || !aOption->rect.isValid())
        return;
    aOption->textElideMode = Qt::ElideMiddle;
    // The style cuts text to its text rectangle, less a margin each side.
    const QWidget* widget = aOption->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, aOption, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    aOption->text = ElidePath(aOption->text, aOption->fontMetrics, text.width() - 2 * margin);
}

} // namespace trovane::app
