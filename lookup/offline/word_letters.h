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

// ends_with and starts_with for the lists of endings and beginnings the splitter tries on every word: most
// differ from the word in their outer letter, which is compared before the library compares the rest.
inline bool endsWith(std::string_view letters, std::string_view ending)
{
    return ending.empty() ||
           (letters.size() >= ending.size() && letters.back() == ending.back() && letters.ends_with(ending));
}

inline bool startsWith(std::string_view letters, std::string_view beginning)
{
    return beginning.empty() || (letters.size() >= beginning.size() && letters.front() == beginning.front() &&
                                 letters.starts_with(beginning));
}

} // namespace kestrova
