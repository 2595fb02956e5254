// An open file descriptor that closes itself.
#pragma once

namespace trovane {

// Owns at most one descriptor, a negative value meaning none: moves hand it over, copies are
// barred, and the destructor closes what is left.
class TUniqueFd {
public:
    TUniqueFd() = default;
    explicit TUniqueFd(int aFd) : fFd(aFd) {}
    TUniqueFd(TUniqueFd&& aOther) noexcept : fFd(aOther.Release()) {}
    TUniqueFd& operator=(TUniqueFd&& aOther) noexcept;
    TUniqueFd(const TUniqueFd&) = delete;
    TUniqueFd& operator=(const TUniqueFd&) = delete;
    ~TUniqueFd() { Reset(); }

    int Get() const { return fFd; }
    explicit operator bool() const { return fFd >= 0; }
    // The caller must close the descriptor this returns.
    int Release();
    void Reset(int aFd = -1);

private:
    int fFd = -1;
};

} // namespace trovane
