// What the file list shows of an entry's result: after a run, after an
// undo, and before either what its check foresees; and which entries are
// problems, for the "Show:" filter and F8.
#pragma once

#include "run/batchrun.h"
#include "resulttexts.h"
#include "replace/undo.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace trovane::app {

enum class TProblem { None, Failed, Replaced, Skipped };

enum class TResultIcon { None, Done, Warning, Failed, Skipped, Count };

struct TShownResult {
    std::optional<TEntryResult> Run; // none for an undo's
    QString Text;                    // the Result column, in a few words
    QString ToolTip;                 // the path, then what became of the file
    TResultIcon Icon = TResultIcon::None;
    TProblem Problem = TProblem::None;
    std::optional<int64_t> SizeBefore, SizeAfter;
};

// aOutcome is null for a checked entry that the run did not finish.
TShownResult RunResult(const QString& aPath, const trovane::TFileOutcome* aOutcome,
                       const TRunTarget& aTarget);
TShownResult UndoResult(const QString& aPath, const trovane::TUndoneFile& aFile);
// What a check foresees: a file that cannot be read fails, a binary one is
// skipped, one with characters the target lacks has them replaced.
TProblem CheckProblem(const trovane::TConversionResult& aCheck);

// "6 B", "1.5 KiB": short enough for a narrow column.
QString SizeText(int64_t aBytes);

} // namespace trovane::app
