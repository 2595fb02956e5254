// What the window says about a file and a run: before a run how each entry
// will be read and what the target would make of it, the progress line
// during a run, and after it each entry's result and the summary line.
#pragma once

#include "run/batchrun.h"
#include "run/targets.h"
#include "replace/undo.h"

#include <QDate>
#include <QString>

namespace trovane::app {

// An entry's result after a run.
enum class TEntryResult {
    Converted,
    ConvertedWithReplacements, // characters the target lacks were replaced
    Failed,                    // left as it was
    NotReached,                // the run was stopped before it or inside it
    Already,                   // it held exactly what the target writes: left as it was
    Skipped,                   // not text: left as it was
    // Converted, its new content in place, but its folder could not be
    // flushed: a crash of the system may yet lose the change.
    Unflushed,
    SameFile, // another entry named the same file, converted there
};

// The target of a run, for what its results say of a file already in it.
struct TRunTarget {
    int EncodingIndex = trovane::kUTF8Target;
    const trovane::TEncoding* Ansi = trovane::TEncoding::Ansi();
};

// aOutcome is null for a checked entry that the run did not finish.
TEntryResult EntryResult(const trovane::TFileOutcome* aOutcome);

// The entry's tooltip: its full path, then what became of it.
QString EntryToolTip(const QString& aPath, const trovane::TFileOutcome* aOutcome,
                     const TRunTarget& aTarget = {});
// The list's Result column after a run, in a few words: "Converted",
// "3 characters replaced", "Failed: permission denied", "Skipped: binary",
// "Already UTF-8 with its mark".
QString EntryResultText(const trovane::TFileOutcome* aOutcome, const TRunTarget& aTarget);

// The list's Reading column, from a check of the file: how it
// will be read, and what the target would make of it where that is worth
// telling ("Windows-1251 (detected) - 3 characters the target lacks",
// "Binary: will be skipped", "Cannot be read: permission denied").
QString CheckText(const trovane::TConversionResult& aCheck);

// The line shown after a run in place of the help line.
struct TRunSummary {
    QString Text;     // "4 converted, 1 failed, 1 with replaced characters - "
    QString LinkText; // "Open report"; empty when no report was written
    QString Link;     // the report's address
    QString ToolTip;  // where the report is, or why it could not be written
};

// aCheckedCount: the checked entries the run was given.
TRunSummary SummarizeRun(const trovane::TBatchResult& aResult, int aCheckedCount);

// Asked before a run is undone: "Put back the 7 files converted at 14:05
// to UTF-8? ...", with the day too where the run was not made on aToday.
QString UndoQuestion(const trovane::TUndoableRun& aRun, const QDate& aToday);
// The list's Result column for a file of an undone run, in a few words:
// "Restored", "Left: changed since the run".
QString UndoneText(const trovane::TUndoneFile& aFile);
// The entry's tooltip after an undo: its full path, then what became of it.
QString UndoneToolTip(const QString& aPath, const trovane::TUndoneFile& aFile);
// The line shown after an undo: "Undone: 6 restored, 1 left (changed since
// the run)".
QString UndoSummary(const trovane::TUndoResult& aResult);

// "File 2 of 5: notes.txt" for the progress line.
QString ProgressFileText(const trovane::TRunProgress& aProgress);
// How much of the whole run is done, 0 to 1: by the bytes of all its files,
// or by the files where they hold none.
double RunFraction(const trovane::TRunProgress& aProgress);
// "340.0 MiB of 1.50 GiB" of the whole run ("3 of 12 files" for empty ones).
QString ProgressBytesText(const trovane::TRunProgress& aProgress);
// The window's title during a run: "45% - Trovane".
QString RunningTitle(const trovane::TRunProgress& aProgress, const QString& aTitle);

} // namespace trovane::app
