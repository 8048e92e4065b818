#pragma once
// What a page may cost to parse. The HTML5 tree builder does more work for each unclosed formatting
// element and each level of nesting, so a small hostile page could hold the window for seconds and take
// gigabytes; a page past these bounds is a page that could not be loaded ("the page is too complex").
// The bounds are far above any dictionary entry page.

#include <cstddef>
#include <string_view>

namespace kestrova {

struct PageBounds {
    std::size_t mostOpenFormatting = 200; // <b>, <i>, <a>, … open at once
    std::size_t deepestNesting = 1500;
    std::size_t mostTags = 200'000;
    std::size_t mostAttributes = 256; // on one tag: the tree builder's cost grows with their square
    std::size_t mostAttributeBytes = 256 * 1024; // of one tag
    std::size_t mostAttributesInAll = 200'000;   // on the page: each costs the tree builder time and memory
};

// Counts the tags as a tokenizer would see them, and keeps the open elements as the tree builder would
// (an element whose end tag may be left out, as p, li or td, is closed by the next of its kind), without
// building anything.
bool withinBounds(std::string_view html, const PageBounds& bounds = {});

} // namespace kestrova
