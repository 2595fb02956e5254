// The conversion of one file, in place, into a target encoding.
#pragma once

#include "transcode/outputform.h"
#include "text/reading.h"
#include "text/textcodec.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace trovane {

class TFolderSyncs;
class TRunControl;
class TUndoRun;

struct TMoxDoubleInt64Rec {
    int64_t Value1 = 0; // size after reading, before rewriting
    int64_t Value2 = 0; // size after rewriting
};

// Why a file was refused and left as it was, for what the window and
// --check call it.
enum class TRefusal {
    None,
    Binary,     // it is not text (binaryguard.h)
    Unreadable, // no reading decodes it without a substitute
};

// What one conversion did, for the command line, the window and the report.
struct TConversionResult {
    // The sizes it reached; 0 where it did not get that far. A check (see
    // TConvertOptions::CheckOnly) gives the size the file would have.
    TMoxDoubleInt64Rec Sizes;
    int64_t Replaced = 0; // characters the target lacked, replaced
    // How the file was read; no encoding where it was not read through.
    TReading Reading;
    // Its mark read it in another encoding than the one stated.
    bool MarkOverStated = false;
    // It already held exactly what the target writes and was left as it
    // was (same inode, same times).
    bool Already = false;
    // The earlier entry of a batch, named as given, that named the same
    // file (by a link, or the same name): the file is converted once, there.
    // A run leaves this entry to that one (Already, both sizes the file's
    // size); a check gives that one's verdict.
    std::string SameAs;
    TRefusal Refusal = TRefusal::None;
    // A rewrite of this file that a kill interrupted was finished first.
    bool FinishedPending = false;
    // Why the file, converted, has no way back (undo.h); empty where it has
    // one, or the run keeps none.
    std::string NotKept;
    std::string Failure; // why it failed; empty on success
    std::string Reason;  // the same in a few words, e.g. "permission denied"
    int Errno = 0;       // the system's error number behind Failure, if any

    bool Failed() const { return !Failure.empty(); }
};

// What a caller may lend a conversion.
struct TConvertOptions {
    // Told the progress after every piece; a stop asked of it abandons the
    // file before anything is put in its place.
    TRunControl* Control = nullptr;
    // Takes over the flush of the folder after a rename (a batch run
    // flushes each folder once); without it the folder is flushed at once.
    TFolderSyncs* FolderSyncs = nullptr;
    // Only find out what the conversion would do: the file is read through
    // and nothing is written.
    bool CheckOnly = false;
    // Told what is done to other files on the way (an interrupted rewrite
    // in the file's folder finished first); nothing where null.
    std::ostream* Notices = nullptr;
    // The run that keeps what the conversion replaces, for the way back;
    // none where null.
    TUndoRun* Undo = nullptr;
    // Whether the target's mark is written and what becomes of the line
    // ends; by default the mark and CR LF after every line.
    TOutputForm Form = {};
};

// Reads aFileName (as reading.h says: its mark, else aPolicy) and writes it
// back in aEncoding in the form aOptions.Form asks for (by default that
// encoding's mark and CR LF after every line); a file that already holds
// exactly that is left as it is. Never throws: a
// step that fails ends the conversion, the sizes it did not reach stay 0,
// and the file is left as it was.
TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TSourcePolicy& aPolicy,
                                      const TConvertOptions& aOptions = {});

// One conversion in its halves, so that a batch can flush the new content
// of many files together and then put each in its place: ConvertFileEncoding
// is the three calls in a row. Never throws: a step that fails ends the
// conversion (Result() says why), and the file is left as it was.
class TStagedConversion {
public:
    // Reads the file and writes its new content beside it (or stages it
    // for a rewrite in place), putting nothing in its place yet.
    TStagedConversion(const std::string& aFileName, const TEncoding* aEncoding,
                      const TSourcePolicy& aPolicy, const TConvertOptions& aOptions);
    ~TStagedConversion();
    TStagedConversion(const TStagedConversion&) = delete;
    TStagedConversion& operator=(const TStagedConversion&) = delete;

    // The new content's temporary, which the caller may flush itself and
    // then tell how that went (Synced: 0 or the errno that fails the file);
    // -1 where there is nothing to flush (nothing to put in place, a
    // failure, a rewrite in place, which flushes its own).
    int TemporaryFd() const;
    void Synced(int aErrno);
    // The last checks, and the old content kept for the way back.
    void PrepareCommit();
    // What PrepareCommit kept could not be flushed (aErrno): no way back.
    void KeptUnflushed(int aErrno);
    // Puts the new content in place.
    void FinishCommit();
    // Whether a file is still to be put in place: staged, and neither
    // failed nor committed.
    bool Pending() const;
    const TConversionResult& Result() const;

private:
    struct TState;
    std::unique_ptr<TState> f;
};

// The same with aDefault as "ANSI": aEncoding null means aDefault, and a
// file without a mark is read as the locale reads it with that "ANSI"
// (SourcePolicyFor).
TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TEncoding* aDefault = TEncoding::Ansi(),
                                      const TConvertOptions& aOptions = {});

} // namespace trovane
