// Start-up of trovane: trovane FILE... ENCODING converts the files.
#include "convert.h"
#include "textcodec.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: trovane FILE... ENCODING\n");
        return 2;
    }
    const std::string word = argv[argc - 1];
    int index = 5;
    const char* words[] = {"-ansi", "-ascii", "-unicode", "-unicodebigendian", "-utf-8"};
    for (int i = 0; i < 5; ++i)
        if (word == words[i])
            index = i;
    const trovane::TEncoding* target = trovane::TargetEncoding(index);
    int status = 0;
    for (int i = 1; i < argc - 1; ++i) {
        trovane::TConvertDetails details;
        const auto sizes = trovane::ConvertFileEncoding(argv[i], target, trovane::TEncoding::Ansi(),
                                                        &details);
        std::printf("%s\t%lld\t%lld\n", argv[i], static_cast<long long>(sizes.Value1),
                    static_cast<long long>(sizes.Value2));
        if (!details.Failure.empty()) {
            std::fprintf(stderr, "trovane: %s\n", details.Failure.c_str());
            status = 1;
        }
    }
    return status;
}
