#include "base/testcontrol.h"

namespace trovane {

// Each switch is defined beside the state it sets, in that file's .cpp.
TTestControl& TestControl()
{
    static TTestControl control;
    return control;
}

} // namespace trovane
