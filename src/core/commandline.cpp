/*
 * Carries out the command line's work: it turns the encoding argument into a target index, then
 * converts, checks or undoes and tells how each file fared. The three Run functions share one
 * pattern: they hand the work to the batch or undo code, walk the outcomes it returns, and derive
 * the exit status from them. Results go to aOut and remarks to aErr, so the two can be redirected
 * apart. File names and reasons pass through ShowFileNameBytes before they are written.
 */
#include "commandline.h"

#include "errors.h"
#include "shownames.h"
#include "undo.h"

#include <sys/stat.h>

#include <ctime>
#include <ostream>

namespace trovane {

namespace {

// The index of the target a lower-cased word names, or -1.
int WordIndex(std::u16string_view aWord)
{
    // Targets without a word are skipped, or an empty argument would match them.
    for (int i = 0; i < TargetEncodingCount; ++i)
        if (!kTargets[i].Word.empty() && aWord == kTargets[i].Word)
            return i;
    return -1;
}

} // namespace

int EncodingIndexForArgument(std::u16string_view aArgument, int& aIndexSoFar)
{
    // Set before parsing, so that the caller finds 0 here when StrToInt throws.
    aIndexSoFar = 0;
    const TText word = LowerStr(aArgument);
    // The value is not checked against the targets: "9" gives 9, which the functions below treat
    // as the ANSI code page.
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
    // These tests must stay the same as in EncodingIndexForArgument, or the note would contradict
    // the encoding really used.
    const TText word = LowerStr(FromLocal(aArgument));
    if (IsDigits(word) || WordIndex(word) >= 0)
        return {};
    std::string note = "trovane: '" + aArgument + "' is not an encoding name; writing " +
                       std::string(TargetName(kUTF7Target));
    struct stat status {};
    // With "trovane a.txt b.txt" the last file name is taken for the encoding, and an existing
    // file of that name gives the slip away.
    if (::stat(aArgument.c_str(), &status) == 0)
        note += " (it names a file: was the encoding left out?)";
    return note;
}

std::string AlreadyText(int aEncodingIndex, const TEncoding* aAnsi)
{
    const int index = IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget;
    const TEncoding* target = TargetEncoding(index, aAnsi);
    std::string text = "already " + std::string(TargetName(index));
    // "ANSI" alone does not say which code page is meant, so its shown name is added.
    if (index == kAnsiTarget)
        text += " (" + EncodingShownName(*target) + ")";
    if (!target->GetPreamble().empty())
        text += " with its mark";
    return text;
}

namespace {

std::vector<TFileEntry> EntriesOf(const std::vector<std::string>& aFiles, const TEncoding* aFrom)
{
    std::vector<TFileEntry> entries;
    for (const std::string& file : aFiles)
        entries.push_back({file, true, aFrom});
    return entries;
}

// The lines a file's conversion is worth on standard error, before or
// without its failure: only for a file read through, converted or refused
// for what it holds. A file that failed for another reason (read-only,
// locked ...) was read, but its reading is beside the point.
void TellReading(std::ostream& aErr, const std::string& aShown, const TConversionResult& aResult,
                 const TEncoding* aFrom)
{
    if (aResult.Failed() && aResult.Refusal == TRefusal::None)
        return;
    // A mark in the file wins over the stated encoding, and that is told instead of the ordinary
    // reading, so a file gets one such line at most.
    if (aResult.MarkOverStated && aFrom)
        aErr << "trovane: " << aShown << ": read as "
             << EncodingShownName(*aResult.Reading.Encoding) << " by its mark, not as "
             << EncodingShownName(*aFrom) << " as stated\n";
    else if (aResult.Reading.Told())
        aErr << "trovane: " << aShown << ": read as " << ReadingText(aResult.Reading) << '\n';
}

} // namespace

TExitStatus RunCommandLine(const std::vector<std::string>& aFiles, int aEncodingIndex,
                           const TBatchEnvironment& aEnvironment, std::ostream& aOut,
                           std::ostream& aErr, const TEncoding* aFrom)
{
    // A copy, because the caller's environment is const and Notices may have to be pointed at
    // aErr.
    TBatchEnvironment environment = aEnvironment;
    if (!environment.Notices)
        environment.Notices = &aErr;
    const TBatchResult result = RunBatch(EntriesOf(aFiles, aFrom), aEncodingIndex, environment);

    // Only ever moves from converted to failed, so one failure decides the status of the whole
    // run.
    TExitStatus status = ExitConverted;
    // No target index means the ANSI code page.
    const std::string_view targetName =
        TargetName(IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget);
    for (const TFileOutcome& file : result.Files) {
        const TConversionResult& conversion = file.Conversion;
        const int64_t replaced = conversion.Replaced;
        // One line each, whatever the name holds.
        const std::string shown = ShowFileNameBytes(file.FileName, aEnvironment.Ansi);
        TellReading(aErr, shown, conversion, aFrom);
        // Tested first: a file named twice, perhaps by another path, is told as a duplicate and
        // does not make the run fail.
        if (!conversion.SameAs.empty()) {
            aErr << "trovane: " << shown << ": same file as "
                 << ShowFileNameBytes(conversion.SameAs, aEnvironment.Ansi) << ": converted once\n";
        } else if (conversion.Failed()) {
            aErr << "trovane: " << shown << ": "
                 << ShowFileNameBytes(conversion.Reason, aEnvironment.Ansi);
            // A refusal for the content gets a closing hint; for other failures the reason stands
            // alone.
            if (conversion.Refusal == TRefusal::Binary)
                aErr << ": not converted";
            else if (conversion.Refusal == TRefusal::Unreadable)
                aErr << ": not converted (--from names its encoding)";
            aErr << '\n';
            status = ExitFailed;
        } else if (conversion.Already) {
            aErr << "trovane: " << shown << ": " << AlreadyText(aEncodingIndex, aEnvironment.Ansi)
                 << ": left as it was\n";
        } else if (replaced > 0) {
            // Lost characters are told but leave the status as it is, unlike in RunCheck.
            aErr << "trovane: " << shown << ": " << replaced
                 << (replaced == 1 ? " character has" : " characters have") << " no equivalent in "
                 << targetName << " and " << (replaced == 1 ? "was" : "were") << " replaced\n";
        }
        // Stands outside the chain above, since a converted file can have both lost characters and
        // something that was not kept.
        if (!conversion.Failed() && !conversion.NotKept.empty())
            aErr << "trovane: " << shown << ": converted without a way back: "
                 << ShowFileNameBytes(conversion.NotKept, aEnvironment.Ansi) << '\n';
    }
    // An empty path means that the report was not written; the run then counts as failed even if
    // each file was converted.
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

// Writes one line per file with three fields parted by tabs: name, reading and verdict. A file
// that would lose three characters ends in "lossy 3".
TExitStatus RunCheck(const std::vector<std::string>& aFiles, int aEncodingIndex,
                     const TBatchEnvironment& aEnvironment, std::ostream& aOut, std::ostream& aErr,
                     const TEncoding* aFrom)
{
    TExitStatus status = ExitConverted;
    for (const TFileOutcome& file :
         CheckBatch(EntriesOf(aFiles, aFrom), aEncodingIndex, aEnvironment)) {
        const TConversionResult& conversion = file.Conversion;
        const std::string reading = ReadingText(conversion.Reading);
        // The dash keeps the second field from being empty when there is no reading to tell.
        aOut << ShowFileNameBytes(file.FileName, aEnvironment.Ansi) << '\t'
             << (reading.empty() ? "-" : reading) << '\t';
        // Tested before Failed, so that a binary file gets its own word instead of "unreadable"
        // and a reason.
        if (conversion.Refusal == TRefusal::Binary)
            aOut << "binary";
        else if (conversion.Failed())
            aOut << "unreadable: " << ShowFileNameBytes(conversion.Reason, aEnvironment.Ansi);
        else if (conversion.Already)
            aOut << "already";
        else if (conversion.Replaced > 0)
            aOut << "lossy " << conversion.Replaced;
        else
            aOut << "ok";
        aOut << '\n';
        // A loss counts as failure here, so a script can learn from the status alone whether the
        // conversion would be clean.
        if (conversion.Failed() || conversion.Replaced > 0)
            status = ExitFailed;
    }
    aOut.flush();
    aErr.flush();
    return status;
}

TExitStatus RunUndo(bool aCheckOnly, std::ostream& aOut, std::ostream& aErr,
                    const TEncoding* aCharset)
{
    const std::optional<TUndoableRun> run = LastUndoableRun();
    if (!run) {
        aErr << "trovane: no run to undo\n";
        return ExitFailed;
    }
    // aCheckOnly is passed on and also picks the wording below, "would restore" against
    // "restored", so both modes share this code.
    const TUndoResult result = UndoRun(*run, aCheckOnly);
    using TWhat = TUndoneFile::TWhat;
    for (const TUndoneFile& file : result.Files) {
        aOut << ShowFileNameBytes(file.Path, aCharset) << '\t';
        switch (file.What) {
        case TWhat::Restored: aOut << (aCheckOnly ? "would restore" : "restored"); break;
        case TWhat::AsItWas: aOut << "as it was"; break;
        // Any other outcome counts as left, with its reason.
        default: aOut << "left: " << ShowFileNameBytes(file.Why, aCharset); break;
        }
        aOut << '\n';
    }
    char when[64];
    std::tm local{};
    localtime_r(&run->Time, &local);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    // The summary goes to aErr, which leaves aOut with nothing but the lines for the files.
    aErr << "trovane: " << (aCheckOnly ? "undoing" : "undid") << " the run of " << when << " to "
         << run->What << " (" << result.Files.size()
         << (result.Files.size() == 1 ? " file): " : " files): ")
         << (aCheckOnly ? "would restore " : "restored ") << result.Restored() << ", "
         << (aCheckOnly ? "would leave " : "left ") << result.Left() << '\n';
    aOut.flush();
    aErr.flush();
    // A single file left behind makes the undo fail, and in a check one that would be left does
    // the same.
    return result.Left() == 0 ? ExitConverted : ExitFailed;
}

} // namespace trovane
