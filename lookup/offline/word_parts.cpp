#include "lookup/offline/offline_dictionary.h"

#include "lookup/offline/share_conventions.h"
#include "lookup/offline/suffixes.h"
#include "lookup/offline/word_letters.h"

#include <algorithm>
#include <numeric>

// How the offline splitter reads the parts a word is made of: a known word with a suffix or a prefix, two
// known words, and where they meet.

namespace kestrova {

namespace {

constexpr std::size_t kShortestCompoundPart = 4;

// Suffixes after which a word keeps its silent e ("like·a·ble", "mile·age"), with their syllables.
struct SuffixKeepingE {
    std::string_view letters;
    int syllables;
};
constexpr SuffixKeepingE kSuffixesKeepingE[] = {{"able", 2}, {"ably", 2}, {"age", 1}};

// One share for each vowel group of a lexicon entry; empty when they are not known.
std::vector<int> entryShares(const LexiconEntry& entry, std::string_view letters)
{
    if (!entry.shares.empty()) return entry.shares;
    const std::size_t groups = vowelGroups(letters).size();
    return static_cast<int>(groups) == entry.syllables ? std::vector<int>(groups, 1) : std::vector<int>();
}

// An entry's shares with its r-coloured vowels kept whole, for a word made of it.
std::vector<int> spokenShares(const LexiconEntry& entry, std::string_view letters)
{
    std::vector<int> shares = entryShares(entry, letters);
    keepRColouredVowelsWhole(letters, vowelGroups(letters), entry.pronunciation, shares);
    return shares;
}

struct ConsonantSuffix {
    std::string_view letters;
    std::vector<int> shares;
};

const ConsonantSuffix kConsonantSuffixes[] = {
    {"ly", {1}},      {"ment", {1}}, {"ments", {1}},     {"ful", {1}},         {"fully", {1, 1}},
    {"ness", {1}},    {"less", {1}}, {"lessly", {1, 1}}, {"lessness", {1, 1}}, {"fulness", {1, 1}},
    {"let", {1}},     {"ship", {1}}, {"hood", {1}},      {"dom", {1}},         {"some", {1, 0}},
    {"wise", {1, 0}}, {"ward", {1}}, {"like", {1, 0}},   {"ry", {1}}};

bool isConsonantSuffix(std::string_view letters)
{
    return std::any_of(std::begin(kConsonantSuffixes), std::end(kConsonantSuffixes),
                       [&](const ConsonantSuffix& suffix) { return suffix.letters == letters; });
}

} // namespace

// A word the lexicon knows with a suffix that begins with a consonant ("brief·ly", "scheme·ful"); nothing
// when the word is not one. Not "-edly" nor "-edness", which say their e ("con·fess·ed·ly"), nor the y of
// "-le" ("stab·ly" is "stable" with y).
std::optional<OfflineSplitter::SuffixedWord>
OfflineSplitter::consonantSuffixed(std::string_view letters) const
{
    for (const ConsonantSuffix& suffix : kConsonantSuffixes) {
        if (!endsWith(letters, suffix.letters) || letters.size() < suffix.letters.size() + 3) continue;
        const std::string_view head = letters.substr(0, letters.size() - suffix.letters.size());
        if (head.ends_with("ed") || (suffix.letters == "ly" && m_lexicon.contains(std::string(head) + "le")))
            return std::nullopt;
        // "-ry" after a consonant ("bas·ket·ry", "chant·ry"); "-ery" is the suffix of "brav·er·y".
        if (suffix.letters == "ry" && (isVowelLetter(head.back()) || head.back() == 'r' || head.size() < 5))
            continue;
        if (headWord(head)) return SuffixedWord{head.size(), suffix.shares};
    }
    return std::nullopt;
}

// The lexicon's entry for the word a suffix was added to: the word itself, or one whose y the suffix made an
// i ("love·li·ness" is "lovely" with "ness").
std::optional<LexiconEntry> OfflineSplitter::headWord(std::string_view head) const
{
    if (std::optional<LexiconEntry> entry = m_lexicon.find(head)) return entry;
    if (head.back() != 'i') return std::nullopt;
    return m_lexicon.find(std::string(head.substr(0, head.size() - 1)) + "y");
}

// Whether a listed word ends in a consonant and an e it says, as a foreign name does ("bene", "rine"): no
// English word ends with it ("stil·bene", "ac·a·rine").
bool OfflineSplitter::saysItsFinalE(std::string_view letters, const LexiconEntry& entry) const
{
    // A syllabic le and an r-coloured vowel before re are English: "a·ble", "fire".
    const char before = letters.size() >= 2 ? letters[letters.size() - 2] : 'a';
    if (letters.back() != 'e' || isVowelLetter(before) || before == 'l' || before == 'r') return false;
    const std::vector<int> shares = entryShares(entry, letters);
    return !shares.empty() && shares.back() > 0;
}

namespace {

// Whether the letters from `at` are a consonant and a suffix that begins with a vowel, not a second word:
// after a silent e, an r and such a suffix are "-er" and the suffix ("dan·cer·ess", "cam·er·a·tion",
// "liv·er·ing", not "dance" and "ress"; but "fire·room"); after any letter, a consonant and "-ist", "-ite",
// "-ing" and the like are the first word's ("glass·ite", "bleat·ing", "rab·bin·ist", though "site", "ting"
// and "nist" are listed). Not the words that make compounds: "-ling", "-wing", "fish", "kite", "ring".
bool consonantAndSuffix(std::string_view letters, std::size_t at)
{
    const std::string_view rest = letters.substr(at);
    if (at < 2 || rest.size() < 3 || isVowelLetter(rest[0]) || !isVowelLetter(rest[1])) return false;
    const std::string_view suffix = rest.substr(1);
    if (letters[at - 1] == 'e' && !isVowelLetter(letters[at - 2]) && rest[0] == 'r')
        for (std::string_view afterEr : {"ish", "age", "ant", "ance", "ing", "ings", "ine", "ate", "ates",
                                         "ated", "ation", "ations", "ess", "esses", "al", "ous", "y", "ies"})
            if (suffix == afterEr) return true;
    if (rest[0] == 'l' || rest[0] == 'w' || rest == "fish" || rest == "kite" || rest == "ring") return false;
    for (std::string_view vowelSuffix :
         {"ist", "ists", "ism", "isms", "ish", "ics", "ite", "ites", "ing", "ings", "able", "ably"})
        if (suffix == vowelSuffix) return true;
    return false;
}

} // namespace

// Whether the letters from `at`, though the lexicon lists them, are an ending of the word, not a second word.
bool OfflineSplitter::endingNotWord(std::string_view letters, std::size_t at) const
{
    const std::string_view rest = letters.substr(at);
    const char before = letters[at - 1];
    // "-escent" and "-escence" are an ending, not "scent": "lu·tes·cent"; so is a consonant and -ite after a
    // silent e ("lat·er·ite", "ar·sen·ite", not "late·rite"; but "ros·coe·lite").
    if (before == 'e' && rest.starts_with("scen")) return true;
    const bool silentE = before == 'e' && !isVowelLetter(letters[at - 2]);
    if (silentE && (rest.substr(1) == "ite" || rest.substr(1) == "ites")) return true;
    // "-acity", "-ocity" are the ending "-ity", not "city": "sa·gac·i·ty", "fe·roc·i·ty".
    if (isVowelLetter(before) && (rest == "city" || rest == "cities")) return true;
    if (consonantAndSuffix(letters, at)) return true;
    // A word in a syllabic le with -ing or -er is no word and "ling": "net·tling", "jan·gler".
    const bool syllabicLe = rest == "ling" || rest == "lings" || rest == "ler" || rest == "lers";
    if (syllabicLe && m_lexicon.contains(std::string(letters.substr(0, at)) + "le")) return true;
    // "-ometer", "-ameter", "-ophony", "-olysis" and the like are learned endings that stress the vowel
    // before them, not a second word: "op·tom·e·ter", "pen·tam·e·ter", "ther·mol·y·sis".
    for (std::string_view learned :
         {"meter", "meters", "metry", "phony", "lysis", "polite", "stoma", "potent"})
        if (rest == learned && (before == 'o' || before == 'i' || before == 'a' || before == 'y'))
            return true;
    return false;
}

// Two words the lexicon knows, the second beginning with a consonant ("wire·worm"; the shorter first word
// first: "over·tread", not "overt·read"); or one with a suffix that begins with a consonant ("scheme·ful",
// "an·tique·ly"), which keeps the word's syllables as they are.
std::optional<OfflineSplitter::SpokenSyllables> OfflineSplitter::compound(std::string_view letters) const
{
    const auto joined = [&](const LexiconEntry& first, std::string_view head, int count,
                            std::vector<int> tail, std::uint32_t tailClosed = 0) {
        SpokenSyllables syllables{first.syllables + count, spokenShares(first, head),
                                  static_cast<int>(head.size())};
        if (syllables.shares.empty() || tail.empty())
            syllables.shares.clear();
        else
            syllables.shares.insert(syllables.shares.end(), tail.begin(), tail.end());
        // The second word's closed syllables follow the first's.
        const std::uint32_t shifted =
            first.syllables < kMostClosedSyllables ? tailClosed << first.syllables : 0;
        syllables.closed = first.closed | shifted;
        return syllables;
    };
    if (const std::optional<SuffixedWord> suffixed = consonantSuffixed(letters)) {
        const std::string_view head = letters.substr(0, suffixed->headLength);
        const std::optional<LexiconEntry> first = headWord(head);
        if (first && !entryShares(*first, head).empty())
            return joined(*first, head,
                          std::accumulate(suffixed->suffixShares.begin(), suffixed->suffixShares.end(), 0),
                          suffixed->suffixShares);
    }
    // "Eye" is the one short first word whose letters the vowel groups misread: "eye·hole", not "e·ye·hole".
    const std::size_t firstEnd = letters.starts_with("eye") ? 3 : kShortestCompoundPart;
    if (letters.size() < firstEnd + kShortestCompoundPart) return std::nullopt;
    for (std::size_t at = firstEnd; at <= letters.size() - kShortestCompoundPart; ++at) {
        if (isVowelLetter(letters[at])) continue; // the second word begins with a consonant
        // A plural s begins the second word sooner than it ends the first: "back·staff", not "backs·taff";
        // "gun·stone", not "guns·tone".
        if (letters[at - 1] == 's' && at - 1 >= kShortestCompoundPart - 1 &&
            m_lexicon.contains(letters.substr(0, at - 1)) && m_lexicon.contains(letters.substr(at - 1)))
            continue;
        const std::string_view rest = letters.substr(at);
        // A c and h are one sound: "mer·chant", not "merc" and "hant".
        if (letters[at - 1] == 'c' && letters[at] == 'h') continue;
        // "-edness" says its e ("a·maz·ed·ness"), which "amazed" does not.
        if (letters.substr(0, at).ends_with("ed") && isConsonantSuffix(rest)) continue;
        if (endingNotWord(letters, at)) continue;
        if (!m_lexicon.contains(letters.substr(0, at)) || !m_lexicon.contains(rest)) continue;
        const std::optional<LexiconEntry> first = m_lexicon.find(letters.substr(0, at));
        const std::optional<LexiconEntry> second = m_lexicon.find(rest);
        if (!first || !second || saysItsFinalE(rest, *second)) continue;
        return joined(*first, letters.substr(0, at), second->syllables, spokenShares(*second, rest),
                      second->closed);
    }
    return std::nullopt;
}

namespace {

// The suffixes after which a prefix and a word the lexicon knows keep their consonant as the word would.
bool keepsPrefixedStem(std::string_view suffix)
{
    for (std::string_view kept : {"er", "ers", "able", "ably", "ance", "ing", "ings", "ed", "ee", "ees"})
        if (suffix == kept) return true;
    return false;
}

} // namespace

// Where a suffix that begins with a vowel meets the word it was added to, when that word ends in a
// consonant and the lexicon knows it (or it with its e dropped): the consonant stays with it, as
// dictionaries divide "mull·er", "rid·ing", "want·ed". Not after a doubled consonant that the suffix
// doubled ("club·ber"), nor where the dropped e softened a c or g or made a syllable with l ("cot·ta·ger",
// "baf·fler"). 0 when there is none.
int OfflineSplitter::suffixAt(std::string_view letters, const SpokenSyllables& word) const
{
    static constexpr std::string_view kSuffixes[] = {
        "ings", "ing",  "ers",  "er",   "est",  "ed",   "ees",  "ee",  "ish", "isms",    "ism",     "ists",
        "ist",  "able", "ably", "y",    "ence", "ance", "ive",  "ize", "ise", "ous",     "ent",     "ant",
        "ors",  "or",   "en",   "ancy", "ency", "ible", "ibly", "age", "al",  "ability", "ibility", "ess"};
    for (std::string_view suffix : kSuffixes) {
        if (!endsWith(letters, suffix) || letters.size() < suffix.size() + 3) continue;
        const std::string_view stem = letters.substr(0, letters.size() - suffix.size());
        if (!mayTakeSuffix(stem, suffix)) continue;
        // In a word the lexicon lacks "-less" and "-ness" are read first, and "-iness" always: "heav·i·ness",
        // "dust·i·ness", but "dev·il·ess" (a listed word's sounds tell: "bar·on·ess").
        const bool lessOrNess = suffix == "ess" && !word.inLexicon &&
                                (stem.ends_with("in") || ((stem.ends_with("l") || stem.ends_with("n")) &&
                                                          headWord(stem.substr(0, stem.size() - 1))));
        if (lessOrNess) continue;
        // A three-letter word is a stem only with a vowel pair, a w after its vowel or an x ("aid·er",
        // "sew·ing", "box·er"): "wa·ter", "af·ter" and "un·der" are no derivatives, and a short vowel keeps
        // its consonant anyway.
        const bool vowelPair = isVowelLetter(stem[0]) && isVowelLetter(stem[1]);
        const bool shortStem = stem.size() == 3 && !vowelPair && stem[2] != 'x' && stem[2] != 'w';
        if (!shortStem)
            if (const std::optional<LexiconEntry> known = m_lexicon.find(stem))
                if (saidAsStemAndSuffix(word.pronunciation, known->pronunciation, suffix))
                    return static_cast<int>(stem.size());
        // A prefix and a word the suffix was added to: "un·doubt·a·ble", "un·tempt·er" (but "o·ver·mas·ter"
        // is "master" after the prefix).
        if (!word.inLexicon && keepsPrefixedStem(suffix))
            if (const int prefix = prefixedWord(stem);
                prefix > 0 && !m_lexicon.contains(letters.substr(prefix)))
                return static_cast<int>(stem.size());
        if (const int dropped = droppedEBoundary(stem, suffix, word); dropped > 0) return dropped;
        // Said or not, the word's stress falls before its last syllable but one.
        const bool stressedBefore = word.stress == 0 || word.stress < word.count - 1;
        if (isWeakEnding(stem, suffix) && stressedBefore) return static_cast<int>(stem.size()) - 1;
    }
    return 0;
}

// Where a prefix ends that a word the lexicon knows of four letters or more follows ("un·doubt", "un·tempt");
// 0 when there is none.
int OfflineSplitter::prefixedWord(std::string_view letters) const
{
    static constexpr std::string_view kPrefixes[] = {
        "counter", "super", "inter", "under", "over", "anti", "semi", "trans", "fore", "out", "dis",
        "mis",     "non",   "sub",   "pre",   "un",   "re",   "in",   "en",    "im",   "be"};
    for (std::string_view prefix : kPrefixes)
        if (startsWith(letters, prefix) && letters.size() >= prefix.size() + 4 &&
            m_lexicon.contains(letters.substr(prefix.size())))
            return static_cast<int>(prefix.size());
    return 0;
}

// Whether a listed word begins with the sounds of the word its first letters spell: "brief·ly" does, "re·ply"
// is not "rep" and "ly". True when either pronunciation is unknown.
bool OfflineSplitter::saysItsHead(std::string_view letters, std::size_t headLength,
                                  std::string_view said) const
{
    const std::optional<LexiconEntry> head = m_lexicon.find(letters.substr(0, headLength));
    if (said.empty() || !head || head->pronunciation.empty()) return true;
    return PlainSounds(said).view().starts_with(PlainSounds(head->pronunciation).view());
}

// Where a suffix that begins with a vowel meets its word inside a word that ends in one that begins with a
// consonant ("af·front·ing·ly", "bawd·i·ness"); 0 when there is none.
int OfflineSplitter::suffixBeforeConsonantSuffix(std::string_view letters) const
{
    for (const ConsonantSuffix& suffix : kConsonantSuffixes) {
        if (!endsWith(letters, suffix.letters) || letters.size() < suffix.letters.size() + 5) continue;
        std::string head(letters.substr(0, letters.size() - suffix.letters.size()));
        if (head.back() == 'i') head.back() = 'y'; // "bawdi·ness" is "bawdy" with "ness"
        SpokenSyllables said;
        if (const std::optional<LexiconEntry> known = m_lexicon.find(head)) {
            said.inLexicon = true;
            said.pronunciation = known->pronunciation;
            said.stress = known->stress;
            said.count = known->syllables;
        }
        return suffixAt(head, said);
    }
    return 0;
}

// Where a suffix meets a word the lexicon knows with its e, which the suffix dropped ("rid·ing"); 0 when
// the lexicon knows no such word. The long a of "-ate" opens before a learned suffix ("ab·di·ca·tor"), and
// the weak -ate, -ize, -ute of a longer word give the suffix their consonant, as they are said
// ("an·i·ma·ted", "civ·i·li·zer", but "de·bat·ing"). So does a c or g the e softened ("bra·cing",
// "ar·ran·ger"), but not the g of dg ("dodg·er").
int OfflineSplitter::droppedEBoundary(std::string_view stem, std::string_view suffix,
                                      const SpokenSyllables& word) const
{
    const char last = stem.back();
    const char vowel = stem[stem.size() - 2];
    const bool softened = last == 'c' || (last == 'g' && vowel != 'd');
    const bool syllabicL = last == 'l' && !isVowelLetter(vowel);
    const bool native = isNativeSuffix(suffix);
    // The e of "centre", "metre" said before its r: "cen·tral".
    const bool reSpelt = last == 'r' && !isVowelLetter(vowel);
    // The consonant before the l of a syllabic le begins its syllable: "bus·tling", "fon·dler", "bris·tly".
    if (syllabicL && vowel != 'l' && vowel != 'r' && m_lexicon.contains(std::string(stem) + "e"))
        return static_cast<int>(stem.size()) - (stem.ends_with("ckl") ? 1 : 2);
    if (suffix == "y" || syllabicL || reSpelt || (!native && (vowel == 'a' || softened))) return 0;
    const std::optional<LexiconEntry> known = m_lexicon.find(std::string(stem) + "e");
    if (!known || !saidAsStemAndSuffix(word.pronunciation, known->pronunciation, suffix)) return 0;
    // -ive takes the consonant whatever the vowel: "dif·fu·sive", "at·trib·u·tive", "cre·a·tive"; and the v
    // of -tive and -sive goes with -al, whose stress opens the i: "ad·jec·ti·val" (but "re·viv·al").
    const bool ivAl = (stem.ends_with("tiv") || stem.ends_with("siv")) && suffix == "al";
    if (softened || suffix == "ive" || ivAl) return static_cast<int>(stem.size()) - 1;
    // The ending is weak when the word's stress falls before it: "ro·ta·ted", but "de·bat·ed".
    const bool unstressed = word.stress > 0 ? word.stress < known->syllables : vowelGroups(stem).size() >= 3;
    // So does -ize before -able: "civ·i·li·za·ble".
    const bool weakEnding = unstressed && ((native && (stem.ends_with("at") || stem.ends_with("ut"))) ||
                                           ((native || suffix.starts_with("ab")) && stem.ends_with("iz")));
    return static_cast<int>(stem.size()) - (weakEnding ? 1 : 0);
}

// Where a prefix meets a word the lexicon knows: "dis·ponge", "un·think·ing", "su·per·in·duce". 0 when
// there is none.
int OfflineSplitter::prefixEnd(std::string_view letters, const SpokenSyllables& word) const
{
    const bool listed = word.inLexicon;
    static constexpr std::string_view kPrefixes[] = {"counter", "super", "inter", "under", "over", "anti",
                                                     "semi",    "trans", "fore",  "out",   "dis",  "mis",
                                                     "non",     "sub",   "un",    "re",    "in"};
    for (std::string_view prefix : kPrefixes) {
        if (!startsWith(letters, prefix) || letters.size() < prefix.size() + 3) continue;
        const std::optional<LexiconEntry> rest = m_lexicon.find(letters.substr(prefix.size()));
        if (!rest) continue;
        // A listed word ends in the sounds of the word after its prefix ("re·ply"; "rec·ord" is no "cord").
        const bool said =
            !listed || word.pronunciation.empty() || rest->pronunciation.empty() ||
            PlainSounds(word.pronunciation).view().ends_with(PlainSounds(rest->pronunciation).view());
        // Nor is a stressed short e a prefix's: "rel·ish", "ref·uge".
        const bool stressedRe = listed && prefix == "re" && (word.closed & 1u) != 0;
        if (said && !stressedRe) return static_cast<int>(prefix.size());
    }
    // Latin prefixes part before a consonant whatever follows them: "ob·lit·er·ate", "sub·scribe", "ex·tol";
    // "ab" only in a word the lexicon lacks ("ab·lac·ta·tion", but "a·blaze").
    static constexpr std::string_view kLatinPrefixes[] = {"ab", "ob", "sub", "ex", "dis", "con", "per"};
    for (std::string_view prefix : kLatinPrefixes) {
        if (!startsWith(letters, prefix) || letters.size() < prefix.size() + 3) continue;
        if (prefix == "ab" && listed) continue;
        const char next = letters[prefix.size()];
        if (!isVowelLetter(next) && next != 'h' && next != 'r') return static_cast<int>(prefix.size());
    }
    return 0;
}

// Where a prefix or a suffix meets a word the lexicon knows, in a word it lacks: "re·ap·par·el",
// "sub·ac·id", "at·om·ism", "con·cern·ed·ly"; 0 when there is none. The word is said as it is spelt, not
// letter by letter ("co·ati" is no "ATI").
int OfflineSplitter::knownWordWithAffix(std::string_view letters) const
{
    const auto known = [&](std::string_view word) {
        const std::optional<LexiconEntry> entry = m_lexicon.find(word);
        return entry && !entryShares(*entry, word).empty() && !saysItsFinalE(word, *entry);
    };
    static constexpr std::string_view kPrefixes[] = {
        "inter", "super", "under", "trans", "anti", "fore", "over", "post", "semi", "dis",
        "mis",   "non",   "out",   "pre",   "pro",  "sub",  "be",   "co",   "em",   "en",
        "ex",    "im",    "in",    "re",    "un",   "a",    "tri",  "bi",   "ant"};
    for (std::string_view prefix : kPrefixes) {
        // "Ant-" is "anti-" before a vowel: "ant·ac·id", "ant·asth·mat·ic".
        if (prefix == "ant" && (letters.size() < 8 || !isVowelLetter(letters[3]))) continue;
        // The numbers "bi-" and "tri-" before a word of four letters or more, not "bio-": "bi·ac·id",
        // "tri·chlo·ride" (but "triv·et", "bi·o·blast").
        const bool number = prefix == "bi" || prefix == "tri";
        const std::size_t shortest = number ? 4 : 3;
        if (number && letters.size() > prefix.size() && letters[prefix.size()] == 'o') continue;
        if (startsWith(letters, prefix) && letters.size() >= prefix.size() + shortest &&
            known(letters.substr(prefix.size())))
            return static_cast<int>(prefix.size());
    }
    // Suffixes that keep the word's consonants whatever its vowels.
    static constexpr std::string_view kSuffixes[] = {"isms", "ism",  "ists",   "ist",     "ites",
                                                     "ite",  "edly", "edness", "ization", "izations"};
    for (std::string_view suffix : kSuffixes) {
        if (!endsWith(letters, suffix) || letters.size() < suffix.size() + 4) continue;
        const std::string_view stem = letters.substr(0, letters.size() - suffix.size());
        const char last = stem.back();
        const bool doubled = stem[stem.size() - 2] == last && last != 'l' && last != 's' && last != 'f';
        // A c softened by "-ism" or "-ist" goes with it: "crit·i·cism", "phys·i·cist".
        if (isVowelLetter(last) || doubled || (last == 'c' && suffix.starts_with("is"))) continue;
        // The e a word dropped before "-ed" ("ad·vis·ed·ness").
        const bool droppedE = suffix.starts_with("ed") && known(std::string(stem) + "e");
        if (known(stem) || droppedE) return static_cast<int>(stem.size());
    }
    // Two words, the first ending in a silent e, the second a word of four letters or more beginning with a
    // vowel and a consonant: "pine·as·ter", "here·up·on" (shorter ones are mostly learned endings:
    // "lin·e·ate").
    for (std::size_t at = 3; at + 5 <= letters.size(); ++at) {
        if (letters[at] != 'e' || isVowelLetter(letters[at - 1]) || !isVowelLetter(letters[at + 1]) ||
            isVowelLetter(letters[at + 2]))
            continue;
        if (wordWithSilentE(letters.substr(0, at + 1)) && m_lexicon.contains(letters.substr(at + 1)))
            return static_cast<int>(at) + 1;
    }
    // A known word in -er with -y: "bind·er·y", "bro·ker·y".
    if (endsWith(letters, "ery") && letters.size() >= 6 &&
        m_lexicon.contains(letters.substr(0, letters.size() - 1)))
        return static_cast<int>(letters.size()) - 1;
    // A word that keeps its silent e before "-able" or "-age": "blame·a·ble", "dote·age".
    for (const SuffixKeepingE& suffix : kSuffixesKeepingE) {
        if (!endsWith(letters, suffix.letters) || letters.size() < suffix.letters.size() + 4) continue;
        const std::string_view stem = letters.substr(0, letters.size() - suffix.letters.size());
        if (!isVowelLetter(stem[stem.size() - 2]) && wordWithSilentE(stem))
            return static_cast<int>(stem.size());
    }
    return 0;
}

// The lexicon's entry for a word that ends in a consonant and a silent e ("like", "there"); nothing for
// another word.
std::optional<LexiconEntry> OfflineSplitter::wordWithSilentE(std::string_view letters) const
{
    if (letters.size() < 2 || letters.back() != 'e' || isVowelLetter(letters[letters.size() - 2]))
        return std::nullopt;
    std::optional<LexiconEntry> entry = m_lexicon.find(letters);
    if (!entry || entry->syllables >= static_cast<int>(vowelGroups(letters).size())) return std::nullopt;
    return entry;
}

// Whether a word the lexicon lacks is read as an affix and a known word before two words that make it
// (`compoundAt`, or -1): when the affix is the shorter first part ("re·en·list", not "reen·list"), unless
// the two are a word and a suffix ("co·gent·ly", not "co·gen·tly").
bool OfflineSplitter::affixBeforeCompound(std::string_view letters, int compoundAt) const
{
    if (compoundAt < 0) return true;
    const std::optional<SuffixedWord> suffixed = consonantSuffixed(letters);
    if (suffixed && static_cast<int>(suffixed->headLength) == compoundAt) return false;
    const int parts = knownWordWithAffix(letters);
    return parts > 0 && parts < compoundAt;
}

// Where a first word that ends in a silent e meets a second, in a listed word said as the two ("pine·ap·ple",
// "take·off", "there·in", "grave·stone"), or a suffix that keeps the e ("like·a·ble",
// "mile·age"): the letter after the e; 0 when there is none.
int OfflineSplitter::silentEJoin(std::string_view letters, const SpokenSyllables& word) const
{
    if (!word.inLexicon || word.pronunciation.empty()) return 0;
    for (std::size_t at = 3; at + 3 <= letters.size(); ++at) {
        // Not the French "eau" ("ju·neau").
        if (letters[at] != 'e' || isVowelLetter(letters[at - 1]) || letters.substr(at, 3) == "eau") continue;
        const std::string_view head = letters.substr(0, at + 1);
        const std::string_view rest = letters.substr(at + 1);
        const std::optional<LexiconEntry> first = m_lexicon.find(head);
        if (!first) continue;
        for (const SuffixKeepingE& suffix : kSuffixesKeepingE)
            if (rest == suffix.letters && wordWithSilentE(head) &&
                first->syllables + suffix.syllables == word.count)
                return static_cast<int>(at) + 1;
        const std::optional<LexiconEntry> second = m_lexicon.find(rest);
        if (!second || first->pronunciation.empty() || second->pronunciation.empty()) continue;
        std::string both(PlainSounds(first->pronunciation).view());
        both += PlainSounds(second->pronunciation).view();
        if (first->syllables + second->syllables == word.count &&
            PlainSounds(word.pronunciation).view() == both)
            return static_cast<int>(at) + 1;
    }
    return 0;
}

} // namespace kestrova
