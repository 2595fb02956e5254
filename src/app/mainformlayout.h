// Where the main window's controls stand: the fixed 96-dpi design, grown
// evenly wherever the desktop's font needs more room, so that no caption is
// cut.
#pragma once

namespace trovane::app {

class TMainForm;

// Places every control of aForm and fixes its size.
void LayOutMainForm(TMainForm& aForm);

} // namespace trovane::app
