/*
 * Builds a menu whose checkable items form one exclusive group across all its submenus, and turns
 * a click into a Chosen signal. Each item's data is an index into fEncodings, or -1 for Detect;
 * the constructor sets up that pairing, and both the click handler and ActionFor depend on it.
 * ShowChoice goes the other way, from an encoding to the item to check.
 */
#include "readasmenu.h"

#include "text/encodinggroups.h"
#include "base/errors.h"
#include "text/textcodec.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QSet>

#include <string>

namespace trovane::app {

namespace {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMainForm", aText);
}

// aText with an underlined letter that no item before it in the same menu
// has, where one is left; so that each submenu opens by its own letter.
QString WithMnemonic(const QString& aText, QSet<QChar>& aTaken)
{
    // With d already taken by "Detect", a text "Desk" would skip its D and become "D&esk".
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar letter = aText[i].toLower();
        if (!letter.isLetter() || aTaken.contains(letter))
            continue;
        aTaken.insert(letter);
        QString text = aText;
        text.insert(i, QLatin1Char('&'));
        return text;
    }
    // No letter is free, so the text goes in without a mnemonic.
    return aText;
}

QString FromView(std::string_view aText)
{
    // The size is passed along because a string_view need not end in a null.
    return QString::fromUtf8(aText.data(), static_cast<qsizetype>(aText.size()));
}

} // namespace

TReadAsMenu::TReadAsMenu(QWidget* aParent)
    : QMenu(Tr("&Read As"), aParent), fChoices(new QActionGroup(this))
{
    fChoices->setExclusive(true);
    QSet<QChar> taken;
    fDetect = addAction(WithMnemonic(Tr("Detect"), taken));
    fDetect->setCheckable(true);
    fDetect->setChecked(true);
    fDetect->setData(-1);
    fChoices->addAction(fDetect);
    addSeparator();
    for (const trovane::TEncodingGroup& group : trovane::EncodingGroups()) {
        QMenu* submenu = nullptr;
        for (const trovane::TGroupMember& member : group.Members) {
            const trovane::TEncoding* encoding = nullptr;
            try {
                encoding = trovane::TEncoding::GetEncoding(std::string(member.IcuName));
            } catch (const trovane::EEncodingError&) {
                continue; // this ICU lacks it: not offered
            }
            // The submenu is made at the first encoding found, so a group with none leaves no
            // empty submenu and uses up no letter.
            if (!submenu)
                submenu = addMenu(WithMnemonic(
                    QCoreApplication::translate("TMainForm", std::string(group.Name).c_str()),
                    taken));
            QAction* item = submenu->addAction(FromView(member.CommonName));
            item->setCheckable(true);
            // The index is read before the push_back below, so the first encoding gets 0; swapping
            // the two would shift every choice by one.
            item->setData(static_cast<int>(fEncodings.size()));
            fEncodings.push_back(encoding);
            fChoices->addAction(item);
        }
    }
    // The group's triggered signal follows activation, not setChecked, so ShowChoice does not emit
    // Chosen.
    connect(fChoices, &QActionGroup::triggered, this, [this](QAction* aItem) {
        const int index = aItem->data().toInt();
        emit Chosen(index >= 0 && static_cast<size_t>(index) < fEncodings.size()
                        ? fEncodings[static_cast<size_t>(index)]
                        : nullptr);
    });
}

QAction* TReadAsMenu::ActionFor(const trovane::TEncoding* aEncoding) const
{
    if (!aEncoding)
        return fDetect;
    for (QAction* item : fChoices->actions()) {
        const int index = item->data().toInt();
        // Encodings are matched by address, not by name; the test for -1 keeps Detect from
        // indexing the vector.
        if (index >= 0 && fEncodings[static_cast<size_t>(index)] == aEncoding)
            return item;
    }
    return nullptr;
}

void TReadAsMenu::ShowChoice(const trovane::TEncoding* aChoice, bool aEnabled)
{
    if (QAction* item = ActionFor(aChoice)) {
        item->setChecked(true);
    } else if (QAction* checked = fChoices->checkedAction()) {
        // A choice the menu does not offer: none of its items is checked.
        fChoices->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        checked->setChecked(false);
        // Exclusive again, so that the next click leaves just one item checked.
        fChoices->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    fChoices->setEnabled(aEnabled);
    menuAction()->setEnabled(aEnabled);
}

} // namespace trovane::app
