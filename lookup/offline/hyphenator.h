#pragma once
// The hyphenation patterns office suites use (libhyphen, US English), as hints for where syllables meet.

#include <string>
#include <string_view>
#include <vector>

struct _HyphenDict;

namespace kestrova {

class Hyphenator {
public:
    explicit Hyphenator(const std::string& patternFile); // throws Failure when it cannot be loaded
    ~Hyphenator();
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;

    // For each letter of a lower-case word, whether the patterns break after it.
    std::vector<bool> breaksAfter(std::string_view letters) const;

private:
    _HyphenDict* m_dictionary;
};

} // namespace kestrova
