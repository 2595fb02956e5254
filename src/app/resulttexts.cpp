/*
 * Turns a file's outcome, a check or a whole run's result into the texts the window shows.
 * EntryResult sorts an outcome into one kind, which EntryResultText and SummarizeRun follow, while
 * EntryToolTip and CheckText repeat its order of tests themselves: binary, failed, already in the
 * target, then converted. A change to that order has to be made in all three places, or column,
 * tooltip and summary will disagree. Nothing is kept between calls.
 */
#include "resulttexts.h"

#include "commandline.h"
#include "strng.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QUrl>

namespace trovane::app {

namespace {

// Looks each text up under the context "TMainForm", whichever function asks, so translations must
// be filed under that name.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("TMainForm", aText);
}

QString Bytes(int64_t aCount)
{
    return aCount == 1 ? Tr("1 byte") : Tr("%L1 bytes").arg(aCount);
}

QString FromLocal(const std::string& aText)
{
    // The call has to be qualified: the bare name would find this function itself.
    return QString::fromStdU16String(trovane::FromLocal(aText));
}

// The text after the last ": ", where the report's error names its path.
QString Cause(const std::string& aError)
{
    const QString error = FromLocal(aError);
    const qsizetype colon = error.lastIndexOf(QLatin1String(": "));
    // Without a separator the whole error is returned; "a: b: c" gives "c".
    return colon < 0 ? error : error.mid(colon + 2);
}

// "Already UTF-8 with its mark: left as it was".
QString AlreadyLine(const TRunTarget& aTarget)
{
    QString already =
        QString::fromStdString(trovane::AlreadyText(aTarget.EncodingIndex, aTarget.Ansi));
    // An empty text has no first character to raise, hence the test.
    if (!already.isEmpty())
        already[0] = already[0].toUpper();
    return Tr("%1: left as it was").arg(already);
}

QString Characters(int64_t aCount)
{
    return aCount == 1 ? Tr("1 character") : Tr("%L1 characters").arg(aCount);
}

} // namespace

TEntryResult EntryResult(const trovane::TFileOutcome* aOutcome)
{
    if (!aOutcome)
        return TEntryResult::NotReached;
    const trovane::TConversionResult& details = aOutcome->Conversion;
    // Tested before Failed(), so a binary file counts as skipped whatever Failed() says of it.
    if (details.Refusal == trovane::TRefusal::Binary)
        return TEntryResult::Skipped;
    if (details.Failed())
        return TEntryResult::Failed;
    if (details.Already)
        return TEntryResult::Already;
    return details.Replaced > 0 ? TEntryResult::ConvertedWithReplacements : TEntryResult::Converted;
}

QString EntryToolTip(const QString& aPath, const trovane::TFileOutcome* aOutcome,
                     const TRunTarget& aTarget)
{
    QStringList lines{aPath};
    // A null outcome has to be answered here, since everything below reads through the pointer.
    if (!aOutcome) {
        lines << Tr("Not converted: the run was stopped");
        return lines.join(QLatin1Char('\n'));
    }
    const trovane::TConversionResult& details = aOutcome->Conversion;
    if (details.Refusal == trovane::TRefusal::Binary) {
        lines << Tr("Skipped, left as it was: %1").arg(FromLocal(details.Reason));
    } else if (details.Failed()) {
        lines << Tr("Not converted, left as it was: %1").arg(FromLocal(details.Reason));
    } else if (details.Already) {
        lines << AlreadyLine(aTarget);
    } else {
        // Only the first size carries its unit, as in "1 byte before, 4 after".
        lines << Tr("Converted: %1 before, %L2 after")
                     .arg(Bytes(details.Sizes.Value1))
                     .arg(details.Sizes.Value2);
        if (details.Replaced == 1)
            lines << Tr("1 character the target lacks was replaced");
        else if (details.Replaced > 1)
            lines << Tr("%L1 characters the target lacks were replaced").arg(details.Replaced);
    }
    // Stands outside the branches above, so a skipped or failed file also tells how it was read,
    // where that is known.
    if (details.Reading.Told())
        lines << Tr("Read as %1").arg(FromLocal(trovane::ReadingText(details.Reading)));
    return lines.join(QLatin1Char('\n'));
}

QString EntryResultText(const trovane::TFileOutcome* aOutcome, const TRunTarget& aTarget)
{
    // The cases that read through aOutcome are reached only when it is not null, because
    // EntryResult answers NotReached for null.
    switch (EntryResult(aOutcome)) {
    case TEntryResult::Converted: return Tr("Converted");
    case TEntryResult::ConvertedWithReplacements:
        return Tr("Converted, %1 replaced").arg(Characters(aOutcome->Conversion.Replaced));
    case TEntryResult::Failed:
        return Tr("Not converted: %1").arg(FromLocal(aOutcome->Conversion.Reason));
    case TEntryResult::NotReached: return Tr("Not converted: the run was stopped");
    case TEntryResult::Already: return AlreadyLine(aTarget);
    case TEntryResult::Skipped: return Tr("Skipped: binary");
    }
    return {};
}

QString CheckText(const trovane::TConversionResult& aCheck)
{
    if (aCheck.Refusal == trovane::TRefusal::Binary)
        return Tr("Binary: will be skipped");
    if (aCheck.Failed())
        return Tr("Cannot be read: %1").arg(FromLocal(aCheck.Reason));
    // Stays empty for a file that would convert without replacements, which leaves only the
    // reading to show.
    QString outcome;
    if (aCheck.Already)
        outcome = Tr("already in the target");
    else if (aCheck.Replaced > 0)
        outcome = Tr("%1 the target lacks").arg(Characters(aCheck.Replaced));
    const QString reading = FromLocal(trovane::ReadingText(aCheck.Reading));
    // With one part empty, joining them gives the other alone, without a stray dash; with both
    // empty the result is empty.
    if (outcome.isEmpty() || reading.isEmpty())
        return reading + outcome;
    return Tr("%1 - %2").arg(reading, outcome);
}

TRunSummary SummarizeRun(const trovane::TBatchResult& aResult, int aCheckedCount)
{
    int converted = 0, failed = 0, replaced = 0, already = 0, skipped = 0;
    for (const trovane::TFileOutcome& outcome : aResult.Files) {
        switch (EntryResult(&outcome)) {
        // A file with replacements counts twice, as converted and as replaced: three plain
        // conversions and one with replacements give "4 converted, 1 with replaced characters".
        case TEntryResult::ConvertedWithReplacements: ++replaced; [[fallthrough]];
        case TEntryResult::Converted: ++converted; break;
        case TEntryResult::Failed: ++failed; break;
        case TEntryResult::Already: ++already; break;
        case TEntryResult::Skipped: ++skipped; break;
        case TEntryResult::NotReached: break;
        }
    }
    QStringList parts{Tr("%L1 converted").arg(converted)};
    if (already > 0)
        parts << Tr("%L1 already in the target").arg(already);
    if (failed > 0)
        parts << Tr("%L1 failed").arg(failed);
    if (skipped > 0)
        parts << Tr("%L1 skipped (not text)").arg(skipped);
    if (replaced > 0)
        parts << Tr("%L1 with replaced characters").arg(replaced);
    // Entries the run did not finish have no outcome in Files, so 5 checked and 3 outcomes leave
    // 2. The size is cast before subtracting to keep the sum signed.
    const int notReached = aCheckedCount - static_cast<int>(aResult.Files.size());
    if (aResult.Stopped && notReached > 0)
        parts << Tr("%L1 not converted").arg(notReached);

    TRunSummary summary;
    // Replaces the counts altogether, and the "Stopped: " prefix with them.
    if (aCheckedCount == 0)
        summary.Text = Tr("No file is checked: nothing converted");
    else
        summary.Text =
            (aResult.Stopped ? Tr("Stopped: ") : QString()) + parts.join(QLatin1String(", "));
    if (!aResult.ReportPath.empty()) {
        // The path is a file name in bytes, so it is decoded as one and not through FromLocal like
        // the messages.
        const QString path = QFile::decodeName(QByteArray::fromStdString(aResult.ReportPath));
        summary.Text += QLatin1String(" - ");
        summary.LinkText = Tr("Open report");
        summary.Link = QUrl::fromLocalFile(path).toString();
        summary.ToolTip = Tr("The report: %1").arg(path);
    } else {
        // The line gets only the cause, the tooltip the full error. Link and LinkText stay empty.
        summary.Text += Tr(" - no report: %1").arg(Cause(aResult.ReportError));
        summary.ToolTip = Tr("No report could be written: %1").arg(FromLocal(aResult.ReportError));
    }
    return summary;
}

QString ProgressFileText(const trovane::TRunProgress& aProgress)
{
    const std::string& name = aProgress.FileName;
    // FilesDone leaves out the file in progress, so 1 done of 5 shows "File 2 of 5". For a name
    // without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. The
    // name is filled in last, so a "%1" inside it is not taken for a place marker.
    return Tr("File %L1 of %L2: %3")
        .arg(aProgress.FilesDone + 1)
        .arg(aProgress.FilesCount)
        .arg(FromLocal(name.substr(name.rfind('/') + 1)));
}

QString ProgressBytesText(const trovane::TRunProgress& aProgress)
{
    const QLocale locale;
    // Each size picks its own unit, so the two can differ, as in MiB of GiB.
    return Tr("%1 of %2")
        .arg(locale.formattedDataSize(aProgress.FileBytesRead, 1),
             locale.formattedDataSize(aProgress.FileSize, 1));
}

} // namespace trovane::app
