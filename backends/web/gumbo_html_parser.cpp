/*
 * Turns a page's bytes into an HTML document: it decodes them by character set, refuses pages past
 * the parse bounds, then builds the parsed document.
 */
#include "backends/web/gumbo_html_parser.h"

#include "backends/web/page_bounds.h"
#include "backends/web/page_charset.h"
#include "backends/web/parsed_html.h"
#include "common/failure.h"

namespace kestrova {

std::unique_ptr<HtmlDocument> GumboHtmlParser::parse(std::string_view body,
                                                     std::string_view contentType) const
{
    const std::string html = decodePage(body, contentType);
    // The bounds are checked on the decoded text before any parsing, and a page past them throws a
    // Failure.
    if (!withinBounds(html)) throw Failure("the page is too complex");
    return std::make_unique<ParsedHtml>(html);
}

} // namespace kestrova
