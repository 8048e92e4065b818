/*
 * Parses UTF-8 HTML with gumbo and keeps every element in a deque in pre-order. Each element's
 * descendants are therefore the contiguous range from just after its own position to its recorded
 * end. The constructor runs index once to fill each element's parent and end, and tag lookups then
 * scan a range of that list. The gumbo output is owned here and freed in the destructor.
 */
#include "backends/web/parsed_html.h"

#include <gumbo.h>

#include <strings.h>

namespace kestrova {

std::string tagNameOf(const GumboNode* node);

// An element as the headword rules see it. It points into its document and its gumbo node, so it
// must not outlive the ParsedHtml.
class ParsedHtml::Element final : public HtmlElement {
public:
    Element(const ParsedHtml& document, GumboNode* node, std::size_t position)
        : m_document(document), m_node(node), m_position(position), m_tag(tagNameOf(node))
    {
    }

    std::string className() const override
    {
        const GumboAttribute* attribute = gumbo_get_attribute(&m_node->v.element.attributes, "class");
        return attribute ? attribute->value : "";
    }
    std::vector<const HtmlElement*> elementsByTagName(std::string_view tag) const override
    {
        // m_end stays zero until index pops this element. After that, [m_position + 1, m_end) is
        // exactly its descendants.
        return m_document.elementsIn(m_position + 1, m_end, tag);
    }
    std::string innerText() const override { return renderedText(m_node); }
    const HtmlElement* parent() const override { return m_parent; }

    const std::string& tag() const { return m_tag; }
    void setEnd(std::size_t end) { m_end = end; }
    void setParent(const Element* parent) { m_parent = parent; }

private:
    const ParsedHtml& m_document;
    GumboNode* m_node;
    std::size_t m_position;
    std::size_t m_end = 0; // one past the last descendant in document order
    std::string m_tag;
    const Element* m_parent = nullptr;
};

std::string tagNameOf(const GumboNode* node)
{
    const GumboElement& element = node->v.element;
    // Tags gumbo does not know keep their source text. gumbo_tag_from_original_text narrows it to
    // the name, which is then lowered in ASCII only, so <My-Tag x> gives my-tag.
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    std::string name(original.data ? original.data : "", original.length);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return name;
}

namespace {

// Parse errors are not read; keeping a record of each (a page of NUL bytes makes one per byte) costs memory.
GumboOptions parseOptions()
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return options;
}

} // namespace

ParsedHtml::ParsedHtml(std::string_view utf8) : m_output(nullptr)
{
    const GumboOptions options = parseOptions();
    m_output = gumbo_parse_with_options(&options, utf8.data(), utf8.size());
    index(m_output->root);
}

ParsedHtml::~ParsedHtml()
{
    const GumboOptions options = parseOptions();
    gumbo_destroy_output(&options, m_output);
}

void ParsedHtml::index(GumboNode* root)
{
    // Pre-order walk without recursion: deep pages must not exhaust the stack.
    struct Frame {
        GumboNode* node;
        unsigned next;
        std::size_t position;
    };
    std::vector<Frame> stack;
    // The root takes position 0 and has no parent. Each frame records its element's index in
    // m_elements.
    m_elements.emplace_back(*this, root, 0);
    stack.push_back({root, 0, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        const GumboVector& children = top.node->v.element.children;
        // When a node's children run out, all its descendants have been appended, so the current
        // size is one past its last descendant.
        if (top.next == children.length) {
            m_elements[top.position].setEnd(m_elements.size());
            stack.pop_back();
            continue;
        }
        auto* child = static_cast<GumboNode*>(children.data[top.next++]);
        // Only elements and templates are indexed; text, comments and whitespace are passed over.
        if (child->type != GUMBO_NODE_ELEMENT && child->type != GUMBO_NODE_TEMPLATE) continue;
        const std::size_t position = m_elements.size();
        m_elements.emplace_back(*this, child, position);
        m_elements.back().setParent(&m_elements[top.position]);
        stack.push_back({child, 0, position});
    }
}

std::vector<const HtmlElement*> ParsedHtml::elementsIn(std::size_t begin, std::size_t end,
                                                       std::string_view tag) const
{
    std::vector<const HtmlElement*> found;
    for (std::size_t i = begin; i < end; ++i) {
        const std::string& name = m_elements[i].tag();
        // The sizes must match first; strncasecmp then compares case-insensitively, so DIV finds
        // div.
        if (name.size() == tag.size() && strncasecmp(name.data(), tag.data(), tag.size()) == 0) {
            found.push_back(&m_elements[i]);
        }
    }
    return found;
}

std::vector<const HtmlElement*> ParsedHtml::elementsByTagName(std::string_view tag) const
{
    return elementsIn(0, m_elements.size(), tag);
}

} // namespace kestrova
