#pragma once
// The short vowels of the CMU phone set, which keep the consonant after them when stressed ("cit·y"). Both
// spellings of the phones are read: Festival's lower case and 0.7b's upper case.

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace kestrova {

inline bool isShortVowel(std::string_view phone)
{
    static constexpr std::array<std::string_view, 6> kShort = {"ih", "eh", "ae", "aa", "ah", "uh"};
    return std::any_of(kShort.begin(), kShort.end(), [&](std::string_view vowel) {
        return std::equal(vowel.begin(), vowel.end(), phone.begin(), phone.end(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    });
}

} // namespace kestrova
