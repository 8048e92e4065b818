#pragma once
// Web pages as the lookup asks for them: load an address and be told once when the transfer has ended,
// with the page or with the reason it could not be loaded; then parse the page into a document whose
// elements the headword rules read. Loading runs in the program's event loop; parsing needs no event
// loop and no thread of its own, so it can run off the window's thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// A transfer that has ended.
struct LoadedPage {
    std::optional<std::string> failure; // why the page could not be loaded ("connection refused")
    std::string contentType;            // the Content-Type header
    std::string body;                   // the bytes, decompressed
};

// A load in flight. Dropping it aborts the transfer at once, and its callback never comes.
class PageLoad {
public:
    virtual ~PageLoad() = default;
};

class PageLoader {
public:
    virtual ~PageLoader() = default;
    // Starts loading; `done` is called once, from the event loop, unless the load is dropped first (never
    // from inside `done`: keep what it gives and drop the load afterwards). Throws Failure when the
    // address cannot be loaded at all.
    virtual std::unique_ptr<PageLoad> load(const std::string& address,
                                           std::function<void(LoadedPage page)> done) = 0;
};

class HtmlElement {
public:
    virtual ~HtmlElement() = default;
    // The class attribute's text exactly as written; empty when there is none.
    virtual std::string className() const = 0;
    // The element's descendants with that tag name, in document order.
    virtual std::vector<const HtmlElement*> elementsByTagName(std::string_view tag) const = 0;
    // The element's rendered text (UTF-8).
    virtual std::string innerText() const = 0;
    // The element that holds it; nothing for the document's root.
    virtual const HtmlElement* parent() const = 0;
};

class HtmlDocument {
public:
    virtual ~HtmlDocument() = default;
    virtual std::vector<const HtmlElement*> elementsByTagName(std::string_view tag) const = 0;
};

class HtmlParser {
public:
    virtual ~HtmlParser() = default;
    // The page's bytes, in the character set its Content-Type or its own meta tag names, parsed as HTML5.
    // Throws Failure("the page is too complex") for a page past the parser's bounds.
    virtual std::unique_ptr<HtmlDocument> parse(std::string_view body,
                                                std::string_view contentType) const = 0;
};

} // namespace kestrova
