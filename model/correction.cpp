/*
 * Checks a typed split against the word it claims to split, and turns a split back into text.
 * readCorrection trims both strings and hands them to Reader, which walks the typed text one UTF-8
 * code point at a time beside a cursor into the word. Separators and the stress mark are taken as
 * they come, every other code point must match the word's next one, and the word's own spelling
 * goes into the split. correctionText goes the other way, putting the stress mark back so the text
 * can be read again.
 */
#include "model/correction.h"

#include "common/case_fold.h"

namespace kestrova {

namespace {

// Bytes in a UTF-8 sequence, judged from its lead byte: 0xCB gives 2, and a stray continuation
// byte counts as 1. A sequence cut off by the end of the text is shortened to what is left, so the
// callers' substr never reads past it.
std::size_t codePointLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    while (length > 1 && at + length > text.size()) --length;
    return length;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Walks the typed split along the word, building the split from the word's own letters.
class Reader {
public:
    Reader(std::string_view word, std::string_view typed) : m_word(word), m_typed(typed) {}

    std::variant<Syllables, std::string> read()
    {
        if (m_typed.empty()) return std::string("Type the word's pieces, parted by \u00B7 or -.");
        for (std::size_t at = 0; at < m_typed.size();) {
            const std::size_t length = codePointLength(m_typed, at);
            if (std::optional<std::string> problem = take(m_typed.substr(at, length))) return *problem;
            at += length;
        }
        // Letters typed but the word not used up, as "cat" for "cats", spell another word; a
        // trailing separator leaves an empty last piece.
        if (m_inWord < m_word.size()) return doesNotSpell();
        if (m_pieceLetters == 0) return emptyPiece();
        Syllables syllables;
        syllables.split = std::move(m_split);
        // The count is the pieces ended plus the last one: "well-be·ing" for "well-being" ends two
        // pieces, at "-" and at "·", so 3.
        syllables.count = m_pieces + 1;
        syllables.pieces = countPieces(syllables.split);
        syllables.stress = m_stress;
        syllables.source = CountSource::Correction;
        return syllables;
    }

private:
    std::optional<std::string> take(std::string_view typed)
    {
        // The word's next code point; empty once the word is used up, so no typed letter matches
        // it.
        const std::string_view next = m_word.substr(m_inWord, codePointLength(m_word, m_inWord));
        if (typed == kStressMark) {
            if (m_stress) return std::string("Mark one syllable at most with \u02C8.");
            if (m_pieceLetters > 0) return std::string("\u02C8 goes before a syllable, not inside one.");
            m_stress = m_pieces + 1;
            return std::nullopt;
        }
        // A hyphen or space the word itself has at this point is kept as typed and the word's
        // cursor steps past it; a "-" anywhere else is stored as "·", and a space anywhere else
        // falls through to the letter test and fails.
        const bool wordsOwn = (typed == "-" || typed == " ") && next == typed;
        if (typed == kMiddleDot || typed == "-" || wordsOwn) {
            if (m_pieceLetters == 0) return emptyPiece();
            m_split += wordsOwn ? typed : kMiddleDot;
            m_inWord += wordsOwn ? next.size() : 0;
            ++m_pieces;
            m_pieceLetters = 0;
            return std::nullopt;
        }
        if (m_inWord >= m_word.size() || !sameFolded(typed, next)) return doesNotSpell();
        m_split += next;
        m_inWord += next.size();
        ++m_pieceLetters;
        return std::nullopt;
    }

    std::string doesNotSpell() const
    {
        return "\u2018" + std::string(m_typed) + "\u2019 does not spell \u2018" + std::string(m_word) +
               "\u2019: only \u00B7, - and \u02C8 may be added to its letters.";
    }
    std::string emptyPiece() const
    {
        return "\u2018" + std::string(m_typed) +
               "\u2019 has an empty piece: put \u00B7 or - between letters only.";
    }

    std::string_view m_word;
    std::string_view m_typed;
    std::size_t m_inWord = 0;
    std::string m_split;
    int m_pieces = 0; // pieces ended so far
    int m_pieceLetters = 0;
    std::optional<int> m_stress;
};

} // namespace

std::variant<Syllables, std::string> readCorrection(std::string_view word, std::string_view typed)
{
    return Reader(trimmed(word), trimmed(typed)).read();
}

std::string correctionText(const Syllables& syllables)
{
    std::string text;
    const std::string_view split = syllables.split;
    // Pieces count from 1, as the stress does, and a separator ends a piece only once a letter has
    // started one: "ex·am·ple" with stress 2 gives "ex·ˈam·ple".
    int piece = 1;
    bool pieceStarted = false;
    for (std::size_t at = 0; at < split.size();) {
        const std::size_t length = codePointLength(split, at);
        const std::string_view c = split.substr(at, length);
        if (c == kMiddleDot || c == "-" || c == " ") {
            if (pieceStarted) ++piece;
            pieceStarted = false;
        } else if (!pieceStarted) {
            pieceStarted = true;
            if (syllables.stress == piece) text += kStressMark;
        }
        text += c;
        at += length;
    }
    return text;
}

} // namespace kestrova
