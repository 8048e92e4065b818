#pragma once
// An HTML5 document parsed by gumbo, with the element operations the headword rules read: every element
// in document order, each element's descendants as a range of that order, its class text and its
// rendered text.

#include "platform/page_loader.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct GumboInternalOutput;
struct GumboInternalNode;

namespace kestrova {

class ParsedHtml final : public HtmlDocument {
public:
    explicit ParsedHtml(std::string_view utf8);
    ~ParsedHtml() override;
    ParsedHtml(const ParsedHtml&) = delete;
    ParsedHtml& operator=(const ParsedHtml&) = delete;

    std::vector<const HtmlElement*> elementsByTagName(std::string_view tag) const override;

private:
    class Element;
    void index(GumboInternalNode* node);
    std::vector<const HtmlElement*> elementsIn(std::size_t begin, std::size_t end,
                                               std::string_view tag) const;

    GumboInternalOutput* m_output;
    std::deque<Element> m_elements; // document order; a deque keeps their addresses
};

// Rendered text of a gumbo element: inline text joined as it stands, white space collapsed, block
// boundaries and <br> as line breaks, hidden content left out.
std::string renderedText(const GumboInternalNode* element);

} // namespace kestrova
