/*
 * Names journals, recognises their names again, and keeps an index of small files that point to
 * them. JournalInode reads back both forms of name that JournalName and StateJournalName build. An
 * index entry's file name is a hash of the folder path and journal name, so RemoveIndexEntry finds
 * it from the same two strings without a search, and IndexEntries can check an entry's content
 * against its name. State folders and entries that cannot be used are passed over.
 */
#include "replace/journal.h"

#include "sys/fscalls.h"
#include "sys/pathresolve.h"
#include "replace/rewriterecord.h"
#include "sys/statefolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>

namespace trovane {

namespace {

constexpr std::string_view kBesidePrefix = ".trovane-";
constexpr std::string_view kBesideSuffix = ".journal";
constexpr std::string_view kStatePrefix = "journal-";
constexpr std::string_view kIndexPrefix = "pending-";
// An entry holds a path: no more than the longest the index will read.
constexpr size_t kLongestEntry = 1 << 16;

// Takes decimal digits only, to the end of the text: "42" gives 42, while "", "4x", "-4" and a
// number beyond 64 bits give nullopt.
std::optional<uint64_t> Number(std::string_view aText)
{
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    if (error != std::errc() || end != aText.data() + aText.size() || aText.empty())
        return std::nullopt;
    return value;
}

// The index entry's name: the same for the same folder and journal, so that
// whoever finishes a journal can remove its entry.
std::string EntryName(const std::string& aFolderPath, const std::string& aJournal)
{
    char hex[17];
    // The zero byte keeps the parts apart, so that "/a" with "bc" is not hashed as "/ab" with "c".
    // Padding to 16 digits gives the names one length, which IndexEntries counts on.
    std::snprintf(
        hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(BlockHash((aFolderPath + '\0' + aJournal).data(),
                                                  aFolderPath.size() + 1 + aJournal.size())));
    return std::string(kIndexPrefix) + hex;
}

} // namespace

std::string JournalName(uint64_t aInode)
{
    return std::string(kBesidePrefix) + std::to_string(aInode) + std::string(kBesideSuffix);
}

std::string StateJournalName(uint64_t aDevice, uint64_t aInode)
{
    return std::string(kStatePrefix) + std::to_string(aDevice) + "-" + std::to_string(aInode);
}

std::optional<uint64_t> JournalInode(std::string_view aName)
{
    // Strictly longer than prefix and suffix together (9 + 8), so the two cannot overlap:
    // ".trovane-42.journal" has 19 characters, and the 2 between them are the inode.
    if (aName.size() > kBesidePrefix.size() + kBesideSuffix.size() &&
        aName.substr(0, kBesidePrefix.size()) == kBesidePrefix &&
        aName.substr(aName.size() - kBesideSuffix.size()) == kBesideSuffix)
        return Number(aName.substr(kBesidePrefix.size(),
                                   aName.size() - kBesidePrefix.size() - kBesideSuffix.size()));
    if (aName.substr(0, kStatePrefix.size()) == kStatePrefix) {
        // For "journal-7-42" the rest is "7-42": the device must be a number but is dropped, and
        // 42 is returned. A second dash, as in "7-4-2", fails in Number.
        const std::string_view rest = aName.substr(kStatePrefix.size());
        const size_t dash = rest.find('-');
        if (dash == std::string_view::npos || !Number(rest.substr(0, dash)))
            return std::nullopt;
        return Number(rest.substr(dash + 1));
    }
    return std::nullopt;
}

std::vector<std::string> FolderNames(int aFolder, bool (*aWanted)(std::string_view))
{
    std::vector<std::string> names;
    TUniqueFd listing = OpenFolderForReading(aFolder);
    // Until fdopendir succeeds the descriptor stays with listing, which closes it on the early
    // return.
    DIR* entries = listing ? ::fdopendir(listing.Get()) : nullptr;
    if (!entries)
        return names;
    listing.Release(); // closedir closes it
    while (const dirent* entry = ::readdir(entries))
        if (aWanted(entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

std::vector<std::string> JournalNames(int aFolder)
{
    return FolderNames(aFolder,
                       [](std::string_view aName) { return JournalInode(aName).has_value(); });
}

bool AddIndexEntry(const std::string& aFolderPath, const std::string& aJournal)
{
    const std::string entry = EntryName(aFolderPath, aJournal);
    const std::string content = aFolderPath + '\0' + aJournal + '\0';
    for (const TStatePlace& place : StatePlaces()) {
        TUniqueFd folder;
        if (OpenStatePlace(place, true, folder) != 0)
            continue;
        // IndexEntries wants exactly 24 characters, so a ".new" left by an interrupted run is not
        // taken for an entry.
        const std::string temporary = entry + ".new";
        TUniqueFd file(FsOpenat(TStep::IndexWrite, folder.Get(), temporary.c_str(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file)
            continue;
        // The content is flushed before the rename, so that the entry's name does not lead to a
        // half-written file. The first failed step ends the chain, and the next place is tried.
        const bool written =
            WriteAllAt(TStep::IndexWrite, file.Get(), content.data(), content.size(), 0) == 0 &&
            FsFsync(TStep::IndexWrite, file.Get()) == 0 &&
            FsRenameat2(TStep::IndexWrite, folder.Get(), temporary.c_str(), folder.Get(),
                        entry.c_str(), 0) == 0;
        if (!written) {
            ::unlinkat(folder.Get(), temporary.c_str(), 0);
            continue;
        }
        FsFsync(TStep::IndexWrite, folder.Get());
        return true;
    }
    return false;
}

void RemoveIndexEntry(const std::string& aFolderPath, const std::string& aJournal)
{
    const std::string entry = EntryName(aFolderPath, aJournal);
    // AddIndexEntry may have passed over the first places, so the search goes through them all.
    for (const TStatePlace& place : StatePlaces()) {
        TUniqueFd folder;
        if (OpenStatePlace(place, false, folder) != 0)
            continue;
        if (::unlinkat(folder.Get(), entry.c_str(), 0) == 0)
            ::fsync(folder.Get());
    }
}

std::vector<TIndexEntry> IndexEntries(int aStateFolder)
{
    std::vector<TIndexEntry> entries;
    for (const std::string& name : FolderNames(aStateFolder, [](std::string_view aName) {
             return aName.size() == kIndexPrefix.size() + 16 &&
                    aName.substr(0, kIndexPrefix.size()) == kIndexPrefix;
         })) {
        TUniqueFd file(::openat(aStateFolder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        // The size is checked before a buffer of that size is made, and entries owned by another
        // user are left out.
        if (!file || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid() || static_cast<size_t>(status.st_size) > kLongestEntry)
            continue;
        std::string content(static_cast<size_t>(status.st_size), '\0');
        if (::pread(file.Get(), content.data(), content.size(), 0) !=
            static_cast<ssize_t>(content.size()))
            continue;
        const size_t split = content.find('\0');
        if (split == std::string::npos || content.empty() || content.back() != '\0')
            continue;
        // With "/data" and ".trovane-42.journal" the content is 5 + 1 + 19 + 1 = 26 bytes and
        // split is 5, so the journal starts at 6 and has 26 - 5 - 2 = 19 characters. If the only
        // zero byte is the last one, the journal comes out empty and JournalInode refuses it
        // below.
        TIndexEntry entry{name, content.substr(0, split),
                          content.substr(split + 1, content.size() - split - 2)};
        // Hashing the content again ties it to the file's name, so an entry altered or copied
        // under another name is dropped.
        if (entry.FolderPath.empty() || entry.FolderPath[0] != '/' ||
            !JournalInode(entry.Journal) || EntryName(entry.FolderPath, entry.Journal) != name)
            continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace trovane
