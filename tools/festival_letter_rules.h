#pragma once
// Reads Festival's letter-to-sound rules for the CMU lexicon (cmu_lts_rules.scm of Debian's festlex-cmu)
// into the lexicon's letter rule nodes: one decision tree a letter, each question asking about a letter
// up to three places away, each leaf the likeliest sound, kept as whether it is a stressed short vowel.

#include "lookup/offline/letter_rules.h"

#include <array>
#include <string>
#include <vector>

namespace kestrova {

struct FestivalLetterRules {
    std::array<std::uint32_t, kLetterRuleTrees> roots{};
    std::vector<LetterRuleNode> nodes;
};

// Throws std::runtime_error when the file cannot be read or is not such rules.
FestivalLetterRules readFestivalLetterRules(const std::string& path);

} // namespace kestrova
