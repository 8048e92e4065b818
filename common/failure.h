#pragma once
// The one exception type of the program: a failure with a description a user can read.

#include <stdexcept>
#include <string>

namespace kestrova {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& description) : std::runtime_error(description) {}
};

} // namespace kestrova
