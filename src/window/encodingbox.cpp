#include "encodingbox.h"

#include "text/reading.h"
#include "run/targets.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace trovane::app {

TEncodingBox::TEncodingBox(QWidget* aParent) : QComboBox(aParent), fList(view())
{
    for (const trovane::TTarget& target : trovane::kTargets)
        addItem(
            QString::fromLatin1(target.Name.data(), static_cast<qsizetype>(target.Name.size())));
    setCurrentIndex(trovane::kUTF8Target);
    fList->installEventFilter(this);
    // The wheel over the window does not give the box the focus, so that
    // scrolling past it cannot change the target.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int aIndex) { setToolTip(itemData(aIndex, Qt::ToolTipRole).toString()); });
    DescribeTargets(trovane::TEncoding::Ansi());
}

void TEncodingBox::DescribeTargets(const trovane::TEncoding* aAnsi)
{
    const QString ansi =
        QString::fromStdString(trovane::EncodingShownName(*trovane::TargetEncoding(0, aAnsi)));
    const bool ansiMark = !trovane::TargetEncoding(0, aAnsi)->GetPreamble().empty();
    const QString texts[] = {
        ansiMark ? tr("ANSI: this system's character set, %1 with its mark").arg(ansi)
                 : tr("ANSI: this system's character set, %1").arg(ansi),
        tr("ASCII: 7-bit ASCII; other characters become look-alikes or \"?\""),
        tr("Unicode: UTF-16 little-endian with FF FE"),
        tr("Unicode Big Endian: UTF-16 big-endian with FE FF"),
        tr("UTF-8: UTF-8 with its mark EF BB BF"),
        tr("UTF-7: UTF-7, without a mark"),
    };
    for (int i = 0; i < count() && i < static_cast<int>(std::size(texts)); ++i)
        setItemData(i, texts[i] + QLatin1Char('\n') + tr("Every line ends in CR LF."),
                    Qt::ToolTipRole);
    setToolTip(itemData(currentIndex(), Qt::ToolTipRole).toString());
}

void TEncodingBox::wheelEvent(QWheelEvent* aEvent)
{
    if (!hasFocus()) {
        aEvent->ignore(); // on to the window, which scrolls nothing
        return;
    }
    QComboBox::wheelEvent(aEvent);
}

// The open list closes on Esc and keeps it: the key must not go on to the
// window, where it would press Exit. Qt closes the list while the key is
// still being matched against shortcuts, and then hands the key press to
// the closed box, whose own handling lets it go on.
bool TEncodingBox::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == fList && aEvent->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(aEvent)->matches(QKeySequence::Cancel) && fList->isVisible()) {
        fEscapeClosesList = true;
        QTimer::singleShot(0, this, [this] { fEscapeClosesList = false; });
    }
    return QComboBox::eventFilter(aWatched, aEvent);
}

void TEncodingBox::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->matches(QKeySequence::Cancel) && (fEscapeClosesList || fList->isVisible())) {
        fEscapeClosesList = false;
        hidePopup();
        aEvent->accept();
        return;
    }
    QComboBox::keyPressEvent(aEvent);
}

} // namespace trovane::app
