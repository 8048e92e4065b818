#pragma once
// The settings store on QSettings: application "Orvanta", organization folder "Orvanta", file
// "Kestrova.conf", group "Kestrova". Every value is plain text: a hand-edited value with commas comes
// back whole, never as a list. QSettings writes the file atomically; a store that cannot be read or
// written gives missing values and lost writes, never an error.

#include "platform/settings.h"

#include <memory>

class QSettings;

namespace kestrova {

class QtSettings final : public SettingsBackend {
public:
    QtSettings();
    ~QtSettings() override;
    std::optional<std::string> value(const std::string& key) override;
    void setValue(const std::string& key, const std::string& text) override;
    std::string fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace kestrova
