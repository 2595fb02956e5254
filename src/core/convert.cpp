#include "convert.h"

#include "errors.h"
#include "filereader.h"
#include "filewriter.h"
#include "transcode.h"

#include <memory>
#include <optional>

namespace trovane {

namespace {

void Convert(const std::string& aFileName, const TEncoding* aEncoding, const TEncoding* aDefault,
             TMoxDoubleInt64Rec& aResult, TConvertDetails& aDetails)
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

    TTranscoder transcoder(aEncoding, aDefault);
    const size_t bufferSize = EngineBufferSize();
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    TBytes out;
    try {
        for (;;) {
            const size_t got = reader.Read(buffer.get(), bufferSize);
            out.clear();
            if (got == 0)
                transcoder.Finish(out);
            else
                transcoder.Feed(buffer.get(), got, out);
            if (writer)
                writer->Write(out);
            if (got == 0)
                break;
        }
    } catch (const EWriteError&) {
        aResult.Value1 = reader.Size(); // the file was read; the save failed
        throw;
    }
    aResult.Value1 = reader.Size();
    if (refused)
        throw *refused;
    writer->Commit();
    aResult.Value2 = writer->Size();
    aDetails.Replaced = transcoder.Replaced();
}

} // namespace

TMoxDoubleInt64Rec ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                       const TEncoding* aDefault, TConvertDetails* aDetails)
{
    TMoxDoubleInt64Rec result;
    TConvertDetails details;
    try {
        Convert(aFileName, aEncoding, aDefault, result, details);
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
