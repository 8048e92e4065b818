#pragma once
// The settings store on QSettings: application "Orvanta", organization folder "Orvanta", file
// "Kestrova.conf", group "Kestrova". Every value is plain text: a hand-edited value with commas comes
// back whole, never as a list. QSettings writes the file atomically; a store that cannot be read gives
// missing values, and one that cannot be written says why.

#include "platform/settings.h"

#include <memory>
#include <optional>

class QSettings;

namespace kestrova {

class QtSettings final : public SettingsBackend {
public:
    QtSettings();
    ~QtSettings() override;
    std::optional<std::string> value(const std::string& key) override;
    void setValue(const std::string& key, const std::string& text) override;
    std::optional<std::string> lastWriteFailure() const override { return m_failure; }
    std::string fileName() const;

private:
    std::unique_ptr<QSettings> m_settings; // none when the settings file is a folder, a FIFO or a device
    std::optional<std::string> m_failure;
    std::string m_unusableFile;
};

} // namespace kestrova
