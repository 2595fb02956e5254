// Real translated text from this machine, in the legacy encodings people
// meet for each language: the texts the detection of a file's encoding is
// tested and measured on (tests/cli/test_cli.cpp, bench/detect).
//
// The text comes from Debian's translation catalogues
// (/usr/share/locale/LANG/LC_MESSAGES/*.mo): the translations of each
// language, in a fixed random order per case, those its encoding can write
// exactly, one per line, until the text has the size asked for. Only
// translations with a character beyond ASCII are taken, so that every text
// asks something of the detection.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace realtexts {

struct TCase {
    std::string language; // "ru", "pt_BR"
    std::string locale;   // its locale: "ru_RU.UTF-8"
    std::string encoding; // as ICU names it: "KOI8-R"
};

// Every language with the encodings its files are met in.
std::vector<TCase> Cases();

struct TText {
    TCase of;
    size_t size = 0; // asked for; the text is a line longer at most
    int sample = 0;  // which of the texts of its case and size
    std::string bytes;
};

// aSamples texts of each size in aSizes for each case whose language has
// catalogues here; a case without enough text gives none. The same on
// every run of the same machine.
std::vector<TText> Texts(std::span<const size_t> aSizes, int aSamples);

} // namespace realtexts
