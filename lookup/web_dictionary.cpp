#include "lookup/web_dictionary.h"

#include "common/failure.h"
#include "lookup/headword.h"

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

// The first "div" of class exactly "headword" (letter case counting) that holds an "h2" decides.
const HtmlElement* classicHeadword(const HtmlDocument& page)
{
    for (const HtmlElement* div : page.elementsByTagName("div")) {
        if (div->className() != "headword") continue;
        const std::vector<const HtmlElement*> headings = div->elementsByTagName("h2");
        if (!headings.empty()) return headings.front();
    }
    return nullptr;
}

// Today's dictionary pages show the dotted headword in a span instead of "div.headword > h2".
const HtmlElement* presentDayHeadword(const HtmlDocument& page)
{
    const std::vector<const HtmlElement*> spans = page.elementsByTagName("span");
    for (std::string_view token : {"word-syllables-entry", "word-syllables"}) {
        for (const HtmlElement* span : spans) {
            if (hasClassToken(span->className(), token)) return span;
        }
    }
    return nullptr;
}

std::optional<Syllables> splitOf(const std::string& headword)
{
    const std::optional<std::string> clean = cleanHeadword(headword);
    if (!clean) return std::nullopt;
    return headwordToSplit(trimSpaces(*clean));
}

class PendingPage final : public PendingAnswer {
public:
    explicit PendingPage(std::unique_ptr<PageLoad> load) : m_load(std::move(load)) {}

private:
    std::unique_ptr<PageLoad> m_load;
};

} // namespace

std::optional<Syllables> headwordSyllables(const HtmlDocument& page)
{
    if (const HtmlElement* h2 = classicHeadword(page)) return splitOf(h2->innerText());
    if (const HtmlElement* span = presentDayHeadword(page)) return splitOf(span->innerText());
    return std::nullopt;
}

DictionaryAnswer answerOf(const LoadedPage& page, const HtmlParser& parser)
{
    if (page.failure) return {std::nullopt, page.failure};
    try {
        return {headwordSyllables(*parser.parse(page.body, page.contentType)), std::nullopt};
    } catch (const Failure& failure) {
        return {std::nullopt, failure.what()};
    }
}

std::unique_ptr<PendingAnswer> WebDictionary::lookUp(const std::string& word, Answered answered)
{
    const HtmlParser& parser = m_parser;
    auto load = m_pages.load(
        pageAddress(m_address, word),
        [&parser, answered = std::move(answered)](LoadedPage page) { answered(answerOf(page, parser)); });
    return std::make_unique<PendingPage>(std::move(load));
}

} // namespace kestrova
