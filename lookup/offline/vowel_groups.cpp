#include "lookup/offline/vowel_groups.h"

#include "lookup/offline/word_letters.h"

#include <algorithm>

namespace kestrova {

namespace {

bool isPlainVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The y of "-ying" is a vowel of its own syllable: "ly·ing", "car·ry·ing", "say·ing".
bool yBeforeIng(std::string_view w, std::size_t i)
{
    return w[i] == 'y' && w.substr(i + 1, 3) == "ing";
}

// A y between a consonant and a vowel, which some words say as a vowel ("dry·er", "em·bry·o").
bool yAfterConsonant(std::string_view w, std::size_t i)
{
    return w[i] == 'y' && i > 0 && !isVowelLetter(w[i - 1]) && i + 1 < w.size() && isPlainVowel(w[i + 1]);
}

// A y before a plain vowel is a consonant ("yes", "beyond") unless a vowel comes before it, or "ing" after,
// or every y after a consonant is a vowel.
bool startsGroup(std::string_view w, std::size_t i, bool everyY)
{
    if (everyY && yAfterConsonant(w, i)) return true;
    if (!isVowelLetter(w[i])) return false;
    const bool yBeforeVowel = w[i] == 'y' && i + 1 < w.size() && isPlainVowel(w[i + 1]);
    return !(yBeforeVowel && (i == 0 || !isVowelLetter(w[i - 1])) && !yBeforeIng(w, i));
}

// Whether the group that reached letter j goes on with it: a vowel, but not a y that begins a syllable
// ("be·yond") nor the i after the y of "-ying".
bool extendsGroup(std::string_view w, std::size_t j, bool everyY)
{
    if (!isVowelLetter(w[j]) || (everyY && yAfterConsonant(w, j - 1))) return false;
    if (w[j] == 'y' && j + 1 < w.size() && isPlainVowel(w[j + 1])) return yBeforeIng(w, j);
    return !yBeforeIng(w, j - 1);
}

struct Fnv32 {
    std::uint32_t value = 2166136261u;
    Fnv32& add(std::string_view bytes)
    {
        for (unsigned char c : bytes) value = (value ^ c) * 16777619u;
        return *this;
    }
};

// A context key: so many letters before the group, the group, so many after ('#' beyond the word).
std::uint32_t contextKey(std::string_view letters, VowelGroup g, int before, int after)
{
    char left[2], right[2];
    for (int i = 0; i < before; ++i) {
        const int at = g.begin - before + i;
        left[i] = at >= 0 ? letters[static_cast<std::size_t>(at)] : '#';
    }
    for (int i = 0; i < after; ++i) {
        const std::size_t at = static_cast<std::size_t>(g.end + i);
        right[i] = at < letters.size() ? letters[at] : '#';
    }
    const std::string_view group =
        letters.substr(static_cast<std::size_t>(g.begin), static_cast<std::size_t>(g.end - g.begin));
    const std::uint32_t key = Fnv32()
                                  .add({left, static_cast<std::size_t>(before)})
                                  .add("[")
                                  .add(group)
                                  .add("]")
                                  .add({right, static_cast<std::size_t>(after)})
                                  .value;
    return key == 0 ? 1 : key; // 0 marks an empty slot in the lexicon file
}

} // namespace

std::vector<VowelGroup> vowelGroups(std::string_view w, YAfterConsonant y)
{
    const bool everyY = y == YAfterConsonant::Vowel;
    std::vector<VowelGroup> groups;
    groups.reserve(w.size() / 2 + 1); // at most one group in two letters, and one allocation
    std::size_t i = 0;
    while (i < w.size()) {
        if (!startsGroup(w, i, everyY)) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < w.size() && extendsGroup(w, j, everyY)) ++j;
        groups.push_back({static_cast<int>(i), static_cast<int>(j)});
        i = j;
    }
    return groups;
}

std::array<std::uint32_t, kContextLevels> contextKeys(std::string_view letters, VowelGroup group)
{
    return {contextKey(letters, group, 2, 2), contextKey(letters, group, 1, 2),
            contextKey(letters, group, 2, 1), contextKey(letters, group, 1, 1),
            contextKey(letters, group, 0, 1), contextKey(letters, group, 1, 0),
            contextKey(letters, group, 0, 0)};
}

GroupCounts groupOdds(const ContextCounts& counts, std::string_view letters, VowelGroup group)
{
    // From the group alone to its widest context, each context counts as much as it was seen.
    constexpr double kWeightOfTheLessSpecific = 3;
    GroupCounts odds;
    odds.fill(1.0 / odds.size());
    const auto keys = contextKeys(letters, group);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const std::optional<GroupCounts> seen = counts.counts(*key);
        if (!seen) continue;
        double total = 0;
        for (double c : *seen) total += c;
        if (total <= 0) continue;
        const double weight = total / (total + kWeightOfTheLessSpecific);
        for (std::size_t k = 0; k < odds.size(); ++k)
            odds[k] = weight * (*seen)[k] / total + (1 - weight) * odds[k];
    }
    return odds;
}

int likeliestTotal(const std::vector<GroupCounts>& odds)
{
    // The odds of each total, one group at a time; from the top down, each total is made from smaller ones
    // not yet overwritten.
    std::vector<double> totals(1 + odds.size() * kMostSyllablesPerGroup, 0.0);
    totals[0] = 1.0;
    std::size_t highest = 0;
    for (const GroupCounts& group : odds) {
        highest += group.size() - 1;
        for (std::size_t t = highest + 1; t-- > 0;) {
            double sum = 0;
            for (std::size_t k = std::min(group.size() - 1, t) + 1; k-- > 0;) sum += totals[t - k] * group[k];
            totals[t] = sum;
        }
    }
    if (totals.size() < 2) return 1;
    return static_cast<int>(std::max_element(totals.begin() + 1, totals.end()) - totals.begin());
}

std::vector<int> likeliestShares(const std::vector<GroupCounts>& odds, const std::vector<VowelGroup>& groups,
                                 int total)
{
    const std::size_t n = odds.size();
    if (total < 0 || total > static_cast<int>(n) * kMostSyllablesPerGroup) return {};
    const std::size_t sums = static_cast<std::size_t>(total) + 1;
    // best[i * sums + t]: the likeliest way for the first i groups to give t syllables; choice[i * sums + t]:
    // group i-1's share.
    std::vector<double> best((n + 1) * sums, -1.0);
    std::vector<int> choice((n + 1) * sums, 0);
    best[0] = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t most =
            std::min(odds[i].size() - 1, static_cast<std::size_t>(groups[i].end - groups[i].begin));
        for (std::size_t t = 0; t < sums; ++t) {
            const double before = best[i * sums + t];
            if (before < 0) continue;
            for (std::size_t k = 0; k <= most && t + k < sums; ++k) {
                const double p = before * odds[i][k];
                if (p > best[(i + 1) * sums + t + k]) {
                    best[(i + 1) * sums + t + k] = p;
                    choice[(i + 1) * sums + t + k] = static_cast<int>(k);
                }
            }
        }
    }
    if (best[n * sums + sums - 1] < 0) return {};
    std::vector<int> shares(n);
    for (std::size_t i = n, t = sums - 1; i > 0; --i) {
        shares[i - 1] = choice[i * sums + t];
        t -= static_cast<std::size_t>(shares[i - 1]);
    }
    return shares;
}

} // namespace kestrova
