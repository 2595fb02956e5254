// What the tests of the output forms share: a form's name for traces, and
// ICU's path alone for the life of an object.
#pragma once

#include "transcode/outputform.h"
#include "transcode/transcode.h"
#include "base/testcontrol.h"

#include <string>

namespace testutil {

inline std::string FormName(const trovane::TOutputForm& aForm)
{
    using trovane::TLineEnds;
    return std::string(aForm.LineEnds == TLineEnds::CRLF ? "CR LF"
                       : aForm.LineEnds == TLineEnds::LF ? "LF"
                                                         : "kept line ends") +
           (aForm.Mark ? ", mark" : ", no mark");
}

class IcuOnly {
public:
    IcuOnly() { trovane::TestControl().SetOnePassConversion(false); }
    ~IcuOnly() { trovane::TestControl().SetOnePassConversion(true); }
    IcuOnly(const IcuOnly&) = delete;
    IcuOnly& operator=(const IcuOnly&) = delete;
};

} // namespace testutil
