#pragma once
// Opening an address in the user's default web browser, or a file in the desktop's program for it,
// without waiting for either.

#include <string>

namespace kestrova {

class Shell {
public:
    virtual ~Shell() = default;
    virtual void openUrl(const std::string& address) = 0;
    // False when the desktop has no program for the file.
    virtual bool openFile(const std::string& path) = 0;
};

} // namespace kestrova
