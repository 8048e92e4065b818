#pragma once
// The window skin engine, called by dispatch id in a fixed order: load the skin file, read the option
// word and write it back, two switches, and apply to the main window.

#include <string>

namespace kestrova {

class Skin {
public:
    virtual ~Skin() = default;
    virtual void loadSkin(const std::string& path, const std::string& section) = 0; // dispatch id 2
    virtual int options() const = 0;                                                // dispatch id 1, get
    virtual void setOptions(int options) = 0;                                       // dispatch id 1, put
    virtual void setSwitch(int dispatchId, bool on) = 0;                            // dispatch ids 5 and 10
    virtual void applyWindow(int windowHandle) = 0;                                 // dispatch id 3
};

} // namespace kestrova
