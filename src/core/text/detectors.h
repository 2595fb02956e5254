// The encoding detectors of the field, asked about a sample of a file's
// bytes: uchardet (Mozilla's detector, with language models for most
// scripts) first, ICU's own detector as a second opinion between the Latin
// groups, where its n-gram models of the languages tell Western, Central
// European and Turkish text apart better than uchardet does.
//
// Both libraries are loaded at the first question (lazylibrary.h); where
// one cannot be loaded, it answers nothing and the caller falls back on the
// locale's legacy code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovane {

// uchardet's answer for aSample, as it names it ("WINDOWS-1251", "ASCII",
// "UTF-8"); "" where it has none or cannot be loaded.
std::string UchardetGuess(std::string_view aSample);

struct TIcuGuess {
    std::string Name; // ICU's name: "windows-1250", "ISO-8859-1"
    int Confidence;   // 0-100
};

// Every answer of ICU's detector for aSample, the likeliest first; empty
// where it cannot be loaded.
std::vector<TIcuGuess> IcuDetectorGuesses(std::string_view aSample);

} // namespace trovane
