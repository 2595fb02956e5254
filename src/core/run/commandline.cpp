/*
 * Turns the encoding argument into a target index, then converts, checks or undoes, telling the
 * outcome on two streams and in an exit status. The argument goes through two readers that must
 * agree: one yields an index and lets an unknown word mean UTF-7, the other accepts the same words
 * and refuses or remarks on the rest. Converting and checking build the same list of entries and
 * hand it to the batch run, then walk its outcomes in order. Results for scripts go to the output
 * stream, messages to the error stream.
 */
#include "run/commandline.h"

#include "base/errors.h"
#include "base/l10n.h"
#include "text/reading.h"
#include "text/shownames.h"
#include "replace/undo.h"

#include <sys/stat.h>

#include <ctime>
#include <ostream>

namespace trovane {

namespace {

// The index of the target a lower-cased word names, or -1.
int WordIndex(std::u16string_view aWord)
{
    // A target may have no word and is then reached by its number only. Skipping it keeps an empty
    // argument from matching an empty word.
    for (int i = 0; i < TargetEncodingCount; ++i)
        if (!kTargets[i].Word.empty() && aWord == kTargets[i].Word)
            return i;
    return -1;
}

} // namespace

// The range of a number is not checked here: "9" gives index 9, which RunBatch treats as no target
// and writes in the ANSI code page.
TEncodingIndex EncodingIndexForArgument(std::u16string_view aArgument)
{
    const TText word = LowerStr(aArgument);
    if (IsDigits(word)) {
        // A row of digits can still be too large for StrToInt. The index is then 0, which is also
        // a real target, so the error text has to be looked at before the index.
        try {
            return {StrToInt(word), {}};
        } catch (const EConvertError& error) {
            return {0, error.what()};
        }
    }
    if (const int index = WordIndex(word); index >= 0)
        return {index, {}};
    // An unknown word is no error here: "-utf8", lacking the inner dash, becomes UTF-7.
    // CheckEncodingArgument is what tells the user of such a word.
    return {kUTF7Target, {}};
}

namespace {

// N_ only marks the text for the translators; the translation is looked up where
// CheckEncodingArgument passes it to _().
constexpr const char* kTargetWords =
    N_("-ansi, -ascii, -unicode, -unicodebigendian, -utf-8 or a number 0-5");

// The word of the target that aEncoding is, or "".
std::string TargetWordOf(const TEncoding& aEncoding, const TEncoding* aAnsi)
{
    // The ANSI page is tried before the table. Where that page is itself UTF-8, the answer is
    // "-utf-8" rather than "-ansi".
    if (&aEncoding == aAnsi || aEncoding.CodePage() == aAnsi->CodePage())
        return aEncoding.CodePage() == TEncoding::UTF8()->CodePage() ? "-utf-8" : "-ansi";
    // Targets are compared by code page, so an encoding known under another name still finds its
    // word. One without an encoding or without a word is passed over, as there would be nothing to
    // suggest.
    for (int i = 0; i < TargetEncodingCount; ++i) {
        const TEncoding* target = TargetEncoding(i, aAnsi);
        if (target && target->CodePage() == aEncoding.CodePage() && !kTargets[i].Word.empty())
            return std::string(kTargets[i].Word.begin(), kTargets[i].Word.end());
    }
    // UTF-16 without a stated byte order is written little endian here.
    if (aEncoding.Name() == "UTF-16")
        return "-unicode";
    return {};
}

// aWord lower-cased, without leading dashes and without the dashes,
// underscores and spaces inside: the shape a word was meant to have.
std::string Shape(std::string_view aWord)
{
    while (!aWord.empty() && aWord.front() == '-')
        aWord.remove_prefix(1);
    std::string shape;
    // Only A to Z are folded, by hand, so the locale has no say and the bytes of other characters
    // pass unchanged. "--UTF_8" becomes "utf8", the same shape as "-utf-8".
    for (const char c : aWord)
        if (c != '-' && c != '_' && c != ' ')
            shape += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return shape;
}

// At most one letter added, dropped, changed, or two swapped.
bool OneSlipApart(const std::string& aOne, const std::string& aOther)
{
    const std::string& longer = aOne.size() >= aOther.size() ? aOne : aOther;
    const std::string& shorter = aOne.size() >= aOther.size() ? aOther : aOne;
    if (longer.size() - shorter.size() > 1)
        return false;
    // The length of the common beginning; the one slip allowed has to be at this place, and what
    // follows it must match exactly.
    size_t head = 0;
    while (head < shorter.size() && shorter[head] == longer[head])
        ++head;
    // One letter more in the longer word: it is stepped over. For "unicode" and "unicde" head is
    // 4, and "de" is left of both. Here head is at most the shorter size, so head + 1 stays within
    // the longer word.
    if (longer.size() != shorter.size())
        return longer.compare(head + 1, std::string::npos, shorter, head) == 0;
    // Equal words count as a match too. Returning here also keeps the next compare from starting
    // past the end, which would throw.
    if (head == shorter.size())
        return true;
    // One letter changed: for "anzi" and "ansi" head is 2, and the "i" after it matches.
    if (longer.compare(head + 1, std::string::npos, shorter, head + 1) == 0)
        return true;
    // Two neighbours swapped: for "asni" and "ansi" head is 1, "s" and "n" match crosswise, and
    // "i" is left of both. The size test comes first because head + 1 is read and head + 2 is a
    // start position.
    return head + 1 < shorter.size() && longer[head] == shorter[head + 1] &&
           longer[head + 1] == shorter[head] &&
           longer.compare(head + 2, std::string::npos, shorter, head + 2) == 0;
}

} // namespace

// The first test to answer wins, so their order matters: accepted words, signed numbers, existing
// files, encoding names, misspellings. A result with neither refusal nor note means the argument
// needs no remark.
TEncodingArgumentCheck CheckEncodingArgument(const std::string& aArgument, const TEncoding* aAnsi)
{
    TEncodingArgumentCheck check;
    const TText word = LowerStr(FromLocal(aArgument));
    // The word is lower-cased and looked up as EncodingIndexForArgument does it, so what that one
    // understands is not refused here. An empty argument must leave here, since its first
    // character is read below.
    if (IsDigits(word) || WordIndex(word) >= 0 || aArgument.empty())
        return check;
    const std::string quoted = "'" + aArgument + "'";
    const char* targetWords = _(kTargetWords);
    // A number with a sign.
    const std::string_view digits =
        std::string_view(aArgument).substr(aArgument[0] == '-' || aArgument[0] == '+' ? 1 : 0);
    // Unsigned numbers have already returned, so "-3" or "+3" ends here. A lone sign leaves no
    // digits and goes on to the later tests.
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
        check.Refusal =
            Printf(_("%s is not a target: the targets are %s"), quoted.c_str(), targetWords);
        return check;
    }
    // The encoding left out: the last file taken for it.
    struct stat status {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as a name
    // that exists. This comes before the encoding names: a file called "latin1" in the current
    // folder gets this refusal.
    if (::lstat(aArgument.c_str(), &status) == 0) {
        check.Refusal =
            Printf(_("%s names a file, not an encoding: was the encoding left out? (%s)"),
                   quoted.c_str(), targetWords);
        return check;
    }
    // An encoding's name: one of the targets by another name, or one that
    // is not a target. UTF-7 is what any other word means anyway.
    const std::string shape = Shape(aArgument);
    // For an argument of dashes alone find_first_not_of gives npos; the minimum turns that into
    // the size, so substr yields an empty string instead of throwing.
    const std::string bare =
        aArgument.substr(std::min(aArgument.find_first_not_of('-'), aArgument.size()));
    const TEncoding* named = nullptr;
    // Two spellings are tried, as in "iso-8859-1" and "iso88591" for "-iso-8859-1", and the first
    // one known is taken. An exception only means that this spelling is no name, so the loop goes
    // on.
    for (const std::string& name : {bare, shape}) {
        try {
            if (!name.empty() && (named = StatedEncoding(name)))
                break;
        } catch (const Exception&) {
        }
    }
    if (named && named->CodePage() != TEncoding::UTF7()->CodePage()) {
        const std::string meant = TargetWordOf(*named, aAnsi);
        check.Refusal = meant.empty()
                            ? Printf(_("%s names %s, which is not a target: the targets are %s"),
                                     quoted.c_str(), EncodingShownName(*named).c_str(), targetWords)
                            : Printf(_("%s is not an encoding word: did you mean %s?"),
                                     quoted.c_str(), meant.c_str());
        return check;
    }
    if (named)
        return check; // UTF-7 by its name: nothing to tell
    // One of the words, misspelt.
    for (int i = 0; i < TargetEncodingCount; ++i) {
        // Both sides are compared as shapes, so dashes and case do not count as slips: "-anzi" is
        // one letter from "-ansi". Fewer than three letters are too few to guess from. The first
        // target in table order that fits is suggested.
        const std::u16string_view target = kTargets[i].Word;
        const std::string meant(target.begin(), target.end());
        if (!meant.empty() && shape.size() >= 3 && OneSlipApart(shape, Shape(meant))) {
            check.Refusal = Printf(_("%s is not an encoding word: did you mean %s?"),
                                   quoted.c_str(), meant.c_str());
            return check;
        }
    }
    // A note and not a refusal, naming the same UTF-7 target that EncodingIndexForArgument gives
    // for this word. It carries the program's name already, which the refusals do not.
    check.Note = "trovane: " + Printf(_("%s is not an encoding name; writing %s"), quoted.c_str(),
                                      std::string(TargetName(kUTF7Target)).c_str());
    return check;
}

// Empty when the mark may be left out. An index that is no target stands for the ANSI page, as it
// does in the run; only the two UTF-16 byte orders are refused.
std::string NoMarkRefusal(int aEncodingIndex, const TEncoding* aAnsi)
{
    const int index = IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget;
    const int codePage = TargetEncoding(index, aAnsi)->CodePage();
    if (codePage != TEncoding::Unicode()->CodePage() &&
        codePage != TEncoding::BigEndianUnicode()->CodePage())
        return {};
    return Printf(_("--no-mark: %s needs its byte-order mark, which tells its byte order"),
                  std::string(TargetName(index)).c_str());
}

std::string AlreadyText(int aEncodingIndex, const TEncoding* aAnsi, const TOutputForm& aForm)
{
    const int index = IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget;
    const TEncoding* target = TargetEncoding(index, aAnsi);
    std::string name(TargetName(index));
    if (index == kAnsiTarget)
        name += " (" + EncodingShownName(*target) + ")";
    // Whole phrases, for the translators.
    const bool lf = aForm.LineEnds == TLineEnds::LF;
    // A target without a preamble keeps the plain phrase whatever aForm.Mark says, since it has no
    // mark to speak of.
    const char* form = lf ? _("already %s, with LF line ends") : _("already %s");
    if (!target->GetPreamble().empty() && aForm.Mark)
        form =
            lf ? _("already %s with its mark, with LF line ends") : _("already %s with its mark");
    else if (!target->GetPreamble().empty())
        form =
            lf ? _("already %s without a mark, with LF line ends") : _("already %s without a mark");
    return Printf(form, name.c_str());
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
    // The stated encoding can be named only if there was one; without aFrom the reading is told in
    // the ordinary way.
    if (aResult.MarkOverStated && aFrom)
        aErr << "trovane: "
             << Printf(_("%s: read as %s by its mark, not as %s as stated"), aShown.c_str(),
                       EncodingShownName(*aResult.Reading.Encoding).c_str(),
                       EncodingShownName(*aFrom).c_str())
             << '\n';
    else if (aResult.Reading.Told())
        aErr << "trovane: "
             << Printf(_("%s: read as %s"), aShown.c_str(), ReadingText(aResult.Reading).c_str())
             << '\n';
}

} // namespace

TExitStatus RunCommandLine(const std::vector<std::string>& aFiles, int aEncodingIndex,
                           const TBatchEnvironment& aEnvironment, std::ostream& aOut,
                           std::ostream& aErr, const TEncoding* aFrom, bool aQuiet)
{
    TBatchEnvironment environment = aEnvironment;
    // Set in the copy, so that the caller's environment stays as it was; a stream the caller chose
    // is kept.
    if (!environment.Notices)
        environment.Notices = &aErr;
    const TBatchResult result = RunBatch(EntriesOf(aFiles, aFrom), aEncodingIndex, environment);

    TExitStatus status = ExitConverted;
    // No target index means the ANSI code page.
    const std::string_view targetName =
        TargetName(IsTarget(aEncodingIndex) ? aEncodingIndex : kAnsiTarget);
    for (const TFileOutcome& file : result.Files) {
        const TConversionResult& conversion = file.Conversion;
        const int64_t replaced = conversion.Replaced;
        // One line each, whatever the name holds.
        const std::string shown = ShowFileNameBytes(file.FileName, aEnvironment.Ansi);
        // Quiet, only what went wrong or was lost is told.
        if (!aQuiet || conversion.Failed())
            TellReading(aErr, shown, conversion, aFrom);
        // Asked before Already, because an entry naming an earlier file carries both and would
        // otherwise be told as left as it was.
        if (!conversion.SameAs.empty()) {
            if (aQuiet)
                continue;
            aErr << "trovane: "
                 << Printf(_("%s: same file as %s: converted once"), shown.c_str(),
                           ShowFileNameBytes(conversion.SameAs, aEnvironment.Ansi).c_str())
                 << '\n';
        } else if (conversion.Failed()) {
            const std::string reason = ShowFileNameBytes(conversion.Reason, aEnvironment.Ansi);
            const char* form = "%s: %s";
            if (conversion.Refusal == TRefusal::Binary)
                form = _("%s: %s: not converted");
            else if (conversion.Refusal == TRefusal::Unreadable)
                form = _("%s: %s: not converted (--from names its encoding)");
            aErr << "trovane: " << Printf(form, shown.c_str(), reason.c_str()) << '\n';
            status = ExitFailed;
        } else if (conversion.Already) {
            if (aQuiet)
                continue;
            aErr << "trovane: "
                 << Printf(
                        _("%s: %s: left as it was"), shown.c_str(),
                        AlreadyText(aEncodingIndex, aEnvironment.Ansi, aEnvironment.Form).c_str())
                 << '\n';
        } else if (replaced > 0) {
            // Told even when quiet, since characters were lost. The status is not changed by it,
            // whereas RunCheck answers ExitFailed for such a file.
            aErr << "trovane: "
                 << Printf(P_("%s: %lld character has no equivalent in %s and was replaced",
                              "%s: %lld characters have no equivalent in %s and were replaced",
                              static_cast<unsigned long>(replaced)),
                           shown.c_str(), static_cast<long long>(replaced),
                           std::string(targetName).c_str())
                 << '\n';
        }
        // Outside the chain above, so a file with replaced characters can get this line as well.
        if (!conversion.Failed() && !conversion.NotKept.empty())
            aErr << "trovane: "
                 << Printf(_("%s: converted without a way back: %s"), shown.c_str(),
                           ShowFileNameBytes(conversion.NotKept, aEnvironment.Ansi).c_str())
                 << '\n';
    }
    if (aEnvironment.WriteReport && result.ReportPath.empty()) {
        aErr << "trovane: "
             << Printf(_("cannot write the report: %s"),
                       ShowFileNameBytes(result.ReportError, aEnvironment.Ansi).c_str())
             << '\n';
        // A failed file outweighs a lost report: ExitFailed is not overwritten.
        if (status == ExitConverted)
            status = ExitOutputLost;
    } else if (aEnvironment.WriteReport) {
        aOut << result.ReportPath << '\n';
    }
    aOut.flush();
    aErr.flush();
    return status;
}

TExitStatus RunCheck(const std::vector<std::string>& aFiles, int aEncodingIndex,
                     const TBatchEnvironment& aEnvironment, std::ostream& aOut, std::ostream& aErr,
                     const TEncoding* aFrom)
{
    TExitStatus status = ExitConverted;
    for (const TFileOutcome& file :
         CheckBatch(EntriesOf(aFiles, aFrom), aEncodingIndex, aEnvironment)) {
        const TConversionResult& conversion = file.Conversion;
        // The fields stay English, for the scripts that read them.
        const std::string reading = ReadingText(conversion.Reading, false);
        aOut << ShowFileNameBytes(file.FileName, aEnvironment.Ansi) << '\t'
             << (reading.empty() ? "-" : reading) << '\t';
        // Binary is asked for before Failed, so that a refused binary file is not listed as
        // unreadable.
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
        // One failed or lossy file is enough for ExitFailed; later good ones do not reset it.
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
        aErr << "trovane: " << _("no run to undo") << '\n';
        return ExitFailed;
    }
    // With aCheckOnly the same list and totals are printed, worded as what would happen.
    const TUndoResult result = UndoRun(*run, aCheckOnly);
    using TWhat = TUndoneFile::TWhat;
    for (const TUndoneFile& file : result.Files) {
        aOut << ShowFileNameBytes(file.Path, aCharset) << '\t';
        switch (file.What) {
        case TWhat::Restored: aOut << (aCheckOnly ? "would restore" : "restored"); break;
        case TWhat::AsItWas: aOut << "as it was"; break;
        default: aOut << "left: " << ShowFileNameBytes(file.Why, aCharset); break;
        }
        aOut << '\n';
    }
    char when[64];
    std::tm local{};
    localtime_r(&run->Time, &local);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const unsigned long count = result.Files.size();
    // Each of the four phrases takes the same arguments in the same order and of the same types,
    // because a single Printf call serves them all.
    const char* form =
        aCheckOnly
            ? P_("undoing the run of %s to %s (%lu file): would restore %d, would leave %d",
                 "undoing the run of %s to %s (%lu files): would restore %d, would leave %d", count)
            : P_("undid the run of %s to %s (%lu file): restored %d, left %d",
                 "undid the run of %s to %s (%lu files): restored %d, left %d", count);
    aErr << "trovane: "
         << Printf(form, when, run->What.c_str(), count, result.Restored(), result.Left()) << '\n';
    aOut.flush();
    aErr.flush();
    return result.Left() == 0 ? ExitConverted : ExitFailed;
}

} // namespace trovane
