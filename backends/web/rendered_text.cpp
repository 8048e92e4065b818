// The rendered text of an element, as a browser's innerText gives it for ordinary markup.

#include "backends/web/parsed_html.h"

#include <gumbo.h>

#include <algorithm>
#include <array>

namespace kestrova {

namespace {

bool isOneOf(GumboTag tag, std::initializer_list<GumboTag> tags)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Script, style, template, noscript, head and title elements add no text, nor does any element
// with a hidden attribute, and neither do their descendants.
bool isLeftOut(const GumboElement& element)
{
    if (isOneOf(element.tag, {GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_TEMPLATE, GUMBO_TAG_NOSCRIPT,
                              GUMBO_TAG_HEAD, GUMBO_TAG_TITLE})) {
        return true;
    }
    return gumbo_get_attribute(&element.attributes, "hidden") != nullptr;
}

// Elements whose start and end each mark a line boundary in the output.
bool isBlock(GumboTag tag)
{
    return isOneOf(tag, {GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE,  GUMBO_TAG_ASIDE,      GUMBO_TAG_BLOCKQUOTE,
                         GUMBO_TAG_DETAILS, GUMBO_TAG_DD,       GUMBO_TAG_DIV,        GUMBO_TAG_DL,
                         GUMBO_TAG_DT,      GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,
                         GUMBO_TAG_FOOTER,  GUMBO_TAG_FORM,     GUMBO_TAG_H1,         GUMBO_TAG_H2,
                         GUMBO_TAG_H3,      GUMBO_TAG_H4,       GUMBO_TAG_H5,         GUMBO_TAG_H6,
                         GUMBO_TAG_HEADER,  GUMBO_TAG_HGROUP,   GUMBO_TAG_HR,         GUMBO_TAG_LI,
                         GUMBO_TAG_MAIN,    GUMBO_TAG_NAV,      GUMBO_TAG_OL,         GUMBO_TAG_P,
                         GUMBO_TAG_PRE,     GUMBO_TAG_SECTION,  GUMBO_TAG_TABLE,      GUMBO_TAG_TR,
                         GUMBO_TAG_UL,      GUMBO_TAG_SUMMARY,  GUMBO_TAG_CAPTION,    GUMBO_TAG_BODY,
                         GUMBO_TAG_HTML});
}

bool isCollapsible(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Collects text lazily. A run of white space or a block boundary is only recorded as pending, then
// written before the next visible character, so neither appears at the start and a trailing space
// is never written.
class TextBuilder {
public:
    void text(std::string_view chunk, bool preserve)
    {
        for (char c : chunk) {
            if (!preserve && isCollapsible(c)) {
                m_space = true;
                continue;
            }
            flush();
            m_out += c;
        }
    }
    // Several boundaries in a row, or a boundary right after a newline, give a single line break,
    // so nested blocks make no blank lines.
    void blockBoundary()
    {
        m_space = false;
        if (!m_out.empty() && m_out.back() != '\n') m_break = true;
    }
    void lineBreak()
    {
        // Unlike a block boundary, each <br> writes its newline at once, so two in a row leave an
        // empty line.
        m_space = false;
        m_break = false;
        m_out += '\n';
    }
    std::string take()
    {
        while (!m_out.empty() && m_out.back() == '\n') m_out.pop_back();
        return std::move(m_out);
    }

private:
    void flush()
    {
        // A pending break wins over a pending space, and a space right after a newline is dropped.
        // For example, <p>a</p> <p>b</p> writes a, leaves a pending break, and the second boundary
        // clears the space between, so the output is a, a newline, then b.
        if (m_break) {
            m_out += '\n';
        } else if (m_space && !m_out.empty() && m_out.back() != '\n') {
            m_out += ' ';
        }
        m_break = m_space = false;
    }

    std::string m_out;
    bool m_space = false;
    bool m_break = false;
};

// Markup nested deeper than this is left out rather than risk the stack on a hostile page.
constexpr int kMaxDepth = 400;

void render(const GumboNode* node, TextBuilder& out, bool preserve, int depth)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE:
        out.text(node->v.text.text, preserve);
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        break;
    default:
        return;
    }
    const GumboElement& element = node->v.element;
    // Past kMaxDepth the element and everything in it is skipped, text included.
    if (isLeftOut(element) || depth > kMaxDepth) return;
    if (element.tag == GUMBO_TAG_BR) {
        out.lineBreak();
        return;
    }
    const bool block = isBlock(element.tag);
    // Inside pre or textarea, and everything nested in them, white space is kept as it stands.
    const bool keepSpaces = preserve || element.tag == GUMBO_TAG_PRE || element.tag == GUMBO_TAG_TEXTAREA;
    if (block) out.blockBoundary();
    // Each cell begins with a pending space, so adjacent cells read as separate words.
    if (element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH) out.text(" ", false);
    for (unsigned i = 0; i < element.children.length; ++i) {
        render(static_cast<const GumboNode*>(element.children.data[i]), out, keepSpaces, depth + 1);
    }
    if (block) out.blockBoundary();
}

} // namespace

std::string renderedText(const GumboNode* element)
{
    TextBuilder out;
    const GumboElement& e = element->v.element;
    for (unsigned i = 0; i < e.children.length; ++i) {
        // The element's own tag adds no boundary. Only a pre at the top keeps spaces, and depth
        // counts from its children.
        render(static_cast<const GumboNode*>(e.children.data[i]), out, e.tag == GUMBO_TAG_PRE, 0);
    }
    return out.take();
}

} // namespace kestrova
