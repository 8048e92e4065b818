#include "lookup/offline/letter_rules.h"

namespace kestrova {

namespace {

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

std::vector<bool> LetterRules::stressedShortVowels(std::string_view letters) const
{
    std::vector<bool> stressed(letters.size(), false);
    if (m_nodes.empty()) return stressed;
    const int size = static_cast<int>(letters.size());
    // The word as the rules see it: '#' at each edge, '0' beyond.
    const auto around = [&](int at) {
        if (at == -1 || at == size) return '#';
        return at < -1 || at > size ? '0' : letters[static_cast<std::size_t>(at)];
    };
    for (int i = 0; i < size; ++i) {
        const char letter = letters[static_cast<std::size_t>(i)];
        if (!isAsciiLetter(letter)) continue;
        std::size_t at = m_roots[static_cast<std::size_t>(letter - 'a')];
        while (m_nodes[at].offset != kLetterRuleLeaf)
            at = around(i + m_nodes[at].offset) == m_nodes[at].letter ? at + 1 : m_nodes[at].no;
        stressed[static_cast<std::size_t>(i)] = (m_nodes[at].flags & kStressedShortVowel) != 0;
    }
    return stressed;
}

} // namespace kestrova
