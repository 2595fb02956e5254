// "Read As" in the list menu: how the selected entries are read should they
// have no byte-order mark. "Detect" (the default), then a submenu per script
// group of the encodings people meet (encodinggroups.h), each encoding a
// checkable item under its common name. The keyboard reaches every item:
// the submenus by their underlined letters, the encodings by the arrows.
#pragma once

#include <QMenu>

#include <vector>

class QActionGroup;

namespace trovane {
class TEncoding;
}

namespace trovane::app {

class TReadAsMenu : public QMenu {
    Q_OBJECT

public:
    explicit TReadAsMenu(QWidget* aParent = nullptr);

    // Checks the item of aChoice (null: Detect) and enables the menu or not.
    void ShowChoice(const trovane::TEncoding* aChoice, bool aEnabled);
    QAction* DetectAction() const { return fDetect; }
    // The item that chooses aEncoding (null: Detect); null where none does.
    QAction* ActionFor(const trovane::TEncoding* aEncoding) const;

signals:
    // The user chose aEncoding; null for Detect.
    void Chosen(const trovane::TEncoding* aEncoding);

private:
    QActionGroup* fChoices;
    QAction* fDetect;
    // The encoding of each item but Detect, by the index in its data.
    std::vector<const trovane::TEncoding*> fEncodings;
};

} // namespace trovane::app
