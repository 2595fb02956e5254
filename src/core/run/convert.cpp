#include "run/convert.h"

#include "base/errors.h"
#include "base/l10n.h"
#include "sys/filelock.h"
#include "replace/filereader.h"
#include "replace/rewriterecovery.h"
#include "replace/filewriter.h"
#include "run/runcontrol.h"
#include "transcode/transcode.h"
#include "base/contenthash.h"

#include <sys/file.h>

#include <memory>
#include <optional>

namespace trovane {

namespace {

// The file being read, for the transcoder. With a run control, each piece
// is told once it has been converted and written, and a stop asked for
// meanwhile ends the conversion before anything takes the file's place.
class TReaderSource final : public TByteSource {
public:
    TReaderSource(TFileReader& aReader, TRunControl* aControl)
        : fReader(aReader), fControl(aControl)
    {
    }
    size_t Read(char* aBuffer, size_t aSize) override
    {
        if (!fPeeking && fPieces++ > 0)
            CheckIn(); // the piece before this one is written
        const size_t got = fReader.Read(aBuffer, aSize);
        fRead += static_cast<int64_t>(got);
        if (!fPeeking)
            fHash.Feed(aBuffer, got);
        return got;
    }
    void Rewind() override
    {
        fReader.Rewind();
        fRead = 0;
        fPieces = 0;
        fHash.Reset();
    }
    // The hash of everything read since the last start.
    std::string Hash() const { return fHash.Hex(); }
    size_t Peek(char* aBuffer, size_t aSize) override
    {
        // The sample is no progress of the run: the reads of Peek are not
        // told.
        fPeeking = true;
        struct TDone {
            bool& peeking;
            ~TDone() { peeking = false; }
        } done{fPeeking};
        return TByteSource::Peek(aBuffer, aSize);
    }
    // Tells the bytes read so far; throws ERunStopped when the run stops.
    void CheckIn()
    {
        if (fControl && fControl->PieceDone(fRead))
            throw ERunStopped();
    }

private:
    TFileReader& fReader;
    TRunControl* fControl;
    int64_t fRead = 0;
    int fPieces = 0;
    bool fPeeking = false;
    TContentHasher fHash;
};

// The new content; with no writer (a check, or a file that may not be
// written) it is only counted, so that reading still goes through to the
// end.
class TWriterSink final : public TByteSink {
public:
    explicit TWriterSink(TSafeFileWriter* aWriter) : fWriter(aWriter) {}
    void Write(std::string_view aBytes) override
    {
        if (fWriter)
            fWriter->Write(aBytes);
        fSize += static_cast<int64_t>(aBytes.size());
    }
    void Discard() override
    {
        if (fWriter)
            fWriter->Discard();
        fSize = 0;
    }
    int64_t Size() const { return fSize; }

private:
    TSafeFileWriter* fWriter;
    int64_t fSize = 0;
};

// What a conversion holds between its halves: the file, open and locked,
// and the writer of its new content.
struct TStaged {
    std::unique_ptr<TFileReader> Reader;
    std::unique_ptr<TSafeFileWriter> Writer; // null once nothing is to be put in place
};

void Fill(TConversionResult& aResult, const TFailure& aFailure)
{
    aResult.Failure = aFailure.Message;
    aResult.Reason = aFailure.ShortReason();
    aResult.Errno = aFailure.Errno;
}

void Fill(TConversionResult& aResult, const std::exception& aError)
{
    if (const auto* error = dynamic_cast<const Exception*>(&aError)) {
        aResult.Failure = error->what();
        aResult.Reason = error->Reason();
        aResult.Errno = error->Errno();
        return;
    }
    aResult.Failure = aError.what();
    aResult.Reason = aError.what();
}

void Stage(const std::string& aFileName, const TEncoding* aEncoding, const TSourcePolicy& aPolicy,
           const TConvertOptions& aOptions, TConversionResult& aResult, TStaged& aStaged)
{
    TExpected<std::unique_ptr<TOpenedFile>> opened =
        TOpenedFile::Open(aFileName, aOptions.CheckOnly ? TOpenFor::Checking : TOpenFor::Replacing);
    if (!opened)
        return Fill(aResult, opened.Failure());
    aStaged.Reader = std::make_unique<TFileReader>(std::move(*opened));
    TFileReader& reader = *aStaged.Reader;
    if (aOptions.CheckOnly && RewritePending(reader.File().Folder(), reader.File().Fd()))
        return Fill(aResult, {FileErrorMessage("Cannot open file", aFileName, 0), 0,
                              _("an interrupted rewrite of this file is pending")});
    // A file we may not write is still read through, so that an unreadable
    // one reports as such; nothing is written then.
    std::unique_ptr<TSafeFileWriter> writer;
    std::optional<TFailure> refused;
    if (!aOptions.CheckOnly) {
        auto made = TSafeFileWriter::Open(reader.File(), aOptions.FolderSyncs, aOptions.Notices,
                                          aOptions.Undo);
        if (made) {
            writer = std::move(*made);
            aResult.FinishedPending = writer->FinishedPending();
        } else if (!made.Failure().MayRead) {
            return Fill(aResult, made.Failure().Failure);
        } else {
            refused = made.Failure().Failure;
            if (const int locked = reader.File().Lock(LOCK_SH)) {
                const std::string message = FileErrorMessage("Cannot open file", aFileName, locked);
                if (locked != EWOULDBLOCK)
                    throw EFOpenError(message, locked);
                return Fill(aResult, {message, locked, _(kLockedReason)});
            }
        }
    }

    TReaderSource source(reader, aOptions.Control);
    TWriterSink sink(writer.get());
    TTranscodeResult transcoded;
    try {
        transcoded = Transcode(source, sink, aEncoding, aPolicy, aOptions.Form);
    } catch (const EWriteError&) {
        aResult.Sizes.Value1 = reader.Size(); // the file was read; the save failed
        throw;
    } catch (const EEncodingError&) {
        // The engine could not try a reading (a detector that cannot be
        // loaded): the file is as unreadable as one no reading holds.
        aResult.Refusal = TRefusal::Unreadable;
        throw;
    }
    // Refused, the file is let be: what was written for it goes with the
    // writer.
    if (const std::optional<TRefusedText>& text = transcoded.Refused) {
        aResult.Refusal = text->Binary ? TRefusal::Binary : TRefusal::Unreadable;
        // An unreadable file's sizes stay 0, as ever.
        if (text->Binary)
            aResult.Sizes.Value1 = reader.Size();
        return Fill(aResult, {text->Message, 0, text->Reason});
    }
    source.CheckIn(); // the last piece, written: a stop still leaves the file
    aResult.Reading = transcoded.Reading;
    aResult.MarkOverStated = transcoded.MarkOverStated;
    aResult.Replaced = transcoded.Replaced;
    aResult.Sizes.Value1 = reader.Size();
    // Already what the target writes: nothing to put in its place, and
    // nothing to refuse.
    if (transcoded.Same) {
        aResult.Already = true;
        aResult.Sizes.Value2 = aResult.Sizes.Value1;
        return;
    }
    if (aOptions.CheckOnly) {
        aResult.Sizes.Value2 = sink.Size();
        return;
    }
    if (refused)
        return Fill(aResult, *refused);
    writer->SetOldHash(source.Hash());
    aStaged.Writer = std::move(writer);
}

} // namespace

TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TEncoding* aDefault, const TConvertOptions& aOptions)
{
    return ConvertFileEncoding(aFileName, aEncoding ? aEncoding : aDefault,
                               SourcePolicyFor(aDefault, LocaleName()), aOptions);
}

struct TStagedConversion::TState {
    TStaged Staged;
    TConversionResult Result;
    // Runs aStep of the commit; a failure ends the conversion there, and
    // lets the file go as it is.
    template <class F>
    void Step(F&& aStep)
    {
        if (!Staged.Writer)
            return;
        try {
            if (const std::optional<TFailure> refused = aStep(*Staged.Writer)) {
                Fill(Result, *refused);
                Staged.Writer.reset();
            }
        } catch (const std::exception& error) {
            Fill(Result, error);
            Staged.Writer.reset();
        }
    }
};

TStagedConversion::TStagedConversion(const std::string& aFileName, const TEncoding* aEncoding,
                                     const TSourcePolicy& aPolicy, const TConvertOptions& aOptions)
    : f(std::make_unique<TState>())
{
    try {
        Stage(aFileName, aEncoding, aPolicy, aOptions, f->Result, f->Staged);
    } catch (const std::exception& error) {
        Fill(f->Result, error);
        f->Staged.Writer.reset();
    }
}

TStagedConversion::~TStagedConversion() = default;

int TStagedConversion::TemporaryFd() const
{
    return f->Staged.Writer ? f->Staged.Writer->TemporaryFd() : -1;
}

void TStagedConversion::Synced(int aErrno)
{
    if (f->Staged.Writer)
        f->Staged.Writer->Synced(aErrno);
}

void TStagedConversion::PrepareCommit()
{
    f->Step([](TSafeFileWriter& aWriter) { return aWriter.PrepareCommit(); });
}

void TStagedConversion::KeptUnflushed(int aErrno)
{
    if (f->Staged.Writer)
        f->Staged.Writer->KeptUnflushed(aErrno);
}

void TStagedConversion::FinishCommit()
{
    f->Step([this](TSafeFileWriter& aWriter) {
        std::optional<TFailure> refused = aWriter.FinishCommit();
        if (!refused) {
            f->Result.Sizes.Value2 = aWriter.Size();
            f->Result.NotKept = aWriter.NotKept();
        }
        return refused;
    });
    // Done: the writer (and the file's lock) go now.
    f->Staged.Writer.reset();
}

bool TStagedConversion::Pending() const
{
    return static_cast<bool>(f->Staged.Writer);
}

const TConversionResult& TStagedConversion::Result() const
{
    return f->Result;
}

TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TSourcePolicy& aPolicy, const TConvertOptions& aOptions)
{
    TStagedConversion conversion(aFileName, aEncoding, aPolicy, aOptions);
    conversion.PrepareCommit();
    conversion.FinishCommit();
    return conversion.Result();
}

} // namespace trovane
