#include "convert.h"

#include "errors.h"
#include "filereader.h"
#include "filewriter.h"
#include "transcode.h"

#include <memory>
#include <optional>

namespace trovane {

namespace {

// The file being read, for the transcoder.
class TReaderSource final : public TByteSource {
public:
    explicit TReaderSource(TFileReader& aReader) : fReader(aReader) {}
    size_t Read(char* aBuffer, size_t aSize) override { return fReader.Read(aBuffer, aSize); }
    void Rewind() override { fReader.Rewind(); }

private:
    TFileReader& fReader;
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
             const TNoMarkReading& aNoMark, TMoxDoubleInt64Rec& aResult,
             TConvertDetails& aDetails)
{
    TFileReader reader(aFileName, TOpenFor::Replacing);
    // A file we may not write is still read through, so that an unreadable
    // one reports as such; nothing is written then.
    std::optional<TSafeFileWriter> writer;
    std::optional<EFCreateError> refused;
    try {
        writer.emplace(reader.File());
    } catch (const EFCreateError& error) {
        refused = error;
    }

    TReaderSource source(reader);
    TWriterSink sink(writer ? &*writer : nullptr);
    TTranscodeResult transcoded;
    try {
        transcoded = Transcode(source, sink, aEncoding, aNoMark);
    } catch (const EWriteError&) {
        aResult.Value1 = reader.Size(); // the file was read; the save failed
        throw;
    }
    if (transcoded.FellBackTo)
        aDetails.ReadCodePage = transcoded.FellBackTo->CodePage();
    aResult.Value1 = reader.Size();
    if (refused)
        throw *refused;
    writer->Commit();
    aResult.Value2 = writer->Size();
    aDetails.Replaced = transcoded.Replaced;
}

} // namespace

TMoxDoubleInt64Rec ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                       const TEncoding* aDefault, TConvertDetails* aDetails)
{
    return ConvertFileEncoding(aFileName, aEncoding ? aEncoding : aDefault,
                               NoMarkReadingFor(aDefault, LocaleName()), aDetails);
}

TMoxDoubleInt64Rec ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                       const TNoMarkReading& aNoMark, TConvertDetails* aDetails)
{
    TMoxDoubleInt64Rec result;
    TConvertDetails details;
    try {
        Convert(aFileName, aEncoding, aNoMark, result, details);
    } catch (const Exception& error) {
        details.Failure = error.what();
        details.Reason = error.Reason();
        details.Errno = error.Errno();
    } catch (const std::exception& error) {
        details.Failure = error.what();
        details.Reason = error.what();
    }
    if (aDetails)
        *aDetails = details;
    return result;
}

} // namespace trovane
