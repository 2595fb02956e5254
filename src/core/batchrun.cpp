#include "batchrun.h"

#include "FilesUnit.h"
#include "errors.h"
#include "foldersync.h"
#include "reportfile.h"
#include "shownames.h"
#include "tempfiles.h"
#include "textlines.h"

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
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        TConvertOptions options;
        options.CheckOnly = true;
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
    if (aControl)
        aControl->RunStarting(static_cast<int>(
            std::count_if(aEntries.begin(), aEntries.end(),
                          [](const TFileEntry& aEntry) { return aEntry.Checked; })));
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        if (aControl && aControl->FileStarting(entry.FileName, GetFileSize64(entry.FileName)))
            break;
        TFileOutcome outcome{entry.FileName,
                             ConvertFileEncoding(entry.FileName, target ? target : ansi,
                                                 PolicyFor(entry, aEnvironment),
                                                 {aControl, &folderSyncs})};
        if (aControl && aControl->Stopped())
            break; // left as it was, and not listed
        const TMoxDoubleInt64Rec& sizes = outcome.Conversion.Sizes;
        report.push_back(ShowFileName(entry.FileName, ansi) + u"\t" + ToText(sizes.Value1) + u"\t" +
                         ToText(sizes.Value2));
        result.Files.push_back(std::move(outcome));
        if (aControl)
            aControl->FileDone();
    }

    folderSyncs.SyncAll();
    result.Stopped = aControl && aControl->Stopped();

    report.push_back(u"");
    report.push_back(u"Encoding Convertation stopped at " + texts.DateTime(aEnvironment.Now()));
    report.push_back(u"Files Count " + ToText(static_cast<long long>(result.Files.size())));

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
