#include "batchrun.h"

#include "FilesUnit.h"
#include "errors.h"
#include "foldersync.h"
#include "reportfile.h"
#include "rewriterecovery.h"
#include "undo.h"
#include "shownames.h"
#include "tempfiles.h"
#include "textlines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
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
    struct TStagedFile {
        std::string FileName;
        std::optional<TFileId> Id;
        std::unique_ptr<TStagedConversion> Conversion;
    };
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
    const size_t groupFiles = std::max<size_t>(aEnvironment.GroupFiles, 1);
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        if (aControl && aControl->FileStarting(entry.FileName, GetFileSize64(entry.FileName)))
            break;
        int64_t size = 0;
        std::optional<TFileId> id = FileIdOf(entry.FileName, &size);
        if (met.Find(id)) {
            // Named before: the earlier entry is committed first, so that
            // this one finds the file as that one left it.
            commitStaged();
            id = FileIdOf(entry.FileName, &size);
        }
        if (const std::optional<size_t> first = met.Find(id)) {
            listOutcome({entry.FileName, MetBefore(result.Files[*first].FileName, size)});
            if (aControl)
                aControl->FileDone();
            continue;
        }
        TConvertOptions options{aControl, &folderSyncs};
        options.Notices = aEnvironment.Notices;
        options.Undo = undo.get();
        options.Form = aEnvironment.Form;
        auto conversion = std::make_unique<TStagedConversion>(
            entry.FileName, target ? target : ansi, PolicyFor(entry, aEnvironment), options);
        if (aControl && aControl->Stopped())
            break; // left as it was, and not listed; those staged before go in
        met.Add(id, result.Files.size() + staged.size());
        stagedBytes += std::max<int64_t>(conversion->Result().Sizes.Value1, 0);
        staged.push_back({entry.FileName, id, std::move(conversion)});
        if (aControl)
            aControl->FileDone();
        if (staged.size() >= groupFiles || stagedBytes >= kGroupBytes)
            commitStaged();
    }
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
        try {
            MakeFolders(folder);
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
