#include "convert.h"

#include "FilesUnit.h"
#include "errors.h"
#include "runcontrol.h"
#include "safefile.h"
#include "transcode.h"

#include <memory>
#include <optional>

namespace trovane {

namespace {

void Convert(const std::string& aFileName, const TEncoding* aEncoding, const TEncoding* aDefault,
             TMoxDoubleInt64Rec& aResult, TConvertDetails& aDetails, TRunControl* aControl)
{
    TFileReader reader(aFileName);
    // A file we may not write is still read through, so that an unreadable
    // one reports as such; nothing is written then.
    std::optional<TSafeFileWriter> writer;
    std::optional<EFCreateError> refused;
    try {
        writer.emplace(aFileName);
    } catch (const EFCreateError& error) {
        refused = error;
    }

    TTranscoder transcoder(aEncoding, aDefault);
    const size_t bufferSize = EngineBufferSize();
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    TBytes out;
    int64_t read = 0;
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
            // Stopping here, the writer goes without Commit: the file stays.
            read += static_cast<int64_t>(got);
            if (aControl && aControl->PieceDone(read))
                throw ERunStopped();
            if (got == 0)
                break;
        }
    } catch (const EWriteError&) {
        aResult.Value1 = GetFileSize64(aFileName); // the file was read; the save failed
        throw;
    }
    aResult.Value1 = GetFileSize64(aFileName);
    if (refused)
        throw *refused;
    writer->Commit();
    aResult.Value2 = GetFileSize64(aFileName);
    aDetails.Replaced = transcoder.Replaced();
}

} // namespace

TMoxDoubleInt64Rec ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                       const TEncoding* aDefault, TConvertDetails* aDetails,
                                       TRunControl* aControl)
{
    TMoxDoubleInt64Rec result;
    TConvertDetails details;
    try {
        Convert(aFileName, aEncoding, aDefault, result, details, aControl);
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
