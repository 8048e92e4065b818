#pragma once
// A lookup target without a window, for the benchmarks and fuzzers: numbered words ("w1" to "wN"), the
// rows' texts collected, and the window's parts (progress, pointer, closing box) ignored.

#include "lookup/syllable_lookup.h"

#include <string>
#include <vector>

namespace kestrova::testing {

class CollectingTarget : public LookupTarget {
public:
    explicit CollectingTarget(int words) : m_words(words) {}

    int wordCount() const override { return m_words; }
    std::string word(int index) const override { return "w" + std::to_string(index + 1); }
    void clearResults() override { rows.clear(); }
    void addResult(ResultRow row) override { rows.push_back(row.text()); }
    bool displayOptionTicked() const override { return false; }
    void setProgress(int) override {}
    void setBusy(bool) override {}
    void showDone(const std::string&) override {}

    std::vector<std::string> rows;

private:
    int m_words;
};

// Reports nothing: the benchmarks and fuzzers judge the results, not the boxes.
class SilentReporter final : public ErrorReporter {
public:
    void report(const std::string&, const std::string&, int) override {}
};

} // namespace kestrova::testing
