// Where the main window's controls stand: the 96-dpi design, grown evenly
// wherever the desktop's font needs more room, so that no caption is cut;
// the window can be resized, and whatever it gains or loses goes to the
// list.
#pragma once

namespace trovane::app {

class TMainForm;

// Sizes aForm at the design's size for its font, with a minimum that keeps
// every control usable, and places its controls.
void LayOutMainForm(TMainForm& aForm);
// Places the controls for aForm's present size.
void PlaceMainFormControls(TMainForm& aForm);

} // namespace trovane::app
