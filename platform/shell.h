#pragma once
// Opening an address in the user's default web browser, without waiting for it.

#include <string>

namespace kestrova {

class Shell {
public:
    virtual ~Shell() = default;
    virtual void openUrl(const std::string& address) = 0;
};

} // namespace kestrova
