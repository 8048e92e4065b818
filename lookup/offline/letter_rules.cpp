/*
 * Checks and walks the letter-rule trees kept in the lexicon. valid proves at load time that every
 * root and question points inside the node array and that each question's yes node exists.
 * isStressedShortVowel starts at the asked letter's root, moves to the next node on a yes and to
 * `no` otherwise, and reads the answer from the leaf's flag.
 */
#include "lookup/offline/letter_rules.h"

namespace kestrova {

namespace {

// Farthest place a question may look either side of the asked letter.
constexpr int kFarthest = 3;

bool isAsciiLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

bool LetterRules::valid(std::span<const LetterRuleNode> nodes,
                        const std::array<std::uint32_t, kLetterRuleTrees>& roots)
{
    for (std::uint32_t root : roots)
        if (root >= nodes.size()) return false;
    // A question's answers come after it, so a walk only goes forward and ends.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const LetterRuleNode& node = nodes[i];
        if (node.offset == kLetterRuleLeaf) continue;
        if (node.offset < -kFarthest || node.offset > kFarthest) return false;
        if (i + 1 >= nodes.size() || node.no <= i || node.no >= nodes.size()) return false;
    }
    return true;
}

bool LetterRules::isStressedShortVowel(std::string_view letters, std::size_t at) const
{
    // With no rules, or for a character outside a to z (whose tree index would fall outside
    // m_roots), the answer is no.
    if (m_nodes.empty() || at >= letters.size() || !isAsciiLetter(letters[at])) return false;
    const int size = static_cast<int>(letters.size());
    const int i = static_cast<int>(at);
    // The word as the rules see it: '#' at each edge, '0' beyond.
    const auto around = [&](int place) {
        if (place == -1 || place == size) return '#';
        // Example: in a 4-letter word, place -1 and place 4 read '#', while -3 and 6 read '0'.
        return place < -1 || place > size ? '0' : letters[static_cast<std::size_t>(place)];
    };
    std::size_t node = m_roots[static_cast<std::size_t>(letters[at] - 'a')];
    while (m_nodes[node].offset != kLetterRuleLeaf)
        node = around(i + m_nodes[node].offset) == m_nodes[node].letter ? node + 1 : m_nodes[node].no;
    return (m_nodes[node].flags & kStressedShortVowel) != 0;
}

} // namespace kestrova
