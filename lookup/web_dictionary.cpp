#include "lookup/web_dictionary.h"

#include "common/failure.h"
#include "lookup/headword.h"
#include "lookup/pronunciation.h"

#include <algorithm>
#include <variant>

namespace kestrova {

namespace {

bool hasClassToken(const std::string& classes, std::string_view token)
{
    std::size_t at = 0;
    while ((at = classes.find(token, at)) != std::string::npos) {
        const bool startsToken = at == 0 || classes[at - 1] == ' ' || classes[at - 1] == '\t';
        const std::size_t end = at + token.size();
        const bool endsToken = end == classes.size() || classes[end] == ' ' || classes[end] == '\t';
        if (startsToken && endsToken) return true;
        at = end;
    }
    return false;
}

// How far up from a headword its entry's pronunciation is looked for.
constexpr int kEntryLevels = 8;

constexpr std::string_view kPresentDayTokens[] = {"word-syllables-entry", "word-syllables"};

// The "h2" a "div" of class exactly "headword" (letter case counting) holds; nothing for another element.
const HtmlElement* classicHeading(const HtmlElement& div)
{
    if (div.className() != "headword") return nullptr;
    const std::vector<const HtmlElement*> headings = div.elementsByTagName("h2");
    return headings.empty() ? nullptr : headings.front();
}

// The first "div.headword" that holds an "h2" decides.
const HtmlElement* classicHeadword(const HtmlDocument& page)
{
    for (const HtmlElement* div : page.elementsByTagName("div"))
        if (const HtmlElement* heading = classicHeading(*div)) return heading;
    return nullptr;
}

// Today's dictionary pages show the dotted headword in a span instead of "div.headword > h2".
const HtmlElement* presentDayHeadword(const HtmlDocument& page)
{
    const std::vector<const HtmlElement*> spans = page.elementsByTagName("span");
    for (std::string_view token : kPresentDayTokens) {
        for (const HtmlElement* span : spans) {
            if (hasClassToken(span->className(), token)) return span;
        }
    }
    return nullptr;
}

// The headwords an element holds: more than one, and it holds more than one entry.
int headwordsIn(const HtmlElement& element)
{
    int headwords = 0;
    for (const HtmlElement* div : element.elementsByTagName("div"))
        headwords += classicHeading(*div) != nullptr;
    for (const HtmlElement* span : element.elementsByTagName("span"))
        headwords +=
            std::any_of(std::begin(kPresentDayTokens), std::end(kPresentDayTokens),
                        [&](std::string_view token) { return hasClassToken(span->className(), token); });
    return headwords;
}

// The texts of the pronunciation elements an element holds, in document order: "span.pr" and
// "a.prons-entry-list-item", the first kind the layout's own.
std::vector<std::string> pronunciationTexts(const HtmlElement& element, bool classic)
{
    std::vector<std::string> texts;
    const auto collect = [&](std::string_view tag, std::string_view token) {
        for (const HtmlElement* each : element.elementsByTagName(tag))
            if (hasClassToken(each->className(), token)) texts.push_back(each->innerText());
    };
    if (classic) collect("span", "pr");
    collect("a", "prons-entry-list-item");
    if (!classic) collect("span", "pr");
    return texts;
}

// The pronunciation printed beside the headword: in the nearest element around it that holds one,
// as long as that element holds no other entry's headword. Empty when there is none.
std::string pronunciationBeside(const HtmlElement& headword, bool classic)
{
    const HtmlElement* around = headword.parent();
    for (int level = 0; around && level < kEntryLevels; ++level, around = around->parent()) {
        if (headwordsIn(*around) > 1) break;
        std::string joined;
        for (const std::string& text : pronunciationTexts(*around, classic))
            joined += (joined.empty() ? "" : ", ") + text;
        if (!joined.empty()) return joined;
    }
    return {};
}

SavedPage entryOf(const HtmlElement& headword, bool classic)
{
    return {true, headword.innerText(), pronunciationBeside(headword, classic)};
}

// A page loading, then being read; dropping it drops both, and its answer never comes.
struct PendingPage final : public PendingAnswer {
    std::unique_ptr<PageLoad> load;
    std::unique_ptr<BackgroundTask> reading;
};

using Entry = std::variant<SavedPage, std::string>;

} // namespace

SavedPage printedEntry(const HtmlDocument& page)
{
    if (const HtmlElement* h2 = classicHeadword(page)) return entryOf(*h2, true);
    if (const HtmlElement* span = presentDayHeadword(page)) return entryOf(*span, false);
    return {};
}

std::optional<Syllables> entrySyllables(const SavedPage& entry, CountRule rule)
{
    if (!entry.found) return std::nullopt;
    const std::optional<std::string> clean = cleanHeadword(entry.headword);
    if (!clean) return std::nullopt;
    Syllables syllables = headwordToSplit(trimSpaces(*clean));
    const std::optional<SpokenSyllables> spoken =
        entry.pronunciation.empty() ? std::nullopt : readPronunciation(entry.pronunciation);
    if (spoken) {
        syllables.pronunciation = spoken->pronunciation;
        syllables.stress = spoken->stress;
    }
    if (rule == CountRule::Division) return syllables; // the pieces between the dots, as ever
    if (spoken) {
        syllables.count = spoken->count;
        syllables.source = CountSource::Pronunciation;
    } else {
        syllables.count = syllables.pieces; // a hyphen parts pieces too: "well-be·ing" is 3
    }
    return syllables;
}

std::optional<Syllables> headwordSyllables(const HtmlDocument& page, CountRule rule)
{
    return entrySyllables(printedEntry(page), rule);
}

Entry readEntry(const LoadedPage& page, const HtmlParser& parser)
{
    if (page.failure) return *page.failure;
    try {
        SavedPage entry = printedEntry(*parser.parse(page.body, page.contentType));
        // A headword that is no word is kept as not found: it is looked for again sooner.
        if (entry.found && !cleanHeadword(entry.headword)) entry = {};
        return entry;
    } catch (const Failure& failure) {
        return std::string(failure.what());
    }
}

DictionaryAnswer answerOf(const LoadedPage& page, const HtmlParser& parser, CountRule rule)
{
    auto entry = readEntry(page, parser);
    if (std::string* failure = std::get_if<std::string>(&entry)) return {std::nullopt, std::move(*failure)};
    return {entrySyllables(std::get<SavedPage>(entry), rule), std::nullopt};
}

std::unique_ptr<PendingAnswer> WebDictionary::lookUp(const std::string& word, Answered answered)
{
    // The address would name the folder or its parent, whatever the encoding: no page is a word's.
    if (word == "." || word == "..") {
        answered({std::nullopt, "'.' and '..' are no words"});
        return nullptr;
    }
    LookupCache* cache = m_saved.cache;
    if (cache && !m_saved.refresh) {
        if (const std::optional<SavedPage> saved = cache->find(m_address.base(), word)) {
            answered({entrySyllables(*saved, m_rule), std::nullopt});
            return nullptr;
        }
    }
    const auto settle = [cache, dictionary = m_address.base(), word, rule = m_rule,
                         answered = std::move(answered)](const Entry& entry) {
        if (const std::string* failure = std::get_if<std::string>(&entry))
            return answered({std::nullopt, *failure}); // failures are never kept
        const SavedPage& read = std::get<SavedPage>(entry);
        if (cache) cache->keep(dictionary, word, read);
        answered({entrySyllables(read, rule), std::nullopt});
    };
    auto pending = std::make_unique<PendingPage>();
    PendingPage* held = pending.get();
    const HtmlParser& parser = m_parser;
    BackgroundWork* reading = m_reading;
    pending->load =
        m_pages.load(pageAddress(m_address, word), [held, &parser, reading, settle](LoadedPage page) {
            if (!reading) return settle(readEntry(page, parser));
            auto loaded = std::make_shared<LoadedPage>(std::move(page));
            auto entry = std::make_shared<Entry>();
            held->reading = reading->run([loaded, entry, &parser] { *entry = readEntry(*loaded, parser); },
                                         [entry, settle] { settle(*entry); });
        });
    return pending;
}

} // namespace kestrova
