#include "run/batchrun.h"

#include "base/FilesUnit.h"
#include "base/errors.h"
#include "sys/foldersync.h"
#include "base/orderedpool.h"
#include "sys/reportfile.h"
#include "replace/rewriterecovery.h"
#include "replace/undo.h"
#include "text/shownames.h"
#include "sys/tempfiles.h"
#include "transcode/textlines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace trovane {

namespace {

TText ToText(long long aValue)
{
    const std::string digits = std::to_string(aValue);
    return TText(digits.begin(), digits.end());
}

// A file as the file system knows it, whatever name leads to it.
struct TFileId {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const TFileId&) const = default;
};

struct TFileIdHash {
    size_t operator()(const TFileId& aId) const noexcept
    {
        return std::hash<ino_t>()(aId.Inode) ^ (std::hash<dev_t>()(aId.Device) << 1);
    }
};

// The regular file aName leads to, links followed as its open follows
// them; none where there is none.
std::optional<TFileId> FileIdOf(const std::string& aName, int64_t* aSize = nullptr)
{
    struct stat status {};
    if (::stat(aName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (aSize)
        *aSize = static_cast<int64_t>(status.st_size);
    return TFileId{status.st_dev, status.st_ino};
}

// The files a run has met, each with the index of the outcome of the first
// entry that named it: a file named twice (the same name, a hard link, a
// symbolic link) is converted once, or written twice over.
class TFilesMet {
public:
    // The first outcome of aId's file, if it was met.
    std::optional<size_t> Find(const std::optional<TFileId>& aId) const
    {
        if (!aId)
            return std::nullopt;
        const auto met = fFirst.find(*aId);
        return met == fFirst.end() ? std::nullopt : std::optional<size_t>(met->second);
    }
    void Add(const std::optional<TFileId>& aId, size_t aOutcome)
    {
        if (aId)
            fFirst.emplace(*aId, aOutcome);
    }
    void Forget(const std::optional<TFileId>& aId)
    {
        if (aId)
            fFirst.erase(*aId);
    }

private:
    std::unordered_map<TFileId, size_t, TFileIdHash> fFirst;
};

// What an entry that names the file of an earlier one gets: nothing done,
// the file as it is now.
TConversionResult MetBefore(const std::string& aFirst, int64_t aSize)
{
    TConversionResult result;
    result.SameAs = aFirst;
    result.Already = true;
    result.Sizes = {aSize, aSize};
    return result;
}

// The files of aResult renamed into a folder whose flush failed: they fail,
// their sizes as they were measured.
void FailUnflushed(const std::vector<TFolderFlushFailure>& aFailures, TBatchResult& aResult)
{
    for (const TFolderFlushFailure& failure : aFailures) {
        if (failure.File >= aResult.Files.size())
            continue;
        TFileOutcome& outcome = aResult.Files[failure.File];
        const EWriteError error = FolderFlushError(outcome.FileName, failure.Errno);
        outcome.Conversion.Failure = error.what();
        outcome.Conversion.Reason = error.Reason();
        outcome.Conversion.Errno = error.Errno();
    }
}

// A file read and its new content written beside it, not yet in place;
// no conversion where a stop came first (the file is untouched). What was
// done to other files on the way is told when the run takes it, so that
// notices come in list order.
struct TStagedFile {
    std::string FileName;
    std::optional<TFileId> Id;
    int64_t Size = 0; // as it was when the run gave it to a worker
    std::unique_ptr<TStagedConversion> Conversion;
    std::string Notices;
};

TStagedFile StageFile(const std::string& aFileName, const std::optional<TFileId>& aId,
                      int64_t aSize, const TEncoding* aTarget, const TSourcePolicy& aPolicy,
                      TConvertOptions aOptions, bool aTellNotices)
{
    TStagedFile file{aFileName, aId, aSize, nullptr, {}};
    TRunControl* control = aOptions.Control;
    if (control && control->FileStarting(aFileName, aSize))
        return file;
    std::ostringstream notices;
    if (aTellNotices)
        aOptions.Notices = &notices;
    auto conversion = std::make_unique<TStagedConversion>(aFileName, aTarget, aPolicy, aOptions);
    file.Notices = notices.str();
    // A stop that came meanwhile leaves it as it was, and not listed.
    if (control && control->Stopped())
        return file;
    file.Conversion = std::move(conversion);
    if (control)
        control->FileDone(aSize);
    return file;
}

} // namespace

std::tm TBatchEnvironment::LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::vector<std::string> TBatchEnvironment::DefaultReportFolders()
{
    std::vector<std::string> folders;
    const std::string executable = ExecutableFolder();
    // An installed copy's folder holds programs, not reports.
    if (!executable.empty() && !IsInstalledProgramFolder(executable))
        folders.push_back(executable);
    const std::string state = UserStateFolder();
    if (!state.empty())
        folders.push_back(state);
    return folders;
}

std::string ReportFileName(const std::tm& aTime, const TDateTexts& aTexts, const TEncoding* aAnsi)
{
    std::string stamp = aAnsi->GetBytes(DateTimeStamp(aTime, aTexts));
    for (char& c : stamp)
        if (c == '/' || c == '\0')
            c = '-';
    return "zov-report-" + stamp + ".txt";
}

TSourcePolicy PolicyFor(const TFileEntry& aEntry, const TBatchEnvironment& aEnvironment)
{
    TSourcePolicy policy = SourcePolicyFor(aEnvironment.Ansi, aEnvironment.Locale, aEntry.ReadAs);
    policy.Detect = aEnvironment.Detect;
    return policy;
}

std::vector<TFileOutcome> CheckBatch(const std::vector<TFileEntry>& aEntries, int aEncodingIndex,
                                     const TBatchEnvironment& aEnvironment)
{
    const TEncoding* target = TargetEncoding(aEncodingIndex, aEnvironment.Ansi);
    std::vector<TFileOutcome> outcomes;
    // A file named again is not read again: it would read the same.
    TFilesMet met;
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        const std::optional<TFileId> id = FileIdOf(entry.FileName);
        if (const std::optional<size_t> first = met.Find(id)) {
            TFileOutcome again{entry.FileName, outcomes[*first].Conversion};
            again.Conversion.SameAs = outcomes[*first].FileName;
            outcomes.push_back(std::move(again));
            continue;
        }
        met.Add(id, outcomes.size());
        TConvertOptions options;
        options.CheckOnly = true;
        options.Form = aEnvironment.Form;
        outcomes.push_back({entry.FileName,
                            ConvertFileEncoding(entry.FileName, target ? target : aEnvironment.Ansi,
                                                PolicyFor(entry, aEnvironment), options)});
    }
    return outcomes;
}

TBatchResult RunBatch(const std::vector<TFileEntry>& aEntries, int aEncodingIndex,
                      const TBatchEnvironment& aEnvironment, TRunControl* aControl)
{
    const TEncoding* ansi = aEnvironment.Ansi;
    const TEncoding* target = TargetEncoding(aEncodingIndex, ansi);
    const TDateTexts& texts = aEnvironment.DateTexts;
    TBatchResult result;
    // Each folder converted in is looked at again for stale temporaries.
    ForgetCleanedFolders();
    ForgetLookedFolders();

    // The report's lines, each written with CR LF after it.
    const std::string_view targetName = TargetName(aEncodingIndex);
    std::vector<TText> report = {
        kApplicationTitle,
        u"Destination Encoding is " + TText(targetName.begin(), targetName.end()),
        u"Encoding Convertation started at " + texts.DateTime(aEnvironment.Now()),
        u"",
        u"FileName\tSource File Size\tDestination File Size",
        u""};

    // Each folder is flushed once, after its last rename and before the
    // report tells that the files in it were converted.
    TFolderSyncs folderSyncs;
    // What the run replaces is kept for the way back; a run that replaces
    // nothing keeps nothing.
    const std::unique_ptr<TUndoRun> undo =
        aEnvironment.KeepForUndo
            ? TUndoRun::Begin(
                  std::string(TargetName(IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget)))
            : nullptr;
    TFilesMet met;
    if (aControl) {
        int files = 0;
        int64_t bytes = 0;
        for (const TFileEntry& entry : aEntries)
            if (entry.Checked) {
                ++files;
                bytes += std::max<int64_t>(GetFileSize64(entry.FileName), 0);
            }
        aControl->RunStarting(files, bytes);
    }
    // The files staged and not yet committed, in list order (batchgroup.h).
    std::vector<TStagedFile> staged;
    int64_t stagedBytes = 0;
    const auto listOutcome = [&](TFileOutcome aOutcome) {
        const TMoxDoubleInt64Rec& sizes = aOutcome.Conversion.Sizes;
        report.push_back(ShowFileName(aOutcome.FileName, ansi) + u"\t" + ToText(sizes.Value1) +
                         u"\t" + ToText(sizes.Value2));
        result.Files.push_back(std::move(aOutcome));
    };
    // The group staged so far put in place, and listed once its folders
    // are flushed.
    const auto commitStaged = [&] {
        std::vector<TStagedConversion*> files;
        for (const TStagedFile& file : staged)
            files.push_back(file.Conversion.get());
        CommitTogether(files, undo.get(), folderSyncs, result.Files.size());
        for (TStagedFile& file : staged) {
            TFileOutcome outcome{file.FileName, file.Conversion->Result()};
            // A rename gave the file a new inode, which its other names now
            // lead to; the old one is gone.
            if (!outcome.Conversion.Failed()) {
                if (const std::optional<TFileId> now = FileIdOf(file.FileName); now != file.Id) {
                    met.Forget(file.Id);
                    met.Add(now, result.Files.size());
                }
            }
            file.Conversion.reset(); // its file let go
            listOutcome(std::move(outcome));
        }
        FailUnflushed(folderSyncs.SyncAll(), result);
        staged.clear();
        stagedBytes = 0;
    };

    // The next files are read and converted by the workers while the run
    // commits those before them here, in list order. A group is committed
    // while the next one is staged; no more than two groups' worth is held
    // at once: each file holds a few descriptors, and its new content room
    // on the disk.
    const size_t groupFiles = std::max<size_t>(aEnvironment.GroupFiles, 1);
    const size_t heldAtMost = 2 * groupFiles;
    // No more workers than files: a run of one file stays on this thread.
    const size_t checked = static_cast<size_t>(std::count_if(
        aEntries.begin(), aEntries.end(), [](const TFileEntry& aEntry) { return aEntry.Checked; }));
    TOrderedPool<TStagedFile> pool(
        aEnvironment.Workers ? aEnvironment.Workers
                             : std::min(DefaultWorkerCount(), std::max<size_t>(checked, 1)));
    int64_t aheadBytes = 0; // of the files given to the workers, not yet taken
    bool stopping = false;
    // The oldest file staged by the workers, taken in list order; a file a
    // stop left untouched ends the run there.
    const auto takeNext = [&] {
        TStagedFile file = pool.TakeNext();
        aheadBytes -= std::max<int64_t>(file.Size, 0);
        if (aEnvironment.Notices && !file.Notices.empty())
            *aEnvironment.Notices << file.Notices << std::flush;
        if (!file.Conversion) {
            stopping = true;
            return;
        }
        stagedBytes += std::max<int64_t>(file.Conversion->Result().Sizes.Value1, 0);
        staged.push_back(std::move(file));
        if (staged.size() >= groupFiles || stagedBytes >= kGroupBytes)
            commitStaged();
    };
    const auto takeAll = [&] {
        while (!stopping && pool.Pending() > 0)
            takeNext();
    };
    size_t listed = 0; // the entries given to the workers or listed so far
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        if (stopping || (aControl && aControl->CheckStop()))
            break;
        int64_t size = 0;
        std::optional<TFileId> id = FileIdOf(entry.FileName, &size);
        if (met.Find(id)) {
            // Named before: the earlier entry is committed first, so that
            // this one finds the file as that one left it.
            takeAll();
            if (stopping)
                break;
            commitStaged();
            id = FileIdOf(entry.FileName, &size);
            if (const std::optional<size_t> first = met.Find(id)) {
                if (aControl && aControl->FileStarting(entry.FileName, size))
                    break;
                listOutcome({entry.FileName, MetBefore(result.Files[*first].FileName, size)});
                ++listed;
                if (aControl)
                    aControl->FileDone(size);
                continue;
            }
        }
        met.Add(id, listed++);
        TConvertOptions options{aControl, &folderSyncs};
        options.Undo = undo.get();
        options.Form = aEnvironment.Form;
        pool.Add([=, name = entry.FileName, target = target ? target : ansi,
                  policy = PolicyFor(entry, aEnvironment), tell = aEnvironment.Notices != nullptr] {
            return StageFile(name, id, size, target, policy, options, tell);
        });
        aheadBytes += std::max<int64_t>(size, 0);
        while (!stopping && pool.Pending() > 0 &&
               (pool.NextReady() || pool.Pending() + staged.size() >= heldAtMost ||
                aheadBytes + stagedBytes >= 2 * kGroupBytes))
            takeNext();
    }
    takeAll();
    // After a stop, the files the workers are in are let go as they were.
    pool.Close();
    commitStaged();

    FailUnflushed(folderSyncs.SyncAll(), result);
    result.Stopped = aControl && aControl->Stopped();
    if (undo && undo->KeptAny())
        result.UndoRunId = undo->Id();

    report.push_back(u"");
    report.push_back(u"Encoding Convertation stopped at " + texts.DateTime(aEnvironment.Now()));
    report.push_back(u"Files Count " + ToText(static_cast<long long>(result.Files.size())));

    if (!aEnvironment.WriteReport)
        return result;
    const std::string name = ReportFileName(aEnvironment.Now(), texts, ansi);
    const TBytes bytes = TBytes(ansi->GetPreamble()) + ansi->GetBytes(JoinLines(report));
    for (const std::string& folder : aEnvironment.ReportFolders) {
        if (const int error = MakeFolders(folder)) {
            if (result.ReportError.empty())
                result.ReportError = JoinPathFile({folder}, name) + ": " + SystemText(error);
            continue;
        }
        try {
            result.ReportPath = CreateNewFile(folder, name, bytes);
            result.ReportError.clear();
            break;
        } catch (const Exception& error) {
            if (result.ReportError.empty())
                result.ReportError = JoinPathFile({folder}, name) + ": " + error.Reason();
        }
    }
    if (result.ReportPath.empty() && result.ReportError.empty())
        result.ReportError = "no folder to write the report to";
    return result;
}

} // namespace trovane
