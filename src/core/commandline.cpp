#include "commandline.h"

#include "errors.h"
#include "shownames.h"

#include <sys/stat.h>

#include <ostream>

namespace trovane {

namespace {

// The index of the target a lower-cased word names, or -1.
int WordIndex(std::u16string_view aWord)
{
    for (int i = 0; i < TargetEncodingCount; ++i)
        if (!kTargets[i].Word.empty() && aWord == kTargets[i].Word)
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
        aIndexSoFar = kUTF7Target;
    return aIndexSoFar;
}

std::string EncodingArgumentNote(const std::string& aArgument)
{
    const TText word = LowerStr(FromLocal(aArgument));
    if (IsDigits(word) || WordIndex(word) >= 0)
        return {};
    std::string note = "trovane: '" + aArgument + "' is not an encoding name; writing " +
                       std::string(TargetName(kUTF7Target));
    struct stat status {};
    if (::stat(aArgument.c_str(), &status) == 0)
        note += " (it names a file: was the encoding left out?)";
    return note;
}

TExitStatus RunCommandLine(const std::vector<std::string>& aFiles, int aEncodingIndex,
                           const TBatchEnvironment& aEnvironment, std::ostream& aOut,
                           std::ostream& aErr)
{
    std::vector<TFileEntry> entries;
    for (const std::string& file : aFiles)
        entries.push_back({file, true});
    const TBatchResult result = RunBatch(entries, aEncodingIndex, aEnvironment);

    TExitStatus status = ExitConverted;
    // No target index means the ANSI code page.
    const std::string_view targetName =
        TargetName(IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget);
    for (const TFileOutcome& file : result.Files) {
        const TConversionResult& conversion = file.Conversion;
        const int64_t replaced = conversion.Replaced;
        // One line each, whatever the name holds.
        const std::string shown = ShowFileNameBytes(file.FileName, aEnvironment.Ansi);
        if (conversion.ReadCodePage)
            aErr << "trovane: " << shown << ": not UTF-8, read as "
                 << TEncoding::GetEncoding(conversion.ReadCodePage)->DisplayName() << '\n';
        if (conversion.Failed()) {
            aErr << "trovane: " << shown << ": "
                 << ShowFileNameBytes(conversion.Reason, aEnvironment.Ansi) << '\n';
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
