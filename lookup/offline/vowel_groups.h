#pragma once
// The vowel groups of a word and how many syllables each gives. A group is a run of vowel letters
// (a e i o u, and y where it is not a consonant before a vowel); most give one syllable, a silent
// final e gives none, and some give two ("di·al"). How many a group gives is learnt from the
// pronouncing lexicon: the odds are counts kept per context of the group, from the group alone
// ("[ea]") to two letters either side ("cr[ea]te"), and the most specific contexts weigh most where
// they were seen often.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrova {

struct VowelGroup {
    int begin = 0; // letter index
    int end = 0;   // one past the group's last letter
};

// A y between a consonant and a vowel is a consonant ("law·yer"), or, for a word whose count the usual
// groups cannot hold, a vowel ("dry·er", "cy·an", "em·bry·o").
enum class YAfterConsonant { Consonant, Vowel };

std::vector<VowelGroup> vowelGroups(std::string_view letters, YAfterConsonant y = YAfterConsonant::Consonant);

// A group gives 0, 1 or 2 syllables.
inline constexpr int kMostSyllablesPerGroup = 2;
using GroupCounts = std::array<double, kMostSyllablesPerGroup + 1>;

// The contexts of a group, most specific first, as 32-bit keys.
inline constexpr int kContextLevels = 7;
std::array<std::uint32_t, kContextLevels> contextKeys(std::string_view letters, VowelGroup group);

// Where the counts of a context are kept: the lexicon file, or the compiler while it learns them.
class ContextCounts {
public:
    virtual ~ContextCounts() = default;
    virtual std::optional<GroupCounts> counts(std::uint32_t key) const = 0;
};

// The odds that the group gives 0, 1 or 2 syllables.
GroupCounts groupOdds(const ContextCounts& counts, std::string_view letters, VowelGroup group);

// The total most likely for a word whose groups have these odds; at least 1.
int likeliestTotal(const std::vector<GroupCounts>& odds);

// How many syllables each group most likely gives when they add up to `total`, each group giving at most
// one a vowel letter (so that every syllable has one in the spelling); empty when no choice adds up.
std::vector<int> likeliestShares(const std::vector<GroupCounts>& odds, const std::vector<VowelGroup>& groups,
                                 int total);

} // namespace kestrova
