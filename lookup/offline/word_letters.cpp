#include "lookup/offline/word_letters.h"

namespace kestrova {

namespace {

// The base letter of a Latin-1 or Latin Extended-A letter, or 0 for a character that is no letter.
char baseLetter(char32_t c)
{
    if (c >= 'a' && c <= 'z') return static_cast<char>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (c < 0xC0) return 0;
    if (c <= 0xFF) {
        if (c == 0xD7 || c == 0xF7) return 0; // × and ÷
        static constexpr char kLatin1[] = "aaaaaaaceeeeiiiidnooooo_ouuuuytsaaaaaaaceeeeiiiidnooooo_ouuuuyty";
        return kLatin1[c - 0xC0];
    }
    if (c <= 0x17F) { // Latin Extended-A: pairs of capital and small letters, in alphabetical runs
        static constexpr char kExtendedA[] =
            "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllllll"
            "lnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
        return kExtendedA[c - 0x100];
    }
    return '*';
}

// The next code point of UTF-8 text; a stray byte is taken as it stands.
char32_t nextCodePoint(std::string_view text, std::size_t& at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || at + extra >= text.size()) {
        ++at;
        return lead;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += extra + 1;
    return c;
}

} // namespace

bool containsLetter(std::string_view spelling)
{
    std::size_t at = 0;
    while (at < spelling.size()) {
        const char letter = baseLetter(nextCodePoint(spelling, at));
        if (letter != 0 && letter != '_') return true;
    }
    return false;
}

WordLetters readLetters(std::string_view spelling)
{
    WordLetters word;
    word.letters.reserve(spelling.size());
    word.offsets.reserve(spelling.size());
    std::size_t at = 0;
    while (at < spelling.size()) {
        const std::size_t start = at;
        const char letter = baseLetter(nextCodePoint(spelling, at));
        if (letter == 0 || letter == '_') continue;
        word.letters += letter;
        word.offsets.push_back(start);
    }
    return word;
}

} // namespace kestrova
