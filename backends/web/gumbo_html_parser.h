#pragma once
// Page bytes to an HTML5 document: decoded by the page's character set, checked against the parse
// bounds, then parsed by gumbo. Holds no state, so any thread may use it.

#include "platform/page_loader.h"

namespace kestrova {

class GumboHtmlParser final : public HtmlParser {
public:
    std::unique_ptr<HtmlDocument> parse(std::string_view body, std::string_view contentType) const override;
};

} // namespace kestrova
