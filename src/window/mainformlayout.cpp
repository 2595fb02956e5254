#include "mainformlayout.h"

#include "filelistbox.h"
#include "frmMainForm.h"
#include "linkline.h"
#include "progressline.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace trovane::app {

namespace {

// Where a control stands in the 96-dpi design: left, top, width, height.
struct TPlace {
    int left, top, width, height;
};

constexpr int kClientWidth = 425;
constexpr int kClientHeight = 474;
constexpr TPlace kLabel1{8, 8, 25, 13};
constexpr TPlace kAddFiles{344, 3, 75, 25};
constexpr TPlace kList{8, 34, 409, 376};
constexpr TPlace kLabel3{118, 8, 36, 13}; // "Show:", left of Add File(s)
constexpr TPlace kFilter{158, 5, 180, 21};
constexpr TPlace kLabel2{8, 424, 47, 13};
constexpr TPlace kCombo{72, 421, 183, 21};
constexpr TPlace kStart{261, 419, 75, 25};
constexpr TPlace kExit{342, 419, 75, 25};
constexpr TPlace kLink{8, 448, 409, 17}; // the progress line too, during a run
constexpr int kMinListHeight = 100;      // the least the list shrinks to

// Where the form keeps the scale LayOutMainForm found.
constexpr const char* kScaleProperty = "trovaneDesignScale";

// The scale of the design that the desktop's font needs, at least 1.
double DesignScale(TMainForm& aForm)
{
    const QFontMetrics metrics(aForm.font());
    double scale = std::max(1.0, metrics.height() / 13.0);
    auto fit = [&scale](QWidget* aControl, int aDesignWidth) {
        scale = std::max(scale, aControl->sizeHint().width() / static_cast<double>(aDesignWidth));
    };
    fit(aForm.btnAddFiles, kAddFiles.width);
    fit(aForm.btnStart, kStart.width);
    fit(aForm.btnExit, kExit.width);
    fit(aForm.ComboBox1, kCombo.width);
    fit(aForm.Label1, kList.top - kLabel1.left);       // room up to the list
    fit(aForm.Label2, kCombo.left - kLabel2.left - 4); // room up to the combo box
    fit(aForm.LinkLabel1, kLink.width);
    fit(aForm.Label3, kLabel3.width);
    fit(aForm.FilterBox1, kFilter.width);
    return scale;
}

int Scaled(int aDesign, double aScale)
{
    return static_cast<int>(std::lround(aDesign * aScale));
}

} // namespace

void LayOutMainForm(TMainForm& aForm)
{
    const double scale = DesignScale(aForm);
    aForm.setProperty(kScaleProperty, scale);
    // Smaller than the design only in the list's height: a few rows of it
    // are enough to work with, and every other control keeps its room.
    aForm.setMinimumSize(Scaled(kClientWidth, scale),
                         Scaled(kClientHeight - kList.height + kMinListHeight, scale));
    aForm.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    aForm.resize(Scaled(kClientWidth, scale), Scaled(kClientHeight, scale));
    PlaceMainFormControls(aForm);
}

void PlaceMainFormControls(TMainForm& aForm)
{
    const double scale = aForm.property(kScaleProperty).toDouble();
    if (scale <= 0)
        return;
    // What the window has beyond the design goes to the list: the controls
    // right of it move right, those below it move down.
    const int wider = aForm.width() - Scaled(kClientWidth, scale);
    const int taller = aForm.height() - Scaled(kClientHeight, scale);
    auto place = [scale](QWidget* aControl, const TPlace& aPlace, bool aKeepHintHeight, int aRight,
                         int aDown, int aGrowX, int aGrowY) {
        const int height = Scaled(aPlace.height, scale);
        const int hinted =
            aKeepHintHeight ? std::max(height, aControl->sizeHint().height()) : height;
        aControl->setGeometry(Scaled(aPlace.left, scale) + aRight,
                              Scaled(aPlace.top, scale) - (hinted - height) / 2 + aDown,
                              Scaled(aPlace.width, scale) + aGrowX, hinted + aGrowY);
    };
    place(aForm.Label1, {kLabel1.left, kLabel1.top, kList.top - kLabel1.left, kLabel1.height}, true,
          0, 0, 0, 0);
    place(aForm.btnAddFiles, kAddFiles, true, wider, 0, 0, 0);
    place(aForm.Label3, kLabel3, true, wider, 0, 0, 0);
    place(aForm.FilterBox1, kFilter, true, wider, 0, 0, 0);
    place(aForm.CheckListBox1, kList, false, 0, 0, wider, taller);
    place(aForm.Label2, {kLabel2.left, kLabel2.top, kCombo.left - kLabel2.left - 4, kLabel2.height},
          true, 0, taller, 0, 0);
    place(aForm.ComboBox1, kCombo, true, 0, taller, 0, 0);
    place(aForm.btnStart, kStart, true, wider, taller, 0, 0);
    place(aForm.btnExit, kExit, true, wider, taller, 0, 0);
    place(aForm.LinkLabel1, kLink, true, 0, taller, wider, 0);
    place(aForm.ProgressLine1, kLink, true, 0, taller, wider, 0);
}

} // namespace trovane::app
