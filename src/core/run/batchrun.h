// The batch run: every checked entry of the file list converted, in list
// order, into one target encoding, and a conversion report written.
#pragma once

#include "run/batchgroup.h"
#include "run/convert.h"
#include "sys/statefolder.h"
#include "run/runcontrol.h"
#include "text/strng.h"
#include "run/targets.h"
#include "text/textcodec.h"

#include <ctime>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace trovane {

constexpr char16_t kApplicationTitle[] = u"Trovane";

struct TFileEntry {
    std::string FileName; // as given: the bytes passed to the file system
    bool Checked = true;
    // The encoding the user stated for the file, should it have no mark
    // (--from, "Read As"); null to detect it.
    const TEncoding* ReadAs = nullptr;
};

// What a run needs of the world, so that tests can fix each part.
struct TBatchEnvironment {
    const TEncoding* Ansi = TEncoding::Ansi();
    // The locale's name, whose language tells the legacy code page that
    // reads a file without a mark where nothing better is known
    // (SourcePolicyFor).
    std::string Locale = LocaleName();
    // Whether the encoding of a file without a mark that is not UTF-8 is
    // detected, or read in the locale's legacy page straight away.
    bool Detect = true;
    TDateTexts DateTexts = TDateTexts::User();
    std::function<std::tm()> Now = LocalNow;
    // Folders tried in order for the report; a missing one is created.
    std::vector<std::string> ReportFolders = DefaultReportFolders();
    // Whether the run writes its report (trovane --no-report: not).
    bool WriteReport = true;
    // Told what the run does to files it was not given: the interrupted
    // rewrites it finishes in the folders it converts in. Nothing where
    // null.
    std::ostream* Notices = nullptr;
    // Whether what the run replaces is kept, so that it can be undone.
    bool KeepForUndo = true;
    // How every file is written: its target's mark or none, and the line
    // ends (--no-mark, --line-ends).
    TOutputForm Form = {};
    // How many files are flushed together and then committed, at most
    // (batchgroup.h); 1: each file on its own.
    size_t GroupFiles = kGroupFiles;
    // How many threads read and convert the next files while the run puts
    // the ones before in place; 0: as many as the machine has cores, at
    // most 8 (orderedpool.h). With 1 each file is done on the run's own
    // thread, one after another.
    size_t Workers = 0;

    static std::tm LocalNow();
    // The executable's folder, then the user's state folder; only the
    // latter for an installed copy.
    static std::vector<std::string> DefaultReportFolders();
};

struct TFileOutcome {
    std::string FileName;
    TConversionResult Conversion;
};

struct TBatchResult {
    // The checked entries, in list order; their count is the report's
    // "Files Count".
    std::vector<TFileOutcome> Files;
    std::string ReportPath;  // where the report went; empty if nowhere
    std::string ReportError; // why it is missing
    bool Stopped = false;    // ended early on request; Files holds those finished
    std::string UndoRunId;   // the run's way back (see undo.h); empty if none
};

// Converts the checked entries into the target at aEncodingIndex (none
// outside 0-5: saved in the ANSI code page) and writes the report named
// "zov-report-<DateTimeStamp>.txt" to the first folder that takes it, as a
// new file: " (2)", " (3)" ... before ".txt" where the name is taken. File
// names show in the report as ShowFileName shows them. With aControl the run
// tells its progress and can be stopped: the file it is in stays as it was,
// and the report lists the files finished before.
TBatchResult RunBatch(const std::vector<TFileEntry>& aEntries, int aEncodingIndex,
                      const TBatchEnvironment& aEnvironment = {}, TRunControl* aControl = nullptr);

// What a run of aEntries into the target at aEncodingIndex would do, file
// by file, writing nothing: no file, no report (trovane --check).
std::vector<TFileOutcome> CheckBatch(const std::vector<TFileEntry>& aEntries, int aEncodingIndex,
                                     const TBatchEnvironment& aEnvironment = {});

// How a run in aEnvironment reads aEntry.
TSourcePolicy PolicyFor(const TFileEntry& aEntry, const TBatchEnvironment& aEnvironment);

// The report's file name for a moment: "/" and NUL, which a file name
// cannot hold, become "-".
std::string ReportFileName(const std::tm& aTime, const TDateTexts& aTexts, const TEncoding* aAnsi);

} // namespace trovane
