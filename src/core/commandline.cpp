#include "commandline.h"

#include "errors.h"
#include "shownames.h"

#include <sys/stat.h>

#include <ostream>

namespace trovane {

namespace {

// The encoding words, by their index.
constexpr std::u16string_view kEncodingWords[] = {u"-ansi", u"-ascii", u"-unicode",
                                                  u"-unicodebigendian", u"-utf-8"};
constexpr int kOtherWordIndex = 5; // anything else is UTF-7

// The index of a lower-cased word, or -1.
int WordIndex(std::u16string_view aWord)
{
    for (int i = 0; i < static_cast<int>(std::size(kEncodingWords)); ++i)
        if (aWord == kEncodingWords[i])
            return i;
    return -1;
}

} // namespace

int EncodingIndexForArgument(std::u16string_view aArgument, int& aIndexSoFar)
{
    aIndexSoFar = 0;
    const TText word = LowerStr(aArgument);
    if (IsDigits(word))
        aIndexSoFar = StrToInt(word);
    else if (const int index = WordIndex(word); index >= 0)
        aIndexSoFar = index;
    else
        aIndexSoFar = kOtherWordIndex;
    return aIndexSoFar;
}

std::string EncodingArgumentNote(const std::string& aArgument)
{
    const TText word = LowerStr(FromLocal(aArgument));
    if (IsDigits(word) || WordIndex(word) >= 0)
        return {};
    std::string note = "trovane: '" + aArgument + "' is not an encoding name; writing " +
                       TargetEncodingNames[kOtherWordIndex];
    struct stat status {};
    if (::stat(aArgument.c_str(), &status) == 0)
        note += " (it names a file: was the encoding left out?)";
    return note;
}

TExitStatus RunCommandLine(const std::vector<std::string>& aFiles, int aEncodingIndex,
                           const TBatchEnvironment& aEnvironment, std::ostream& aOut,
                           std::ostream& aErr)
{
    TFileList list;
    for (const std::string& file : aFiles)
        list.AddFile(file);
    const TBatchResult result = RunBatch(list.Entries(), aEncodingIndex, aEnvironment);

    TExitStatus status = ExitConverted;
    // No target index means the ANSI code page.
    const std::string targetName = aEncodingIndex >= 0 && aEncodingIndex < TargetEncodingCount
                                       ? TargetEncodingNames[aEncodingIndex]
                                       : TargetEncodingNames[0];
    for (const TFileOutcome& file : result.Files) {
        const int64_t replaced = file.Details.Replaced;
        // One line each, whatever the name holds.
        const std::string shown = ShowFileNameBytes(file.FileName, aEnvironment.Ansi);
        if (file.Details.ReadCodePage)
            aErr << "trovane: " << shown << ": not UTF-8, read as "
                 << TEncoding::GetEncoding(file.Details.ReadCodePage)->DisplayName() << '\n';
        if (!file.Details.Failure.empty()) {
            aErr << "trovane: " << shown << ": "
                 << ShowFileNameBytes(file.Details.Reason, aEnvironment.Ansi) << '\n';
            status = ExitFailed;
        } else if (replaced > 0) {
            aErr << "trovane: " << shown << ": " << replaced
                 << (replaced == 1 ? " character has" : " characters have") << " no equivalent in "
                 << targetName << " and " << (replaced == 1 ? "was" : "were") << " replaced\n";
        }
    }
    if (result.ReportPath.empty()) {
        aErr << "trovane: cannot write the report: "
             << ShowFileNameBytes(result.ReportError, aEnvironment.Ansi) << '\n';
        status = ExitFailed;
    } else {
        aOut << result.ReportPath << '\n';
    }
    aOut.flush();
    aErr.flush();
    return status;
}

} // namespace trovane
