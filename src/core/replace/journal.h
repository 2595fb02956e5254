// The journal of a rewrite in place (replaceinplace.h): the complete new
// content with the record that proves what the file may hold meanwhile
// (rewriterecord.h), kept beside the file, as a database keeps its rollback
// journal beside the database, until the file is wholly new.
//
// Beside the file, the journal is found by whatever touches the file or its
// folder: any run of any user on any machine that mounts the disk, after a
// rename of the file in its folder, a link removed, a disk plugged in again
// under another device number. Its name is tied to the file's inode,
// ".trovane-INODE.journal", so that the file is found by its inode should
// its name have changed. A folder that may not be written cannot hold one:
// then the state folder holds it, as "journal-DEVICE-INODE", but only where
// it is on the file's own file system (never /tmp on another, never a
// tmpfs that a power loss empties); else the file is not rewritten in place.
//
// Each journal also leaves an entry in the state folder's index, so that
// the runs of its user finish it at their start wherever the file is; the
// index only points, and a journal without its entry is found all the same
// by the next run that touches its folder.
#pragma once

#include "base/uniquefd.h"

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trovane {

// ".trovane-INODE.journal", beside the file.
std::string JournalName(uint64_t aInode);
// "journal-DEVICE-INODE", in the state folder.
std::string StateJournalName(uint64_t aDevice, uint64_t aInode);
// The inode a journal's name (either form) is tied to; nullopt for a name
// that is no journal's.
std::optional<uint64_t> JournalInode(std::string_view aName);
// The journals in aFolder, by name.
std::vector<std::string> JournalNames(int aFolder);
// The names in aFolder that aWanted takes; none where it cannot be read.
std::vector<std::string> FolderNames(int aFolder, bool (*aWanted)(std::string_view));

// The index of pending journals in the state folder: one entry per
// journal, naming its folder's path and its name there.
struct TIndexEntry {
    std::string EntryName;  // in the state folder
    std::string FolderPath; // absolute
    std::string Journal;    // the journal's name in that folder
};

// Adds the entry of the journal aJournal in the folder at aFolderPath to
// the index of the first usable state folder, flushed. Best effort: false
// where no state folder takes it (the journal is still found by any run in
// its folder).
bool AddIndexEntry(const std::string& aFolderPath, const std::string& aJournal);
// Removes that entry, wherever it is.
void RemoveIndexEntry(const std::string& aFolderPath, const std::string& aJournal);
// The entries of the index of aStateFolder.
std::vector<TIndexEntry> IndexEntries(int aStateFolder);

} // namespace trovane
