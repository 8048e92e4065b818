#pragma once
// A word as the offline dictionary reads it: its letters in lower case, accented ones as their base
// letter (é as e), each with the byte where it starts in the user's spelling. Characters that are not
// letters (an apostrophe, a digit) stay in the spelling but are not letters; breaks found between
// letters are put back into the spelling before the letter that follows them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

struct WordLetters {
    std::string letters;              // a-z; a letter of another script as '*'
    std::vector<std::size_t> offsets; // where each letter starts in the spelling
};

WordLetters readLetters(std::string_view spelling);
bool containsLetter(std::string_view spelling);

// a e i o u y
inline bool isVowelLetter(char letter)
{
    return letter == 'a' || letter == 'e' || letter == 'i' || letter == 'o' || letter == 'u' || letter == 'y';
}

} // namespace kestrova
