// An encoding named by its code page and made only where it is used: building
// a code page's converter costs more than a small file's whole conversion, and
// most runs never read a file in their fallback encoding.
#pragma once

#include <cstddef>

namespace trovane {

class TEncoding;

class TLazyEncoding {
public:
    TLazyEncoding(const TEncoding* aEncoding = nullptr) : fEncoding(aEncoding) {}
    static TLazyEncoding OfCodePage(int aCodePage)
    {
        TLazyEncoding lazy;
        lazy.fCodePage = aCodePage;
        return lazy;
    }

    // The encoding (TEncoding::GetEncoding at each call for a code page:
    // shared objects, so no state here changes); null for none.
    const TEncoding* Get() const;
    const TEncoding* operator->() const { return Get(); }
    explicit operator bool() const { return fEncoding || fCodePage; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    const TEncoding* fEncoding = nullptr;
    int fCodePage = 0;
};

} // namespace trovane
