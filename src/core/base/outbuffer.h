// A growing byte buffer that is written through a raw pointer and never
// cleared before use: std::string::resize fills every new byte with zeros,
// which costs as much as a second pass over the output of each piece.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace trovane {

class TOutBuffer {
public:
    // Room for at least aMore bytes after those kept; returns where they go.
    // Pointers taken before are no longer valid.
    char* Reserve(size_t aMore)
    {
        if (aMore > fCapacity - fSize) {
            const size_t capacity = std::max(fCapacity * 2, fSize + aMore);
            std::unique_ptr<char[]> data(new char[capacity]);
            if (fSize)
                std::memcpy(data.get(), fData.get(), fSize);
            fData = std::move(data);
            fCapacity = capacity;
        }
        return fData.get() + fSize;
    }
    // Keeps what was written up to aEnd (a pointer from Reserve onwards).
    void Commit(char* aEnd) { fSize = static_cast<size_t>(aEnd - fData.get()); }
    void Append(std::string_view aBytes)
    {
        if (aBytes.empty())
            return;
        char* at = Reserve(aBytes.size());
        std::memcpy(at, aBytes.data(), aBytes.size());
        fSize += aBytes.size();
    }
    void Clear() { fSize = 0; }
    std::string_view View() const { return {fData.get(), fSize}; }

private:
    std::unique_ptr<char[]> fData;
    size_t fSize = 0;
    size_t fCapacity = 0;
};

} // namespace trovane
