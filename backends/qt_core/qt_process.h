#pragma once
// Child processes through QProcess: a program and its arguments, never a shell; LC_ALL=C so that their
// output has the form the program expects; standard input empty.

#include "platform/process.h"

namespace kestrova {

class QtProcessFactory final : public ProcessFactory {
public:
    std::unique_ptr<ChildProcess> create() override;
};

} // namespace kestrova
