// What the window says about a run: the progress line during it, and after
// it each entry's result and the summary line.
#pragma once

#include "batchrun.h"

#include <QString>

namespace trovane::app {

// An entry's result after a run.
enum class TEntryResult {
    Converted,
    ConvertedWithReplacements, // characters the target lacks were replaced
    Failed,                    // left as it was
    NotReached,                // the run was stopped before it or inside it
};

// aOutcome is null for a checked entry that the run did not finish.
TEntryResult EntryResult(const trovane::TFileOutcome* aOutcome);

// The entry's tooltip: its full path, then what became of it.
QString EntryToolTip(const QString& aPath, const trovane::TFileOutcome* aOutcome);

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
