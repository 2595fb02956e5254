// The main window.
#pragma once

#include <QWidget>

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* aParent = nullptr);
};

// Waits aMs milliseconds while keeping the application's events flowing
// (just waits where there is no application object).
void WaitPumping(int aMs);
