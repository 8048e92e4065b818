#pragma once
// The offline dictionary's data, one binary file compiled from the pronouncing lexicon at build time
// (tools/compile_lexicon). It holds, per word, how many syllables it has and how many each of its
// vowel groups gives; the learnt counts of the vowel-group contexts; and which consonant clusters
// begin and end English words; each word's primary stress and pronunciation, as the CMU Pronouncing
// Dictionary 0.7b gives them; and where the splitter breaks each word, worked out when it was compiled.
// Loading it is one read and a checksum: there is nothing to parse.
//
// Layout (little-endian): the header, then four open-addressing tables, each an array of keys
// (0 = empty slot) followed by an array of values of the same length:
//   words:    64-bit key of the lower-case word  ->  32-bit entry (see LexiconEntry), and two more columns:
//             32-bit offset of its pronunciation in the pronunciations (all ones: none), and its 32-bit
//             breaks (see LexiconEntry)
//   contexts: 32-bit context key                 ->  3 x 16-bit counts, in eighths
//   clusters: 64-bit key of a consonant cluster  ->  8-bit flags (1: begins words, 2: ends words)
// then the pronunciations: for each, a byte of primary stress, a byte of length, and the IPA text; then the
// letter rules: 26 32-bit roots, a to z, and the nodes (see LetterRuleNode).

#include "lookup/offline/letter_rules.h"
#include "lookup/offline/vowel_groups.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

inline constexpr char kLexiconMagic[8] = {'K', 'S', 'T', 'R', 'V', 'L', 'E', 'X'};
inline constexpr std::uint32_t kLexiconVersion = 5;

struct LexiconHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t wordSlots;
    std::uint32_t contextSlots;
    std::uint32_t clusterSlots;
    std::uint32_t spokenBytes; // the pronunciations, after the tables
    std::uint32_t letterRuleNodes;
    std::uint64_t bodyBytes;
    std::uint64_t checksum; // FNV-1a of the body
};

// A word's syllables; how many each vowel group gives while the word has at most seven groups; and which
// of its first nine syllables have a stressed short vowel, which keeps the consonant after it ("cit·y").
struct LexiconEntry {
    int syllables = 0;
    std::vector<int> shares;  // empty: not stored
    std::uint32_t closed = 0; // bit k: syllable k, from 0
    int stress = 0;           // the primary stressed syllable, from 1; 0: unknown
    std::string_view pronunciation =
        {};                   // IPA, "." between syllables, ˈ and ˌ before stressed ones; in the file
    std::uint32_t breaks = 0; // bit i: the word breaks before its letter i; bit 0 (kBreaksStored): stored
};

inline constexpr int kMostClosedSyllables = 9;
inline constexpr std::uint32_t kBreaksStored = 1;
inline constexpr std::size_t kLongestWordWithBreaks = 31;

enum ClusterPlace : std::uint8_t { kBeginsWords = 1, kEndsWords = 2 };

std::uint64_t wordKey(std::string_view word);

// What the compiler writes.
struct LexiconContents {
    std::vector<std::pair<std::string, LexiconEntry>> words;
    std::vector<std::pair<std::uint32_t, GroupCounts>> contexts;
    std::vector<std::pair<std::string, std::uint8_t>> clusters;
    std::array<std::uint32_t, kLetterRuleTrees> letterRuleRoots{};
    std::vector<LetterRuleNode> letterRuleNodes;
};
std::string lexiconFileBytes(const LexiconContents& contents);

// The loaded file. Every lookup stays inside the bytes it was given.
class LexiconFile final : public ContextCounts {
public:
    // Throws Failure naming the file when it cannot be read or is not a whole, intact lexicon.
    static LexiconFile load(const std::string& path);
    // The same for bytes already in memory; `name` is what a failure calls them.
    static LexiconFile fromBytes(std::string bytes, const std::string& name);

    std::optional<LexiconEntry> find(std::string_view lowerCaseWord) const;
    bool contains(std::string_view lowerCaseWord) const; // as find, without unpacking the entry
    std::optional<GroupCounts> counts(std::uint32_t key) const override;
    std::uint8_t clusterPlaces(std::string_view cluster) const;
    LetterRules letterRules() const { return {m_ruleNodes, m_ruleRoots}; }

private:
    struct Table {
        std::size_t keysAt = 0;
        std::size_t valuesAt = 0;
        std::uint32_t slots = 0;
    };

    template <class Key> std::optional<std::size_t> slotOf(const Table& table, Key key) const;
    template <class Value> Value read(std::size_t at) const;

    std::string m_bytes;
    Table m_words, m_contexts, m_clusters;
    std::size_t m_spokenColumnAt = 0;
    std::size_t m_breaksColumnAt = 0;
    std::size_t m_spokenAt = 0;
    std::size_t m_spokenBytes = 0;
    std::array<std::uint32_t, kLetterRuleTrees> m_ruleRoots{};
    std::vector<LetterRuleNode> m_ruleNodes; // copied out of the bytes, where they may not be aligned
};

} // namespace kestrova
