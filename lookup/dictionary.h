#pragma once
// Where a lookup run finds a word's syllables. The run asks for the entry of each word in list order;
// a dictionary may answer later (the web dictionary loads pages while the run waits) or at once (the
// offline dictionary). The run adds the rows; a dictionary only finds the split.

#include "common/error_report.h"
#include "lookup/headword.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kestrova {

// The words of a run by position, from 1. Reading a word past the end throws.
class WordSource {
public:
    virtual ~WordSource() = default;
    virtual int wordCount() const = 0;
    virtual std::string word(int position) const = 0;
};

// One word's entry. Each call runs its numbered statements through the run's trap.
class DictionaryEntry {
public:
    virtual ~DictionaryEntry() = default;
    // Waits until the entry can be read; false when its state cannot be read.
    virtual bool waitUntilReady(ErrorTrap& trap, const std::function<bool()>& cancelled) = 0;
    // Why the entry could not be loaded; nothing when it loaded, whether the word was found or not.
    virtual std::optional<std::string> loadFailure(ErrorTrap& trap) const = 0;
    // The split of the entry's headword; nothing when the entry has no headword.
    virtual std::optional<SplitResult> split(ErrorTrap& trap) = 0;
    virtual void close() = 0;
};

// A run's access to the dictionary: entries by word position, possibly loading ahead.
class DictionarySession {
public:
    virtual ~DictionarySession() = default;
    // The entry of the word at this position; throws when it cannot be created.
    virtual std::unique_ptr<DictionaryEntry> entry(int position, const std::string& word) = 0;
};

class Dictionary {
public:
    virtual ~Dictionary() = default;
    // Prepares a run over these words with up to `entriesAhead` entries loading at once.
    virtual std::unique_ptr<DictionarySession> startSession(ErrorTrap& trap, const WordSource& words,
                                                            int entriesAhead) = 0;
};

} // namespace kestrova
