/*
 * Counts the pieces of a split and names each count source for the records.
 */
#include "model/syllables.h"

namespace kestrova {

int countPieces(std::string_view split)
{
    int pieces = 0;
    bool inPiece = false;
    for (std::size_t i = 0; i < split.size();) {
        // The middle dot is two bytes, so it is matched as a substring and skipped whole;
        // "dic·tion-ar·y" counts 4, and repeated separators add no piece.
        const bool dot = split.substr(i, kMiddleDot.size()) == kMiddleDot;
        if (dot || split[i] == '-') {
            inPiece = false;
        } else if (!inPiece) {
            inPiece = true;
            ++pieces;
        }
        i += dot ? kMiddleDot.size() : 1;
    }
    return pieces;
}

std::string_view sourceName(CountSource source)
{
    switch (source) {
    case CountSource::Pronunciation:
        return "pronunciation";
    case CountSource::Division:
        return "division";
    case CountSource::Lexicon:
        return "lexicon";
    case CountSource::Guess:
        return "guess";
    case CountSource::Correction:
        return "correction";
    }
    return "";
}

} // namespace kestrova
