// Times one batch run over the files named on the command line, without
// the command line's wait: the conversions and the report alone.
//
//   batch_run ENCODING_INDEX FILE...
#include "batchrun.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: batch_run ENCODING_INDEX FILE...\n");
        return 2;
    }
    std::vector<trovane::TFileEntry> entries;
    for (int i = 2; i < argc; ++i)
        entries.push_back({argv[i], true});
    const auto start = std::chrono::steady_clock::now();
    const trovane::TBatchResult result = trovane::RunBatch(entries, std::atoi(argv[1]));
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
