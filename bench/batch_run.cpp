// Times one batch run over the files named on the command line, without
// the command line's wait: the conversions and the report alone.
//
//   batch_run [--no-undo] ENCODING_INDEX FILE...
//
// --no-undo keeps no old content for the way back: the cost of keeping it
// is the difference.
#include "run/batchrun.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    trovane::TBatchEnvironment environment;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--no-undo") {
        environment.KeepForUndo = false;
        ++first;
    }
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: batch_run [--no-undo] ENCODING_INDEX FILE...\n");
        return 2;
    }
    std::vector<trovane::TFileEntry> entries;
    for (int i = first + 1; i < argc; ++i)
        entries.push_back({argv[i], true});
    const auto start = std::chrono::steady_clock::now();
    const trovane::TBatchResult result =
        trovane::RunBatch(entries, std::atoi(argv[first]), environment);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    int failed = 0;
    for (const auto& file : result.Files)
        failed += file.Conversion.Failed();
    std::printf("%zu files, %d failed, %.3f s, peak %.1f MiB, report %s\n", result.Files.size(),
                failed, elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0,
                result.ReportPath.c_str());
    return failed || result.ReportPath.empty() ? 1 : 0;
}
