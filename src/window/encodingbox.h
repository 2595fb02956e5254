// The encoding choice: the six targets by name, "UTF-8" chosen at first,
// each with a tooltip saying what it writes. It changes only on a
// deliberate choice: the wheel turns it only while it has the focus.
#pragma once

#include <QComboBox>

namespace trovane {
class TEncoding;
}

namespace trovane::app {

class TEncodingBox : public QComboBox {
    Q_OBJECT

public:
    explicit TEncodingBox(QWidget* aParent = nullptr);

    // Says in each target's tooltip what it writes, "ANSI" being aAnsi.
    void DescribeTargets(const trovane::TEncoding* aAnsi);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    void wheelEvent(QWheelEvent* aEvent) override;

private:
    QWidget* fList;                 // the drop-down list
    bool fEscapeClosesList = false; // this Esc closed the open list
};

} // namespace trovane::app
