#pragma once
// Choosing the dictionary without editing files: the dialog shows the "Dictionary host" setting, checks
// a host on request, and stores what the user chose.

#include "app/lookup_command.h"
#include "io/corrections_store.h"
#include "platform/connection_probe.h"
#include "platform/dictionary_dialog.h"
#include "platform/event_loop.h"
#include "platform/lookup_cache.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/shell.h"

#include <optional>
#include <string>

namespace kestrova {

struct DictionaryChoiceServices {
    DictionaryDialog& dialog;
    SettingsBackend& settings;
    ProcessFactory& processes;
    ConnectionProbe& probe;
    EventLoop& events;
    MessageBox& messages;
    LookupCache& savedLookups;
    CorrectionsStore& corrections;
    Shell& shell; // opens the corrections file in the desktop's editor
};

class DictionaryChoice {
public:
    explicit DictionaryChoice(DictionaryChoiceServices services) : m_services(services) {}

    // The dictionary now in use; the new one once the user chose one, stored in the settings. A host that
    // is not [scheme://]host[:port] is refused with a message, and the dialog comes back with it.
    std::optional<LookupChoice> choose(const LookupChoice& current);
    // What the check button says of a host.
    std::string checkText(const std::string& host);
    // What the "Forget saved lookups" button says once it has forgotten them, or why it could not.
    std::string forgetText();
    // The corrections file's place and size; what opening it or importing into it came to.
    std::string correctionsText();
    std::string openCorrectionsText();
    std::string importText(const std::string& path);

private:
    DictionaryChoiceServices m_services;
};

} // namespace kestrova
