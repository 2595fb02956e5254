// What the window shows during a run, in the place of the link line: the
// file being converted, which of how many, and how much of it is done.
#pragma once

#include "run/runcontrol.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace trovane::app {

class TProgressLine : public QWidget {
    Q_OBJECT

public:
    explicit TProgressLine(QWidget* aParent = nullptr);

    // Empties the line for a new run.
    void Reset();
    void ShowProgress(const trovane::TRunProgress& aProgress);
    // "Stopping..." until the run has ended.
    void ShowStopping();
    QString FileText() const;
    QString BytesText() const;

private:
    QLabel* fFile;
    QProgressBar* fBar;
    QString fFileText; // before eliding
    bool fStopping = false;
};

} // namespace trovane::app
