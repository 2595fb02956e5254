#include "base/l10n.h"
#include "sys/stdstreams.h"
#include "run/usage.h"
#include "zov.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace trovane;
    HoldStandardDescriptors();
    // The user's language for every text but the report's.
    SetUpTranslations();
    // Help and version are answered before any Qt object or display exists.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = AnswerInfoArgument(arguments, std::cout) ? 0 : app::TrovaneMain(argc, argv);
    return FinishStandardStreams(status);
}
