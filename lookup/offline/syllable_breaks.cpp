#include "lookup/offline/syllable_breaks.h"

#include "lookup/offline/word_letters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestrova {

namespace {

constexpr std::array<std::string_view, 41> kClusterOnsets = {
    "bl", "br", "ch", "cl",  "cr",  "dr",  "dw",  "fl",  "fr",  "gl",  "gr",  "kl",  "kr", "ph",
    "rh", "pl", "pr", "sc",  "sh",  "sk",  "sl",  "sm",  "sn",  "sp",  "sq",  "st",  "sw", "th",
    "tr", "tw", "wh", "chr", "phr", "sch", "scr", "shr", "sph", "spl", "spr", "str", "thr"};

constexpr std::array<std::string_view, 9> kUnparted = {"ch", "sh", "th", "ph", "wh", "ck", "ng", "qu", "rh"};

struct Nucleus {
    int begin = 0;
    int end = 0;
};

// Where a group that gives two syllables parts: after its first vowel, or after a leading vowel pair
// of three or more vowels ("eau" stays "ea|u").
int innerBreak(std::string_view letters, VowelGroup group)
{
    static constexpr std::array<std::string_view, 17> kPairs = {
        "ai", "au", "ay", "ea", "ee", "ei", "eu", "ey", "ie", "oa", "oe", "oi", "oo", "ou", "oy", "ue", "ui"};
    const std::string_view head = letters.substr(static_cast<std::size_t>(group.begin), 2);
    const bool pair = std::find(kPairs.begin(), kPairs.end(), head) != kPairs.end();
    return group.end - group.begin >= 3 && pair ? group.begin + 2 : group.begin + 1;
}

// The nuclei in order; `silentEnds[i]` is where the last silent group before nucleus i ends (or -1).
void findNuclei(std::string_view letters, const std::vector<VowelGroup>& groups,
                const std::vector<int>& shares, std::vector<Nucleus>& nuclei, std::vector<int>& silentEnds)
{
    int silentEnd = -1;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int share = shares.empty() ? 1 : shares[i];
        const VowelGroup g = groups[i];
        if (share == 0) {
            silentEnd = g.end;
            continue;
        }
        if (share >= 3 && g.end - g.begin >= share) {
            // A rare run of vowels said one by one ("ba·i·o"): a letter each, the last taking the rest.
            for (int k = 0; k < share; ++k) {
                nuclei.push_back({g.begin + k, k + 1 == share ? g.end : g.begin + k + 1});
                silentEnds.push_back(k == 0 ? silentEnd : -1);
            }
        } else if (share >= 2 && g.end - g.begin >= 2) {
            const int inner = innerBreak(letters, g);
            nuclei.push_back({g.begin, inner});
            silentEnds.push_back(silentEnd);
            nuclei.push_back({inner, g.end});
            silentEnds.push_back(-1);
        } else {
            nuclei.push_back({g.begin, g.end});
            silentEnds.push_back(silentEnd);
        }
        silentEnd = -1;
    }
}

bool partsALetterPair(std::string_view letters, int at)
{
    if (at <= 0 || at >= static_cast<int>(letters.size())) return false;
    const std::string_view pair = letters.substr(static_cast<std::size_t>(at - 1), 2);
    return std::find(kUnparted.begin(), kUnparted.end(), pair) != kUnparted.end();
}

// A p and h after a consonant are one sound, f: "a·del·phous", "nym·pho·lep·sy" (after a vowel they may be
// two words: "up·hold").
bool partsPhAfterConsonant(std::string_view letters, int at)
{
    return at >= 2 && letters.substr(static_cast<std::size_t>(at - 1), 2) == "ph" &&
           !isVowelLetter(letters[static_cast<std::size_t>(at - 2)]);
}

// The break after a stressed short vowel that one consonant (or one letter team) follows: after it
// ("cit·y", "lem·on", "rich·es"). Not an r, which colours the vowel ("var·y" is "va·ry"), nor the t, c or
// s of "-tion", "-cial", "-sion", "-cient", which begins the next syllable's sound.
std::optional<int> closedBreak(std::string_view letters, int from, int to)
{
    // The n and g of "an·gu·lar", "fin·ger" are two sounds before a vowel: not one consonant to keep.
    const bool ng = letters.substr(static_cast<std::size_t>(from), 2) == "ng";
    const int single = partsALetterPair(letters, from + 1) && !ng ? 2 : 1;
    if (to - from != single || letters[static_cast<std::size_t>(from)] == 'r') return std::nullopt;
    const std::string_view next = letters.substr(static_cast<std::size_t>(to), 2);
    const bool softens =
        std::string_view("ctsgxz").find(letters[static_cast<std::size_t>(from)]) != std::string_view::npos;
    const std::string_view afterI = letters.substr(static_cast<std::size_t>(to), 3);
    const bool glide = next.size() == 2 && next[0] == 'i' &&
                       (next[1] == 'a' || next[1] == 'o' || next[1] == 'u' || afterI == "ien");
    if (softens && glide) return std::nullopt;
    return to;
}

// A y before a vowel that ends a vowel pair (ay, ey, oy, uy) stays with the pair: "boy·ish", "buy·er",
// "con·vey·ance". Not after a word's first letter ("a·yah", "o·yez") or the prefix "be" ("be·yond"), nor
// where two words meet ("grave·yard"), nor where the y is a syllable's whole vowel ("coy·o·te": the piece
// after it would be empty). `nucleusEnd`: where the vowel that begins at the y ends.
int pastVowelPairY(std::string_view letters, int at, int nucleusEnd, const BreakHints& hints)
{
    const auto letter = [&](int i) { return letters[static_cast<std::size_t>(i)]; };
    if (at < 2 || at + 1 >= nucleusEnd || letter(at) != 'y') return at;
    const char before = letter(at - 1);
    const bool pair = (before == 'a' || before == 'e' || before == 'o' || before == 'u') &&
                      !(at == 2 && letters.starts_with("be"));
    const bool boundary =
        std::find(hints.boundaries.begin(), hints.boundaries.end(), at) != hints.boundaries.end();
    return pair && !boundary && isVowelLetter(letter(at + 1)) ? at + 1 : at;
}

// A lone r between two vowels: "er" keeps it ("cel·er·an·do", "ver·y"), unless the pronouncing lexicon
// knows the e to be long or weak ("se·ries"); so does the short a of a listed word's primary stress. Before
// "ri" and a vowel, an a leaves it to the next syllable ("a·be·ce·da·ri·an", "va·ri·ous"), and so does the
// e of a word the lexicon lacks ("ar·te·ri·al"), and any e before a final o, a or ie ("bo·le·ro",
// "tem·pe·ra", "co·te·rie"). The a of a word the lexicon lacks keeps it in the first syllable before another
// a ("car·a·bid").
std::optional<int> rBreak(std::string_view letters, int from, int to, const BreakHints& hints, bool closed,
                          bool primary)
{
    const auto at = [&](int i) { return letters[static_cast<std::size_t>(i)]; };
    if (to - from != 1 || from < 1 || at(from) != 'r' || (from >= 2 && isVowelLetter(at(from - 2))))
        return std::nullopt;
    const int size = static_cast<int>(letters.size());
    const char vowel = at(from - 1);
    const bool riVowel = to + 1 < size && at(to) == 'i' && isVowelLetter(at(to + 1));
    const bool guessedE = vowel == 'e' && !hints.stressKnown;
    if ((vowel == 'a' || guessedE) && riVowel) return from;
    const std::string_view rest = letters.substr(static_cast<std::size_t>(to));
    if (vowel == 'e' && (rest == "o" || rest == "os" || rest == "a" || rest == "ie" || rest == "ies"))
        return from;
    // A guessed e before the stressed o of "-osis", "-otic", "-oma" is open: "scle·ro·sis", "ce·ro·ma"; so is
    // one before a final Latin or Greek "-us", "-as", "-on": "hes·pe·rus", "e·phem·e·ron".
    for (std::string_view ending : {"osis", "oses", "otic", "oma", "omas", "omata", "us", "as", "on"})
        if (guessedE && rest == ending) return from;
    if ((vowel == 'i' || vowel == 'y') && closed && hints.stressKnown) return to;
    // The short a of the primary stress: "par·a·dox", "car·a·mel"; not that of "-ary" ("va·ry"), nor one
    // before a final vowel ("pa·ra").
    if (vowel == 'a' && primary && closed && hints.stressKnown && at(to) != 'y' && to + 1 < size) return to;
    if (vowel == 'e' && (!hints.stressKnown || closed)) return to;
    const bool firstSyllable = std::none_of(letters.begin(), letters.begin() + from - 1, isVowelLetter);
    if (vowel == 'a' && at(to) == 'a' && firstSyllable && !hints.stressKnown) return to;
    return std::nullopt;
}

// The consonant before the l of a final "le", said as a syllable of its own, begins it: "nee·dle",
// "cas·tle", "dwin·dle·ment" (ck stays whole: "buck·le").
std::optional<int> syllabicLBreak(std::string_view letters, int from, int to, const BreakHints& hints)
{
    const auto at = [&](int i) { return letters[static_cast<std::size_t>(i)]; };
    if (to - from < 2 || at(to - 1) != 'l' || at(to) != 'e') return std::nullopt;
    // The le ends the word, or a word or suffix follows it ("cas·tle·ward"); not "-less", "-let"
    // ("seed·less", "bract·let").
    const std::string_view rest = letters.substr(static_cast<std::size_t>(to) + 1);
    const bool ending = rest.empty() || rest == "s" || rest == "d";
    const bool beforeWord =
        std::find(hints.boundaries.begin(), hints.boundaries.end(), to + 1) != hints.boundaries.end() &&
        !rest.starts_with("s") && !rest.starts_with("t");
    if (!ending && !beforeWord) return std::nullopt;
    if (std::string_view("bcdfgkptz").find(at(to - 2)) == std::string_view::npos) return std::nullopt;
    if (at(to - 2) == 'k' && at(to - 3) == 'c') return to - 1;
    return to - 2;
}

// Whether the stressed short vowel of a listed word keeps the stop of a stop and l or r after it, as
// dictionaries divide "rep·li·ca", "sac·ra·ment", "dip·lo·mat": not after a vowel pair ("bu·reau·cra·cy"),
// nor before a final syllable of one vowel ("ca·dre", "no·bly").
bool keepsStopBeforeLiquid(std::string_view letters, int from, int to, const BreakHints& hints)
{
    const auto at = [&](int i) { return letters[static_cast<std::size_t>(i)]; };
    const bool stopAndLiquid = std::string_view("pbtdcgf").find(at(from)) != std::string_view::npos &&
                               (at(from + 1) == 'l' || at(from + 1) == 'r');
    const bool oneVowelBefore = from < 2 || !isVowelLetter(at(from - 2));
    const bool longerEnding = static_cast<int>(letters.size()) - to >= 2;
    return hints.stressKnown && stopAndLiquid && oneVowelBefore && longerEnding;
}

// The break between two nuclei: where two words or a suffix meet, else after the consonant a stressed short
// vowel keeps (`closed`), else the patterns' choice, else the longest onset that parts no pair.
int breakBetween(std::string_view letters, int from, int to, const BreakHints& hints, bool closed,
                 bool primary)
{
    for (int boundary : hints.boundaries)
        if (boundary >= std::max(from, 1) && boundary <= to) return boundary;
    if (const std::optional<int> r = rBreak(letters, from, to, hints, closed, primary)) return *r;
    if (const std::optional<int> le = syllabicLBreak(letters, from, to, hints)) return *le;
    if (to - from == 2) {
        const std::string_view pair = letters.substr(static_cast<std::size_t>(from), 2);
        // The Greek "style" stays whole: "per·i·style", "au·to·styl·ic".
        if (pair == "st" && letters.substr(static_cast<std::size_t>(to), 2) == "yl") return from;
        // Between vowels, an s parts from the t, m, q or k after it ("ab·las·tem·ic", "a·bys·mal"), and n
        // from g ("an·ger", "fin·ger"; "sing·er" is a suffix's).
        if (pair == "st" || pair == "sm" || pair == "sq" || pair == "sk" || pair == "ng") return from + 1;
        // So does an s from a c said as s ("ad·o·les·cent", "dis·ci·ple"; but "de·scend", "re·scind").
        const char next = letters[static_cast<std::size_t>(to)];
        const bool prefixed = from == 2 && (letters.starts_with("de") || letters.starts_with("re"));
        if (pair == "sc" && (next == 'e' || next == 'i' || next == 'y') && !prefixed) return from + 1;
        // A stressed short vowel keeps the s of sp and sc ("des·pot", "mas·cot"), and the stop of a stop and
        // l or r in a listed word.
        if ((pair == "sp" || pair == "sc") && closed) return from + 1;
        if (closed && keepsStopBeforeLiquid(letters, from, to, hints)) return from + 1;
    }
    if (to - from == 3) {
        // So does the s of str ("dis·trict", "mis·tress"); tch stays with the vowel before ("kitch·en").
        const std::string_view three = letters.substr(static_cast<std::size_t>(from), 3);
        if (three == "str") return from + 1;
        if (three == "tch") return to;
    }
    if (closed)
        if (const std::optional<int> kept = closedBreak(letters, from, to)) return *kept;
    // No syllable begins with ck: "hack·ee", "pick·eer" (but "ac·knowl·edge").
    if (to - from >= 2 && letters.substr(static_cast<std::size_t>(to - 2), 2) == "ck" &&
        hints.patterns.after(static_cast<std::size_t>(to - 2)))
        return to;
    for (int at = std::max(from, 1); at <= to; ++at)
        if (hints.patterns.after(static_cast<std::size_t>(at - 1)) && !partsPhAfterConsonant(letters, at))
            return at;
    for (int at = from; at <= to; ++at) {
        const std::string_view onset =
            letters.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(to - at));
        if (!partsALetterPair(letters, at) && isSyllableOnset(onset)) return at;
    }
    for (int at = to; at > from; --at) {
        if (!partsALetterPair(letters, at)) return at;
    }
    return to;
}

} // namespace

bool isSyllableOnset(std::string_view consonants)
{
    if (consonants.size() <= 1)
        return consonants.empty() || (consonants[0] >= 'a' && consonants[0] <= 'z' && consonants[0] != 'x');
    return std::find(kClusterOnsets.begin(), kClusterOnsets.end(), consonants) != kClusterOnsets.end();
}

std::vector<int> syllableBreaks(std::string_view letters, const std::vector<VowelGroup>& groups,
                                const std::vector<int>& shares, const BreakHints& hints)
{
    // Room for the usual nuclei and breaks, in one allocation each.
    std::vector<Nucleus> nuclei;
    nuclei.reserve(3 * groups.size());
    std::vector<int> silentEnds;
    silentEnds.reserve(3 * groups.size());
    findNuclei(letters, groups, shares, nuclei, silentEnds);
    std::vector<int> breaks;
    breaks.reserve(nuclei.size());
    for (std::size_t i = 1; i < nuclei.size(); ++i) {
        const int from = std::max(nuclei[i - 1].end, silentEnds[i]);
        const int to = nuclei[i].begin;
        // A silent e between keeps the consonant before it: "love·ly" is not "lovel·y".
        const bool closed =
            i - 1 < 32 && ((hints.closed >> (i - 1)) & 1u) != 0 && silentEnds[i] < nuclei[i - 1].end;
        const bool primary = hints.primaryStress == static_cast<int>(i);
        const int at = from >= to ? to : breakBetween(letters, from, to, hints, closed, primary);
        breaks.push_back(at == to ? pastVowelPairY(letters, at, nuclei[i].end, hints) : at);
    }
    return breaks;
}

} // namespace kestrova
