// Apart from the rest of compiledpages.cpp: the generator of its data uses
// it too.
#include "text/detail/compiledpages.h"

namespace trovane::codecs {

std::string CompareForm(std::string_view aName)
{
    // As ICU's ucnv_compareNames: anything but an ASCII letter or digit is
    // left out (and ends a number); a zero before another digit at the start
    // of a number is left out.
    std::string form;
    bool afterDigit = false;
    for (size_t i = 0; i < aName.size(); ++i) {
        const char c = aName[i];
        if (c >= 'A' && c <= 'Z') {
            form += static_cast<char>(c - 'A' + 'a');
            afterDigit = false;
        } else if (c >= 'a' && c <= 'z') {
            form += c;
            afterDigit = false;
        } else if (c == '0') {
            const char next = i + 1 < aName.size() ? aName[i + 1] : '\0';
            if (!afterDigit && next >= '0' && next <= '9')
                continue;
            form += c;
        } else if (c >= '1' && c <= '9') {
            form += c;
            afterDigit = true;
        } else {
            afterDigit = false;
        }
    }
    return form;
}

} // namespace trovane::codecs
