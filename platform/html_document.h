#pragma once
// The HTML document component as the lookup uses it: a host document that creates page documents
// from addresses, and the few element operations the headword scan needs. Creating a page returns at
// once; the page loads while the caller lets the event loop run, and its ready state becomes
// "complete" when the transfer has ended, successfully or not, and the body has been parsed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class HtmlElement;

// Elements in document order; item(i) is 0-based and gives nothing past the end.
class ElementCollection {
public:
    ElementCollection() = default;
    explicit ElementCollection(std::vector<const HtmlElement*> elements) : m_elements(std::move(elements)) {}
    long length() const { return static_cast<long>(m_elements.size()); }
    const HtmlElement* item(long index) const
    {
        return index >= 0 && index < length() ? m_elements[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    std::vector<const HtmlElement*> m_elements;
};

class HtmlElement {
public:
    virtual ~HtmlElement() = default;
    // The class attribute's text exactly as written; empty when there is none.
    virtual std::string className() const = 0;
    // The element's descendants with that tag name, in document order.
    virtual ElementCollection getElementsByTagName(std::string_view tag) const = 0;
    // The element's rendered text (UTF-8).
    virtual std::string innerText() const = 0;
};

class PageDocument {
public:
    virtual ~PageDocument() = default;
    virtual std::string readyState() const = 0;
    virtual ElementCollection getElementsByTagName(std::string_view tag) const = 0;
    // Why the page could not be loaded ("connection refused"), once complete; nothing for a page that
    // arrived, whatever its HTTP status below 500.
    virtual std::optional<std::string> loadFailure() const = 0;
    virtual void close() = 0;
};

class HostDocument {
public:
    virtual ~HostDocument() = default;
    virtual void setDesignMode(std::string_view mode) = 0;
    virtual std::unique_ptr<PageDocument> createDocumentFromUrl(const std::string& address) = 0;
};

class HtmlDocumentFactory {
public:
    virtual ~HtmlDocumentFactory() = default;
    virtual std::unique_ptr<HostDocument> createHostDocument() = 0;
};

} // namespace kestrova
