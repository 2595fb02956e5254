#include "batchrun.h"

#include "FilesUnit.h"
#include "errors.h"
#include "foldersync.h"
#include "reportfile.h"
#include "shownames.h"
#include "stringlist.h"
#include "tempfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace trovane {

namespace {

TText ToText(long long aValue)
{
    const std::string digits = std::to_string(aValue);
    return TText(digits.begin(), digits.end());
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

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0)
        return {};
    const std::string executable(path, static_cast<size_t>(size));
    const size_t slash = executable.rfind('/');
    return slash == 0 ? "/" : executable.substr(0, slash);
}

bool IsInstalledProgramFolder(const std::string& aFolder)
{
    const size_t slash = aFolder.rfind('/');
    if (slash == std::string::npos || aFolder.compare(slash + 1, std::string::npos, "bin") != 0)
        return false;
    struct stat share {};
    return ::stat((aFolder.substr(0, slash) + "/share").c_str(), &share) == 0 &&
           S_ISDIR(share.st_mode);
}

TText EncodingDisplayName(int aEncodingIndex)
{
    if (aEncodingIndex < 0 || aEncodingIndex >= TargetEncodingCount)
        return {};
    const char* name = TargetEncodingNames[aEncodingIndex];
    return TText(name, name + std::char_traits<char>::length(name));
}

std::string ReportFileName(const std::tm& aTime, const TDateTexts& aTexts, const TEncoding* aAnsi)
{
    std::string stamp = aAnsi->GetBytes(DateTimeStamp(aTime, aTexts));
    for (char& c : stamp)
        if (c == '/' || c == '\0')
            c = '-';
    return "zov-report-" + stamp + ".txt";
}

TBatchResult RunBatch(const std::vector<TFileEntry>& aEntries, int aEncodingIndex,
                      const TBatchEnvironment& aEnvironment, TRunControl* aControl)
{
    const TEncoding* ansi = aEnvironment.Ansi;
    const TEncoding* target = TargetEncoding(aEncodingIndex, ansi);
    const TNoMarkReading noMark = NoMarkReadingFor(ansi, aEnvironment.Locale);
    const TDateTexts& texts = aEnvironment.DateTexts;
    TBatchResult result;
    // Each folder converted in is looked at again for stale temporaries.
    ForgetCleanedFolders();

    TStringList report(ansi);
    report.SetText(TText(kApplicationTitle) + u"\r\n" + u"Destination Encoding is " +
                   EncodingDisplayName(aEncodingIndex) + u"\r\n" +
                   u"Encoding Convertation started at " + texts.DateTime(aEnvironment.Now()) +
                   u"\r\n\r\n" + u"FileName\tSource File Size\tDestination File Size\r\n\r\n");

    // Each folder is flushed once, after its last rename and before the
    // report tells that the files in it were converted.
    TFolderSyncs folderSyncs;
    if (aControl)
        aControl->RunStarting(static_cast<int>(std::count_if(
            aEntries.begin(), aEntries.end(), [](const TFileEntry& aEntry) { return aEntry.Checked; })));
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        if (aControl && aControl->FileStarting(entry.FileName, GetFileSize64(entry.FileName)))
            break;
        TFileOutcome outcome{entry.FileName, {}, {}};
        outcome.Sizes = ConvertFileEncoding(entry.FileName, target ? target : ansi, noMark,
                                            &outcome.Details, {aControl, &folderSyncs});
        if (aControl && aControl->Stopped())
            break; // left as it was, and not listed
        ++result.FilesCount;
        report.Add(ShowFileName(entry.FileName, ansi) + u"\t" + ToText(outcome.Sizes.Value1) +
                   u"\t" + ToText(outcome.Sizes.Value2));
        result.Files.push_back(std::move(outcome));
        if (aControl)
            aControl->FileDone();
    }

    folderSyncs.SyncAll();
    result.Stopped = aControl && aControl->Stopped();

    report.Add(u"");
    report.Add(u"Encoding Convertation stopped at " + texts.DateTime(aEnvironment.Now()));
    report.Add(u"Files Count " + ToText(result.FilesCount));

    const std::string name = ReportFileName(aEnvironment.Now(), texts, ansi);
    const TBytes bytes = report.Bytes(nullptr);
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
