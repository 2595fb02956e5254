/*
 * Turns the outcomes of a run, a check or an undo into the translated texts the window shows.
 * EntryResult sorts an outcome into one TEntryResult, and the tooltip, the result column and the
 * run summary build on that sorting, so a change in its order of tests shows in all three. The
 * undo texts work from TWhat in the same manner, and the progress texts share one rule for bytes
 * read beyond a file's expected size. Nothing is kept between calls: each text is built from the
 * arguments, the translations and the locale.
 */
#include "resulttexts.h"

#include "run/commandline.h"
#include "text/strng.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace trovane::app {

namespace {

// Looks texts up in the context "TMainForm", so a translation of a text used here must stand under
// that name in the translation files.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMainForm", aText);
}

// The singular is a text of its own because the lookup passes no count for plural forms. %L1
// writes the number in the locale's manner, so 1200 can show as "1,200 bytes".
QString Bytes(int64_t aCount)
{
    return aCount == 1 ? Tr("1 byte") : Tr("%L1 bytes").arg(aCount);
}

QString FromLocal(const std::string& aText)
{
    return QString::fromStdU16String(trovane::FromLocal(aText));
}

// The text after the last ": ", where the report's error names its path.
QString Cause(const std::string& aError)
{
    const QString error = FromLocal(aError);
    // The last separator counts: "report: /tmp/x: disk full" gives "disk full". Without one the
    // whole error is returned.
    const qsizetype colon = error.lastIndexOf(QLatin1String(": "));
    return colon < 0 ? error : error.mid(colon + 2);
}

// "Already UTF-8 with its mark".
QString AlreadyWords(const TRunTarget& aTarget)
{
    QString already =
        QString::fromStdString(trovane::AlreadyText(aTarget.EncodingIndex, aTarget.Ansi));
    // An empty text has no first character to raise, and indexing it would be out of range.
    if (!already.isEmpty())
        already[0] = already[0].toUpper();
    return already;
}

// "Already UTF-8 with its mark: left as it was".
QString AlreadyLine(const TRunTarget& aTarget)
{
    return Tr("%1: left as it was").arg(AlreadyWords(aTarget));
}

QString Characters(int64_t aCount)
{
    return aCount == 1 ? Tr("1 character") : Tr("%L1 characters").arg(aCount);
}

} // namespace

// The order of the tests decides where several hold. A duplicate is told first, and a binary
// refusal comes before Failed(), so it counts as skipped whatever Failed() says of it. Unflushed
// comes before the look at Replaced, so callers that care about replacements in such a file must
// read Replaced themselves.
TEntryResult EntryResult(const trovane::TFileOutcome* aOutcome)
{
    if (!aOutcome)
        return TEntryResult::NotReached;
    const trovane::TConversionResult& details = aOutcome->Conversion;
    if (!details.SameAs.empty())
        return TEntryResult::SameFile;
    if (details.Refusal == trovane::TRefusal::Binary)
        return TEntryResult::Skipped;
    // A failure leaves the size after rewriting at 0, unless the file was
    // rewritten and only the flush of its folder failed.
    if (details.Failed())
        return details.Sizes.Value2 > 0 ? TEntryResult::Unflushed : TEntryResult::Failed;
    if (details.Already)
        return TEntryResult::Already;
    // With 3 replaced characters the entry is ConvertedWithReplacements, with 0 it is plainly
    // Converted.
    return details.Replaced > 0 ? TEntryResult::ConvertedWithReplacements : TEntryResult::Converted;
}

QString EntryToolTip(const QString& aPath, const trovane::TFileOutcome* aOutcome,
                     const TRunTarget& aTarget)
{
    QStringList lines{aPath};
    // Returns early because everything below reads the outcome.
    if (!aOutcome) {
        lines << Tr("Not converted: the run was stopped");
        return lines.join(QLatin1Char('\n'));
    }
    const trovane::TConversionResult& details = aOutcome->Conversion;
    const TEntryResult result = EntryResult(aOutcome);
    switch (result) {
    case TEntryResult::Skipped:
        lines << Tr("Skipped, left as it was: %1").arg(FromLocal(details.Reason));
        break;
    case TEntryResult::Failed:
        lines << Tr("Not converted, left as it was: %1").arg(FromLocal(details.Reason));
        break;
    case TEntryResult::Already: lines << AlreadyLine(aTarget); break;
    case TEntryResult::SameFile:
        lines << Tr("Same file as %1: converted once").arg(FromLocal(details.SameAs));
        break;
    case TEntryResult::Converted:
    case TEntryResult::ConvertedWithReplacements:
    case TEntryResult::Unflushed:
        // The chained calls fill the lowest placeholder left, first %1 and then %L2. The unit is
        // said only once: sizes of 1200 and 2400 read "1,200 bytes before, 2,400 after" in an
        // English locale.
        lines << Tr("Converted: %1 before, %L2 after")
                     .arg(Bytes(details.Sizes.Value1))
                     .arg(details.Sizes.Value2);
        // A count of 0 adds no line.
        if (details.Replaced == 1)
            lines << Tr("1 character the target lacks was replaced");
        else if (details.Replaced > 1)
            lines << Tr("%L1 characters the target lacks were replaced").arg(details.Replaced);
        // An unflushed file is one for which Failed() holds, so its Reason is told here beside the
        // sizes rather than in place of them.
        if (result == TEntryResult::Unflushed)
            lines << Tr("Its new content is in place, but a crash of the system may yet lose it: "
                        "%1")
                         .arg(FromLocal(details.Reason));
        if (!details.NotKept.empty())
            lines << Tr("Converted without a way back: %1").arg(FromLocal(details.NotKept));
        break;
    // A null outcome has returned above, and EntryResult gives NotReached for nothing else; the
    // case keeps the switch complete.
    case TEntryResult::NotReached: break;
    }
    // This line and the next stand outside the switch, so they follow whatever the result was, a
    // failure or a skip included.
    if (details.FinishedPending)
        lines << Tr("An interrupted rewrite of it was finished first");
    if (details.Reading.Told())
        lines << Tr("Read as %1").arg(FromLocal(trovane::ReadingText(details.Reading)));
    return lines.join(QLatin1Char('\n'));
}

// Shorter than the tooltip: an unflushed file says nothing here of a missing way back or of
// replaced characters, which EntryToolTip does tell.
QString EntryResultText(const trovane::TFileOutcome* aOutcome, const TRunTarget& aTarget)
{
    // The null test comes first, as a file the run did not finish has no Conversion to read.
    const bool noWayBack = aOutcome && !aOutcome->Conversion.NotKept.empty();
    switch (EntryResult(aOutcome)) {
    case TEntryResult::Converted:
        return noWayBack ? Tr("Converted without a way back") : Tr("Converted");
    case TEntryResult::ConvertedWithReplacements:
        // The wording is chosen before the count goes in, so both texts need the same %1: 3 gives
        // "3 characters replaced" or "3 characters replaced, without a way back".
        return (noWayBack ? Tr("%1 replaced, without a way back") : Tr("%1 replaced"))
            .arg(Characters(aOutcome->Conversion.Replaced));
    case TEntryResult::Unflushed: return Tr("Converted, not safely on disk");
    case TEntryResult::Failed: return Tr("Failed: %1").arg(FromLocal(aOutcome->Conversion.Reason));
    case TEntryResult::NotReached: return Tr("Not converted: the run was stopped");
    case TEntryResult::Already: return AlreadyWords(aTarget);
    case TEntryResult::Skipped: return Tr("Skipped: binary");
    case TEntryResult::SameFile: {
        const std::string& first = aOutcome->Conversion.SameAs;
        // Keeps what follows the last slash, "/a/b.txt" giving "b.txt". Without a slash rfind
        // returns npos, and npos + 1 wraps to 0, which keeps the whole name.
        return Tr("Same file as %1: converted once")
            .arg(FromLocal(first.substr(first.rfind('/') + 1)));
    }
    }
    // Each enumerator has returned above; this serves a value outside the enum.
    return {};
}

QString CheckText(const trovane::TConversionResult& aCheck)
{
    // Tested before Failed(), as in EntryResult, so that the forecast of a skip agrees with the
    // result after the run.
    if (aCheck.Refusal == trovane::TRefusal::Binary)
        return Tr("Binary: will be skipped");
    if (aCheck.Failed())
        return Tr("Cannot be read: %1").arg(FromLocal(aCheck.Reason));
    // Stays empty where the target would change nothing worth telling, which leaves the reading
    // alone in the column.
    QString outcome;
    if (aCheck.Already)
        outcome = Tr("already in the target");
    else if (aCheck.Replaced > 0)
        outcome = Tr("%1 the target lacks").arg(Characters(aCheck.Replaced));
    const QString reading = FromLocal(trovane::ReadingText(aCheck.Reading));
    // With one of the two empty, the sum is simply the other, without a dangling dash; with both
    // empty the column stays empty.
    if (outcome.isEmpty() || reading.isEmpty())
        return reading + outcome;
    // Both texts go in with one call, so a percent sign with a digit inside the reading is not
    // taken for a placeholder.
    return Tr("%1 - %2").arg(reading, outcome);
}

// Counts each outcome once by its EntryResult, then words the counts that are not 0. The counts
// replaced, unflushed and noWayBack are subsets of converted and may overlap, so they go in
// brackets and must not be added to the total.
TRunSummary SummarizeRun(const trovane::TBatchResult& aResult, int aCheckedCount)
{
    int converted = 0, failed = 0, replaced = 0, already = 0, skipped = 0, unflushed = 0,
        noWayBack = 0, duplicates = 0;
    for (const trovane::TFileOutcome& outcome : aResult.Files) {
        const TEntryResult result = EntryResult(&outcome);
        switch (result) {
        // Falls through so that the file counts as converted too: of 4 converted files with 1 such
        // among them, the line says "4 converted (1 with replaced characters)".
        case TEntryResult::ConvertedWithReplacements: ++replaced; [[fallthrough]];
        case TEntryResult::Converted: ++converted; break;
        case TEntryResult::Unflushed:
            ++converted;
            ++unflushed;
            // EntryResult hides replacements behind Unflushed, so they are looked up here; the
            // comparison adds 1 or 0 files, not the number of characters.
            replaced += outcome.Conversion.Replaced > 0;
            break;
        case TEntryResult::Failed: ++failed; break;
        case TEntryResult::Already: ++already; break;
        case TEntryResult::Skipped: ++skipped; break;
        case TEntryResult::SameFile: ++duplicates; break;
        case TEntryResult::NotReached: break;
        }
        const bool isConverted = result == TEntryResult::Converted ||
                                 result == TEntryResult::ConvertedWithReplacements ||
                                 result == TEntryResult::Unflushed;
        // NotKept matters only for a file that was rewritten, hence the test of the result beside
        // it.
        noWayBack += isConverted && !outcome.Conversion.NotKept.empty();
    }
    // The parts add up to the files; what befell some of the converted
    // ones is said in brackets after them.
    QStringList ofConverted;
    if (replaced > 0)
        ofConverted << Tr("%L1 with replaced characters").arg(replaced);
    if (unflushed > 0)
        ofConverted << Tr("%L1 not safely on disk").arg(unflushed);
    if (noWayBack > 0)
        ofConverted << Tr("%L1 without a way back").arg(noWayBack);
    QStringList parts;
    if (converted > 0) {
        QString part = Tr("%L1 converted").arg(converted);
        if (!ofConverted.isEmpty())
            part += QLatin1String(" (") + ofConverted.join(QLatin1String(", ")) + QLatin1Char(')');
        parts << part;
    }
    if (already > 0)
        parts << Tr("%L1 already in the target").arg(already);
    if (failed > 0)
        parts << Tr("%L1 failed").arg(failed);
    if (skipped > 0)
        parts << Tr("%L1 skipped (not text)").arg(skipped);
    if (duplicates > 0)
        parts << (duplicates == 1 ? Tr("1 listed twice")
                                  : Tr("%L1 listed more than once").arg(duplicates));
    // Entries without an outcome: 5 checked and 3 in Files leave 2. The size is cast first to keep
    // the subtraction signed.
    const int notReached = aCheckedCount - static_cast<int>(aResult.Files.size());
    if (aResult.Stopped && notReached > 0)
        parts << Tr("%L1 not converted").arg(notReached);
    // Keeps the sentence from ending at its colon when there is nothing to count.
    if (parts.isEmpty())
        parts << Tr("%L1 converted").arg(0);

    TRunSummary summary;
    if (aCheckedCount == 0) {
        summary.Text = Tr("No file is checked: nothing converted");
    } else {
        // In the plural the count is filled in here and %2 remains; in the singular %1 remains.
        // The later arg fills the lowest placeholder left, so one call puts the parts into either
        // text.
        const QString files =
            aCheckedCount == 1 ? Tr("1 file: %1") : Tr("%L1 files: %2").arg(aCheckedCount);
        summary.Text = (aResult.Stopped ? Tr("Stopped. ") : QString()) +
                       files.arg(parts.join(QLatin1String(", ")));
    }
    if (!aResult.ReportPath.empty()) {
        // The path is held as the bytes the file system uses, and decodeName turns them into text
        // by Qt's rule for file names.
        const QString path = QFile::decodeName(QByteArray::fromStdString(aResult.ReportPath));
        summary.Text += QLatin1String(" - ");
        summary.LinkText = Tr("Open report");
        summary.Link = QUrl::fromLocalFile(path).toString();
        summary.ToolTip = Tr("The report: %1").arg(path);
    } else {
        // The line gets only the cause, the tooltip the full error with its path. Link and
        // LinkText stay empty, which tells the caller that there is nothing to open.
        summary.Text += Tr(" - no report: %1").arg(Cause(aResult.ReportError));
        summary.ToolTip = Tr("No report could be written: %1").arg(FromLocal(aResult.ReportError));
    }
    return summary;
}

QString UndoQuestion(const trovane::TUndoableRun& aRun, const QDate& aToday)
{
    const QLocale locale;
    // Gives local time, so the comparison with aToday below goes by the user's calendar day.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(aRun.Time);
    QString at = Tr("at %1").arg(locale.toString(when.time(), QLocale::ShortFormat));
    // The time phrase becomes part of the longer one: "at 14:05" turns into "on", the date, then
    // "at 14:05".
    if (when.date() != aToday)
        at = Tr("on %1 %2").arg(locale.toString(when.date(), QLocale::ShortFormat), at);
    const QString target = FromLocal(aRun.What);
    // The plural has one placeholder more. Its count fills %L1 first, and the pair then fills %2
    // and %3.
    const QString question = aRun.Entries.size() == 1
                                 ? Tr("Put back the file converted %1 to %2?").arg(at, target)
                                 : Tr("Put back the %L1 files converted %2 to %3?")
                                       .arg(static_cast<qulonglong>(aRun.Entries.size()))
                                       .arg(at, target);
    return question + QLatin1Char(' ') + Tr("Files changed since are left as they are.");
}

namespace {

// Why a file of an undone run was left, in a few words.
QString LeftWhy(trovane::TUndoneFile::TWhat aWhat)
{
    using TWhat = trovane::TUndoneFile::TWhat;
    switch (aWhat) {
    case TWhat::Changed: return Tr("changed since the run");
    case TWhat::Gone: return Tr("gone since the run");
    case TWhat::NothingKept: return Tr("nothing kept to put back");
    case TWhat::Failed: return Tr("could not be put back");
    // These files were not left behind, so they have no reason; UndoSummary does not ask for one
    // either.
    case TWhat::Restored:
    case TWhat::AsItWas: break;
    }
    return {};
}

} // namespace

QString UndoneText(const trovane::TUndoneFile& aFile)
{
    using TWhat = trovane::TUndoneFile::TWhat;
    switch (aFile.What) {
    case TWhat::Restored: return Tr("Restored");
    case TWhat::AsItWas: return Tr("As it was before the run");
    // Takes in Changed, Gone, NothingKept and Failed, with the reason the undo itself gave in Why
    // rather than the general words of LeftWhy.
    default: return Tr("Left: %1").arg(FromLocal(aFile.Why));
    }
}

QString UndoneToolTip(const QString& aPath, const trovane::TUndoneFile& aFile)
{
    using TWhat = trovane::TUndoneFile::TWhat;
    QString line;
    switch (aFile.What) {
    case TWhat::Restored: line = Tr("Restored: it holds again what it held before the run"); break;
    case TWhat::AsItWas: line = Tr("Left as it is: it held what it held before the run"); break;
    // Kept apart from the other reasons because only here does another undo try the file again.
    case TWhat::Failed:
        line = Tr("Not put back, left as it is: %1 (undoing the run again tries it again)")
                   .arg(FromLocal(aFile.Why));
        break;
    default: line = Tr("Not put back, left as it is: %1").arg(FromLocal(aFile.Why)); break;
    }
    return aPath + QLatin1Char('\n') + line;
}

QString UndoSummary(const trovane::TUndoResult& aResult)
{
    using TWhat = trovane::TUndoneFile::TWhat;
    QString summary = Tr("Undone: %L1 restored").arg(aResult.Restored());
    const int left = aResult.Left();
    if (left == 0)
        return summary;
    // Each reason once, in this order, with its count where there are
    // several reasons.
    QStringList reasons;
    for (const TWhat what : {TWhat::Changed, TWhat::Gone, TWhat::NothingKept, TWhat::Failed}) {
        const auto count =
            std::count_if(aResult.Files.begin(), aResult.Files.end(),
                          [what](const trovane::TUndoneFile& aFile) { return aFile.What == what; });
        // A reason that covers all the files left needs no count of its own: 3 left and all
        // changed gives "3 left (changed since the run)", while 2 changed and 1 gone gives "3 left
        // (2 changed since the run, 1 gone since the run)".
        if (count == left)
            reasons << LeftWhy(what);
        else if (count > 0)
            reasons << Tr("%L1 %2").arg(static_cast<qlonglong>(count)).arg(LeftWhy(what));
    }
    return summary + Tr(", %L1 left (%2)").arg(left).arg(reasons.join(QLatin1String(", ")));
}

QString ProgressFileText(const trovane::TRunProgress& aProgress)
{
    const std::string& name = aProgress.FileName;
    // FilesDone counts finished files, so the one being read is the next: 1 done of 5 shows "File
    // 2 of 5".
    return Tr("File %L1 of %L2: %3")
        .arg(aProgress.FilesDone + 1)
        .arg(aProgress.FilesCount)
        .arg(FromLocal(name.substr(name.rfind('/') + 1)));
}

double RunFraction(const trovane::TRunProgress& aProgress)
{
    // Without bytes to measure, files are counted: 3 of 12 gives 0.25. A run of no files gives 0
    // rather than a division by zero.
    if (aProgress.BytesTotal <= 0)
        return aProgress.FilesCount > 0
                   ? static_cast<double>(aProgress.FilesDone) / aProgress.FilesCount
                   : 0.0;
    // A file may have grown since the run began: never past its end, nor
    // past the whole.
    const int64_t inFile = std::min(aProgress.FileBytesRead, aProgress.FileSize);
    // With 300 bytes done, 120 read of a file of 100 and a total of 800, the file counts as 100
    // and the result is 0.5.
    return std::min(1.0, static_cast<double>(aProgress.BytesDone + inFile) /
                             static_cast<double>(aProgress.BytesTotal));
}

QString ProgressBytesText(const trovane::TRunProgress& aProgress)
{
    const QLocale locale;
    if (aProgress.BytesTotal <= 0)
        return Tr("%L1 of %L2 files").arg(aProgress.FilesDone).arg(aProgress.FilesCount);
    // The same limit as in RunFraction, so that the bytes shown and the percentage in the title
    // move together.
    const int64_t done =
        aProgress.BytesDone + std::min(aProgress.FileBytesRead, aProgress.FileSize);
    // The sum is held to the total as well, so the first size never exceeds the second.
    return Tr("%1 of %2")
        .arg(locale.formattedDataSize(std::min(done, aProgress.BytesTotal), 1),
             locale.formattedDataSize(aProgress.BytesTotal, 1));
}

QString RunningTitle(const trovane::TRunProgress& aProgress, const QString& aTitle)
{
    // The cast cuts the fraction off, 0.459 showing as 45%. The percent sign after %1 has no digit
    // behind it and so stays as text.
    return Tr("%1% - %2").arg(static_cast<int>(RunFraction(aProgress) * 100)).arg(aTitle);
}

} // namespace trovane::app
