#pragma once
// The per-user settings store: text values under application "Orvanta", section "Kestrova", by key.

#include <optional>
#include <string>

namespace kestrova {

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // The stored text of the key, or nothing when the key (or the whole store) is missing or unreadable.
    virtual std::optional<std::string> value(const std::string& key) = 0;
    // Creates or replaces the key's text.
    virtual void setValue(const std::string& key, const std::string& text) = 0;
    // Why the last value set could not be kept ("cannot write '…/Kestrova.conf'"); nothing when it was kept.
    [[nodiscard]] virtual std::optional<std::string> lastWriteFailure() const = 0;
};

} // namespace kestrova
