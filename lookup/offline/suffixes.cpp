#include "lookup/offline/suffixes.h"

#include "lookup/offline/vowel_groups.h"
#include "lookup/offline/word_letters.h"

#include <utility>

namespace kestrova {

namespace {

// The learned suffixes that also join short English words: "block·ish", "boss·age", "bend·a·ble",
// "heir·ess".
bool joinsShortWords(std::string_view suffix)
{
    return suffix == "ish" || suffix == "age" || suffix == "able" || suffix == "ably" ||
           suffix == "ability" || suffix == "ess";
}

} // namespace

// The suffixes that join any English word; the others came with Latin and French words.
bool isNativeSuffix(std::string_view suffix)
{
    return suffix.starts_with("ing") || suffix.starts_with("er") || suffix == "ed" || suffix == "est";
}

// Whether these letters can be a word that took this suffix, before the lexicon is asked.
bool mayTakeSuffix(std::string_view stem, std::string_view suffix)
{
    const char last = stem.back();
    if (isVowelLetter(last)) return false;
    if (suffix == "ed" && last != 't' && last != 'd') return false; // "jumped" is one syllable
    // "crit·i·cism", "goth·i·cize": the c is softened.
    if (last == 'c' && (suffix.starts_with("is") || suffix.starts_with("iz"))) return false;
    if (suffix == "y") {
        // The y of "love·ly", "ba·by" is no suffix ("lovel" and "bab" are names the lexicon knows); "-ory"
        // and "-ary" open their vowel: "ad·vi·so·ry", "al·a·ry" (but "arch·er·y").
        if (last == 'l' || stem.size() < 4) return false;
        if (stem.ends_with("or") || stem.ends_with("ar")) return false;
    } else if (!isNativeSuffix(suffix) && !joinsShortWords(suffix) && stem.size() < 5) {
        return false; // "tang·ent", "pol·ish": short words that only look like stems
    } else if (suffix == "al" && (stem.ends_with("ic") || !isVowelLetter(stem[stem.size() - 2]))) {
        return false; // "crit·i·cal" (as dictionaries now divide it, not 1913's "crit·ic·al"),
                      // "ac·ci·den·tal"
    }
    // A consonant the suffix doubled goes with it ("club·ber").
    return !(stem[stem.size() - 2] == last && last != 'l' && last != 's' && last != 'f' && last != 'z');
}

PlainSounds::PlainSounds(std::string_view ipa)
{
    for (std::size_t at = 0; at < ipa.size() && m_size < m_bytes.size();) {
        // ˈ and ˌ are U+02C8 and U+02CC: CB 88 and CB 8C in UTF-8.
        const bool stressMark =
            ipa[at] == '\xCB' && at + 1 < ipa.size() && (ipa[at + 1] == '\x88' || ipa[at + 1] == '\x8C');
        if (stressMark) {
            at += 2;
        } else if (ipa[at] == '.') {
            ++at;
        } else {
            m_bytes[m_size++] = ipa[at++];
        }
    }
}

// Whether a word is said as its stem and the suffix's sound ("ˈwɔn.tɪd" is "wɔnt" and "ɪd", but "ˈnʌm.bɚ"
// is not "nʌm" and "ɚ"). True when either pronunciation is unknown: then the spelling alone decides.
bool saidAsStemAndSuffix(std::string_view word, std::string_view stem, std::string_view suffix)
{
    static const std::pair<std::string_view, std::string_view> kSounds[] = {{"ing", "ɪŋ"},
                                                                            {"ings", "ɪŋz"},
                                                                            {"er", "ɚ"},
                                                                            {"ers", "ɚz"},
                                                                            {"ed", "ɪd"},
                                                                            {"ed", "əd"},
                                                                            {"est", "ɪst"},
                                                                            {"est", "əst"},
                                                                            {"ish", "ɪʃ"},
                                                                            {"y", "i"},
                                                                            {"ism", "ɪzəm"},
                                                                            {"isms", "ɪzəmz"},
                                                                            {"ist", "ɪst"},
                                                                            {"ist", "əst"},
                                                                            {"ists", "ɪsts"},
                                                                            {"ists", "əsts"},
                                                                            {"able", "əbəl"},
                                                                            {"ably", "əbli"},
                                                                            {"ence", "əns"},
                                                                            {"ance", "əns"},
                                                                            {"ent", "ənt"},
                                                                            {"ant", "ənt"},
                                                                            {"ive", "ɪv"},
                                                                            {"ize", "aɪz"},
                                                                            {"ise", "aɪz"},
                                                                            {"ous", "əs"},
                                                                            {"or", "ɚ"},
                                                                            {"ors", "ɚz"},
                                                                            {"en", "ən"},
                                                                            {"ee", "i"},
                                                                            {"ess", "əs"},
                                                                            {"ess", "ɪs"},
                                                                            {"ees", "iz"},
                                                                            {"ancy", "ənsi"},
                                                                            {"ency", "ənsi"},
                                                                            {"ible", "əbəl"},
                                                                            {"ibly", "əbli"},
                                                                            {"age", "ɪdʒ"},
                                                                            {"al", "əl"},
                                                                            {"ability", "əbɪləti"},
                                                                            {"ability", "əbɪlɪti"},
                                                                            {"ibility", "əbɪləti"},
                                                                            {"ibility", "əbɪlɪti"}};
    if (word.empty() || stem.empty()) return true;
    const PlainSounds whole(word);
    const PlainSounds start(stem);
    if (!whole.view().starts_with(start.view())) return false;
    const std::string_view rest = whole.view().substr(start.view().size());
    for (const auto& [letters, sound] : kSounds)
        if (letters == suffix && rest == sound) return true;
    return false;
}

// Whether a word the lexicon lacks ends in a weak -ate or -ize with a native suffix, which takes their
// consonant ("an·nu·la·ted", "ag·gran·di·zer"): after two syllables or more, not said "eat" or "oat".
bool isWeakEnding(std::string_view stem, std::string_view suffix)
{
    if (!isNativeSuffix(suffix) || suffix.starts_with("est") || stem.size() < 4) return false;
    if (!stem.ends_with("at") && !stem.ends_with("iz")) return false;
    const char before = stem[stem.size() - 3];
    return (!isVowelLetter(before) || before == 'i') && vowelGroups(stem).size() >= 2;
}

// Where "-ion" meets a suffix that begins with a vowel: it keeps its n ("dic·tion·a·ry", "ad·di·tion·al",
// "mis·sion·ar·ies"); 0 when the word has no such ending.
int ionBeforeSuffixAt(std::string_view letters)
{
    static constexpr std::string_view kEndings[] = {"ionary",  "ionaries", "ional",  "ionally", "ionist",
                                                    "ionists", "ionism",   "ionate", "ioner",   "ioners",
                                                    "ionable", "ioned",    "ioning"};
    for (std::string_view ending : kEndings)
        if (endsWith(letters, ending)) return static_cast<int>(letters.size() - ending.size()) + 3;
    return 0;
}

} // namespace kestrova
