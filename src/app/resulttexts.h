// What the window says about a file and a run: before a run how each entry
// will be read and what the target would make of it, the progress line
// during a run, and after it each entry's result and the summary line.
#pragma once

#include "batchrun.h"
#include "targets.h"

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
// The list's second column after a run, in a few words: "Converted",
// "Skipped: binary", "Already UTF-8 with its mark: left as it was".
QString EntryResultText(const trovane::TFileOutcome* aOutcome, const TRunTarget& aTarget);

// The list's second column before a run, from a check of the file: how it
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

// "File 2 of 5: notes.txt" and "340.0 MiB of 1.50 GiB" for the progress line.
QString ProgressFileText(const trovane::TRunProgress& aProgress);
QString ProgressBytesText(const trovane::TRunProgress& aProgress);

} // namespace trovane::app
