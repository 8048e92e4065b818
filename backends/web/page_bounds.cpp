#include "backends/web/page_bounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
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
    return tag;
}

} // namespace

bool withinBounds(std::string_view html, const PageBounds& bounds)
{
    std::size_t formatting = 0, depth = 0, tags = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const Tag tag = tagAt(html, at);
        if (tag.name.empty()) continue;
        if (++tags > bounds.mostTags) return false;
        const bool isFormatting = isOneOf(tag.name, kFormatting);
        if (tag.closing) {
            if (isFormatting && formatting > 0) --formatting;
            if (depth > 0) --depth;
        } else if (!tag.selfClosing && !isOneOf(tag.name, kVoid)) {
            if (isFormatting && ++formatting > bounds.mostOpenFormatting) return false;
            if (++depth > bounds.deepestNesting) return false;
        }
        at = std::max(at, tag.end) - 1;
    }
    return true;
}

} // namespace kestrova
