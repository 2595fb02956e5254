#include "encodingbox.h"

#include "targets.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

namespace trovane::app {

TEncodingBox::TEncodingBox(QWidget* aParent) : QComboBox(aParent), fList(view())
{
    for (const trovane::TTarget& target : trovane::kTargets)
        addItem(
            QString::fromLatin1(target.Name.data(), static_cast<qsizetype>(target.Name.size())));
    setCurrentIndex(trovane::kUTF8Target);
    fList->installEventFilter(this);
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
