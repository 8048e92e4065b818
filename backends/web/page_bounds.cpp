#include "backends/web/page_bounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace kestrova {

namespace {

constexpr std::array<std::string_view, 14> kFormatting = {
    "a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"};
constexpr std::array<std::string_view, 14> kVoid = {"area",  "base",   "br",    "col",  "embed",
                                                    "hr",    "img",    "input", "link", "meta",
                                                    "param", "source", "track", "wbr"};

bool isOneOf(std::string_view name, const auto& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An element whose start tag closes an open one without an end tag, as the tree builder does: which open
// elements it closes, and which elements around them stop the search.
struct ImpliedClose {
    std::string_view opening;
    std::array<std::string_view, 3> closes;
    std::array<std::string_view, 6> within;
};

constexpr std::array<ImpliedClose, 8> kImpliedCloses{{
    {"p", {"p"}, {"button", "table", "td", "th", "caption", "html"}},
    {"li", {"li"}, {"ul", "ol", "table", "html"}},
    {"dt", {"dt", "dd"}, {"dl", "table", "html"}},
    {"dd", {"dt", "dd"}, {"dl", "table", "html"}},
    {"tr", {"tr"}, {"table", "tbody", "thead", "tfoot", "html"}},
    {"td", {"td", "th"}, {"tr", "table", "html"}},
    {"th", {"td", "th"}, {"tr", "table", "html"}},
    {"option", {"option"}, {"select", "datalist", "optgroup", "html"}},
}};

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
    std::size_t attributes = 0;
    std::size_t attributeBytes = 0;
    std::size_t end = 0; // just past the tag
};

// The tag that starts at `at` ('<'), or one with an empty name when the text there is no tag.
Tag tagAt(std::string_view html, std::size_t at)
{
    Tag tag;
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])) && tag.name.size() < 16)
        tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i++])));
    if (tag.name.empty() || !std::isalpha(static_cast<unsigned char>(tag.name[0]))) return {};
    const std::size_t close = html.find('>', i);
    tag.end = close == std::string_view::npos ? html.size() : close + 1;
    tag.selfClosing = close != std::string_view::npos && close > 0 && html[close - 1] == '/';
    tag.attributeBytes = tag.end - i;
    bool blank = true;
    for (std::size_t j = i; j < tag.end; ++j) { // an attribute begins after each run of blanks
        const bool isBlank = std::isspace(static_cast<unsigned char>(html[j])) != 0;
        tag.attributes += blank && !isBlank;
        blank = isBlank;
    }
    return tag;
}

// The open elements, as the tree builder would have them: bounded by the deepest nesting allowed.
class OpenElements {
public:
    std::size_t depth() const { return m_names.size(); }
    std::size_t formatting() const { return m_formatting; }

    void open(const std::string& name)
    {
        for (const ImpliedClose& rule : kImpliedCloses)
            if (rule.opening == name) closeImplied(rule);
        m_names.push_back(name);
        ++m_counts[name];
        m_formatting += isOneOf(name, kFormatting);
    }

    // An end tag closes its element and everything opened inside it; one with no open element is ignored.
    void close(const std::string& name)
    {
        if (!isOpen(name)) return; // a look at the whole stack for every stray end tag would cost its square
        const auto it = std::find(m_names.rbegin(), m_names.rend(), name);
        if (it != m_names.rend()) popTo(m_names.size() - 1 - static_cast<std::size_t>(it - m_names.rbegin()));
    }

private:
    bool isOpen(std::string_view name) const
    {
        const auto it = m_counts.find(std::string(name));
        return it != m_counts.end() && it->second > 0;
    }

    void closeImplied(const ImpliedClose& rule)
    {
        if (std::none_of(rule.closes.begin(), rule.closes.end(),
                         [&](std::string_view name) { return !name.empty() && isOpen(name); }))
            return;
        for (std::size_t i = m_names.size(); i-- > 0;) {
            if (isOneOf(m_names[i], rule.within)) return;
            if (isOneOf(m_names[i], rule.closes)) return popTo(i);
        }
    }

    void popTo(std::size_t index)
    {
        while (m_names.size() > index) {
            m_formatting -= isOneOf(m_names.back(), kFormatting);
            --m_counts[m_names.back()];
            m_names.pop_back();
        }
    }

    std::vector<std::string> m_names;
    std::map<std::string, std::size_t> m_counts; // how many of each name are open
    std::size_t m_formatting = 0;
};

} // namespace

bool withinBounds(std::string_view html, const PageBounds& bounds)
{
    OpenElements open;
    std::size_t tags = 0, attributes = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const Tag tag = tagAt(html, at);
        if (tag.name.empty()) continue;
        if (++tags > bounds.mostTags) return false;
        if (tag.attributes > bounds.mostAttributes || tag.attributeBytes > bounds.mostAttributeBytes)
            return false;
        if ((attributes += tag.attributes) > bounds.mostAttributesInAll) return false;
        if (tag.closing) {
            open.close(tag.name);
        } else if (!tag.selfClosing && !isOneOf(tag.name, kVoid)) {
            open.open(tag.name);
            if (open.formatting() > bounds.mostOpenFormatting || open.depth() > bounds.deepestNesting)
                return false;
        }
        at = std::max(at, tag.end) - 1;
    }
    return true;
}

} // namespace kestrova
