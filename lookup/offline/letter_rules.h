#pragma once
// Letter-to-sound rules for words the lexicon lacks: Festival's decision trees, learnt from the same CMU
// lexicon, one a letter, that say from the three letters either side what sound a letter makes. Only
// what the splitter asks is kept: whether the letter is said as a stressed short vowel, the vowel that
// keeps the consonant after it ("pan·toph·a·gy"). The trees live in the lexicon file; the nodes are
// checked when it loads, so that every walk ends inside them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kestrova {

struct LetterRuleNode {
    std::int8_t offset;  // a question: is the letter this far from the one asked about...
    char letter;         // ...this one ('#' the word's edge, '0' beyond it)? A leaf: kLetterRuleLeaf
    std::uint8_t flags;  // of a leaf: kStressedShortVowel
    std::uint8_t unused; // 0
    std::uint32_t no;    // of a question: the node when the answer is no; yes is the next node
};
static_assert(sizeof(LetterRuleNode) == 8);

inline constexpr std::int8_t kLetterRuleLeaf = 127;
inline constexpr std::uint8_t kStressedShortVowel = 1;
inline constexpr std::size_t kLetterRuleTrees = 26; // a to z

class LetterRules {
public:
    LetterRules() = default; // no rules: no letter is a stressed short vowel
    // False when the nodes would let a walk leave them or loop.
    static bool valid(std::span<const LetterRuleNode> nodes,
                      const std::array<std::uint32_t, kLetterRuleTrees>& roots);
    LetterRules(std::span<const LetterRuleNode> nodes,
                const std::array<std::uint32_t, kLetterRuleTrees>& roots)
        : m_nodes(nodes), m_roots(roots)
    {
    }

    // Whether the letter at `at` of a lower-case word is said as a stressed short vowel.
    bool isStressedShortVowel(std::string_view letters, std::size_t at) const;

private:
    std::span<const LetterRuleNode> m_nodes;
    std::array<std::uint32_t, kLetterRuleTrees> m_roots{};
};

} // namespace kestrova
