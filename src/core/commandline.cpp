#include "commandline.h"

#include "errors.h"
#include "shownames.h"

#include <ostream>

namespace trovane {

int EncodingIndexForArgument(std::u16string_view aArgument, int& aIndexSoFar)
{
    aIndexSoFar = 0;
    const TText word = LowerStr(aArgument);
    if (IsDigits(word))
        aIndexSoFar = StrToInt(word);
    else if (word == u"-ansi")
        aIndexSoFar = 0;
    else if (word == u"-ascii")
        aIndexSoFar = 1;
    else if (word == u"-unicode")
        aIndexSoFar = 2;
    else if (word == u"-unicodebigendian")
        aIndexSoFar = 3;
    else if (word == u"-utf-8")
        aIndexSoFar = 4;
    else
        aIndexSoFar = 5;
    return aIndexSoFar;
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
