#pragma once
// The system clipboard through Qt, plain text.

#include "platform/clipboard.h"

namespace kestrova {

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
};

} // namespace kestrova
