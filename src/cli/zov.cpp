#include "zov.h"

#include "run/commandline.h"
#include "base/errors.h"
#include "run/folderargs.h"
#include "base/l10n.h"
#include "run/options.h"
#include "text/reading.h"
#include "replace/rewriterecovery.h"
#include "text/strng.h"
#include "run/usage.h"
#include "windowloader.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace trovane::app {

namespace {

bool HasDisplay()
{
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

// trovane [OPTION...] FILE... ENCODING, with aIndex worked out from
// ENCODING.
int CommandLineMode(const TCommandLine& aLine, int aIndex)
{
    const std::vector<std::string>& operands = aLine.Operands;
    if (const std::string note = CheckEncodingArgument(operands.back()).Note;
        !note.empty() && !aLine.Quiet)
        std::cerr << note << '\n';
    TNamedFiles named{{operands.begin(), operands.end() - 1}, false};
    if (aLine.Recursive)
        named = NamedFiles(named.Files, aLine.Include, std::cerr);
    TBatchEnvironment environment;
    environment.WriteReport = !aLine.NoReport;
    environment.Form = aLine.Form;
    const int status =
        aLine.Check ? RunCheck(named.Files, aIndex, environment, std::cout, std::cerr, aLine.From)
                    : RunCommandLine(named.Files, aIndex, environment, std::cout, std::cerr,
                                     aLine.From, aLine.Quiet);
    // A folder that could not be read is as a file not converted, which
    // outweighs a lost report.
    if (named.Unread && (status == ExitConverted || status == ExitOutputLost))
        return ExitFailed;
    return status;
}

int UsageError(const std::string& aError)
{
    std::cerr << "trovane: " << aError << '\n' << UsageText();
    return ExitBadArgument;
}

// The window, with the encoding argument that could not be used, if any.
int WindowMode(int argc, char** argv, const TWindowStart& aStart)
{
    if (!HasDisplay()) {
        if (aStart.ArgumentError.empty())
            std::cerr << "trovane: " << _("no display for the window") << '\n' << UsageText();
        return ExitBadArgument;
    }
    return OpenWindow(argc, argv, aStart);
}

} // namespace

int TrovaneMain(int argc, char** argv)
{
    // A file that meets the file size limit (ulimit -f) fails alone, with
    // "file too large", instead of ending the whole run.
    std::signal(SIGXFSZ, SIG_IGN);
    // The locale's character set is read before Qt sets up its own.
    TEncoding::Ansi();
    const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.Error.empty())
        return UsageError(line.Error);
    if (line.Help || line.Version) {
        std::cout << (line.Help ? HelpText() : VersionText());
        return 0;
    }
    if (line.ListEncodings) {
        for (const std::string& name : DecodableEncodingNames())
            std::cout << name << '\n';
        return 0;
    }
    // Before anything else: finish what a kill left half done.
    if (line.ForgetInterrupted) {
        const TRecoveryCounts counts =
            RecoverInterruptedRewrites(std::cerr, TEncoding::Ansi(), true);
        if (line.Operands.empty())
            return counts.Kept > 0 ? ExitFailed : 0;
    } else {
        RecoverInterruptedRewrites(std::cerr);
    }
    if (line.Undo) {
        if (!line.Operands.empty())
            return UsageError(_("--undo takes no file"));
        return RunUndo(line.Check, std::cout, std::cerr);
    }
    if (line.Operands.size() < 2) {
        if (line.AnyOption)
            return UsageError(line.Operands.empty() ? _("no file and no encoding given")
                                                    : _("no encoding given after the files"));
        return WindowMode(argc, argv, {});
    }

    TWindowStart start;
    TEncodingIndex named = EncodingIndexForArgument(FromLocal(line.Operands.back()));
    start.EncodingIndex = named.Index;
    start.ArgumentError = std::move(named.Error);
    if (const std::string refusal = CheckEncodingArgument(line.Operands.back()).Refusal;
        !refusal.empty())
        return UsageError(refusal);
    if (start.ArgumentError.empty()) {
        if (const std::string refusal = NoMarkRefusal(start.EncodingIndex);
            !line.Form.Mark && !refusal.empty())
            return UsageError(refusal);
        return CommandLineMode(line, start.EncodingIndex);
    }
    if (line.AnyOption)
        return UsageError(start.ArgumentError);
    std::cerr << "trovane: " << start.ArgumentError << '\n';
    return WindowMode(argc, argv, start);
}

} // namespace trovane::app
