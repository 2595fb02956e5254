// What tests change in the engine, behind one entry: the fault hook of every
// file-system step (sys/fscalls.h), the size of the pieces a file is read in,
// the one-pass conversion, the libraries the detectors and the look-alikes
// load, the lock wait and the undo budget. The engine's own code never calls
// it. It is exported only by a build with tests, benchmarks or fuzz
// targets, and the engine installed from any build lacks it
// (cmake/release-exports.map): no program can reach these switches of an
// installed engine.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace trovane {

// The steps of the file-system calls that replacing a file makes
// (sys/fscalls.h).
enum class TStep : int;

// Called before each step; returns the errno the step fails with, 0 to let
// it run. It may also end the process or change files.
using TFaultHook = std::function<int(TStep aStep)>;

class TTestControl {
public:
    // Called before each file-system step (empty: none).
    void SetFaultHook(TFaultHook aHook);
    // The size of the pieces a file is read in (0: the usual size). Tests
    // make it tiny to prove that nothing depends on where a piece ends.
    void SetEngineBufferSize(size_t aBytes);
    // Off: every pair goes through ICU, to compare the one-pass
    // conversion with it.
    void SetOnePassConversion(bool aOn);
    // The libraries the detectors load from, to make loading them fail.
    void SetDetectorLibraries(std::string aUchardet, std::string aIcuI18n);
    // The library of the look-alikes, from the next look-alike on.
    void SetLatinAsciiLibrary(std::string aLibrary);
    // How long a lock held by another process is waited for.
    void SetLockWaitLimit(std::chrono::milliseconds aLimit);
    // What all undoable runs may keep (0: the usual rule).
    void SetUndoBudget(uint64_t aBytes);
};

// The process's one test control.
TTestControl& TestControl();

} // namespace trovane
