#pragma once
// Opens an address with the desktop's default browser, without waiting.

#include "platform/shell.h"

namespace kestrova {

class QtShell final : public Shell {
public:
    void openUrl(const std::string& address) override;
    bool openFile(const std::string& path) override;
};

} // namespace kestrova
