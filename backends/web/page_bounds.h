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
};

// Counts the tags as a tokenizer would see them, without building anything.
bool withinBounds(std::string_view html, const PageBounds& bounds = {});

} // namespace kestrova
