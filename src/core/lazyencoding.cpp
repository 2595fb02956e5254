/*
 * A given encoding wins; otherwise a nonzero code page is looked up.
 */
#include "lazyencoding.h"

#include "textcodec.h"

namespace trovane {

const TEncoding* TLazyEncoding::Get() const
{
    if (fEncoding || !fCodePage)
        return fEncoding;
    return TEncoding::GetEncoding(fCodePage);
}

} // namespace trovane
