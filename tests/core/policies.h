// How the engine's tests read a text without a mark: mostly without the
// detectors, whose answers the detection tests cover, so that what a test
// expects follows from the rules alone.
#pragma once

#include "text/reading.h"
#include "transcode/transcode.h"

#include <string_view>

namespace testutil {

// UTF-8 when the text is, else the legacy page of aLocale (or aAnsi, where
// that is not UTF-8).
inline trovane::TSourcePolicy WithoutDetection(const trovane::TEncoding* aAnsi,
                                               std::string_view aLocale = "en_US.UTF-8")
{
    trovane::TSourcePolicy policy = trovane::SourcePolicyFor(aAnsi, aLocale);
    policy.Detect = false;
    return policy;
}

// Every text without a mark read in aEncoding, as stated.
inline trovane::TSourcePolicy ReadIn(const trovane::TEncoding* aEncoding)
{
    trovane::TSourcePolicy policy;
    policy.Stated = aEncoding;
    return policy;
}

// The legacy page a text was read in because it was not UTF-8; 0 when it
// was not.
inline int FellBackCodePage(const trovane::TTranscodeResult& aResult)
{
    return aResult.Reading.Why == trovane::TReadingWhy::LocalePage
               ? aResult.Reading.Encoding->CodePage()
               : 0;
}

} // namespace testutil
