#include "batchrun.h"

#include "FilesUnit.h"
#include "errors.h"
#include "stringlist.h"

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

// Creates aFolder and its parents where missing.
void MakeFolders(const std::string& aFolder)
{
    for (size_t slash = aFolder.find('/', 1);; slash = aFolder.find('/', slash + 1)) {
        const std::string part = aFolder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return; // saving will tell what is wrong
        if (slash == std::string::npos)
            return;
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
    if (!executable.empty())
        folders.push_back(executable);
    const std::string state = UserStateFolder();
    if (!state.empty())
        folders.push_back(state);
    return folders;
}

std::string UserStateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return JoinPathFile({state}, "trovane");
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return JoinPathFile({home, ".local", "state"}, "trovane");
    return {};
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
    const TDateTexts& texts = aEnvironment.DateTexts;
    TBatchResult result;

    TStringList report(ansi);
    report.SetText(TText(kApplicationTitle) + u"\r\n" + u"Destination Encoding is " +
                   EncodingDisplayName(aEncodingIndex) + u"\r\n" +
                   u"Encoding Convertation started at " + texts.DateTime(aEnvironment.Now()) +
                   u"\r\n\r\n" + u"FileName\tSource File Size\tDestination File Size\r\n\r\n");

    if (aControl)
        aControl->RunStarting(static_cast<int>(std::count_if(
            aEntries.begin(), aEntries.end(), [](const TFileEntry& aEntry) { return aEntry.Checked; })));
    for (const TFileEntry& entry : aEntries) {
        if (!entry.Checked)
            continue;
        if (aControl && aControl->FileStarting(entry.FileName, GetFileSize64(entry.FileName)))
            break;
        TFileOutcome outcome{entry.FileName, {}, {}};
        outcome.Sizes = ConvertFileEncoding(entry.FileName, target, ansi, &outcome.Details, aControl);
        if (aControl && aControl->Stopped())
            break; // left as it was, and not listed
        ++result.FilesCount;
        report.Add(ansi->GetString(entry.FileName) + u"\t" + ToText(outcome.Sizes.Value1) + u"\t" +
                   ToText(outcome.Sizes.Value2));
        result.Files.push_back(std::move(outcome));
        if (aControl)
            aControl->FileDone();
    }

    result.Stopped = aControl && aControl->Stopped();

    report.Add(u"");
    report.Add(u"Encoding Convertation stopped at " + texts.DateTime(aEnvironment.Now()));
    report.Add(u"Files Count " + ToText(result.FilesCount));

    const std::string name = ReportFileName(aEnvironment.Now(), texts, ansi);
    for (const std::string& folder : aEnvironment.ReportFolders) {
        const std::string path = JoinPathFile({folder}, name);
        try {
            MakeFolders(folder);
            report.SaveToFile(path);
            result.ReportPath = path;
            result.ReportError.clear();
            break;
        } catch (const Exception& error) {
            if (result.ReportError.empty())
                result.ReportError = path + ": " + error.Reason();
        }
    }
    if (result.ReportPath.empty() && result.ReportError.empty())
        result.ReportError = "no folder to write the report to";
    return result;
}

} // namespace trovane
