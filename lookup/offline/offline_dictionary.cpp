#include "lookup/offline/offline_dictionary.h"

#include "common/failure.h"
#include "lookup/headword.h"
#include "lookup/offline/learned_words.h"
#include "lookup/offline/share_conventions.h"
#include "lookup/offline/split_ahead.h"
#include "lookup/offline/suffixes.h"
#include "lookup/offline/syllable_breaks.h"
#include "lookup/offline/word_letters.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <thread>

namespace kestrova {

namespace {

constexpr std::size_t kLongestSpeltWord = 4;

// An ending after an apostrophe, which stays on the word's last piece: a possessive ("James's", which
// adds a syllable after a hissing sound), or a contraction ("didn't", which adds one after a consonant).
struct Ending {
    std::string_view stem;
    std::string_view ending;
    enum class Adds { Nothing, AfterHiss, AfterConsonant } adds = Adds::Nothing;
};

// The ending after the word's last apostrophe (' or ’), when it is one of a possessive or a contraction.
Ending apostropheEnding(std::string_view spelling)
{
    const std::size_t straight = spelling.rfind('\'');
    const std::size_t curly = spelling.rfind("\u2019");
    const std::size_t at = straight == std::string_view::npos                    ? curly
                           : curly == std::string_view::npos || straight > curly ? straight
                                                                                 : curly;
    if (at == std::string_view::npos || at == 0) return {spelling, {}};
    const std::size_t mark = spelling[at] == '\'' ? 1 : 3;
    std::string tail(spelling.substr(at + mark));
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto cut = [&](std::size_t from, Ending::Adds adds) {
        return Ending{spelling.substr(0, from), spelling.substr(from), adds};
    };
    if (tail == "s") return cut(at, Ending::Adds::AfterHiss);
    if (tail == "t" && at >= 2 && std::tolower(static_cast<unsigned char>(spelling[at - 1])) == 'n') {
        // "don't", "can't": the n belongs to the word when a vowel comes before it.
        const char before = static_cast<char>(std::tolower(static_cast<unsigned char>(spelling[at - 2])));
        return isVowelLetter(before) ? cut(at, Ending::Adds::Nothing)
                                     : cut(at - 1, Ending::Adds::AfterConsonant);
    }
    for (std::string_view contraction : {"", "ll", "re", "ve", "d", "m"})
        if (tail == contraction) return cut(at, Ending::Adds::Nothing);
    return {spelling, {}};
}

// The y said as a vowel is a syllable; the vowel after it, which the lexicon's odds may give the y's
// syllable as well (they were learnt with the y a consonant), gives one at most.
void sayYAsItsOwnVowel(std::string_view letters, const std::vector<VowelGroup>& groups,
                       std::vector<GroupCounts>& odds)
{
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        const VowelGroup g = groups[i];
        if (g.end - g.begin != 1 || letters[static_cast<std::size_t>(g.begin)] != 'y' ||
            groups[i + 1].begin != g.end)
            continue;
        odds[i] = GroupCounts{0.0, 1.0, 0.0};
        GroupCounts& next = odds[i + 1];
        next = GroupCounts{next[0], next[1] + next[2], 0.0};
    }
}

bool endsInHiss(std::string_view letters)
{
    for (std::string_view end : {"s", "x", "z", "ch", "sh", "ce", "ge", "se", "ze"})
        if (endsWith(letters, end)) return true;
    return false;
}

// Where a listed word parts a t, s or p from the h after it, which a letter team would keep: the word says
// them as two sounds, where its two parts meet ("foot·hold", "gos·hawk", "up·hill"). 0 when it has no such
// pair, or more than one.
int hAfterConsonantBreak(std::string_view letters, std::string_view said)
{
    if (said.empty()) return 0;
    const PlainSounds sounds(said);
    int at = 0;
    for (std::string_view pair : {"th", "sh", "ph"}) {
        const std::size_t found = letters.find(pair);
        if (found == std::string_view::npos || found == 0) continue;
        if (at != 0 || letters.find(pair, found + 1) != std::string_view::npos) return 0;
        // A ph said as a p is one too, its h silent: "shep·herd".
        const bool saidP = pair == "ph" && found + 2 < letters.size() && isVowelLetter(letters[found + 2]) &&
                           sounds.view().find('p') != std::string_view::npos &&
                           sounds.view().find_first_of("fv") == std::string_view::npos;
        if (saidP || sounds.view().find(pair) != std::string_view::npos) at = static_cast<int>(found) + 1;
    }
    return at;
}

std::vector<int> storedBreaks(std::uint32_t stored)
{
    std::vector<int> breaks;
    for (int at = 1; at < 32; ++at)
        if (((stored >> at) & 1u) != 0) breaks.push_back(at);
    return breaks;
}

// The pieces of a phrase: words parted by spaces or hyphens (the hyphen is kept in the split).
template <class Use> void forEachWord(std::string_view phrase, Use&& use)
{
    std::size_t begin = 0;
    while (begin <= phrase.size()) {
        std::size_t end = begin;
        while (end < phrase.size() && phrase[end] != ' ' && phrase[end] != '-') ++end;
        use(phrase.substr(begin, end - begin), end < phrase.size() ? phrase[end] : '\0');
        begin = end + 1;
    }
}

} // namespace

std::string lexiconPath(const std::string& programFolder)
{
    const std::filesystem::path folder(programFolder);
    const std::filesystem::path beside = folder / kLexiconFileName;
    const std::filesystem::path installed = folder / ".." / "share" / "kestrova" / kLexiconFileName;
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored)) return beside.string();
    return installed.lexically_normal().string();
}

// A y between a consonant and an a, e or o that a consonant follows is a vowel of its own in a word the
// lexicon lacks: "cy·a·nate", "my·o·tome", "hy·a·line". Not where a word begins with it ("tan·yard")
// or ends in it ("dye·wood"), nor before the -ed, -es or -er of a word that ends in it ("skyed").
bool OfflineSplitter::saysYAsVowel(std::string_view letters) const
{
    for (std::size_t i = 1; i + 2 < letters.size(); ++i) {
        const char next = letters[i + 1];
        if (letters[i] != 'y' || isVowelLetter(letters[i - 1]) ||
            (next != 'a' && next != 'e' && next != 'o') || isVowelLetter(letters[i + 2]))
            continue;
        const bool ending = next == 'e' && i + 3 == letters.size();
        const bool secondWord = i >= 3 && m_lexicon.contains(letters.substr(i));
        const bool firstWord = next == 'e' && m_lexicon.contains(letters.substr(0, i + 2));
        if (!ending && !secondWord && !firstWord) return true;
    }
    return false;
}

// How many syllables each group most likely gives when they add up to `count`: none when one each does,
// or no choice does.
std::vector<int> OfflineSplitter::sharesOf(std::string_view letters, const std::vector<VowelGroup>& groups,
                                           int count) const
{
    if (static_cast<int>(groups.size()) == count) return {};
    std::vector<GroupCounts> odds;
    for (const VowelGroup& group : groups) odds.push_back(groupOdds(m_lexicon, letters, group));
    return likeliestShares(odds, groups, count);
}

// A short word that cannot be said as it is spelt is read letter by letter ("atm", "ncaa" is not).
std::optional<int> OfflineSplitter::spelledOut(std::string_view letters,
                                               const std::vector<VowelGroup>& groups) const
{
    if (letters.size() > kLongestSpeltWord && !groups.empty()) return std::nullopt;
    if (!groups.empty()) {
        const std::string_view onset = letters.substr(0, static_cast<std::size_t>(groups.front().begin));
        const std::string_view coda = letters.substr(static_cast<std::size_t>(groups.back().end));
        const bool sayable = (onset.empty() || (m_lexicon.clusterPlaces(onset) & kBeginsWords)) &&
                             (coda.empty() || (m_lexicon.clusterPlaces(coda) & kEndsWords));
        if (sayable) return std::nullopt;
    }
    if (letters.find('*') != std::string_view::npos) return 1; // another script: one piece
    int syllables = 0;
    for (char letter : letters) syllables += letter == 'w' ? 3 : 1; // "double-u"
    return syllables;
}

OfflineSplitter::SpokenSyllables OfflineSplitter::syllablesOf(std::string_view letters,
                                                              std::vector<VowelGroup>& groups) const
{
    if (std::optional<LexiconEntry> entry = m_lexicon.find(letters)) {
        SpokenSyllables known{entry->syllables, std::move(entry->shares)};
        known.inLexicon = true;
        known.closed = entry->closed;
        known.stress = entry->stress;
        known.pronunciation = entry->pronunciation;
        known.storedBreaks = entry->breaks;
        if (known.shares.size() != groups.size()) known.shares.clear();
        return known;
    }
    if (std::optional<SpokenSyllables> parts = compound(letters);
        parts && parts->shares.size() == groups.size())
        return *parts;
    else if (parts)
        return {parts->count, {}, parts->compoundAt, false, parts->closed};
    if (const std::optional<int> spelt = spelledOut(letters, groups)) return {*spelt, {}};
    const bool yVowel = saysYAsVowel(letters);
    if (yVowel) groups = vowelGroups(letters, YAfterConsonant::Vowel);
    std::vector<GroupCounts> odds;
    for (const VowelGroup& group : groups) odds.push_back(groupOdds(m_lexicon, letters, group));
    if (yVowel) sayYAsItsOwnVowel(letters, groups, odds);
    sayVowelsTheOddsMiss(letters, groups, odds);
    const int total = likeliestTotal(odds);
    return {total, likeliestShares(odds, groups, total)};
}

// For a word the lexicon lacks, the syllable the letter rules say keeps its consonant: the third from the
// end, open, with one vowel letter said as a stressed short vowel, before a light syllable (one that ends
// in its vowel), as a Latin word's stress falls ("pan·toph·a·gy", "ap·o·logue"). 0 when there is none.
std::uint32_t OfflineSplitter::guessedClosedSyllable(std::string_view letters,
                                                     const std::vector<int>& breaks) const
{
    const std::size_t pieces = breaks.size() + 1;
    if (pieces < 3) return 0;
    const std::size_t k = pieces - 3;
    const int begin = k == 0 ? 0 : breaks[k - 1];
    const int end = breaks[k];
    const auto at = [&](int i) { return letters[static_cast<std::size_t>(i)]; };
    const int penultEnd = breaks[k + 1];
    // The i of "-tion", "-cious", "-cient" is no syllable: the stress is the penult's ("ad·hi·bi·tion"; but
    // "pol·i·cied").
    const std::string_view last = letters.substr(static_cast<std::size_t>(penultEnd));
    const bool glide = last.size() >= 3 && std::string_view("tcsx").find(last[0]) != std::string_view::npos &&
                       last[1] == 'i' && isVowelLetter(last[2]) &&
                       (last[2] != 'e' || last.substr(3, 1) == "n");
    if (glide) return 0;
    // A light syllable ends in one vowel letter; "cau", "pie" are long.
    const bool lightPenult = isVowelLetter(at(penultEnd - 1)) && !isVowelLetter(at(penultEnd - 2));
    if (!isVowelLetter(at(end - 1)) || !lightPenult || at(end) == 'x') return 0;
    int vowels = 0;
    for (int i = begin; i < end; ++i) vowels += isVowelLetter(at(i));
    if (vowels != 1 || end - begin < 1) return 0;
    // The letter rules miss the short vowel before ph: "a·ceph·a·la", "an·droph·a·gi".
    const bool beforePh =
        at(end) == 'p' && static_cast<std::size_t>(end) + 1 < letters.size() && at(end + 1) == 'h';
    const bool stressed =
        beforePh || m_lexicon.letterRules().isStressedShortVowel(letters, static_cast<std::size_t>(end - 1));
    return stressed && k < kMostClosedSyllables ? 1u << k : 0;
}

// How the syllables of the word's count fall to its vowel groups, where one each will not do.
void OfflineSplitter::layOutShares(std::string_view letters, std::vector<VowelGroup>& groups,
                                   SpokenSyllables& syllables) const
{
    if (syllables.shares.empty() && !groups.empty() && syllables.count != static_cast<int>(groups.size())) {
        syllables.shares = sharesOf(letters, groups, syllables.count);
        // A count the groups cannot hold has a y said as a vowel ("dry·er", "my·o·pi·a").
        std::vector<VowelGroup> withY = vowelGroups(letters, YAfterConsonant::Vowel);
        if (syllables.shares.empty() && withY.size() > groups.size()) {
            syllables.shares = sharesOf(letters, withY, syllables.count);
            if (!syllables.shares.empty() || static_cast<int>(withY.size()) == syllables.count)
                groups = std::move(withY);
        }
    }
    if (syllables.shares.empty() && static_cast<int>(groups.size()) < syllables.count)
        syllables.shares = spreadOverVowels(letters, groups, syllables.count);
    keepSofteningE(letters, groups, syllables.shares);
    syllables.silentEJoin = silentEJoin(letters, syllables);
    if (syllables.silentEJoin > 0) keepSilentE(syllables.silentEJoin - 1, groups, syllables.shares);
    keepRColouredVowelsWhole(letters, groups, syllables.pronunciation, syllables.shares);
    keepTeamsWholeBeforeSyllabicConsonant(letters, groups, syllables.shares);
}

namespace {

// Whether a word ends in a suffix the lexicon may have parted it at though it is none ("mast·er",
// "pol·ish"); its -en, -ed, -est and -or are divided as it is said ("lin·en", "fla·vor").
bool endsInASuffix(std::string_view word)
{
    for (std::string_view ending : {"er", "ish", "ing", "y"})
        if (word.ends_with(ending)) return true;
    return false;
}

} // namespace

// Where a listed word the letters from `from` to `to` spell breaks, as boundaries in the whole word. Where it
// ends in a suffix of its own its last break is left to the rules: the lexicon may read "master" as "mast"
// and "-er".
void OfflineSplitter::addListedBreaks(std::string_view letters, std::size_t from, std::size_t to,
                                      std::vector<int>& boundaries) const
{
    const std::string_view word = letters.substr(from, to - from);
    const std::optional<LexiconEntry> entry = m_lexicon.find(word);
    if (!entry || (entry->breaks & kBreaksStored) == 0) return;
    std::vector<int> breaks = storedBreaks(entry->breaks);
    if (endsInASuffix(word) && !breaks.empty()) breaks.pop_back();
    for (int at : breaks) boundaries.push_back(static_cast<int>(from) + at);
}

// A word the lexicon lacks is divided as the listed words it is made of are: a word of five letters or more
// before a suffix ("de·range·ment", "e·rect·ly", "skel·e·ton·ize", "hab·it·ed"; shorter ones may be names:
// "al·i·ment"), and the second of two words or of a prefix and a word ("an·ti·mon·arch·ist").
// `suffix`: where a suffix that begins with a vowel begins, or 0.
void OfflineSplitter::addPartsBreaks(std::string_view letters, int suffix, int compoundAt,
                                     std::vector<int>& boundaries) const
{
    constexpr std::size_t kShortestHead = 5;
    std::size_t headLength = static_cast<std::size_t>(std::max(suffix, 0));
    if (const std::optional<SuffixedWord> suffixed = consonantSuffixed(letters))
        headLength = suffixed->headLength;
    if (headLength >= kShortestHead) addListedBreaks(letters, 0, headLength, boundaries);
    if (compoundAt > 0)
        addListedBreaks(letters, static_cast<std::size_t>(compoundAt), letters.size(), boundaries);
}

// What decides the word's breaks besides its letters: the patterns, where words, prefixes and suffixes
// meet, and the lexicon's closed syllables.
BreakHints OfflineSplitter::hintsFor(const std::string& letters, const SpokenSyllables& syllables) const
{
    BreakHints hints;
    // A word of one syllable has no break to place.
    if (m_patterns && syllables.count > 1 && letters.find('*') == std::string::npos)
        hints.patterns = PatternBreaks(m_patterns, letters);
    const int suffix = suffixAt(letters, syllables);
    // A known word with a suffix is read before two words that share its consonants: "block·ish", not
    // "bloc·kish".
    const bool suffixAfterCompound =
        syllables.compoundAt > 0 && suffix > syllables.compoundAt &&
        std::none_of(letters.begin() + syllables.compoundAt, letters.begin() + suffix, isVowelLetter);
    if (syllables.compoundAt > 0 && !suffixAfterCompound) hints.boundaries.push_back(syllables.compoundAt);
    if (syllables.inLexicon)
        if (const std::optional<SuffixedWord> suffixed = consonantSuffixed(letters))
            if (saysItsHead(letters, suffixed->headLength, syllables.pronunciation))
                hints.boundaries.push_back(static_cast<int>(suffixed->headLength));
    if (suffix > 0) hints.boundaries.push_back(suffix);
    if (syllables.silentEJoin > 0) hints.boundaries.push_back(syllables.silentEJoin);
    if (syllables.inLexicon)
        if (const int h = hAfterConsonantBreak(letters, syllables.pronunciation); h > 0)
            hints.boundaries.push_back(h);
    if (const int inner = suffix > 0 ? 0 : suffixBeforeConsonantSuffix(letters); inner > 0)
        hints.boundaries.push_back(inner);
    // The combining forms come first: "mac·ro·cos·mic" is not the lexicon's "ma·cro" and "cosmic".
    std::vector<int> formBreaks;
    if (!syllables.inLexicon) {
        combiningFormBreaks(letters, formBreaks);
        if (const int form = formBeforeSCluster(letters); form > 0) formBreaks.push_back(form);
    }
    hints.boundaries.insert(hints.boundaries.begin(), formBreaks.begin(), formBreaks.end());
    if (!syllables.inLexicon && syllables.compoundAt < 0) {
        if (const int cluster = stressedClusterBreak(letters); cluster > 0)
            hints.boundaries.push_back(cluster);
        if (const int root = finalRootAt(letters); root > 0) hints.boundaries.push_back(root);
        if (const int r = rBeforeIcAt(letters); r > 0) hints.boundaries.push_back(r);
        chemicalNameBreaks(letters, hints.boundaries);
    }
    if (const int prefix = prefixEnd(letters, syllables); prefix > 0) hints.boundaries.push_back(prefix);
    if (const int ion = ionBeforeSuffixAt(letters); ion > 0) hints.boundaries.push_back(ion);
    if (!syllables.inLexicon) addPartsBreaks(letters, suffix, syllables.compoundAt, hints.boundaries);
    hints.closed = syllables.closed;
    hints.stressKnown = syllables.inLexicon;
    hints.primaryStress = syllables.stress;
    return hints;
}

// For a word the lexicon lacks, the syllables its guessed stresses close. Two stressed syllables do not
// meet: the secondary stress before "-ation" wins over the first syllable's.
// Whether a word the lexicon lacks begins with a listed word of five letters or more whose first syllable is
// open where the word's is ("a·bol·ish·a·ble" begins with "a·bol·ish").
bool OfflineSplitter::beginsWithAnOpenWord(std::string_view letters, const std::vector<int>& breaks) const
{
    if (breaks.empty() || breaks[0] >= static_cast<int>(kLongestWordWithBreaks)) return false;
    for (std::size_t size = letters.size() - 1; size >= 5; --size) {
        const std::optional<LexiconEntry> head = m_lexicon.find(letters.substr(0, size));
        if (head && (head->breaks & kBreaksStored) != 0)
            return ((head->breaks >> breaks[0]) & 1u) != 0 && (head->breaks & ((1u << breaks[0]) - 2u)) == 0;
    }
    return false;
}

std::uint32_t OfflineSplitter::closedByGuessedStress(std::string_view letters,
                                                     const std::vector<int>& breaks) const
{
    const std::uint32_t secondary = secondaryStress(letters, breaks);
    std::uint32_t first = (secondary & 2u) != 0 ? 0 : firstOfALongWord(letters, breaks);
    if (first != 0 && beginsWithAnOpenWord(letters, breaks)) first = 0;
    const std::uint32_t ending = syllableBeforeStressingEnding(letters, breaks);
    // The stress an ending puts on the syllable before it wins over the Latin rule's on the one before that.
    const std::uint32_t latin = guessedClosedSyllable(letters, breaks) & ~(ending >> 1);
    return latin | ending | first | secondary;
}

// Where the word's syllables meet, from its count, its stress and its letters. The lexicon stores what this
// gives for each of its words.
std::vector<int> OfflineSplitter::workOutBreaks(const std::string& letters, std::vector<VowelGroup>& groups,
                                                SpokenSyllables& syllables) const
{
    layOutShares(letters, groups, syllables);
    BreakHints hints = hintsFor(letters, syllables);
    std::vector<int> breaks = syllableBreaks(letters, groups, syllables.shares, hints);
    if (!syllables.inLexicon && syllables.compoundAt < 0)
        if (const std::uint32_t closed = closedByGuessedStress(letters, breaks); closed != 0) {
            hints.closed |= closed;
            breaks = syllableBreaks(letters, groups, syllables.shares, hints);
        }
    return breaks;
}

void OfflineSplitter::splitWord(std::string_view spelling, Syllables& result) const
{
    const bool firstWord = result.split.empty();
    const auto [stem, ending, adds] = apostropheEnding(spelling);
    const WordLetters word = readLetters(stem);
    if (word.letters.empty()) {
        result.split += spelling;
        return;
    }
    std::vector<VowelGroup> groups = vowelGroups(word.letters);
    SpokenSyllables syllables = syllablesOf(word.letters, groups);
    if (!syllables.inLexicon) result.source = CountSource::Guess;
    if (!syllables.inLexicon && affixBeforeCompound(word.letters, syllables.compoundAt))
        if (const int parts = knownWordWithAffix(word.letters); parts > 0) {
            // The affix and the word each as they are divided: "re·ap·par·el", "at·om·ism".
            const std::size_t cut = word.offsets[static_cast<std::size_t>(parts)];
            splitWord(spelling.substr(0, cut), result);
            result.split += kMiddleDot;
            splitWord(spelling.substr(cut), result);
            result.source = CountSource::Guess;
            result.stress.reset();
            result.pronunciation.clear();
            return;
        }
    const std::vector<int> breaks = (syllables.storedBreaks & kBreaksStored) != 0
                                        ? storedBreaks(syllables.storedBreaks)
                                        : workOutBreaks(word.letters, groups, syllables);
    std::size_t from = 0;
    for (int at : breaks) {
        const std::size_t to = word.offsets[static_cast<std::size_t>(at)];
        result.split.append(stem.substr(from, to - from)).append(kMiddleDot);
        from = to;
    }
    result.split.append(stem.substr(from)).append(ending);
    const bool addsSyllable = (adds == Ending::Adds::AfterHiss && endsInHiss(word.letters)) ||
                              (adds == Ending::Adds::AfterConsonant && !isVowelLetter(word.letters.back()));
    result.count += syllables.count + (addsSyllable ? 1 : 0);
    // The lexicon's pronunciation is a single word's, as it is written: a phrase or an ending has none.
    const bool asListed = firstWord && ending.empty() && syllables.stress > 0;
    result.stress = asListed ? std::optional<int>(syllables.stress) : std::nullopt;
    result.pronunciation = asListed ? std::string(syllables.pronunciation) : std::string();
}

std::optional<Syllables> OfflineSplitter::split(std::string_view word) const
{
    // Zero-width characters are rare; most words need no copy.
    const bool zeroWidth =
        word.find('\xE2') != std::string_view::npos || word.find('\xEF') != std::string_view::npos;
    const std::string cleaned = zeroWidth ? removeZeroWidth(word) : std::string();
    const std::string_view phrase = trimSpaces(zeroWidth ? std::string_view(cleaned) : word);
    if (!containsLetter(phrase)) return std::nullopt;
    Syllables result;
    result.source = CountSource::Lexicon;
    forEachWord(phrase, [&](std::string_view spelling, char separator) {
        if (!spelling.empty()) splitWord(spelling, result);
        if (separator == '-') result.split += '-';
        if (separator == ' ' && !spelling.empty()) result.split += kMiddleDot;
    });
    if (result.split.ends_with(kMiddleDot)) result.split.resize(result.split.size() - kMiddleDot.size());
    result.pieces = countPieces(result.split);
    return result;
}

struct OfflineDictionary::Loaded {
    LexiconFile lexicon;
    std::unique_ptr<Hyphenator> patterns;
    OfflineSplitter splitter{lexicon, patterns.get()};

    Loaded(LexiconFile file, std::unique_ptr<Hyphenator> hyphenator)
        : lexicon(std::move(file)), patterns(std::move(hyphenator))
    {
    }
};

namespace {

std::unique_ptr<Hyphenator> patternsIfAny(const std::string& patternFile)
{
    try {
        return std::make_unique<Hyphenator>(patternFile);
    } catch (const Failure&) {
        return nullptr; // the breaks then follow the onset rules alone
    }
}

} // namespace

void OfflineDictionary::prepare(ErrorTrap& trap)
{
    m_failure.reset();
    trap.step(104, [&] {
        if (m_loaded) return;
        try {
            m_loaded = std::make_unique<const Loaded>(LexiconFile::load(m_lexiconFile),
                                                      patternsIfAny(m_patternFile));
        } catch (const Failure& notLoaded) {
            m_failure = notLoaded.what();
            throw;
        }
    });
}

std::unique_ptr<PendingAnswer> OfflineDictionary::lookUp(const std::string& word, Answered answered)
{
    if (!m_loaded) {
        answered({std::nullopt, m_failure.value_or("the offline dictionary is not loaded")});
        return nullptr;
    }
    if (m_ahead) {
        if (std::optional<SplitAhead::Done> done = m_ahead->take(word)) {
            answered({std::move(done->syllables), std::nullopt});
            return nullptr;
        }
        // The list changed under the run, or a split failed: the rest of the run splits as it asks.
        m_ahead.reset();
    }
    answered({m_loaded->splitter.split(word), std::nullopt});
    return nullptr;
}

void OfflineDictionary::expect(int count, const std::function<std::string(int index)>& wordAt)
{
    // Starting the helpers costs more than splitting a short list.
    constexpr int kFewestWordsAhead = 512;
    m_ahead.reset();
    if (!m_loaded || m_splitHelpers == 0 || count < kFewestWordsAhead) return;
    try {
        std::vector<std::string> words;
        words.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) words.push_back(wordAt(i));
        m_ahead = std::make_unique<SplitAhead>(m_loaded->splitter, std::move(words), m_splitHelpers);
    } catch (...) {
        // Splitting ahead only saves time: without it the run splits each word as it asks, and a word that
        // cannot be read, or memory that runs short, is reported at that word's turn.
        m_ahead.reset();
    }
}

unsigned splitHelpersForThisMachine()
{
    constexpr unsigned kMostHelpers = 3;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(cores - 1, kMostHelpers);
}

OfflineDictionary::OfflineDictionary(std::string lexiconFile, std::string patternFile, unsigned splitHelpers)
    : m_lexiconFile(std::move(lexiconFile)), m_patternFile(std::move(patternFile)),
      m_splitHelpers(splitHelpers)
{
}

OfflineDictionary::~OfflineDictionary() = default;

} // namespace kestrova
