// Advisory locks (flock) on the files trovane reads and replaces: shared
// while a file is read, exclusive while it is replaced, so that two runs on
// one file (through any of its names) never mix their writes. Every file of
// ours that must not be removed while we live (a temporary, a staged
// rewrite) holds one too.
//
// A lock held by another process is waited for, but not for ever: after the
// wait limit (a minute) the step fails with EWOULDBLOCK, which a conversion
// reports as "locked by another program" with the file left unchanged. On a
// file system that keeps no locks, files are used unlocked.
#pragma once

#include "base/l10n.h"

#include <chrono>

namespace trovane {

// Takes the lock aOperation (LOCK_SH or LOCK_EX) on aFd, waiting up to the
// limit. Returns 0 (also where the file system keeps no locks), or the
// errno (EWOULDBLOCK when the wait ran out).
// Changing a lock one holds may let another process in between.
int LockFile(int aFd, int aOperation);
// Takes it only if no one else holds one in the way.
bool TryLockFile(int aFd, int aOperation);

// How long LockFile waits; tests shorten it (testcontrol.h).
std::chrono::milliseconds LockWaitLimit();

// The reason given for EWOULDBLOCK from LockFile.
inline constexpr const char* kLockedReason = N_("locked by another program");

} // namespace trovane
