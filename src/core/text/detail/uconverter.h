// One owner for an ICU converter, so that every path out of a scope closes
// it: the engine's codecs, the name display and the tests' reference
// conversions all hold their converters so.
#pragma once

#include <unicode/ucnv.h>

#include <memory>

namespace trovane {

struct TConverterCloser {
    void operator()(UConverter* aConverter) const { ucnv_close(aConverter); }
};
using TUniqueConverter = std::unique_ptr<UConverter, TConverterCloser>;

// ICU's converter for aName, or null where ICU does not know the name.
inline TUniqueConverter OpenUConverter(const char* aName)
{
    UErrorCode status = U_ZERO_ERROR;
    TUniqueConverter converter(ucnv_open(aName, &status));
    if (U_FAILURE(status))
        converter.reset();
    return converter;
}

} // namespace trovane
