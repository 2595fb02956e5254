// The encoding choice: the six targets by name, "UTF-8" chosen at first.
#pragma once

#include <QComboBox>

namespace trovane::app {

class TEncodingBox : public QComboBox {
    Q_OBJECT

public:
    explicit TEncodingBox(QWidget* aParent = nullptr);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    QWidget* fList;                 // the drop-down list
    bool fEscapeClosesList = false; // this Esc closed the open list
};

} // namespace trovane::app
