#pragma once
// Page documents served from memory, parsed by the real HTML parser: for the lookup's own logic where
// a network would add nothing. Each page completes after a set number of polls, or can be told to fail.

#include "platform/html_document.h"

#include <map>
#include <string>
#include <vector>

namespace kestrova::testing {

struct ScriptedPage {
    std::string html;
    int pollsUntilComplete = 0;
    std::optional<std::string> failure;
    bool readyStateThrows = false;
};

class ScriptedDocuments final : public HtmlDocumentFactory {
public:
    std::unique_ptr<HostDocument> createHostDocument() override;
    std::map<std::string, ScriptedPage> pages; // by address; others get an empty page
    std::vector<std::string> requested;        // addresses, in the order their pages were created
    bool creationFails = false;
};

} // namespace kestrova::testing
