// Whether a conversion's output is byte for byte its source: such a file is
// already what the target would write, and is left as it is (same inode,
// same times). The output of each piece comes after the source's piece, so
// the source's bytes not yet matched are held until it does; output that
// gets ahead of the source is never the same.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace trovane {

class TSameBytes {
public:
    // The source's next bytes.
    void Input(std::string_view aBytes)
    {
        if (!fDiffers)
            fHeld.append(aBytes);
    }
    // The output's next bytes.
    void Output(std::string_view aBytes)
    {
        if (fDiffers || aBytes.empty())
            return;
        if (aBytes.size() > fHeld.size() - fAt ||
            std::memcmp(aBytes.data(), fHeld.data() + fAt, aBytes.size()) != 0) {
            Differs();
            return;
        }
        fAt += aBytes.size();
        if (fAt == fHeld.size()) {
            fHeld.clear();
            fAt = 0;
        } else if (fAt > fHeld.size() / 2) {
            fHeld.erase(0, fAt);
            fAt = 0;
        }
    }
    // At the end of both: whether they were the same.
    bool Same() const { return !fDiffers && fAt == fHeld.size(); }

private:
    void Differs()
    {
        fDiffers = true;
        std::string().swap(fHeld);
        fAt = 0;
    }

    std::string fHeld; // the source's bytes from fAt on are not matched yet
    size_t fAt = 0;
    bool fDiffers = false;
};

} // namespace trovane
