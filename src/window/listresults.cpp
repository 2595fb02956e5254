/*
 * Turns what became of a file in a run, an undo or a check into what its list entry shows.
 * RunResult and UndoResult each start from a blank TShownResult and fill in only what applies, so
 * an icon, problem or size left unset means there is none. CheckProblem sorts a check into the
 * same problem kinds, and SizeText words a byte count.
 */
#include "listresults.h"

#include <QCoreApplication>
#include <QLocale>

namespace trovane::app {

TShownResult RunResult(const QString& aPath, const trovane::TFileOutcome* aOutcome,
                       const TRunTarget& aTarget)
{
    TShownResult shown;
    const TEntryResult result = EntryResult(aOutcome);
    shown.Run = result;
    shown.Text = EntryResultText(aOutcome, aTarget);
    shown.ToolTip = EntryToolTip(aPath, aOutcome, aTarget);
    switch (result) {
    case TEntryResult::Converted:
    case TEntryResult::Already:
    case TEntryResult::SameFile: shown.Icon = TResultIcon::Done; break;
    case TEntryResult::ConvertedWithReplacements:
        shown.Icon = TResultIcon::Warning;
        shown.Problem = TProblem::Replaced;
        break;
    // Marked with a warning icon but counted among the failures; unlike Failed, it still gets its
    // sizes below.
    case TEntryResult::Unflushed:
        shown.Icon = TResultIcon::Warning;
        shown.Problem = TProblem::Failed;
        break;
    case TEntryResult::Failed:
        shown.Icon = TResultIcon::Failed;
        shown.Problem = TProblem::Failed;
        break;
    case TEntryResult::Skipped:
        shown.Icon = TResultIcon::Skipped;
        shown.Problem = TProblem::Skipped;
        break;
    case TEntryResult::NotReached: break;
    }
    // A null outcome has no sizes to read, so both stay unset for an entry the run did not finish.
    if (aOutcome && result != TEntryResult::Failed) {
        // Sizes of a file that could not be read say nothing.
        const trovane::TMoxDoubleInt64Rec& sizes = aOutcome->Conversion.Sizes;
        shown.SizeBefore = sizes.Value1;
        // A file left as it was keeps its size.
        shown.SizeAfter = result == TEntryResult::Skipped ? sizes.Value1 : sizes.Value2;
    }
    return shown;
}

TShownResult UndoResult(const QString& aPath, const trovane::TUndoneFile& aFile)
{
    using TWhat = trovane::TUndoneFile::TWhat;
    TShownResult shown;
    shown.Text = UndoneText(aFile);
    shown.ToolTip = UndoneToolTip(aPath, aFile);
    switch (aFile.What) {
    case TWhat::Restored:
    case TWhat::AsItWas: shown.Icon = TResultIcon::Done; break;
    case TWhat::Failed:
        shown.Icon = TResultIcon::Failed;
        shown.Problem = TProblem::Failed;
        break;
    case TWhat::Changed:
    case TWhat::Gone:
    case TWhat::NothingKept:
        // Left by the undo: passed over, as a run passes over a binary file.
        shown.Icon = TResultIcon::Warning;
        shown.Problem = TProblem::Skipped;
        break;
    }
    return shown;
}

TProblem CheckProblem(const trovane::TConversionResult& aCheck)
{
    // Tested before Failed(), so a binary file counts as skipped whatever Failed() says of it.
    if (aCheck.Refusal == trovane::TRefusal::Binary)
        return TProblem::Skipped;
    if (aCheck.Failed())
        return TProblem::Failed;
    return aCheck.Replaced > 0 ? TProblem::Replaced : TProblem::None;
}

QString SizeText(int64_t aBytes)
{
    // Below 1024 the exact count is shown with a short "B", where formattedDataSize would write
    // "bytes"; 1536 goes on to it and gives "1.5 KiB".
    if (aBytes < 1024)
        return QCoreApplication::translate("TMainForm", "%L1 B").arg(aBytes);
    return QLocale().formattedDataSize(aBytes, 1);
}

} // namespace trovane::app
