#include "filelistbox.h"

#include "resulttexts.h"
#include "strng.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QStyle>

namespace trovane::app {

namespace {

// Marks check-box changes as the program's own for the life of the object.
class TCodeChange {
public:
    explicit TCodeChange(int& aCounter) : fCounter(aCounter) { ++fCounter; }
    ~TCodeChange() { --fCounter; }
    TCodeChange(const TCodeChange&) = delete;
    TCodeChange& operator=(const TCodeChange&) = delete;

private:
    int& fCounter;
};

constexpr int kFileNameRole = Qt::UserRole;   // the name's own bytes
constexpr int kResultRole = Qt::UserRole + 1; // a TEntryResult, while shown

QString PathText(const QListWidgetItem* aItem)
{
    return aItem->text();
}

} // namespace

TFileListBox::TFileListBox(QWidget* aParent) : QListWidget(aParent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The file name is at the end of the path: cut in the middle.
    setTextElideMode(Qt::ElideMiddle);
    setUniformItemSizes(true);
    // Result icons no taller than a line of text: the rows keep their height.
    const int side = fontMetrics().height();
    setIconSize(QSize(side, side));
    connect(this, &QListWidget::itemChanged, this, &TFileListBox::ItemChanged);
}

void TFileListBox::AddFile(const std::string& aFileName)
{
    const TCodeChange change(fChangingByCode);
    const QString path = QString::fromStdU16String(trovane::FromLocal(aFileName));
    auto* item = new QListWidgetItem(path);
    item->setData(kFileNameRole, QByteArray::fromStdString(aFileName));
    item->setToolTip(path);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    addItem(item);
}

std::vector<trovane::TFileEntry> TFileListBox::Entries() const
{
    std::vector<trovane::TFileEntry> entries;
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem* entry = item(i);
        entries.push_back({entry->data(kFileNameRole).toByteArray().toStdString(),
                           entry->checkState() == Qt::Checked});
    }
    return entries;
}

int TFileListBox::CheckedCount() const
{
    int checked = 0;
    for (int i = 0; i < count(); ++i)
        checked += item(i)->checkState() == Qt::Checked;
    return checked;
}

void TFileListBox::SetAllChecked(bool (*aNewState)(bool))
{
    const TCodeChange change(fChangingByCode);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        entry->setCheckState(aNewState(entry->checkState() == Qt::Checked) ? Qt::Checked
                                                                           : Qt::Unchecked);
    }
}

void TFileListBox::ShowResults(const trovane::TBatchResult& aResult)
{
    const TCodeChange change(fChangingByCode);
    // Entries without a result get an empty icon, so that all names line up.
    QPixmap blank(iconSize() * devicePixelRatio());
    blank.setDevicePixelRatio(devicePixelRatio());
    blank.fill(Qt::transparent);
    size_t next = 0;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        if (entry->checkState() != Qt::Checked) {
            entry->setIcon(QIcon(blank));
            continue;
        }
        const trovane::TFileOutcome* outcome =
            next < aResult.Files.size() ? &aResult.Files[next++] : nullptr;
        const TEntryResult result = EntryResult(outcome);
        QIcon icon(blank);
        switch (result) {
        case TEntryResult::Converted:
            icon = style()->standardIcon(QStyle::SP_DialogApplyButton, nullptr, this);
            break;
        case TEntryResult::ConvertedWithReplacements:
            icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
            break;
        case TEntryResult::Failed:
            icon = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
            break;
        case TEntryResult::NotReached: break;
        }
        entry->setIcon(icon);
        entry->setData(kResultRole, static_cast<int>(result));
        const QString tip = EntryToolTip(PathText(entry), outcome);
        entry->setToolTip(tip);
        entry->setData(Qt::AccessibleDescriptionRole, tip.section(QLatin1Char('\n'), 1));
    }
    fHasResults = true;
}

void TFileListBox::ClearResults()
{
    if (!fHasResults)
        return;
    const TCodeChange change(fChangingByCode);
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        entry->setIcon({});
        entry->setToolTip(PathText(entry));
        entry->setData(kResultRole, {});
        entry->setData(Qt::AccessibleDescriptionRole, {});
    }
    fHasResults = false;
}

std::optional<TEntryResult> TFileListBox::ResultAt(int aRow) const
{
    const QVariant result = item(aRow) ? item(aRow)->data(kResultRole) : QVariant();
    if (!result.isValid())
        return std::nullopt;
    return static_cast<TEntryResult>(result.toInt());
}

void TFileListBox::ItemChanged(QListWidgetItem*)
{
    if (fChangingByCode == 0)
        emit UserCheckChanged();
}

QPoint TFileListBox::KeyboardMenuPlace() const
{
    QRect place = currentItem() ? visualItemRect(currentItem()) : QRect();
    place = place.intersected(viewport()->rect());
    if (place.isEmpty())
        return viewport()->mapToGlobal(QPoint(0, 0));
    return viewport()->mapToGlobal(place.bottomLeft() + QPoint(place.height() / 2, 0));
}

void TFileListBox::contextMenuEvent(QContextMenuEvent* aEvent)
{
    // A menu asked for by the keyboard opens at the current entry, not
    // wherever the mouse pointer happens to be.
    emit MenuRequested(aEvent->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPlace()
                                                                       : aEvent->globalPos());
    aEvent->accept();
}

void TFileListBox::keyPressEvent(QKeyEvent* aEvent)
{
    const bool menuKey = aEvent->key() == Qt::Key_Menu && aEvent->modifiers() == Qt::NoModifier;
    const bool shiftF10 = aEvent->key() == Qt::Key_F10 && aEvent->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        emit MenuRequested(KeyboardMenuPlace());
        aEvent->accept();
        return;
    }
    QListWidget::keyPressEvent(aEvent);
}

} // namespace trovane::app
