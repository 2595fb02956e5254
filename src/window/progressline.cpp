#include "progressline.h"

#include "resulttexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace trovane::app {

namespace {
constexpr int kBarSteps = 1000;
}

TProgressLine::TProgressLine(QWidget* aParent) : QWidget(aParent)
{
    fFile = new QLabel(this);
    fBar = new QProgressBar(this);
    fBar->setRange(0, kBarSteps);
    fBar->setTextVisible(true);
    fBar->setAlignment(Qt::AlignCenter);
    fFile->setAccessibleName(tr("File being converted"));
    fBar->setAccessibleName(tr("Progress of the run"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fFile, 11);
    layout->addWidget(fBar, 9);
    // The name is cut to the room there is; it never widens the window.
    fFile->setMinimumWidth(1);
    fFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TProgressLine::Reset()
{
    fStopping = false;
    fFileText.clear();
    fFile->clear();
    fFile->setToolTip({});
    fBar->setValue(0);
    fBar->setFormat({});
}

void TProgressLine::ShowProgress(const trovane::TRunProgress& aProgress)
{
    if (fStopping)
        return;
    fFileText = ProgressFileText(aProgress);
    fFile->setText(
        fFile->fontMetrics().elidedText(fFileText, Qt::ElideMiddle, std::max(fFile->width(), 1)));
    fFile->setToolTip(fFileText);
    // The bar is the whole run's: with many small files a bar of each
    // would flicker between empty and full.
    fBar->setValue(static_cast<int>(RunFraction(aProgress) * kBarSteps));
    fBar->setFormat(ProgressBytesText(aProgress));
}

void TProgressLine::ShowStopping()
{
    fStopping = true;
    fFileText = tr("Stopping...");
    fFile->setText(fFileText);
    fFile->setToolTip({});
}

QString TProgressLine::FileText() const
{
    return fFileText;
}

QString TProgressLine::BytesText() const
{
    return fBar->format();
}

} // namespace trovane::app
