#pragma once
// The user's corrections file: one correction a line, "word<TAB>split" (the split as the user writes it,
// "ˈ" before a stressed piece), sorted by word, "#" lines and blank lines kept where they stand. A line
// that does not parse is skipped when the file is read and kept as it is when it is written again.

#include "model/syllables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

struct BadCorrectionLine {
    int line = 0;       // from 1
    std::string reason; // a sentence
};

// The words a corrections file corrects, found whatever their capitals.
class Corrections {
public:
    Corrections() = default;
    // Reads a corrections file's text; its bad lines, when asked for, go to `bad`.
    static Corrections read(std::string text, std::vector<BadCorrectionLine>* bad = nullptr);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // The word's correction, in the word's own capitals; of two lines for one word the later one counts.
    std::optional<Syllables> find(std::string_view word) const;

private:
    struct Entry {
        std::uint32_t key, keyLength;     // the folded word, in m_keys
        std::uint32_t split, splitLength; // in m_text
    };
    std::string_view keyOf(const Entry& entry) const { return {m_keys.data() + entry.key, entry.keyLength}; }

    void addToTable(std::uint32_t index);

    std::string m_text;
    std::string m_keys;
    std::vector<Entry> m_entries;       // in file order
    std::vector<std::uint32_t> m_table; // open addressing: an entry's index + 1, 0 for a free slot
};

struct CorrectionEntry {
    std::string word;
    std::string split; // as the user writes it
};

// Where a correction meets one the file has for the same word: the new one replaces it, or the file's is
// kept (an import).
enum class OnConflict { Replace, KeepExisting };

struct MergedCorrections {
    std::string text;
    int added = 0;
    int replaced = 0;
    int skipped = 0; // kept the file's own, which differs
};

// The file's text with the corrections merged in, sorted by word. Every other line stays.
MergedCorrections mergeCorrections(std::string_view fileText, const std::vector<CorrectionEntry>& entries,
                                   OnConflict onConflict);

// The lines of a file a person gave: its corrections that parse; the others go to `bad`.
std::vector<CorrectionEntry> correctionEntries(std::string_view text, std::vector<BadCorrectionLine>& bad);

} // namespace kestrova
