#pragma once
// An HTML5 document parsed by gumbo, with the element operations of the page document on top: every
// element in document order, each element's descendants as a range of that order, its class text and
// its rendered text.

#include "platform/html_document.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct GumboInternalOutput;
struct GumboInternalNode;

namespace kestrova {

class ParsedHtml {
public:
    explicit ParsedHtml(std::string_view utf8);
    ~ParsedHtml();
    ParsedHtml(const ParsedHtml&) = delete;
    ParsedHtml& operator=(const ParsedHtml&) = delete;

    ElementCollection getElementsByTagName(std::string_view tag) const;

private:
    class Element;
    void index(GumboInternalNode* node);
    ElementCollection elementsIn(std::size_t begin, std::size_t end, std::string_view tag) const;

    GumboInternalOutput* m_output;
    std::deque<Element> m_elements; // document order; a deque keeps their addresses
};

// Rendered text of a gumbo element: inline text joined as it stands, white space collapsed, block
// boundaries and <br> as line breaks, hidden content left out.
std::string renderedText(const GumboInternalNode* element);

} // namespace kestrova
