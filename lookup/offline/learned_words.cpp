#include "lookup/offline/learned_words.h"

#include "lookup/offline/lexicon_file.h"
#include "lookup/offline/syllable_breaks.h"
#include "lookup/offline/word_letters.h"

#include <algorithm>
#include <iterator>

namespace kestrova {

namespace {

// In a word the lexicon lacks, two vowels that spell no one sound of English are two syllables:
// "ka·o·lin·ic", "du·o·de·na·ry", and so are the i and e before t and a vowel ("fi·li·e·ty"). Not after a
// consonant the i softens ("Asian") nor after q or g ("quad", "lan·guage").
void sayPairsApart(std::string_view letters, const std::vector<VowelGroup>& groups,
                   std::vector<GroupCounts>& odds)
{
    static constexpr std::string_view kApart[] = {"ia", "ua", "uo", "ao", "ii"};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const VowelGroup g = groups[i];
        if (g.begin == 0) continue;
        const std::string_view group =
            letters.substr(static_cast<std::size_t>(g.begin), static_cast<std::size_t>(g.end - g.begin));
        const std::string_view after = letters.substr(static_cast<std::size_t>(g.end));
        const char before = letters[static_cast<std::size_t>(g.begin - 1)];
        // The u of "-uous", "-uity", "-uist", "-uism" is a syllable of its own: "an·frac·tu·ous",
        // "as·si·du·i·ty", "cas·u·ist" (not after q, nor "-guist": "lin·guist").
        const bool uiApart =
            group == "ui" && (after == "ty" || ((after == "st" || after == "sm") && before != 'g'));
        if ((group == "uou" || uiApart) && before != 'q') odds[i] = GroupCounts{0.0, 0.0, 1.0};
        if (g.end - g.begin != 2) continue;
        if (std::string_view("ctsgxzq").find(before) != std::string_view::npos) continue;
        const bool ieApart = group == "ie" && after.size() >= 2 && after[0] == 't' && isVowelLetter(after[1]);
        if (ieApart || std::find(std::begin(kApart), std::end(kApart), group) != std::end(kApart))
            odds[i] = GroupCounts{0.0, 0.0, 1.0};
    }
}

bool twoLightSyllablesAfter(std::string_view rest)
{
    std::vector<VowelGroup> groups = vowelGroups(rest);
    const bool silentE =
        groups.size() > 1 && groups.back().begin + 1 == static_cast<int>(rest.size()) && rest.back() == 'e';
    if (silentE) groups.pop_back();
    return groups.size() == 2 && groups[0].begin == 1 && groups[0].end == 2 && groups[1].begin == 3;
}

} // namespace

// For a word the lexicon lacks, the vowels of endings whose syllables the odds of its letters may miss. Said:
// the a of "-ically" ("crit·i·cal·ly"; the pronouncing lexicon often runs it together), the e of "-edly" and
// "-edness" after any consonant ("a·maz·ed·ly"), the e of "-ness", "-less" and "-ment", and that of "-ble"
// before them ("al·ter·a·ble·ness"); silent: another e before a suffix that begins with a consonant
// ("ab·ster·sive·ness"); said apart: the two vowels of some learned endings, and of "zoo-".
namespace {

// Pairs that stay one vowel after a prefix: "ex·traught", "hy·droid", "ma·crou·ra".
bool isVowelPair(std::string_view pair)
{
    return pair == "au" || pair == "oi" || pair == "ou";
}

// A prefix that ends in a vowel is a syllable apart from the vowel after it: "an·ti·al·bu·mid",
// "ar·chi·e·pis·co·pal", "ther·mo·e·lec·tric".
void sayPrefixApart(std::string_view letters, const std::vector<VowelGroup>& groups,
                    std::vector<GroupCounts>& odds)
{
    static constexpr std::string_view kPrefixes[] = {
        "anti",  "semi",  "multi",  "archi", "demi",  "hemi",  "peri",  "intra",   "extra", "ultra",
        "supra", "infra", "contra", "retro", "micro", "macro", "proto", "electro", "hydro", "thermo"};
    for (std::string_view prefix : kPrefixes) {
        const std::size_t end = prefix.size();
        if (!letters.starts_with(prefix) || letters.size() <= end + 2 || !isVowelLetter(letters[end]) ||
            isVowelPair(letters.substr(end - 1, 2)))
            continue;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].begin + 1 == static_cast<int>(end) && groups[i].end - groups[i].begin == 2)
                odds[i] = GroupCounts{0.0, 0.0, 1.0};
    }
}

} // namespace

void sayVowelsTheOddsMiss(std::string_view letters, const std::vector<VowelGroup>& groups,
                          std::vector<GroupCounts>& odds)
{
    sayPairsApart(letters, groups, odds);
    const auto share = [&](std::size_t fromEnd, int syllables) {
        const int at = static_cast<int>(letters.size() - fromEnd);
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].begin == at && groups[i].end == at + 1) {
                odds[i] = GroupCounts{};
                odds[i][static_cast<std::size_t>(syllables)] = 1.0;
            }
    };
    sayPrefixApart(letters, groups, odds);
    // The Greek "zoo-" is two syllables: "zo·o·phyte", "zo·og·ra·phy".
    if (letters.starts_with("zoo") && letters.size() > 5 && !isVowelLetter(letters[3]))
        odds[0] = GroupCounts{0.0, 0.0, 1.0};
    if (letters.ends_with("ically")) share(4, 1);
    // The e of "-escent" and "-escence" is said: "de·li·tes·cent", "vi·res·cence".
    for (std::size_t at = letters.find("escen"); at != std::string_view::npos;
         at = letters.find("escen", at + 1))
        share(letters.size() - at, 1);
    if (letters.ends_with("edly") && letters.size() > 5) share(4, 1);
    if (letters.ends_with("edness") && letters.size() > 7) share(6, 1);
    for (std::string_view suffix : {"ness", "less", "ment", "ful", "ly"}) {
        if (!endsWith(letters, suffix) || letters.size() < suffix.size() + 4) continue;
        if (suffix.size() == 4) share(3, 1); // the e of "-ness", "-less", "-ment"
        // A silent e before the suffix stays silent ("ab·ster·sive·ness"), but that of "-ble" is a
        // syllable's ("a·ble·ness").
        const std::size_t e = suffix.size() + 1;
        const char before = letters[letters.size() - e - 1];
        const bool syllabicL = before == 'l' && !isVowelLetter(letters[letters.size() - e - 2]);
        if (letters[letters.size() - e] == 'e' && !isVowelLetter(before)) share(e, syllabicL ? 1 : 0);
    }
    // Two vowels of a learned ending said apart: "a·che·an", "mu·se·um", "o·le·ic", "e·go·ism", also after
    // a t or g ("lac·te·al", "au·ge·an"). Not "-cean" and the like after a softened consonant ("ce·ta·cean"),
    // nor "-eable" after any ("peace·a·ble", "change·a·ble").
    static constexpr std::string_view kApart[] = {"ean",   "eal",   "eum",  "eus",  "ei",   "eic",
                                                  "ein",   "oic",   "oism", "aism", "eism", "eate",
                                                  "eable", "eably", "eist", "oist", "aist", "oate"};
    std::size_t last = groups.size();
    if (last >= 2 && groups.back().begin == static_cast<int>(letters.size()) - 1 && letters.back() == 'e')
        --last; // the group before a silent e ("-eate", "-eable")
    if (last == 0) return;
    const VowelGroup group = groups[last - 1];
    if (group.end - group.begin != 2 || group.begin < 2) return;
    const std::string_view ending = letters.substr(static_cast<std::size_t>(group.begin));
    const char before = letters[static_cast<std::size_t>(group.begin - 1)];
    const bool softened = std::string_view("csxz").find(before) != std::string_view::npos;
    const bool marksSoft = std::string_view("ctsgxz").find(before) != std::string_view::npos;
    for (std::string_view apart : kApart)
        if (ending == apart && !(softened && (apart.starts_with("eal") || apart.starts_with("ean"))) &&
            !(marksSoft && apart.starts_with("eab")))
            odds[last - 1] = GroupCounts{0.0, 0.0, 1.0};
}

// For a word the lexicon lacks, the syllable before an ending that puts the stress on it and says its
// vowel short unless it is a u: "-ic" ("as·then·ic", "am·yl·ic"; but "cu·bic"), and the learned endings
// whose stress falls before a light syllable ("an·drot·o·my", "a·cid·im·e·ter", "ho·me·op·a·thy",
// "mo·nog·a·mous"). 0 when the word has no such syllable or it is not open with one vowel letter.
std::uint32_t syllableBeforeStressingEnding(std::string_view letters, const std::vector<int>& breaks)
{
    static constexpr std::string_view kEndings[] = {
        "ia",    "ian",   "ial",    "ium",    "ious",    "ea",     "ean",     "ic",     "ity",
        "ify",   "ular",  "ulous",  "ulate",  "uous",    "inous",  "ulent",   "itor",   "icle",
        "ics",   "ical",  "ically", "omy",    "eter",    "etry",   "athy",    "enous",  "eny",
        "atry",  "amy",   "raphy",  "rapher", "agy",     "agous",  "ony",     "racy",   "ogy",
        "ogist", "erous", "orous",  "yllous", "anous",   "odous",  "arous",   "okous",  "omous",
        "oda",   "alous", "olite",  "onous",  "omist",   "alent",  "iline",   "odite",  "athist",
        "amist", "olous", "onus",   "acoid",  "oline",   "ogen",   "era",     "alence", "olism",
        "onant", "achy",  "olist",  "ulose",  "itive",   "amous",  "ula",     "ulae",   "ulum",
        "erite", "enite", "eous",   "ograph", "ographs", "oscope", "oscopes", "ogram",  "ograms"};
    // After these an i or y is short, other vowels long: "ac·tin·i·a", "dig·y·ni·an", "in·sid·i·ous",
    // "vi·min·e·ous" (but "mag·no·li·a", "spon·ta·ne·ous").
    static constexpr std::string_view kAfterShortI[] = {"ia",   "ian", "ial", "ium",
                                                        "ious", "ea",  "ean", "eous"};
    const auto iEnding = std::find_if(std::begin(kAfterShortI), std::end(kAfterShortI),
                                      [&](std::string_view ending) { return endsWith(letters, ending); });
    if (iEnding != std::end(kAfterShortI) && letters.size() > iEnding->size() + 2) {
        const std::size_t consonant = letters.size() - iEnding->size() - 1;
        const char vowel = letters[consonant - 1];
        const bool softened = std::string_view("ctsgxz").find(letters[consonant]) != std::string_view::npos;
        if ((vowel != 'i' && vowel != 'y') || softened) return 0;
    }
    for (std::string_view ending : kEndings) {
        if (!endsWith(letters, ending)) continue;
        const auto at = [&](int i) { return letters[static_cast<std::size_t>(i)]; };
        int consonant = static_cast<int>(letters.size() - ending.size()) - 1;
        if (consonant < 2) return 0;
        const char before = at(consonant - 1);
        if (at(consonant) == 'h' && (before == 'p' || before == 't' || before == 'c' || before == 's'))
            --consonant; // "oph·a·gy"
        const auto k = std::find(breaks.begin(), breaks.end(), consonant);
        if (consonant < 2 || k == breaks.end() || k - breaks.begin() >= kMostClosedSyllables) return 0;
        const char vowel = at(consonant - 1);
        // One vowel letter, or the second of two said apart ("ab·i·og·e·nous").
        const bool apart = std::find(breaks.begin(), breaks.end(), consonant - 1) != breaks.end();
        const bool single =
            isVowelLetter(vowel) && (!isVowelLetter(at(consonant - 2)) || apart) && vowel != 'u';
        // Only an a is short before a combining o and "-graph", "-scope", "-gram": "gal·van·o·scope",
        // "chro·mat·o·graph" (but "ky·mo·graph", "pho·no·gram").
        const bool combiningO =
            ending.starts_with("ograph") || ending.starts_with("oscope") || ending.starts_with("ogram");
        if (combiningO && vowel != 'a') return 0;
        // An a, e or o before one s and -ic is long: "ba·sic", "am·ne·sic" (but "phys·ic").
        const bool longBeforeSic = (ending == "ic" || ending == "ics") && at(consonant) == 's' &&
                                   (vowel == 'a' || vowel == 'e' || vowel == 'o');
        if (longBeforeSic) return 0;
        return single && !isVowelLetter(at(consonant)) && at(consonant) != 'r' ? 1u << (k - breaks.begin())
                                                                               : 0;
    }
    return 0;
}

// Where the chemist's "-amide" and "-amine" part: after the m ("car·bam·ide", "meth·yl·am·ine"), and after
// the l of an "-yl" before them; "ethyl" after its th; "-acid" after its c ("hy·drac·id", "ox·y·ac·id").
// Nothing added when the word has none.
void chemicalNameBreaks(std::string_view letters, std::vector<int>& breaks)
{
    for (std::string_view acid : {"acid", "acids"})
        if (endsWith(letters, acid) && letters.size() >= acid.size() + 3)
            breaks.push_back(static_cast<int>(letters.size() - acid.size()) + 2);
    // "Ethyl" and "methyl" keep their th: "meth·yl·am·ine", "di·eth·yl" (but "-ic" takes the stress:
    // "e·thyl·ic").
    for (std::size_t at = letters.find("ethyl"); at != std::string_view::npos;
         at = letters.find("ethyl", at + 1))
        if (letters.substr(at + 5, 2) != "ic") breaks.push_back(static_cast<int>(at) + 3);
    for (std::string_view ending : {"amide", "amides", "amine", "amines"}) {
        if (!endsWith(letters, ending) || letters.size() < ending.size() + 2) continue;
        const std::size_t a = letters.size() - ending.size();
        if (letters.substr(0, a).ends_with("yl")) breaks.push_back(static_cast<int>(a));
        breaks.push_back(static_cast<int>(a) + 2);
        return;
    }
}

// Where "-ic" meets an r that a stressed short vowel before it keeps: "al·le·gor·ic", "bu·tyr·ic" (not a u:
// "sul·fu·ric"); 0 when there is none.
int rBeforeIcAt(std::string_view letters)
{
    const std::size_t ending = endsWith(letters, "ics") ? 3 : endsWith(letters, "ic") ? 2 : 0;
    if (ending == 0 || letters.size() < ending + 4) return 0;
    const std::size_t r = letters.size() - ending - 1;
    const char vowel = letters[r - 1];
    const bool single = isVowelLetter(vowel) && vowel != 'u' && !isVowelLetter(letters[r - 2]);
    return letters[r] == 'r' && single ? static_cast<int>(r) + 1 : 0;
}

// Where a Greek root that begins with s and a consonant ends a word the lexicon lacks, after a combining
// vowel: "chro·ma·scope", "ac·tin·o·stome", "ther·mo·stat"; 0 when there is none.
int finalRootAt(std::string_view letters)
{
    static constexpr std::string_view kRoots[] = {"scope", "scopes", "stome", "stomes",
                                                  "stat",  "stats",  "static"};
    for (std::string_view root : kRoots) {
        if (!endsWith(letters, root) || letters.size() < root.size() + 2) continue;
        const std::size_t at = letters.size() - root.size();
        return isVowelLetter(letters[at - 1]) ? static_cast<int>(at) : 0;
    }
    return 0;
}

// For a word the lexicon lacks that ends in "-ation", "-ic", "-itis", "-osis" and the like, whose stress
// falls on the syllable before the last, the syllable two before that takes a secondary stress: an a or e
// there is short and keeps its consonant ("cem·en·ta·tion", "chel·i·don·ic", "ad·e·ni·tis"). 0 when it does
// not.
std::uint32_t secondaryStress(std::string_view letters, const std::vector<int>& breaks)
{
    static constexpr std::string_view kPenultStressed[] = {"ation",  "ic",    "ics",    "itis",  "osis",
                                                           "icious", "ution", "aceous", "acious"};
    const auto ending = std::find_if(std::begin(kPenultStressed), std::end(kPenultStressed),
                                     [&](std::string_view e) { return endsWith(letters, e); });
    if (ending == std::end(kPenultStressed) || breaks.size() < 3) return 0;
    // The a of "-aceous", "-acious" after a vowel is a syllable of its own: "me·li·a·ceous".
    if (ending->starts_with("ac") && letters.size() > ending->size() &&
        isVowelLetter(letters[letters.size() - ending->size() - 1]))
        return 0;
    const std::size_t k = breaks.size() - 3; // the syllable whose end is this break
    const auto end = static_cast<std::size_t>(breaks[k]);
    const char vowel = letters[end - 1];
    const bool open = (vowel == 'a' || vowel == 'e') && (end < 2 || !isVowelLetter(letters[end - 2]));
    const bool oneConsonant = end + 1 < letters.size() && !isVowelLetter(letters[end]) &&
                              letters[end] != 'r' && letters[end] != 'x' && isVowelLetter(letters[end + 1]);
    return open && oneConsonant && k < kMostClosedSyllables ? 1u << k : 0u;
}

// For a long word the lexicon lacks, whose first syllable takes a secondary stress: an a there is short and
// keeps its consonant ("ab·i·o·gen·e·sis", "bar·o·met·ri·cal"). 0 when it does not.
std::uint32_t firstOfALongWord(std::string_view letters, const std::vector<int>& breaks)
{
    if (breaks.size() < 4) return 0;
    const auto first = static_cast<std::size_t>(breaks[0]);
    const bool openA = letters[first - 1] == 'a' && (first < 2 || !isVowelLetter(letters[first - 2]));
    const bool oneConsonant =
        first + 1 < letters.size() && !isVowelLetter(letters[first]) && isVowelLetter(letters[first + 1]);
    return openA && oneConsonant ? 1u : 0u;
}

// For a word the lexicon lacks that begins with a Greek combining form, the breaks inside and after it, as
// dictionaries divide them: "ep·i·car·di·um", "pol·y·chrest", "an·a·camp·tic", "syn·the·tize".
void combiningFormBreaks(std::string_view letters, std::vector<int>& breaks)
{
    struct Form {
        std::string_view letters;
        std::vector<int> inside; // the breaks within the form
    };
    static const Form kForms[] = {
        {"aniso", {2, 3}},   {"stereo", {3, 5}}, {"pyro", {3}},   {"tetra", {3}}, {"semi", {3}},
        {"quadri", {4}},     {"macro", {3}},     {"holo", {3}},   {"litho", {4}}, {"pachy", {4}},
        {"cephalo", {4, 5}}, {"demi", {3}},      {"chromo", {4}}, {"cyto", {2}},  {"pan", {}},
        {"deca", {3}},       {"epi", {2}},       {"hemi", {3}},   {"peri", {3}},  {"meta", {3}},
        {"ana", {2}},        {"cata", {3}},      {"poly", {3}},   {"mono", {3}},  {"gono", {3}},
        {"meso", {3}},       {"apo", {2}},       {"syn", {}},     {"dys", {}},    {"acro", {2}},
        {"agri", {2}},       {"pycno", {3}},
    };
    static constexpr std::string_view kUnstressedEndings[] = {"ous", "ist", "ism", "gy", "sis",
                                                              "ter", "my",  "ly",  "ny", "dy"};
    for (const Form& form : kForms) {
        if (!startsWith(letters, form.letters) || letters.size() < form.letters.size() + 3) continue;
        if (form.letters == "acro" && letters.substr(4).starts_with("st")) continue; // "a·cros·tic"
        const bool lastVowelAlone = form.letters.size() >= 2 && isVowelLetter(form.letters.back()) &&
                                    !isVowelLetter(form.letters[form.letters.size() - 2]);
        const bool unstressedEnding =
            std::any_of(std::begin(kUnstressedEndings), std::end(kUnstressedEndings),
                        [&](std::string_view ending) { return endsWith(letters, ending); });
        if (lastVowelAlone && unstressedEnding &&
            twoLightSyllablesAfter(letters.substr(form.letters.size()))) {
            // The form's last vowel takes the stress and keeps the consonant after it; the consonant before
            // it begins its syllable: "me·tab·a·sis", "quad·rij·u·gous", "an·i·som·er·ous".
            const std::vector<VowelGroup> vowels = vowelGroups(form.letters);
            for (int inside : form.inside)
                breaks.push_back(inside == vowels.back().begin && vowels.size() > 1
                                     ? vowels[vowels.size() - 2].end
                                     : inside);
            breaks.push_back(static_cast<int>(form.letters.size()) + 1);
            return;
        }
        breaks.insert(breaks.end(), form.inside.begin(), form.inside.end());
        // The consonants after the form that cannot begin a syllable stay with it ("an·al·lag·mat·ic"); a
        // Greek chl, phl, ps or x may ("met·a·chlo·ral", "pan·psy·chism").
        std::size_t end = form.letters.size();
        std::size_t run = end;
        while (run < letters.size() && !isVowelLetter(letters[run])) ++run;
        const auto beginsASyllable = [](std::string_view onset) {
            return isSyllableOnset(onset) || onset == "chl" || onset == "phl" || onset == "scl" ||
                   onset == "ps" || onset == "x";
        };
        while (end < run && !beginsASyllable(letters.substr(end, run - end))) ++end;
        breaks.push_back(static_cast<int>(end));
        return;
    }
}

// For a word the lexicon lacks, where a learned ending that stresses the vowel before it parts its first
// two consonants, which the vowel keeps one of: "bi·og·ra·phy", "mi·cros·co·py", "de·moc·ra·cy",
// "al·lot·ro·py". 0 when there is none.
int stressedClusterBreak(std::string_view letters)
{
    static constexpr std::string_view kEndings[] = {"graphy",  "grapher", "graphist", "graphize", "scopy",
                                                    "scopist", "cracy",   "tropy",    "tropous",  "tropal",
                                                    "tropism", "dromous", "fluous"};
    for (std::string_view ending : kEndings) {
        if (!endsWith(letters, ending) || letters.size() < ending.size() + 3) continue;
        const std::size_t vowel = letters.size() - ending.size() - 1;
        return isVowelLetter(letters[vowel]) && letters[vowel] != 'u' ? static_cast<int>(vowel) + 2 : 0;
    }
    return 0;
}

// For a word the lexicon lacks, where a Latin or Greek combining form that ends in a vowel meets an s and a
// consonant: the s begins the next part ("hy·dro·stat·ic", "su·pra·ster·nal", "kil·o·stere"), where between
// other vowels it ends the syllable before ("ab·las·tem·ic"). Not before an ending that stresses the form's
// vowel ("mi·cros·co·pist"). 0 when there is none.
int formBeforeSCluster(std::string_view letters)
{
    static constexpr std::string_view kForms[] = {
        "hydro",  "supra",  "infra",   "extra",  "ultra", "para",  "iso",    "helio",  "hexa",
        "hepta",  "penta",  "kilo",    "centi",  "milli", "deci",  "hecto",  "cumulo", "sacro",
        "xantho", "tropho", "odonto",  "plagio", "cteno", "ptero", "cardio", "karyo",  "philo",
        "sclero", "photo",  "electro", "thermo", "auto",  "micro", "cyclo"};
    for (std::string_view form : kForms) {
        const std::size_t end = form.size();
        if (!startsWith(letters, form) || letters.size() < end + 4 || letters[end] != 's' ||
            isVowelLetter(letters[end + 1]) || letters[end + 1] == 's')
            continue;
        return stressedClusterBreak(letters) == static_cast<int>(end) + 1 ? 0 : static_cast<int>(end);
    }
    return 0;
}

} // namespace kestrova
