/*
 * Tests the offline syllable splitter, which reads a compiled lexicon file. The full lexicon is
 * loaded once through offline() and shared by the table-driven and accuracy tests. Other tests
 * build small lexicons in memory with lexiconFileBytes and read them back with
 * LexiconFile::fromBytes, checking word entries, contexts, clusters, stored breaks and letter
 * rules. Further tests cover how broken or missing lexicon files fail, how a whole lookup run
 * behaves without its lexicon, and where the lexicon file is looked for. Accuracy floors run
 * against evaluation files and are skipped when those files are absent.
 */
#include "common/build_info.h"
#include "common/failure.h"
#include "lookup/list_lookup_target.h"
#include "lookup/offline/lexicon_file.h"
#include "lookup/offline/offline_dictionary.h"
#include "lookup/offline/syllable_breaks.h"
#include "lookup/syllable_lookup.h"
#include "tests/support/loaded_offline.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Loaded once for all the tests.
const LoadedOffline& offline()
{
    // A function-local static is built on the first call and reused afterwards. C++ makes its
    // initialisation thread-safe, and every test sees the same loaded lexicon.
    static const LoadedOffline loaded;
    return loaded;
}

// One table row: name becomes the test's name, word is the input, and split and count are what the
// splitter must return for it.
struct Expected {
    const char* name;
    const char* word;
    const char* split;
    int count;
};

class OfflineSplit : public ::testing::TestWithParam<Expected> {};

TEST_P(OfflineSplit, PutsTheCountsPiecesIntoTheUsersSpelling)
{
    // split gives nullopt for words without a letter, so the ASSERT stops the test before the
    // result is dereferenced.
    const std::optional<Syllables> result = offline().splitter.split(GetParam().word);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->split, GetParam().split);
    EXPECT_EQ(result->count, GetParam().count);
}

// Each row is named after the rule its word exercises. The names become test names, so they must
// be unique and made of letters and digits only. The count is checked apart from the split because
// the two need not agree: hour and atm are single pieces counted as 2 and 3, desire has two pieces
// but three syllables, and James's and didn't gain a syllable without a mark. Spacing is trimmed,
// and the user's capitals and hyphens are kept around the '·' marks.
INSTANTIATE_TEST_SUITE_P(
    OfflineDictionary, OfflineSplit,
    ::testing::Values(
        Expected{"LexiconWordAtThePatternsPoints", "example", "ex·am·ple", 3},
        Expected{"ConsonantsGoToTheNextSyllableAsFarAsAnOnsetAllows", "Mississippi", "Mis·sis·sip·pi", 4},
        Expected{"ClusterThatBeginsSyllables", "table", "ta·ble", 2},
        Expected{"CkStaysTogether", "pickle", "pick·le", 2},
        Expected{"NgStaysTogether", "singer", "sing·er", 2},
        Expected{"SilentEStaysInItsSyllable", "lovely", "love·ly", 2},
        Expected{"AGroupOfTwoSyllablesParts", "dial", "di·al", 2},
        Expected{"ButNotOneSaidWithAnRColouredVowel", "hour", "hour", 2},
        Expected{"NorALongIAndItsSilentE", "desire", "de·sire", 3},
        Expected{"AlsoInsideTwoKnownWords", "wireworm", "wire·worm", 3},
        Expected{"TheUAfterQIsNoVowel", "acquirer", "ac·quir·er", 4},
        Expected{"TwoLexiconWordsJoined", "homefront", "home·front", 2},
        Expected{"TheShorterFirstWordFirst", "overtread", "o·ver·tread", 3},
        Expected{"ButOmeterIsALearnedEndingNotTwoWords", "optometer", "op·tom·e·ter", 4},
        Expected{"NorIsEscentAWordAndScent", "delitescent", "de·li·tes·cent", 4},
        Expected{"NorAConsonantAndIteAfterAnE", "laterite", "lat·er·ite", 3},
        Expected{"NorIsAcityAWordAndCity", "sagacity", "sa·gac·i·ty", 4},
        Expected{"NorIsErAndASuffixAWordAndOneWithR", "cameration", "cam·er·a·tion", 4},
        Expected{"NorAConsonantAndIteAListedWord", "titanite", "ti·tan·ite", 3},
        Expected{"NorASyllabicLeWordAndLing", "nettling", "net·tling", 2},
        Expected{"ACombiningFormLeavesTheSOfAClusterToTheNextPart", "suprasternal", "su·pra·ster·nal", 4},
        Expected{"AnSBeginsTheSecondWordRatherThanEndingTheFirst", "backstaff", "back·staff", 2},
        Expected{"AlsoAfterAThreeLetterWord", "gunstone", "gun·stone", 2},
        Expected{"WordTheLexiconLacks", "zorbliting", "zor·blit·ing", 3},
        Expected{"ShortWordReadLetterByLetter", "atm", "atm", 3},
        Expected{"CapitalsAndSpacesOfAPhrase", "New Hampshire", "New·Hamp·shire", 3},
        Expected{"AccentedVowels", "Café", "Ca·fé", 2},
        Expected{"HyphenatedWordKeepsItsHyphen", "well-being", "well-be·ing", 3},
        Expected{"PossessiveAfterAHissAddsASyllable", "James's", "James's", 2},
        Expected{"ContractionAfterAConsonantAddsASyllable", "didn't", "didn't", 2},
        Expected{"SpacesAroundAreTrimmed", "  spaced  ", "spaced", 1},
        Expected{"TheYOfYingIsASyllableOfItsOwn", "carrying", "car·ry·ing", 3},
        Expected{"YingAfterAVowelPartsBeforeIng", "Saying", "Say·ing", 2},
        Expected{"AStressedShortVowelKeepsItsConsonant", "city", "cit·y", 2},
        Expected{"ButNotAnRThatColoursIt", "vary", "va·ry", 2},
        Expected{"ASuffixLeavesTheWordItsConsonants", "muller", "mull·er", 2},
        Expected{"ADroppedEStillCounts", "riding", "rid·ing", 2},
        Expected{"ButACTheDroppedESoftenedGoesWithTheSuffix", "bracing", "bra·cing", 2},
        Expected{"AsDoesTheConsonantBeforeIve", "diffusive", "dif·fu·sive", 3},
        Expected{"AndTheVOfTiveBeforeAl", "adjectival", "ad·jec·ti·val", 4},
        Expected{"ThoughNotTheGOfDg", "dodger", "dodg·er", 2},
        Expected{"AConsonantTheSuffixDoubledIsParted", "clubber", "club·ber", 2},
        Expected{"EssIsASuffixAfterAKnownWord", "shepherdess", "shep·herd·ess", 3},
        Expected{"ButIsNotReadInIness", "dustiness", "dust·i·ness", 3},
        Expected{"APrefixPartsFromTheWordAfterIt", "unthinking", "un·think·ing", 3},
        Expected{"WhereTheListedWordEndsInThatWordsSounds", "rebel", "reb·el", 2},
        Expected{"AYSaidAsAVowelIsAPieceOfItsOwn", "embryo", "em·bry·o", 3},
        Expected{"ASilentEKeepsItsWordBeforeAConsonantSuffix", "baseless", "base·less", 2},
        Expected{"EyeIsAFirstWordThoughItIsShort", "eyehole", "eye·hole", 2},
        Expected{"AKnownWordWithASuffixKeepsItsPieces", "schemeful", "scheme·ful", 2},
        Expected{"AsTheListedWordDividesThem", "derangement", "de·range·ment", 3},
        Expected{"AndBeforeASuffixThatBeginsWithAVowel", "skeletonize", "skel·e·ton·ize", 4},
        Expected{"AsIsTheSecondOfTwoParts", "antimonarchist", "an·ti·mon·arch·ist", 5},
        Expected{"ButAnEdBeforeLyIsSaid", "confessedly", "con·fess·ed·ly", 4},
        Expected{"AListedWordWithASuffixPartsAtIt", "briefly", "brief·ly", 2},
        Expected{"OnlyWhereItIsSaidSo", "reply", "re·ply", 2},
        Expected{"TheYOfAVowelPairStaysWithIt", "annoyance", "an·noy·ance", 3},
        Expected{"ButNotAYThatIsASyllablesWholeVowel", "coyote", "co·y·ote", 3},
        Expected{"ButNotAfterThePrefixBe", "beyond", "be·yond", 2},
        Expected{"NgBeforeAVowelIsTwoSounds", "angular", "an·gu·lar", 3},
        Expected{"AnUnknownWordsStressedThirdSyllableFromTheEndKeepsItsConsonant", "actinograph",
                 "ac·tin·o·graph", 4},
        Expected{"TheLongAOfAteOpensBeforeALearnedSuffix", "abdicator", "ab·di·ca·tor", 4},
        Expected{"OryOpensItsVowel", "advisory", "ad·vi·so·ry", 4},
        Expected{"AShortEKeepsItsR", "very", "ver·y", 2},
        Expected{"ButNotTheVowelOfEar", "series", "se·ries", 2},
        Expected{"AnABeforeRiAndAVowelIsOpen", "various", "va·ri·ous", 3},
        Expected{"VowelsSaidOneByOneHaveAPieceEach", "taoism", "ta·o·ism", 3},
        Expected{"ButNotTheUOfQu", "quietism", "qui·et·ism", 4},
        Expected{"ALatinPrefixPartsBeforeAConsonant", "obliterate", "ob·lit·er·ate", 4},
        Expected{"AGreekCombiningFormIsDividedAsDictionariesDo", "polychrest", "pol·y·chrest", 3},
        Expected{"AGreekRootKeepsItsSAtTheEnd", "chromascope", "chro·ma·scope", 3},
        Expected{"ACombiningFormComesBeforeTwoKnownWords", "macrocosmic", "mac·ro·cos·mic", 4},
        Expected{"AcroKeepsItsCAsMacroDoes", "acrolith", "ac·ro·lith", 3},
        Expected{"AbIsOneInAWordTheLexiconLacks", "ablactation", "ab·lac·ta·tion", 4},
        Expected{"SoAreBiAndTriBeforeAKnownWord", "trichloride", "tri·chlo·ride", 3},
        Expected{"AndAntiWithoutItsIBeforeAVowel", "antalkali", "ant·al·ka·li", 4},
        Expected{"ButNotInOneItKnows", "ablaze", "a·blaze", 2},
        Expected{"ALearnedSuffixPartsFromALongerWord", "acceptancy", "ac·cept·an·cy", 4},
        Expected{"ButIcalIsDividedAsDictionariesNowDo", "critical", "crit·i·cal", 3},
        Expected{"AndTheEOfCentreIsSaidBeforeItsR", "central", "cen·tral", 2},
        Expected{"AnSPartsFromTheTOrMAfterIt", "abysmal", "a·bys·mal", 3},
        Expected{"AndFromACSaidAsS", "albescent", "al·bes·cent", 3},
        Expected{"ButNotAfterDeOrRe", "descend", "de·scend", 2},
        Expected{"AndNFromG", "angina", "an·gi·na", 3},
        Expected{"TchStaysWithTheVowelBefore", "kitchen", "kitch·en", 2},
        Expected{"RhIsNeverParted", "amphirhina", "am·phi·rhi·na", 4},
        Expected{"AlTakesTheLastOfTwoConsonants", "accidental", "ac·ci·den·tal", 4},
        Expected{"AThreeLetterWordIsAStemOnlyWithAVowelPair", "water", "wa·ter", 2},
        Expected{"OrAWAfterItsVowel", "sewing", "sew·ing", 2},
        Expected{"AnErSaidAsOneSoundKeepsItsRBeforeAWeakSyllable", "celery", "cel·er·y", 3},
        Expected{"ASuffixPartsOnlyWhereTheWordIsSaidAsItsStemAndIt", "number", "num·ber", 2},
        Expected{"AnUnstressedAteGivesASuffixItsConsonant", "rotated", "ro·ta·ted", 3},
        Expected{"AStressedAteKeepsIt", "debated", "de·bat·ed", 3},
        Expected{"SoDoesAnUnknownWordsAte", "annulated", "an·nu·la·ted", 4},
        Expected{"SomeLearnedSuffixesJoinShortWords", "bossage", "boss·age", 2},
        Expected{"AWordWithASuffixBeforeTwoWordsThatShareItsConsonants", "blockish", "block·ish", 2},
        Expected{"ASuffixInsideAnother", "affrontingly", "af·front·ing·ly", 4},
        Expected{"APrefixBeforeAKnownWordKeepsThatWordsPieces", "subacid", "sub·ac·id", 3},
        Expected{"SoDoesAKnownWordBeforeIsm", "atomism", "at·om·ism", 4},
        Expected{"ButACSoftenedByIsmGoesWithIt", "academicism", "ac·a·dem·i·cism", 6},
        Expected{"OrByIze", "gothicize", "goth·i·cize", 3},
        Expected{"TheEOfEdnessIsSaid", "amazedness", "a·maz·ed·ness", 4},
        Expected{"TheAOfIcallyIsSaid", "acrostically", "a·cros·ti·cal·ly", 5},
        Expected{"TheEOfNessIsSaid", "alterableness", "al·ter·a·ble·ness", 5},
        Expected{"ButNotASilentEBeforeIt", "abstersiveness", "ab·ster·sive·ness", 4},
        Expected{"TheEThatKeepsACSoftStaysWithIt", "peaceable", "peace·a·ble", 3},
        Expected{"AlsoBeforeAbility", "changeability", "change·a·bil·i·ty", 5},
        Expected{"TheVowelsOfALearnedEndingAreSaidApart", "oleic", "o·le·ic", 3},
        Expected{"AsAreTwoVowelsThatSpellNoOneSound", "kaolinic", "ka·o·lin·ic", 4},
        Expected{"ALearnedEndingsVowelsAreApartAfterATOrAG", "periosteal", "per·i·os·te·al", 5},
        Expected{"AnIBeforeEousIsShortAndStressed", "vimineous", "vi·min·e·ous", 4},
        Expected{"AnABeforeACombiningOAndScope", "galvanoscope", "gal·van·o·scope", 4},
        Expected{"TheChemistsAmineAndEthyl", "triethylamine", "tri·eth·yl·am·ine", 5},
        Expected{"AndAcid", "pentacid", "pen·tac·id", 3},
        Expected{"TheSyllableBeforeIcIsShort", "asthenic", "as·then·ic", 3},
        Expected{"ButAnABeforeOneSAndIcIsLong", "dibasic", "di·ba·sic", 3},
        Expected{"SoIsTheOneBeforeALearnedEndingsLightSyllable", "androtomy", "an·drot·o·my", 4},
        Expected{"AndAnIBeforeIa", "actinia", "ac·tin·i·a", 4},
        Expected{"AndTheAOfALongWordsFirstSyllable", "balistraria", "bal·is·tra·ri·a", 5},
        Expected{"AndAnAOrETwoSyllablesBeforeTheStressOfAtion", "cementation", "cem·en·ta·tion", 4},
        Expected{"WhichWinsOverTheFirstSyllablesStress", "abacination", "a·bac·i·na·tion", 5},
        Expected{"ButNotOtherVowels", "magnolia", "mag·no·lia", 3},
        Expected{"WhichKeepsTheFirstOfTwoConsonants", "anthroposcopy", "an·thro·pos·co·py", 5},
        Expected{"AnUnknownWordsEBeforeRiAndAVowelIsOpen", "arteriac", "ar·te·ri·ac", 4},
        Expected{"AndBeforeAFinalA", "aptera", "ap·te·ra", 3},
        Expected{"AnyEBeforeAFinalO", "bolero", "bo·le·ro", 3},
        Expected{"AGuessedEBeforeOsisOrOma", "scleroma", "scle·ro·ma", 3},
        Expected{"OrAFinalUs", "hesperus", "hes·pe·rus", 3},
        Expected{"TheShortAOfAListedWordsPrimaryStressKeepsIt", "caramel", "car·a·mel", 3},
        Expected{"TheAOfAnUnknownWordsFirstSyllableKeepsItsRBeforeA", "carabid", "car·a·bid", 3},
        Expected{"TheSecondOfTwoKnownWordsKeepsItsClosedSyllables", "homebody", "home·bod·y", 3},
        Expected{"AShortIKeepsItsR", "tyranny", "tyr·an·ny", 3},
        Expected{"ButTheIOfEarDoesNot", "hero", "he·ro", 2},
        Expected{"ATAndAnHSaidApartArePartedWhereTwoWordsMeet", "foothold", "foot·hold", 2},
        Expected{"AVowelTeamStaysWholeWhereASyllabicConsonantTakesTheExtraSyllable", "troubling",
                 "trou·bling", 3},
        Expected{"AsBeforeIsm", "journalism", "jour·nal·ism", 4},
        Expected{"AStressedShortEIsNoPrefix", "relish", "rel·ish", 2},
        Expected{"ASecondaryStressKeepsItsConsonant", "reparation", "rep·a·ra·tion", 4},
        Expected{"ButNotBesideThePrimary", "anon", "a·non", 2},
        Expected{"ASilentEStaysWithTheFirstOfTwoWords", "pineapple", "pine·ap·ple", 3},
        Expected{"AndBeforeASuffixThatKeepsIt", "likeable", "like·a·ble", 3},
        Expected{"InAWordTheLexiconLacksToo", "blameable", "blame·a·ble", 3},
        Expected{"AndBeforeASecondWordThere", "whereabout", "where·a·bout", 3},
        Expected{"AndBeforeLyAndASuffix", "likelihood", "like·li·hood", 3},
        Expected{"AndWhenTheWordAloneSaysItInAnRColouredVowel", "wireless", "wire·less", 2},
        Expected{"AnEThatEndsAVowelPairIsNoSyllableOfItsOwn", "treeless", "tree·less", 2},
        Expected{"TheGreekZooIsTwoSyllables", "zoospore", "zo·o·spore", 3},
        Expected{"APrefixAndAKnownWordBeforeALongerFirstWord", "reenlist", "re·en·list", 3},
        Expected{"AVowelBeforeIstIsApart", "shintoist", "shin·to·ist", 3},
        Expected{"AKnownWordWithASuffixWhoseEIsSilent", "darksome", "dark·some", 2},
        Expected{"AYBetweenAConsonantAndAVowelIsAVowel", "myotome", "my·o·tome", 3},
        Expected{"ButNotWhereAWordBeginsWithIt", "tanyard", "tan·yard", 2},
        Expected{"TheSecondOfTwoVowelsSaidApartIsStressedBeforeALearnedEnding", "abiogenous",
                 "ab·i·og·e·nous", 5},
        Expected{"GreekEndingsStressTheCombiningVowel", "adenophyllous", "ad·e·noph·yl·lous", 5},
        Expected{"TheSyllableBeforeAnEndingsStressIsOpen", "aconitic", "ac·o·nit·ic", 4},
        Expected{"TheIOfTionIsNoSyllableForTheLatinRule", "adhibition", "ad·hi·bi·tion", 4},
        Expected{"AStressedShortVowelLeavesTheCOfCientToIt", "sufficient", "suf·fi·cient", 3},
        Expected{"ItisStressesTheSyllableBeforeItAsAtionDoes", "adenitis", "ad·e·ni·tis", 4},
        Expected{"TheLatinRuleKeepsTheVowelBeforePhShort", "androphagi", "an·droph·a·gi", 4},
        Expected{"AKnownWordWithIzationKeepsItsConsonants", "carbonization", "car·bon·i·za·tion", 5},
        Expected{"ALongWordsFirstAStaysOpenWhereTheKnownWordItBeginsWithHasItOpen", "radiometer",
                 "ra·di·om·e·ter", 5},
        Expected{"TheUOfUousIsASyllableOfItsOwn", "anfractuous", "an·frac·tu·ous", 4},
        Expected{"FluousStressesTheVowelBeforeIt", "dulcifluous", "dul·cif·lu·ous", 4},
        Expected{"IAndEBeforeTAndAVowelAreApart", "abietite", "a·bi·e·tite", 4},
        Expected{"ACombiningFormsLastVowelTakesTheStressBeforeTwoLightSyllables", "metabasis", "me·tab·a·sis",
                 4},
        Expected{"AKnownWordInErWithY", "bindery", "bind·er·y", 3},
        Expected{"APrefixedKnownWordKeepsItsConsonantBeforeASuffix", "undoubtable", "un·doubt·a·ble", 4},
        Expected{"APrefixedKnownWordWithTheSuffixIsThatWord", "overmaster", "o·ver·mas·ter", 4},
        Expected{"TheConsonantBeforeASyllabicLBeginsItsSyllable", "dwindlement", "dwin·dle·ment", 3},
        Expected{"AndBeforeTheSuffixThatDroppedItsE", "fondler", "fon·dler", 2},
        Expected{"PhAfterAConsonantStaysWhole", "adelphous", "a·del·phous", 3},
        Expected{"RyAfterAKnownWordThatEndsInAConsonant", "ancientry", "an·cient·ry", 3},
        Expected{"ConsonantsThatCannotBeginASyllableStayWithACombiningForm", "metallurgist",
                 "met·al·lur·gist", 4},
        Expected{"ASilentEStaysWithTheFirstOfTwoWordsBeforeAConsonant", "gravestone", "grave·stone", 2},
        Expected{"TheGreekStyleStaysWhole", "octostyle", "oc·to·style", 3},
        Expected{"AKnownWordInYWithItsYAnIBeforeAConsonantSuffix", "loveliness", "love·li·ness", 3},
        Expected{"AStressedShortVowelKeepsTheRBeforeIc", "camphoric", "cam·phor·ic", 3},
        Expected{"IonKeepsItsNBeforeAVowelSuffix", "dictionary", "dic·tion·a·ry", 4},
        Expected{"TheWeakIzeGivesAbleItsConsonant", "civilizable", "civ·i·li·za·ble", 5},
        Expected{"AceousPutsASecondaryStressTwoSyllablesBefore", "saponaceous", "sap·o·na·ceous", 4},
        Expected{"NoSyllableBeginsWithCk", "pickeer", "pick·eer", 2},
        Expected{"NoTwoWordsMeetInsideCh", "merchantman", "mer·chant·man", 3},
        Expected{"AStressedShortVowelKeepsTheSOfSp", "gospel", "gos·pel", 2},
        Expected{"AStressedShortVowelKeepsTheStopBeforeLOrR", "replica", "rep·li·ca", 3},
        Expected{"AlsoAtTheStartOfTheWord", "agriculture", "ag·ri·cul·ture", 4},
        Expected{"APrefixThatEndsInAVowelIsASyllableApart", "archiepiscopal", "ar·chi·e·pis·co·pal", 6},
        Expected{"ANameThatSaysItsFinalEEndsNoWord", "stilbene", "stil·bene", 2}),
    [](const auto& row) { return std::string(row.param.name); });

// Digits alone, hyphens alone and the empty string contain no letter, so split returns nullopt
// rather than an empty result.
TEST(OfflineDictionary, AWordWithoutALetterHasNoHeadword)
{
    EXPECT_FALSE(offline().splitter.split("42"));
    EXPECT_FALSE(offline().splitter.split("--"));
    EXPECT_FALSE(offline().splitter.split(""));
}

// The primary stress and the pronunciation are 0.7b's, where a single word is listed as it is written.
TEST(OfflineDictionary, AListedWordHasItsPrimaryStressAndPronunciation)
{
    // An absent stress reads as 0, so a word with no known stress and no pronunciation compares as
    // {0, empty}.
    const auto said = [](const char* word) {
        const std::optional<Syllables> result = offline().splitter.split(word);
        return std::pair{result->stress.value_or(0), result->pronunciation};
    };
    // The stress is the syllable, counting from one, that carries the primary mark ˈ. dictionary
    // has it on its first syllable. Evolution has a secondary mark ˌ first and the primary on its
    // third syllable, giving 3.
    EXPECT_EQ(said("dictionary"), (std::pair{1, std::string("ˈdɪk.ʃə.ˌnɛ.ri")}));
    EXPECT_EQ(said("Evolution"), (std::pair{3, std::string("ˌɛ.və.ˈlu.ʃən")}))
        << "the primary, not the first";
    EXPECT_EQ(said("separate"), (std::pair{1, std::string("ˈsɛ.prət")}))
        << "the variant with the count's syllables";
    EXPECT_EQ(said("New Hampshire"), (std::pair{0, std::string()})) << "a phrase";
    EXPECT_EQ(said("James's"), (std::pair{0, std::string()})) << "an ending";
    EXPECT_EQ(said("zorbliting"), (std::pair{0, std::string()})) << "a guess";
}

TEST(OfflineDictionary, OnsetRulesAloneWithoutPatterns)
{
    // Passing empty third and fourth arguments leaves only the onset rules to place breaks. Each
    // break is the letter offset where a new syllable starts, so 3 in letter means let|ter.
    const auto breaks = [](std::string_view letters) {
        return syllableBreaks(letters, vowelGroups(letters), {}, {});
    };
    EXPECT_EQ(breaks("letter"), (std::vector<int>{3}));   // let·ter
    EXPECT_EQ(breaks("extra"), (std::vector<int>{2}));    // ex·tra: x begins no syllable
    EXPECT_EQ(breaks("mother"), (std::vector<int>{2}));   // mo·ther: th is not parted
    EXPECT_EQ(breaks("instruct"), (std::vector<int>{2})); // in·struct
    // isSyllableOnset judges a consonant cluster as a whole: 'str' can begin a syllable, 'ts'
    // cannot.
    EXPECT_TRUE(isSyllableOnset("str"));
    EXPECT_FALSE(isSyllableOnset("ts"));
}

TEST(OfflineDictionary, TheCompilersOutputReadsBack)
{
    LexiconContents contents;
    // A minimal lexicon with two words, each with a syllable count and a two-number shares list,
    // one context keyed 7 with three numbers, and one cluster marked kBeginsWords. It is
    // serialised and parsed back, and 'test' is the name an error would show.
    contents.words = {{"baby", {2, {1, 1}}}, {"make", {1, {1, 0}}}};
    contents.contexts = {{7, {1.5, 30, 0.25}}};
    contents.clusters = {{"str", kBeginsWords}};
    const LexiconFile file = LexiconFile::fromBytes(lexiconFileBytes(contents), "test");
    ASSERT_TRUE(file.find("make"));
    EXPECT_EQ(file.find("make")->syllables, 1);
    EXPECT_EQ(file.find("make")->shares, (std::vector<int>{1, 0}));
    // Lookup is exact: 'maker' is not found although 'make' is. An unknown context key gives
    // nullopt, and an unknown cluster gives 0.
    EXPECT_FALSE(file.find("maker"));
    EXPECT_EQ(file.counts(7), (GroupCounts{1.5, 30, 0.25}));
    EXPECT_FALSE(file.counts(8));
    EXPECT_EQ(file.clusterPlaces("str"), kBeginsWords);
    EXPECT_EQ(file.clusterPlaces("ts"), 0);
}

// The compiler stores where the splitter breaks each word; reading them is the split.
TEST(OfflineDictionary, AListedWordBreaksWhereItsStoredBreaksSay)
{
    LexiconContents contents;
    // The last field is kBreaksStored with one bit set per break offset. For baby, 1u << 3 puts a
    // break before letter 3, giving Bab·y, with the user's capital and 's kept around it. For
    // lady, 1u << 9 points past its four letters.
    contents.words = {{"baby", {2, {1, 1}, 0, 0, {}, kBreaksStored | 1u << 3}},
                      {"lady", {2, {1, 1}, 0, 0, {}, kBreaksStored | 1u << 9}}};
    contents.contexts = {{7, {1, 1, 1}}};
    contents.clusters = {{"str", kBeginsWords}};
    const LexiconFile file = LexiconFile::fromBytes(lexiconFileBytes(contents), "test");
    const OfflineSplitter splitter(file, nullptr);
    EXPECT_EQ(splitter.split("Baby's")->split, "Bab·y's");
    EXPECT_EQ(splitter.split("lady")->split, "la·dy") << "breaks past the word's end are none";
}

TEST(OfflineDictionary, LetterRulesReadBackAndRulesThatLoopAreABrokenLexicon)
{
    LexiconContents contents;
    contents.words = {{"make", {1, {1, 0}}}};
    contents.contexts = {{7, {1, 1, 1}}};
    contents.clusters = {{"str", kBeginsWords}};
    // Every letter: is the next one a t? Then a stressed short vowel.
    contents.letterRuleNodes = {
        {1, 't', 0, 0, 2}, {kLetterRuleLeaf, 0, kStressedShortVowel, 0, 0}, {kLetterRuleLeaf, 0, 0, 0, 0}};
    // Node 0 asks whether the next letter is 't': yes leads to node 1, a stressed-short-vowel
    // leaf, and no leads to node 2, an empty leaf.
    const LexiconFile file = LexiconFile::fromBytes(lexiconFileBytes(contents), "test");
    std::vector<bool> stressed;
    for (std::size_t at = 0; at < 4; ++at)
        stressed.push_back(file.letterRules().isStressedShortVowel("atta", at));
    // In 'atta', offsets 0 and 1 are followed by t and give true. Offset 2 is followed by a, and
    // offset 3 by nothing, so both give false.
    EXPECT_EQ(stressed, (std::vector<bool>{true, true, false, false}));
    contents.letterRuleNodes[0].no = 0; // back to itself: a walk without end
    // The loop must be caught while the bytes are loaded, so fromBytes throws and no later lookup
    // can walk it.
    EXPECT_THAT([&] { LexiconFile::fromBytes(lexiconFileBytes(contents), "test"); },
                ::testing::ThrowsMessage<Failure>("the offline dictionary 'test' has broken letter rules"));
}

TEST(OfflineDictionary, ABrokenLexiconIsOneErrorNamingTheFile)
{
    TempFolder folder;
    // The FIFO has no writer, so the loader must judge it by its file type rather than by reading
    // it.
    ASSERT_EQ(::mkfifo(folder.file("fifo.lex").c_str(), 0600), 0);
    EXPECT_THAT(
        [&] { LexiconFile::load(folder.file("fifo.lex")); },
        ::testing::ThrowsMessage<Failure>("the offline dictionary '" + folder.file("fifo.lex") +
                                          "' is not a regular file")); // no writer, and no wait for one
    // KESTROVA_LEXICON is the real lexicon, read whole so that copies of it can be cut in half or
    // damaged.
    std::ifstream in(KESTROVA_LEXICON, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    std::string damaged = whole;
    // Flipping the lowest bit of the middle byte keeps the size unchanged, so only a check of the
    // contents can tell that the file is damaged.
    damaged[damaged.size() / 2] ^= 1;
    // Each case pairs a path with the end of its message. Every failure, whether missing, cut
    // short, damaged, foreign or not a regular file, is one Failure naming the path.
    const std::pair<std::string, std::string> cases[] = {
        {folder.write("cut.lex", whole.substr(0, whole.size() / 2)), "is cut short"},
        {folder.write("damaged.lex", damaged), "is damaged"},
        {folder.write("text.lex", std::string(100, 'x')), "is not a lexicon"},
        {folder.file("missing.lex"), "cannot be opened"},
        {"/dev/zero", "is not a regular file"}, // never read: it has no end
        {folder.path().string(), "is not a regular file"},
    };
    for (const auto& [path, why] : cases) {
        EXPECT_THAT([&] { LexiconFile::load(path); },
                    ::testing::ThrowsMessage<Failure>("the offline dictionary '" + path + "' " + why));
    }
}

TEST(OfflineDictionary, WithoutItsLexiconARunReportsOnceAndLooksUpNoWord)
{
    ScriptedMessageBox box;
    MessageBoxErrorReporter reporter(box);
    ErrorTrap trap(reporter, commandLocation("PushButton17_Click"));
    WordList words;
    ResultList results;
    for (const char* word : {"baby", "diamond", "example"}) words.append(word);
    // The target records the final text and ignores progress and the busy state. The display
    // option reads as unticked.
    struct Target final : ListLookupTarget {
        using ListLookupTarget::ListLookupTarget;
        bool displayOptionTicked() const override { return false; }
        void setProgress(int) override {}
        void setBusy(bool) override {}
        void showDone(const std::string& text) override { done = text; }
        std::string done;
    } target(words, results);
    // The lexicon path does not exist, so loading fails once the run needs the dictionary.
    OfflineDictionary dictionary("/nonexistent/syllables.lex", kHyphenPatternFile);
    CountingEventLoop events;
    const LookupSummary summary = SyllableLookup().run(trap, target, dictionary, events);
    // The missing lexicon is reported once for the whole run, not once per word.
    ASSERT_EQ(box.shown.size(), 1u);
    const std::string why = "the offline dictionary '/nonexistent/syllables.lex' cannot be opened";
    EXPECT_EQ(box.shown[0].text, errorReport(why, "PushButton17_Click", 104));
    // All three words are counted as not loaded and none reaches the results.
    EXPECT_EQ(summary.notLoaded, 3);
    EXPECT_EQ(results.count(), 0);
    // The closing text gives the reason once and then the words in list order, separated by
    // commas.
    EXPECT_EQ(target.done, "Done.\n3 words could not be looked up (" + why + "): baby, diamond, example");
}

TEST(OfflineDictionary, TheLexiconIsFoundBesideTheProgramThenInTheDataFolder)
{
    TempFolder folder;
    const std::string program = (folder.path() / "bin").string();
    // With no lexicon next to the program folder, the path falls back to
    // share/kestrova/syllables.lex under that folder's parent, here the temporary folder.
    EXPECT_EQ(lexiconPath(program), (folder.path() / "share" / "kestrova" / "syllables.lex").string());
    // An empty file is enough to be chosen; its contents do not matter to lexiconPath.
    folder.write("bin/syllables.lex", "");
    EXPECT_EQ(lexiconPath(program), program + "/syllables.lex");
}

// The share of the first 2,000 words of an evaluation file (word, then tab-separated fields) that the
// splitter gets right by `right`, in percent; nothing when the file is not beside the project.
std::optional<int> percentRight(const std::string& file,
                                const std::function<bool(const Syllables&, std::string_view fields)>& right)
{
    // KESTROVA_OFFLINE_EVAL is the folder holding the evaluation files. A file that cannot be
    // opened returns nullopt, so the callers skip rather than fail.
    std::ifstream in(std::string(KESTROVA_OFFLINE_EVAL) + "/" + file);
    if (!in) return std::nullopt;
    std::string line;
    int words = 0, good = 0;
    while (words < 2000 && std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        const std::optional<Syllables> result = offline().splitter.split(line.substr(0, tab));
        // A word the splitter cannot split counts as wrong. The bool adds 0 or 1.
        good += result && right(*result, std::string_view(line).substr(tab + 1));
        ++words;
    }
    // Integer division rounds down, so 1946 right out of 2000 gives 97. An empty file gives 0
    // rather than dividing by zero.
    return words == 0 ? 0 : good * 100 / words;
}

// The accuracy figures are the benchmark's; these floors only stop a regression.
TEST(OfflineDictionary, CountsTheFirstDevelopmentWordsRight)
{
    const auto percent = percentRight("dev.tsv", [](const Syllables& result, std::string_view count) {
        // The field after the tab is the expected syllable count. std::stoi throws if that field
        // is not a number.
        return result.count == std::stoi(std::string(count));
    });
    if (!percent) GTEST_SKIP() << "no evaluation words beside the project";
    EXPECT_GE(*percent, 97);
}

// A real dictionary's divisions (74 % of the first words exactly, at the time of writing).
TEST(OfflineDictionary, DividesTheFirstDevelopmentWordsAsADictionaryDoes)
{
    const auto percent = percentRight("gcide-dev.tsv", [](const Syllables& result, std::string_view fields) {
        // Only the first tab-separated field, the expected division, is compared; any later fields
        // are ignored.
        return result.split == fields.substr(0, fields.find('\t'));
    });
    if (!percent) GTEST_SKIP() << "no evaluation words beside the project";
    EXPECT_GE(*percent, 73);
}

} // namespace
} // namespace kestrova
