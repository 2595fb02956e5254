// What a file carries besides its content, given to the new file that
// replaces it by rename: inode flags (chattr), owner and group, access
// control list, extended attributes, permission bits.
#pragma once

#include <sys/stat.h>

namespace trovane {

// Makes aTo, a new file not yet written, carry exactly what aFrom (of
// status aFromStatus) carries: nothing less, and nothing more, so an ACL or
// an inode flag that aTo inherited from its folder goes, and the group's
// bits stay those of aFrom (with an ACL they are its mask). Returns 0, or
// the errno of the first part that could not be copied; the old file must
// then be kept and rewritten in place.
int CopyMetadata(int aFrom, const struct stat& aFromStatus, int aTo);

} // namespace trovane
