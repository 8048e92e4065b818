#pragma once
// The built-in offline dictionary. It counts spoken syllables: the count comes from the pronouncing
// lexicon, or for a word the lexicon lacks from two words it holds joined ("home·front"), from the
// letters when the word is spelt out ("atm"), or from the learnt odds of its vowel groups. The split
// then puts that many pieces into the user's spelling, each with a vowel letter. Every entry is ready
// at once; a word without a letter has no headword, as the dictionary site gives for an unknown word.

#include "lookup/dictionary.h"
#include "lookup/offline/hyphenator.h"
#include "lookup/offline/lexicon_file.h"
#include "lookup/offline/syllable_breaks.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::string_view kLexiconFileName = "syllables.lex";

// Where the lexicon is looked for: beside the program, then in the data folder of an installed copy
// (../share/kestrova). The first that exists, or the data folder's when neither does.
std::string lexiconPath(const std::string& programFolder);

class OfflineSplitter {
public:
    // Without patterns the breaks come from the onset rules alone.
    OfflineSplitter(const LexiconFile& lexicon, const Hyphenator* patterns)
        : m_lexicon(lexicon), m_patterns(patterns)
    {
    }

    // The word's split with its syllable count; nothing for a word without a letter. Spaces and
    // hyphens part the words of a phrase ("well-be·ing"); a possessive 's stays on the last piece.
    std::optional<Syllables> split(std::string_view word) const;

private:
    struct SpokenSyllables {
        int count = 0;
        std::vector<int> shares; // per vowel group; empty: one each
        int compoundAt = -1;     // where two lexicon words meet
        bool inLexicon = false;
        std::uint32_t closed = 0; // see LexiconEntry
        int stress = 0;
        std::string_view pronunciation = {};
        std::uint32_t storedBreaks = 0; // see LexiconEntry
        int silentEJoin = 0;            // see silentEJoin; laid out with the shares
    };

    struct SuffixedWord {
        std::size_t headLength = 0;
        std::vector<int> suffixShares;
    };

    void splitWord(std::string_view spelling, Syllables& result) const;
    std::vector<int> workOutBreaks(const std::string& letters, std::vector<VowelGroup>& groups,
                                   SpokenSyllables& syllables) const;
    int silentEJoin(std::string_view letters, const SpokenSyllables& word) const;
    std::optional<LexiconEntry> headWord(std::string_view head) const;
    bool saysItsFinalE(std::string_view letters, const LexiconEntry& entry) const;
    std::optional<LexiconEntry> wordWithSilentE(std::string_view letters) const;
    void layOutShares(std::string_view letters, std::vector<VowelGroup>& groups,
                      SpokenSyllables& syllables) const;
    BreakHints hintsFor(const std::string& letters, const SpokenSyllables& syllables) const;
    void addListedBreaks(std::string_view letters, std::size_t from, std::size_t to,
                         std::vector<int>& boundaries) const;
    void addPartsBreaks(std::string_view letters, int suffix, int compoundAt,
                        std::vector<int>& boundaries) const;
    bool beginsWithAnOpenWord(std::string_view letters, const std::vector<int>& breaks) const;
    std::uint32_t closedByGuessedStress(std::string_view letters, const std::vector<int>& breaks) const;
    std::optional<SuffixedWord> consonantSuffixed(std::string_view letters) const;
    bool saysItsHead(std::string_view letters, std::size_t headLength, std::string_view said) const;
    SpokenSyllables syllablesOf(std::string_view letters, std::vector<VowelGroup>& groups) const;
    std::optional<SpokenSyllables> compound(std::string_view letters) const;
    bool endingNotWord(std::string_view letters, std::size_t at) const;
    std::optional<int> spelledOut(std::string_view letters, const std::vector<VowelGroup>& groups) const;
    int prefixedWord(std::string_view letters) const;
    int suffixAt(std::string_view letters, const SpokenSyllables& word) const;
    int suffixBeforeConsonantSuffix(std::string_view letters) const;
    int droppedEBoundary(std::string_view stem, std::string_view suffix, const SpokenSyllables& word) const;
    int prefixEnd(std::string_view letters, const SpokenSyllables& word) const;
    int knownWordWithAffix(std::string_view letters) const;
    bool affixBeforeCompound(std::string_view letters, int compoundAt) const;
    bool saysYAsVowel(std::string_view letters) const;
    std::uint32_t guessedClosedSyllable(std::string_view letters, const std::vector<int>& breaks) const;
    std::vector<int> sharesOf(std::string_view letters, const std::vector<VowelGroup>& groups,
                              int count) const;

    const LexiconFile& m_lexicon;
    const Hyphenator* m_patterns;
};

class SplitAhead;

// Threads that split the words a run expects, besides the run's own: one a core but the run's, at most 3.
unsigned splitHelpersForThisMachine();

class OfflineDictionary final : public Dictionary {
public:
    OfflineDictionary(std::string lexiconFile, std::string patternFile,
                      unsigned splitHelpers = splitHelpersForThisMachine());
    ~OfflineDictionary() override;

    // 104: the lexicon is loaded for the first run. When it cannot be, that is reported once and every
    // word of the run is one that could not be looked up.
    void prepare(ErrorTrap& trap) override;
    // Answers at once.
    std::unique_ptr<PendingAnswer> lookUp(const std::string& word, Answered answered) override;
    // A long list is split ahead by the helpers, a short one as the run asks.
    void expect(int count, const std::function<std::string(int index)>& wordAt) override;

private:
    struct Loaded;

    std::string m_lexiconFile;
    std::string m_patternFile;
    unsigned m_splitHelpers;
    std::unique_ptr<const Loaded> m_loaded;
    std::optional<std::string> m_failure;
    std::unique_ptr<SplitAhead> m_ahead; // after the lexicon it reads: it goes first
};

} // namespace kestrova
