#pragma once
// What a lookup run found, word by word, and the message that ends it: "Done." (or "Stopped after N of
// M words."), then one line for each reason words could not be looked up, with their count and up to
// five of them, then one line for the words the dictionary does not know.

#include "model/syllables.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrova {

enum class WordStatus { Found, NotFound, Failed };

// One word of the run, once it is done.
struct WordOutcome {
    int index = 0; // in the word list, from 0
    std::string word;
    WordStatus status = WordStatus::Found;
    std::optional<Syllables> syllables; // when found
    std::string reason;                 // when failed: why ("time limit reached")
};

// Some words, counted, with the first few of them kept to name.
struct NamedWords {
    static constexpr std::size_t kNamed = 5;
    int count = 0;
    std::vector<std::string> first;
    void add(const std::string& word);
    void merge(const NamedWords& later);
};

struct LookupSummary {
    int words = 0;     // words whose entry was read
    int done = 0;      // words done, whatever their outcome
    int notLoaded = 0; // words that could not be looked up, whatever the reason
    std::vector<std::pair<std::string, NamedWords>> failures; // by reason, in the order first met
    NamedWords notFound;
    bool stopped = false; // the user stopped the run
    int listed = 0;       // words in the list when the run ended

    void add(const WordOutcome& outcome);
    // Adds what a later run over more of the same input found.
    void merge(const LookupSummary& later);
};

// "Done." or "Stopped after N of M words.", then the lines of summaryLines.
std::string doneMessage(const LookupSummary& summary);
// "1 word timed out: zebra", "2 words failed with HTTP 500: baby, cat", "3 words are not in the
// dictionary: a, b, c"; none when every word was found.
std::vector<std::string> summaryLines(const LookupSummary& summary);

} // namespace kestrova
