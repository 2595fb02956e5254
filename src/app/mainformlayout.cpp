/*
 * Sizes and places the main window's controls by multiplying a fixed design by one scale factor.
 * The factor is first raised to its final value by the font and by the size hints of the fitted
 * controls; only then are the controls placed and the window's size fixed, so the proportions of
 * the design hold.
 */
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
constexpr TPlace kLabel2{8, 424, 47, 13};
constexpr TPlace kCombo{72, 421, 183, 21};
constexpr TPlace kStart{261, 419, 75, 25};
constexpr TPlace kExit{342, 419, 75, 25};
constexpr TPlace kLink{8, 448, 409, 17}; // the progress line too, during a run

} // namespace

void LayOutMainForm(TMainForm& aForm)
{
    const QFontMetrics metrics(aForm.font());
    // The design counts 13 units to a line of text, so a font 26 pixels high gives a scale of 2.
    // The floor of 1.0 keeps a small font from shrinking the design.
    double scale = std::max(1.0, metrics.height() / 13.0);
    // Holds the scale by reference, so a call can raise it but never lower it: a button that asks
    // for 90 pixels where the design gives 75 needs a scale of 1.2.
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

    // Copies the scale as it stands here, so every fit must come before this line.
    auto place = [scale](QWidget* aControl, const TPlace& aPlace, bool aKeepHintHeight) {
        const int height = static_cast<int>(std::lround(aPlace.height * scale));
        // A control that asks for more height than its place gets it, with the excess shared above
        // and below to stay centred in its row: 31 pixels in a place of 25 move the top up by 3.
        const int hinted =
            aKeepHintHeight ? std::max(height, aControl->sizeHint().height()) : height;
        aControl->setGeometry(static_cast<int>(std::lround(aPlace.left * scale)),
                              static_cast<int>(std::lround(aPlace.top * scale)) -
                                  (hinted - height) / 2,
                              static_cast<int>(std::lround(aPlace.width * scale)), hinted);
    };
    place(aForm.Label1, {kLabel1.left, kLabel1.top, kList.top - kLabel1.left, kLabel1.height},
          true);
    place(aForm.btnAddFiles, kAddFiles, true);
    // The list takes the height of its place whatever its hint, so it cannot spread over the row
    // below.
    place(aForm.CheckListBox1, kList, false);
    place(aForm.Label2, {kLabel2.left, kLabel2.top, kCombo.left - kLabel2.left - 4, kLabel2.height},
          true);
    place(aForm.ComboBox1, kCombo, true);
    place(aForm.btnStart, kStart, true);
    place(aForm.btnExit, kExit, true);
    place(aForm.LinkLabel1, kLink, true);
    place(aForm.ProgressLine1, kLink, true);
    aForm.setFixedSize(static_cast<int>(std::lround(kClientWidth * scale)),
                       static_cast<int>(std::lround(kClientHeight * scale)));
}

} // namespace trovane::app
