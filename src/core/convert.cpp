#include "convert.h"

#include "errors.h"
#include "filereader.h"
#include "filewriter.h"
#include "runcontrol.h"
#include "transcode.h"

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
        if (fPieces++ > 0)
            CheckIn(); // the piece before this one is written
        const size_t got = fReader.Read(aBuffer, aSize);
        fRead += static_cast<int64_t>(got);
        return got;
    }
    void Rewind() override
    {
        fReader.Rewind();
        fRead = 0;
        fPieces = 0;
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
};

// The new content; with no writer (the file may not be written) it is
// dropped, so that reading still goes through to the end.
class TWriterSink final : public TByteSink {
public:
    explicit TWriterSink(TSafeFileWriter* aWriter) : fWriter(aWriter) {}
    void Write(std::string_view aBytes) override
    {
        if (fWriter)
            fWriter->Write(aBytes);
    }
    void Discard() override
    {
        if (fWriter)
            fWriter->Discard();
    }

private:
    TSafeFileWriter* fWriter;
};

void Convert(const std::string& aFileName, const TEncoding* aEncoding,
             const TNoMarkReading& aNoMark, const TConvertOptions& aOptions,
             TConversionResult& aResult)
{
    TFileReader reader(aFileName, TOpenFor::Replacing);
    // A file we may not write is still read through, so that an unreadable
    // one reports as such; nothing is written then.
    std::optional<TSafeFileWriter> writer;
    std::optional<EFCreateError> refused;
    try {
        writer.emplace(reader.File(), aOptions.FolderSyncs);
    } catch (const EFCreateError& error) {
        refused = error;
    }

    TReaderSource source(reader, aOptions.Control);
    TWriterSink sink(writer ? &*writer : nullptr);
    TTranscodeResult transcoded;
    try {
        transcoded = Transcode(source, sink, aEncoding, aNoMark);
        source.CheckIn(); // the last piece, written: a stop still leaves the file
    } catch (const EWriteError&) {
        aResult.Sizes.Value1 = reader.Size(); // the file was read; the save failed
        throw;
    }
    if (transcoded.FellBackTo)
        aResult.ReadCodePage = transcoded.FellBackTo->CodePage();
    aResult.Sizes.Value1 = reader.Size();
    if (refused)
        throw *refused;
    writer->Commit();
    aResult.Sizes.Value2 = writer->Size();
    aResult.Replaced = transcoded.Replaced;
}

} // namespace

TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TEncoding* aDefault, const TConvertOptions& aOptions)
{
    return ConvertFileEncoding(aFileName, aEncoding ? aEncoding : aDefault,
                               NoMarkReadingFor(aDefault, LocaleName()), aOptions);
}

TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TNoMarkReading& aNoMark,
                                      const TConvertOptions& aOptions)
{
    TConversionResult result;
    try {
        Convert(aFileName, aEncoding, aNoMark, aOptions, result);
    } catch (const Exception& error) {
        result.Failure = error.what();
        result.Reason = error.Reason();
        result.Errno = error.Errno();
    } catch (const std::exception& error) {
        result.Failure = error.what();
        result.Reason = error.what();
    }
    return result;
}

} // namespace trovane
