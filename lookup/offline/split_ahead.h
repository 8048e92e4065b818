#pragma once
// Splits the words a run is about to ask for on the other cores, ahead of the run, which takes them in list
// order. The run's own thread helps: while the word it takes is not ready, it splits the words after it
// that no helper has begun. A thousand words at most are held ready at a time, however long the list.

#include "lookup/offline/offline_dictionary.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kestrova {

class SplitAhead {
public:
    // `splitter` outlives this object; `helpers` threads split besides the run's own.
    SplitAhead(const OfflineSplitter& splitter, std::vector<std::string> words, unsigned helpers);
    // The helpers stop after the word each is splitting.
    ~SplitAhead();
    SplitAhead(const SplitAhead&) = delete;
    SplitAhead& operator=(const SplitAhead&) = delete;

    struct Done {
        std::optional<Syllables> syllables;
    };
    // The split of `word` when it is the next word expected, or one soon after it (the run does not ask
    // again for a word it remembers, nor for a corrected one); nothing when it is not expected, or its
    // split failed, for the caller to split it itself.
    [[nodiscard]] std::optional<Done> take(std::string_view word);

private:
    struct Slot {
        std::atomic<std::size_t> holds{0}; // the index + 1 of the word split into it; 0 when none
        std::optional<Syllables> syllables;
        bool failed = false;
    };

    void help();
    void splitInto(std::size_t index);
    std::optional<std::size_t> beginBefore(std::size_t end);
    bool receive(std::size_t index, std::optional<Syllables>& syllables);
    Slot& slotOf(std::size_t index) { return m_slots[index % m_slots.size()]; }

    const OfflineSplitter& m_splitter;
    const std::vector<std::string> m_words;
    std::vector<Slot> m_slots;           // word i goes into slot i % size, once word i - size is taken
    std::atomic<std::size_t> m_begun{0}; // the words a thread has begun, from the first
    std::atomic<std::size_t> m_taken{0}; // the words the run has taken or passed, from the first
    std::atomic<bool> m_stopping{false};
    std::vector<std::jthread> m_helpers; // last: they stop before the rest goes
};

} // namespace kestrova
