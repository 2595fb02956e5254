// How little a decoded text looks like text people write: the measure by
// which the members of an encoding group (encodinggroups.h) are weighed
// against each other once a detector has named the group.
//
// A text read in the wrong member of its group is still letters, mostly;
// what gives it away is what no language writes: a C1 control character, a
// sign or a box-drawing character between two letters ("Gr§e", "ÿ▒ш"), a
// capital inside a word after a small letter ("пРИВЕТ"), letters of two
// scripts in one word, a word made only of accented Latin letters
// ("Ïðèâåò"), and signs that are almost never written (¤ ¦ ¨ ¸ ˇ ...).
// Each counts; the text with the smaller count is the likelier reading.
#pragma once

#include <cstdint>
#include <string_view>

namespace trovane {

// The count of such marks in aText; 0 for any text people write in one
// script with its usual signs.
int64_t Implausibility(std::u16string_view aText);

} // namespace trovane
