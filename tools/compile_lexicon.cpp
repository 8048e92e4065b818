// compile_lexicon: builds the offline dictionary's lexicon file from the CMU Pronouncing Dictionary in
// Festival's syllabified form (Debian's festlex-cmu). Run at build time:
//
//   compile_lexicon cmudict-0.4.out cmudict-0.7b.js cmu_lts_rules.scm hyph_en_US.dic syllables.lex
//
// Per word it keeps the syllable count of the word's first entry (where a word has several, the first
// is the one Festival lists first) and how many syllables each vowel group gives. It learns the odds of
// the vowel-group contexts from the same words by expectation maximisation: a group's share is unseen,
// only the word's total is known, so each round spreads the total over the groups as the last round's
// odds suggest. From the CMU Pronouncing Dictionary 0.7b (the npm package cmu-pronouncing-dictionary,
// whose index.js lists `"word": "PHONES",` a line) it keeps the primary stress and the pronunciation in
// IPA, from the first of the word's pronunciations there with as many syllables as the count: 0.4 marks
// every stressed syllable alike; the words 0.7b lists and 0.4 lacks join the lexicon with their count and
// stressed short vowels. From Festival's letter-to-sound rules for the same lexicon it keeps, for words
// the lexicon lacks, which letters are said as stressed short vowels. Last, it splits each word as the
// offline dictionary does, with the hyphenation patterns the program uses, and stores the breaks: a listed
// word is then split by reading them.

#include "lookup/offline/hyphenator.h"
#include "lookup/offline/lexicon_file.h"
#include "lookup/offline/offline_dictionary.h"
#include "lookup/offline/vowel_groups.h"
#include "lookup/offline/word_letters.h"
#include "tools/festival_letter_rules.h"
#include "tools/short_vowels.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace kestrova;

constexpr int kRounds = 6;
constexpr int kMostGroupsLearnt = 8;
constexpr int kClusterSeenAtLeast = 3;

struct Word {
    std::string letters;
    int syllables = 0;
    std::uint32_t closed = 0;   // see LexiconEntry
    std::uint32_t broadA = 0;   // bit k: syllable k's vowel is "aa", short o in "body" but long in "sonata"
    std::uint32_t iBeforeR = 0; // bit k: syllable k's vowel is a stressed "ih" before an r
};

// A stressed short vowel keeps the consonant after it in its syllable: "cit·y", "riv·er", "maj·es·ty".
bool closesSyllable(const std::string& phones, char stress)
{
    std::size_t at = 0;
    while (at < phones.size()) {
        const std::size_t end = std::min(phones.find(' ', at), phones.size());
        if (isShortVowel(std::string_view(phones).substr(at, end - at))) return stress == '1';
        at = end + 1;
    }
    return false;
}

// One entry line: ("word" pos (((phones) stress) ((phones) stress) ...)); the syllables are the
// innermost parenthesised phone lists.
bool parseEntry(const std::string& line, Word& word)
{
    if (line.size() < 4 || line[0] != '(' || line[1] != '"') return false;
    const std::size_t close = line.find('"', 2);
    if (close == std::string::npos) return false;
    word.letters.clear();
    for (char c : line.substr(2, close - 2)) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        word.letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    word.syllables = 0;
    word.closed = 0;
    word.broadA = 0;
    word.iBeforeR = 0;
    std::string before; // the syllable before, when its vowel is "ih"
    for (std::size_t at = line.find("((", close); at != std::string::npos; at = line.find("((", at + 1)) {
        if (at + 2 >= line.size() || !std::isalpha(static_cast<unsigned char>(line[at + 2]))) continue;
        const std::size_t end = line.find(')', at);
        if (end == std::string::npos || end + 2 >= line.size()) return false;
        const std::string phones = line.substr(at + 2, end - at - 2);
        if (word.syllables > 0 && word.syllables <= kMostClosedSyllables) {
            const std::uint32_t previous = 1u << (word.syllables - 1);
            // The "ih" before an r is the vowel of "ear" ("se·ries", "he·ro"), which keeps no consonant;
            // the r-coloured vowel of "er" keeps its r before a weak syllable ("a·dul·ter·y", not
            // "ber·eave").
            if (phones.starts_with("r") && (" " + before + " ").find(" ih ") != std::string::npos) {
                if ((word.closed & previous) != 0) word.iBeforeR |= previous;
                word.closed &= ~previous;
            }
            if (line[end + 2] == '0' && (" " + before + " ").find(" er ") != std::string::npos)
                word.closed |= previous;
        }
        before = phones;
        if (closesSyllable(phones, line[end + 2]) && word.syllables < kMostClosedSyllables)
            word.closed |= 1u << word.syllables;
        if ((" " + phones + " ").find(" aa ") != std::string::npos && word.syllables < kMostClosedSyllables)
            word.broadA |= 1u << word.syllables;
        ++word.syllables;
    }
    // The last syllable has no consonant after it to keep.
    if (word.syllables > 0) word.closed &= ~(1u << (word.syllables - 1));
    return !word.letters.empty() && word.syllables > 0;
}

std::vector<Word> readLexicon(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<Word> words;
    std::set<std::string> seen;
    std::string line;
    Word word;
    while (std::getline(in, line)) {
        if (parseEntry(line, word) && seen.insert(word.letters).second) words.push_back(word);
    }
    if (words.empty()) throw std::runtime_error(path + " holds no entries");
    return words;
}

class LearntCounts final : public ContextCounts {
public:
    std::optional<GroupCounts> counts(std::uint32_t key) const override
    {
        const auto found = table.find(key);
        if (found == table.end()) return std::nullopt;
        return found->second;
    }
    std::unordered_map<std::uint32_t, GroupCounts> table;
};

// Before anything is learnt: a final e after a consonant is silent, every other group one syllable.
GroupCounts firstGuess(const std::string& letters, VowelGroup group)
{
    const bool silentE = group.end == static_cast<int>(letters.size()) && group.end - group.begin == 1 &&
                         letters[static_cast<std::size_t>(group.begin)] == 'e' && letters.size() > 2;
    return silentE ? GroupCounts{0.8, 0.19, 0.01} : GroupCounts{0.05, 0.9, 0.05};
}

// How likely each group's share is, given the word's total: forward and backward sums over the
// running total.
std::vector<GroupCounts> posteriors(const std::vector<GroupCounts>& odds, int total)
{
    const std::size_t n = odds.size(), sums = static_cast<std::size_t>(total) + 1;
    std::vector<std::vector<double>> forward(n + 1, std::vector<double>(sums, 0.0));
    std::vector<std::vector<double>> backward(n + 1, std::vector<double>(sums, 0.0));
    forward[0][0] = 1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t t = 0; t < sums; ++t)
            for (std::size_t k = 0; k < odds[i].size() && t + k < sums; ++k)
                forward[i + 1][t + k] += forward[i][t] * odds[i][k];
    const double whole = forward[n][sums - 1];
    if (whole <= 0) return {};
    backward[n][sums - 1] = 1;
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t t = 0; t < sums; ++t)
            for (std::size_t k = 0; k < odds[i].size() && t + k < sums; ++k)
                backward[i][t] += odds[i][k] * backward[i + 1][t + k];
    std::vector<GroupCounts> shares(n, GroupCounts{});
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t t = 0; t < sums; ++t)
            for (std::size_t k = 0; k < odds[i].size() && t + k < sums; ++k)
                shares[i][k] += forward[i][t] * odds[i][k] * backward[i + 1][t + k] / whole;
    return shares;
}

LearntCounts learn(const std::vector<Word>& words)
{
    LearntCounts learnt;
    for (int round = 0; round < kRounds; ++round) {
        LearntCounts next;
        for (const Word& word : words) {
            const std::vector<VowelGroup> groups = vowelGroups(word.letters);
            if (groups.empty() || groups.size() > kMostGroupsLearnt) continue;
            std::vector<GroupCounts> odds;
            for (const VowelGroup& g : groups)
                odds.push_back(round == 0 ? firstGuess(word.letters, g) : groupOdds(learnt, word.letters, g));
            const std::vector<GroupCounts> shares = posteriors(odds, word.syllables);
            for (std::size_t i = 0; i < shares.size(); ++i) {
                for (std::uint32_t key : contextKeys(word.letters, groups[i])) {
                    GroupCounts& counts = next.table.try_emplace(key, GroupCounts{}).first->second;
                    for (std::size_t k = 0; k < counts.size(); ++k) counts[k] += shares[i][k];
                }
            }
        }
        learnt = std::move(next);
        std::cerr << "compile_lexicon: round " << round + 1 << ", " << learnt.table.size() << " contexts\n";
    }
    return learnt;
}

// The consonants before the first vowel group and after the last, of the words that have some.
std::vector<std::pair<std::string, std::uint8_t>> wordEdgeClusters(const std::vector<Word>& words)
{
    std::map<std::string, std::pair<int, int>> seen;
    for (const Word& word : words) {
        const std::vector<VowelGroup> groups = vowelGroups(word.letters);
        if (groups.empty()) continue;
        ++seen[word.letters.substr(0, static_cast<std::size_t>(groups.front().begin))].first;
        ++seen[word.letters.substr(static_cast<std::size_t>(groups.back().end))].second;
    }
    std::vector<std::pair<std::string, std::uint8_t>> clusters;
    for (const auto& [cluster, counts] : seen) {
        std::uint8_t places = 0;
        if (counts.first >= kClusterSeenAtLeast) places |= kBeginsWords;
        if (counts.second >= kClusterSeenAtLeast) places |= kEndsWords;
        if (places != 0 && !cluster.empty()) clusters.emplace_back(cluster, places);
    }
    return clusters;
}

} // namespace

// The closed syllables, less those whose "aa" is spelt a: "sonata" and "bravado" say it long. An "ih"
// before an r spelt e is the vowel of "ear" ("he·ro"); spelt i or y it is short ("spir·it", "lyr·ic").
std::uint32_t closedSyllables(const Word& word, const std::vector<VowelGroup>& groups,
                              const std::vector<int>& shares)
{
    std::uint32_t closed = word.closed;
    int syllable = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int share = shares.empty() ? 1 : shares[i];
        for (int k = 0; k < share && syllable < kMostClosedSyllables; ++k, ++syllable) {
            const char vowel = word.letters[static_cast<std::size_t>(groups[i].begin)];
            if ((word.broadA >> syllable & 1u) && vowel == 'a') closed &= ~(1u << syllable);
            if ((word.iBeforeR >> syllable & 1u) && (vowel == 'i' || vowel == 'y')) closed |= 1u << syllable;
        }
    }
    return closed;
}

// ARPAbet to IPA; AH and ER by stress.
std::string ipaOf(const std::string& phone, char stress)
{
    static const std::map<std::string, std::string> kIpa = {
        {"AA", "ɑ"}, {"AE", "æ"},  {"AO", "ɔ"},  {"AW", "aʊ"}, {"AY", "aɪ"}, {"B", "b"}, {"CH", "tʃ"},
        {"D", "d"},  {"DH", "ð"},  {"EH", "ɛ"},  {"EY", "eɪ"}, {"F", "f"},   {"G", "ɡ"}, {"HH", "h"},
        {"IH", "ɪ"}, {"IY", "i"},  {"JH", "dʒ"}, {"K", "k"},   {"L", "l"},   {"M", "m"}, {"N", "n"},
        {"NG", "ŋ"}, {"OW", "oʊ"}, {"OY", "ɔɪ"}, {"P", "p"},   {"R", "r"},   {"S", "s"}, {"SH", "ʃ"},
        {"T", "t"},  {"TH", "θ"},  {"UH", "ʊ"},  {"UW", "u"},  {"V", "v"},   {"W", "w"}, {"Y", "j"},
        {"Z", "z"},  {"ZH", "ʒ"}};
    if (phone == "AH") return stress == '0' ? "ə" : "ʌ";
    if (phone == "ER") return stress == '0' ? "ɚ" : "ɝ";
    const auto found = kIpa.find(phone);
    return found == kIpa.end() ? std::string() : found->second;
}

// Consonants that may begin an English syllable together; single consonants but NG all may.
bool isOnset(const std::vector<std::string>& consonants)
{
    static const std::set<std::string> kClusters = {
        "P L",  "P R",   "B L",   "B R",   "F L",   "F R",   "K L",   "K R",  "G L", "G R", "T R",
        "D R",  "TH R",  "SH R",  "S P",   "S T",   "S K",   "S M",   "S N",  "S L", "S W", "S F",
        "K W",  "G W",   "T W",   "D W",   "TH W",  "P Y",   "B Y",   "F Y",  "K Y", "M Y", "V Y",
        "HH Y", "S P L", "S P R", "S T R", "S K R", "S K W", "S K Y", "S P Y"};
    if (consonants.size() == 1) return consonants[0] != "NG";
    std::string joined;
    for (const std::string& c : consonants) joined += (joined.empty() ? "" : " ") + c;
    return kClusters.count(joined) > 0;
}

struct Spoken {
    int stress = 0; // the primary, from 1
    int syllables = 0;
    std::string ipa;
};

// A 0.7b pronunciation in syllables: each vowel a nucleus, the consonants between two going to the later
// as far as they may begin a syllable; "ˈ" and "ˌ" before the stressed ones, "." between.
Spoken spokenOf(const std::string& phones)
{
    std::vector<std::string> units;
    std::vector<char> stresses; // 0 for a consonant
    std::size_t at = 0;
    while (at < phones.size()) {
        const std::size_t end = std::min(phones.find(' ', at), phones.size());
        std::string unit = phones.substr(at, end - at);
        const char digit =
            !unit.empty() && std::isdigit(static_cast<unsigned char>(unit.back())) ? unit.back() : 0;
        if (digit) unit.pop_back();
        if (!unit.empty()) {
            units.push_back(unit);
            stresses.push_back(digit);
        }
        at = end + 1;
    }
    std::vector<std::size_t> nuclei;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (stresses[i]) nuclei.push_back(i);
    Spoken spoken;
    spoken.syllables = static_cast<int>(nuclei.size());
    if (nuclei.empty()) return spoken;
    std::vector<std::size_t> starts{0};
    for (std::size_t n = 1; n < nuclei.size(); ++n) {
        std::size_t start = nuclei[n];
        while (start - 1 > nuclei[n - 1] &&
               isOnset(std::vector<std::string>(units.begin() + static_cast<std::ptrdiff_t>(start - 1),
                                                units.begin() + static_cast<std::ptrdiff_t>(nuclei[n]))))
            --start;
        starts.push_back(start);
    }
    for (std::size_t n = 0; n < nuclei.size(); ++n) {
        const char stress = stresses[nuclei[n]];
        if (stress == '1' && spoken.stress == 0) spoken.stress = static_cast<int>(n) + 1;
        spoken.ipa += n == 0 ? "" : ".";
        spoken.ipa += stress == '1' ? "ˈ" : stress == '2' ? "ˌ" : "";
        const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : units.size();
        for (std::size_t i = starts[n]; i < end; ++i) {
            const std::string ipa = ipaOf(units[i], stresses[i]);
            if (ipa.empty()) return {};
            spoken.ipa += ipa;
        }
    }
    return spoken;
}

// The pronunciations of each word of 0.7b's index.js, in its order ("word", then "word(2)" and so on).
std::unordered_map<std::string, std::vector<std::string>> readPronunciations(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::unordered_map<std::string, std::vector<std::string>> words;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.find("\": \"", open + 1);
        const std::size_t end = line.rfind('"');
        if (open == std::string::npos || close == std::string::npos || end <= close + 4) continue;
        std::string word = line.substr(open + 1, close - open - 1);
        if (const std::size_t variant = word.find('('); variant != std::string::npos) word.resize(variant);
        words[word].push_back(line.substr(close + 4, end - close - 4));
    }
    if (words.empty()) throw std::runtime_error(path + " holds no pronunciations");
    return words;
}

// The first of a word's pronunciations with as many syllables as its count; nothing when none has.
Spoken pronunciationWithCount(const std::vector<std::string>& pronunciations, int syllables)
{
    for (const std::string& phones : pronunciations)
        if (Spoken spoken = spokenOf(phones); spoken.syllables == syllables) return spoken;
    return {};
}

// How each word's syllables fall on its vowel groups, by the learnt odds.
std::unordered_map<std::string, std::vector<int>> likeliestSharesOfAll(const std::vector<Word>& words,
                                                                       const LearntCounts& learnt)
{
    std::unordered_map<std::string, std::vector<int>> all;
    for (const Word& word : words) {
        const std::vector<VowelGroup> groups = vowelGroups(word.letters);
        std::vector<GroupCounts> odds;
        for (const VowelGroup& g : groups) odds.push_back(groupOdds(learnt, word.letters, g));
        all.emplace(word.letters, likeliestShares(odds, groups, word.syllables));
    }
    return all;
}

// One share for each vowel group, none when one each is right.
std::vector<int> explicitShares(const std::vector<int>& shares, std::size_t groups)
{
    return shares.empty() ? std::vector<int>(groups, 1) : shares;
}

// A word made of a word that ends in a silent e and a part that begins with a consonant ("base·less",
// "safe·ly", "wire·worm", "like·li·hood") keeps the e in the first part, silent: the odds alone may give it
// the syllable and leave the next part's vowel silent ("ba·seless"). The part after is a word of the lexicon
// or a suffix (a word of four letters at least: "fette·red" is no such word); their syllables must add up to
// the word's. Nothing when the word is not made so.
std::optional<std::vector<int>> silentEParts(const Word& word, std::size_t groups,
                                             const std::unordered_map<std::string, std::vector<int>>& shares)
{
    static const std::map<std::string, std::vector<int>> kSuffixes = {
        {"ly", {1}},      {"ment", {1}},      {"ments", {1}},      {"ful", {1}},         {"fully", {1, 1}},
        {"ness", {1}},    {"less", {1}},      {"lessly", {1, 1}},  {"lessness", {1, 1}}, {"fulness", {1, 1}},
        {"some", {1, 0}}, {"lihood", {1, 1}}, {"lihoods", {1, 1}}, {"liness", {1, 1}}};
    const std::string& letters = word.letters;
    if (letters.size() < 5) return std::nullopt;
    for (std::size_t at = letters.size() - 2; at >= 3; --at) {
        if (letters[at - 1] != 'e' || isVowelLetter(letters[at])) continue;
        const std::string first = letters.substr(0, at);
        const std::string rest = letters.substr(at);
        const auto firstShares = shares.find(first);
        if (firstShares == shares.end()) continue;
        const std::size_t firstGroups = vowelGroups(first).size();
        std::vector<int> head = explicitShares(firstShares->second, firstGroups);
        // The e of "fire", "wire" is said only in the r-coloured vowel of the word alone: "wire·less".
        const bool rColoured = first.ends_with("ire") || first.ends_with("yre");
        if (!head.empty() && rColoured) head.back() = 0;
        // An e that ends a vowel pair is no syllable of its own either: "blue·ness", "tree·less".
        const std::vector<VowelGroup> firstVowels = vowelGroups(first);
        const bool pairE = !firstVowels.empty() && firstVowels.back().end - firstVowels.back().begin >= 2;
        if (head.empty() || (head.back() != 0 && !pairE)) continue; // the e is said: "be·ta", "re·tail"
        std::vector<int> tail;
        if (const auto suffix = kSuffixes.find(rest); suffix != kSuffixes.end()) {
            tail = suffix->second;
        } else if (const auto part = shares.find(rest); part != shares.end() && rest.size() >= 4) {
            tail = explicitShares(part->second, vowelGroups(rest).size());
        } else {
            continue;
        }
        std::vector<int> joined = head;
        joined.insert(joined.end(), tail.begin(), tail.end());
        int total = 0;
        for (int share : joined) total += share;
        if (joined.size() == groups && total == word.syllables) return joined;
    }
    return std::nullopt;
}

// A word of 0.7b that 0.4 lacks, from its phones ("K AE1 T"): a syllable for each vowel, closed where the
// vowel is short and stressed, as 0.4's words are; nothing for a word that is not plain letters.
std::optional<Word> wordFromPhones(const std::string& letters, const std::string& phones)
{
    Word word;
    for (char c : letters) {
        if (c < 'a' || c > 'z') return std::nullopt;
        word.letters += c;
    }
    std::stringstream units(phones);
    std::vector<std::string> all;
    for (std::string unit; units >> unit;) all.push_back(unit);
    int primary = -1; // the syllable of primary stress
    for (int syllable = 0; const std::string& unit : all) {
        if (unit.back() == '1' && primary < 0) primary = syllable;
        if (unit.back() >= '0' && unit.back() <= '2') ++syllable;
    }
    std::string before; // the vowel before
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char digit = all[i].back();
        if (digit < '0' || digit > '2') continue;
        const std::string vowel = all[i].substr(0, all[i].size() - 1);
        // The "ih" before an r is the vowel of "ear", which keeps no consonant; "er" keeps its r before a
        // weak syllable.
        const bool ear = vowel == "IH" && i + 1 < all.size() && all[i + 1] == "R";
        if (word.syllables < kMostClosedSyllables) {
            // 0.4 marks secondary stress as it marks primary, and so do its words, but one beside the
            // primary stress is too weak to keep a consonant ("a·non", "ste·no·sis").
            const bool stressed = digit == '1' || (digit == '2' && std::abs(word.syllables - primary) >= 2);
            if (stressed && isShortVowel(vowel) && !ear) word.closed |= 1u << word.syllables;
            if (stressed && ear) word.iBeforeR |= 1u << word.syllables;
            if (digit == '0' && before == "ER") word.closed |= 1u << (word.syllables - 1);
            if (vowel == "AA") word.broadA |= 1u << word.syllables;
        }
        before = vowel;
        ++word.syllables;
    }
    if (word.syllables == 0 || word.letters.empty()) return std::nullopt;
    if (word.syllables <= kMostClosedSyllables) word.closed &= ~(1u << (word.syllables - 1));
    return word;
}

// The words of 0.7b that 0.4 lacks join the lexicon, in the order of their spelling.
void addWordsOf07b(std::vector<Word>& words,
                   const std::unordered_map<std::string, std::vector<std::string>>& pronunciations)
{
    std::set<std::string> known;
    for (const Word& word : words) known.insert(word.letters);
    std::vector<Word> added;
    for (const auto& [letters, phones] : pronunciations)
        if (!known.count(letters))
            if (std::optional<Word> word = wordFromPhones(letters, phones.front()))
                added.push_back(std::move(*word));
    std::sort(added.begin(), added.end(), [](const Word& a, const Word& b) { return a.letters < b.letters; });
    words.insert(words.end(), added.begin(), added.end());
}

// Where a split of lower-case letters breaks, as the lexicon stores it.
std::uint32_t breaksOf(std::string_view split)
{
    std::uint32_t breaks = kBreaksStored;
    std::size_t letters = 0;
    for (std::size_t at = 0; at < split.size();) {
        if (split.substr(at).starts_with(kMiddleDot)) {
            breaks |= 1u << letters;
            at += kMiddleDot.size();
        } else {
            ++letters;
            ++at;
        }
    }
    return breaks;
}

// Each word's breaks, as the splitter works them out from the lexicon without them.
void storeBreaks(LexiconContents& contents, const std::string& patternFile)
{
    const LexiconFile lexicon = LexiconFile::fromBytes(lexiconFileBytes(contents), "being compiled");
    const Hyphenator patterns(patternFile);
    const OfflineSplitter splitter(lexicon, &patterns);
    for (auto& [letters, entry] : contents.words)
        if (letters.size() <= kLongestWordWithBreaks)
            if (const std::optional<Syllables> split = splitter.split(letters))
                entry.breaks = breaksOf(split->split);
}

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::cerr << "usage: compile_lexicon CMUDICT-0.4.out CMUDICT-0.7b.js CMU_LTS_RULES.scm PATTERNS.dic "
                     "LEXICON\n";
        return 2;
    }
    try {
        std::vector<Word> words = readLexicon(argv[1]);
        const std::unordered_map<std::string, std::vector<std::string>> pronunciations =
            readPronunciations(argv[2]);
        addWordsOf07b(words, pronunciations);
        std::vector<Spoken> spoken(words.size());
        const LearntCounts learnt = learn(words);
        const std::unordered_map<std::string, std::vector<int>> likeliest =
            likeliestSharesOfAll(words, learnt);
        LexiconContents contents;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const Word& word = words[w];
            if (const auto said = pronunciations.find(word.letters); said != pronunciations.end())
                spoken[w] = pronunciationWithCount(said->second, word.syllables);
            const std::vector<VowelGroup> groups = vowelGroups(word.letters);
            std::vector<int> shares = likeliest.at(word.letters);
            if (const auto parts = silentEParts(word, groups.size(), likeliest))
                shares = *parts == std::vector<int>(groups.size(), 1) ? std::vector<int>() : *parts;
            const std::uint32_t closed = closedSyllables(word, groups, shares);
            contents.words.push_back(
                {word.letters, {word.syllables, std::move(shares), closed, spoken[w].stress, spoken[w].ipa}});
        }
        contents.contexts.assign(learnt.table.begin(), learnt.table.end());
        std::sort(contents.contexts.begin(), contents.contexts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        contents.clusters = wordEdgeClusters(words);
        FestivalLetterRules letterRules = readFestivalLetterRules(argv[3]);
        contents.letterRuleRoots = letterRules.roots;
        contents.letterRuleNodes = std::move(letterRules.nodes);
        storeBreaks(contents, argv[4]);
        const std::string bytes = lexiconFileBytes(contents);
        std::ofstream out(argv[5], std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[5]);
        std::cerr << "compile_lexicon: " << words.size() << " words, " << bytes.size() << " bytes\n";
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "compile_lexicon: " << failure.what() << "\n";
        return 1;
    }
}
