#include "lookup/offline/share_conventions.h"

#include "lookup/offline/word_letters.h"

#include <algorithm>
#include <iterator>

namespace kestrova {

// A long i or ou said with an r-coloured vowel after it ("ˈfaɪ.ɚ", "ˈaʊ.ɚ") is one piece, as dictionaries
// print "fire", "hour", "choir", "de·sire": the second syllable has no vowel letter of its own, so the
// split keeps fewer pieces than the count. And the u after q is no vowel ("re·quire", not "re·qu·ire").
void keepRColouredVowelsWhole(std::string_view letters, const std::vector<VowelGroup>& groups,
                              std::string_view said, std::vector<int>& shares)
{
    if (shares.size() != groups.size()) return;
    const bool rColoured =
        said.find("aɪ.ɚ") != std::string_view::npos || said.find("aʊ.ɚ") != std::string_view::npos;
    const auto at = [&](int k) {
        return k < static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(k)] : '\0';
    };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const VowelGroup g = groups[i];
        const bool afterQ =
            g.begin > 0 && at(g.begin - 1) == 'q' && at(g.begin) == 'u' && g.end - g.begin >= 2;
        if (afterQ && shares[i] >= g.end - g.begin) shares[i] = g.end - g.begin - 1; // "quire", but "qui·et"
        if (!rColoured || at(g.end) != 'r') continue;
        const bool pair = g.end - g.begin == 2 && (at(g.begin) == 'o' || at(g.begin) == 'u');
        if (pair && shares[i] == 2) shares[i] = 1; // "hour", "choir"
        const bool longI = at(g.end - 1) == 'i' || at(g.end - 1) == 'y';
        // The e of "fire", "fired", "fireless", not that of a suffix "-er" ("ac·quir·er").
        const bool silentE = i + 1 < groups.size() && groups[i + 1].begin == g.end + 1 &&
                             groups[i + 1].end == g.end + 2 && at(g.end + 1) == 'e' && at(g.end + 2) != 'r';
        if (longI && silentE && shares[i] == 1 && shares[i + 1] == 1) shares[i + 1] = 0; // "fire", "hired"
    }
}

namespace {

bool endsInSyllabicConsonant(std::string_view letters)
{
    if (letters.ends_with("ism") || letters.ends_with("isms")) return true;
    for (std::string_view ending : {"ling", "lings", "ler", "lers"}) {
        if (!letters.ends_with(ending) || letters.size() < ending.size() + 3) continue;
        const char before = letters[letters.size() - ending.size() - 1];
        return std::string_view("bcdfgkpstz").find(before) != std::string_view::npos;
    }
    return false;
}

} // namespace

void keepTeamsWholeBeforeSyllabicConsonant(std::string_view letters, const std::vector<VowelGroup>& groups,
                                           std::vector<int>& shares)
{
    static constexpr std::string_view kTeams[] = {"ou", "au", "ee", "ai", "ei"};
    if (shares.size() != groups.size() || !endsInSyllabicConsonant(letters)) return;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const VowelGroup g = groups[i];
        const std::string_view head = letters.substr(static_cast<std::size_t>(g.begin), 2);
        const bool team = std::find(std::begin(kTeams), std::end(kTeams), head) != std::end(kTeams);
        // The i of "-ism" is its own ("the·ism", "ar·cha·ism").
        const bool ismI = letters.substr(static_cast<std::size_t>(g.end)).starts_with("sm");
        if (team && !ismI && shares[i] >= 2 && shares[i] == g.end - g.begin) {
            --shares[i];
            return; // the syllabic consonant has one syllable to give back
        }
    }
}

// The e that keeps a c or g soft before "-able" or "-ability" stays silent with it: "peace·a·ble",
// "man·age·a·ble", "change·a·bil·i·ty", not "pea·cea·ble". The group "ea" becomes a silent e and an a.
void keepSofteningE(std::string_view letters, std::vector<VowelGroup>& groups, std::vector<int>& shares)
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int begin = groups[i].begin;
        const int end = groups[i].end;
        const auto at = [&](int k) { return letters[static_cast<std::size_t>(k)]; };
        if (end - begin != 2 || begin < 1 || at(begin) != 'e' || at(begin + 1) != 'a') continue;
        const std::string_view after = letters.substr(static_cast<std::size_t>(end));
        if ((at(begin - 1) != 'c' && at(begin - 1) != 'g') ||
            !(after.starts_with("bl") || after.starts_with("bil")))
            continue;
        if (shares.empty()) shares.assign(groups.size(), 1);
        if (shares[i] != 1) continue;
        groups[i] = {begin, begin + 1};
        groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(i) + 1, VowelGroup{begin + 1, end});
        shares[i] = 0;
        shares.insert(shares.begin() + static_cast<std::ptrdiff_t>(i) + 1, 1);
    }
}

void keepSilentE(int at, std::vector<VowelGroup>& groups, std::vector<int>& shares)
{
    const auto group =
        std::find_if(groups.begin(), groups.end(), [&](VowelGroup g) { return g.begin == at; });
    if (group == groups.end() || group->end - group->begin < 2) return;
    if (shares.empty()) shares.assign(groups.size(), 1);
    const auto i = group - groups.begin();
    // A group that gives two syllables parts after the e already.
    if (shares.size() != groups.size() || shares[static_cast<std::size_t>(i)] != 1) return;
    const VowelGroup rest{at + 1, group->end};
    *group = {at, at + 1};
    groups.insert(group + 1, rest);
    shares.insert(shares.begin() + i, 0);
}

// Shares for a count the usual groups cannot hold: the syllables beyond one a group go to the groups with
// the most vowel letters to spare ("ba·i·o", "ta·o·ism"; the u of "qu" is none, nor the i of "-tial"),
// so that as many syllables as the letters allow have a vowel letter of their own. Empty when no group
// has one to spare.
std::vector<int> spreadOverVowels(std::string_view letters, const std::vector<VowelGroup>& groups, int count)
{
    std::vector<int> shares(groups.size(), 1);
    const auto spare = [&](std::size_t i) {
        const VowelGroup g = groups[i];
        const auto at = [&](int k) { return letters[static_cast<std::size_t>(k)]; };
        const char before = g.begin > 0 ? at(g.begin - 1) : '\0';
        const bool afterQ = at(g.begin) == 'u' && before == 'q';
        // The i of "-tial", "-sian", "-cial" is part of a consonant's sound ("mar·tial·ism").
        const bool softened = at(g.begin) == 'i' && (before == 't' || before == 's' || before == 'c');
        return softened ? 0 : g.end - g.begin - shares[i] - (afterQ ? 1 : 0);
    };
    bool spread = false;
    for (int total = static_cast<int>(groups.size()); total < count; ++total) {
        std::size_t roomiest = groups.size();
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (spare(i) > 0 && (roomiest == groups.size() || spare(i) > spare(roomiest))) roomiest = i;
        if (roomiest == groups.size()) break;
        ++shares[roomiest];
        spread = true;
    }
    return spread ? shares : std::vector<int>();
}

} // namespace kestrova
