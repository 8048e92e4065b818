#pragma once
// Where a lookup run finds a word's syllables. A dictionary answers one word at a time: later for the
// web dictionary, whose pages load while the run waits in the event loop, at once for the offline one.
// The run asks for a few words ahead and adds the rows in list order; a dictionary only answers.

#include "common/error_report.h"
#include "model/syllables.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kestrova {

// A dictionary's answer for one word.
struct DictionaryAnswer {
    std::optional<Syllables> syllables; // nothing: the dictionary does not know the word
    std::optional<std::string> failure; // why the word could not be looked up ("time limit reached")
};

// A lookup that has not answered yet. Dropping it abandons the lookup: its page stops loading at once
// and its answer never comes.
class PendingAnswer {
public:
    virtual ~PendingAnswer() = default;
};

class Dictionary {
public:
    using Answered = std::function<void(DictionaryAnswer answer)>;

    virtual ~Dictionary() = default;
    // 104: what a run needs before its first word, its failure reported through the trap.
    virtual void prepare(ErrorTrap& /*trap*/) {}
    // Looks the word up. `answered` is called once: before this returns, or later from the event loop
    // (then the returned handle keeps the lookup going). Throws when the lookup cannot be started.
    [[nodiscard]] virtual std::unique_ptr<PendingAnswer> lookUp(const std::string& word,
                                                                Answered answered) = 0;
    // The words the run is about to ask for, wordAt(0) to wordAt(count - 1) in list order, so that a
    // dictionary that answers from its own work can begin it on other cores. Only a hint: the run may ask
    // for fewer words, or others. A count of 0: the run asks for no more.
    virtual void expect(int /*count*/, const std::function<std::string(int index)>& /*wordAt*/) {}
};

} // namespace kestrova
