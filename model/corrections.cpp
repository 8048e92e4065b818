/*
 * Reads and rewrites the corrections file, one word, a tab and its split per line. read keeps the
 * whole text and indexes each good line by its folded word in an open-addressed hash table; find
 * probes that table and reads the stored split again against the word asked for. mergeCorrections
 * splits a file into blocks, each correction with the comment and bad lines above it, folds new
 * entries in by folded word and writes the blocks back sorted. correctionEntries lists a text's
 * good lines and reports the rest.
 */
#include "model/corrections.h"

#include "common/case_fold.h"
#include "model/correction.h"

#include <algorithm>
#include <map>
#include <variant>

namespace kestrova {

namespace {

// The text mergeCorrections starts from when the file is empty, so a new file opens with these two
// comment lines.
constexpr std::string_view kNewFileHeader =
    "# Kestrova's corrections: a word, a tab and its split, one a line, sorted by word.\n"
    "# Pieces are parted by \u00B7, and \u02C8 marks the stressed one. Lines that begin with # stay.\n";

// One line of a corrections file: a comment (or a blank line), a correction, or a line that is neither.
struct Line {
    std::string_view text;
    std::string_view word, split; // a correction's
    std::optional<std::string> problem;
    bool comment = false;
};

// A carriage return before the newline is dropped, so CRLF lines read like LF ones, and
// mergeCorrections writes them back with LF. Otherwise the first tab parts the word from the
// split, and readCorrection, which trims both, judges the pair.
Line readLine(std::string_view text)
{
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    Line line{text, {}, {}, std::nullopt, false};
    if (text.find_first_not_of(" \t") == std::string_view::npos || text.front() == '#') {
        line.comment = true;
        return line;
    }
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) {
        line.problem = "it has no tab between the word and its split";
        return line;
    }
    line.word = text.substr(0, tab);
    line.split = text.substr(tab + 1);
    auto read = readCorrection(line.word, line.split);
    if (std::string* problem = std::get_if<std::string>(&read)) line.problem = std::move(*problem);
    return line;
}

// Calls `each` with every line of the text and its number.
template <typename Each> void forEachLine(std::string_view text, Each each)
{
    // A leading UTF-8 byte-order mark is skipped. Lines are numbered from 1, and a final newline
    // gives no empty last line: "a\n\nb\n" is three lines, the second empty.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        each(text.substr(0, end), ++number);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

} // namespace

Corrections Corrections::read(std::string text, std::vector<BadCorrectionLine>* bad)
{
    Corrections corrections;
    corrections.m_text = std::move(text);
    const std::string_view all = corrections.m_text;
    forEachLine(all, [&](std::string_view lineText, int number) {
        const Line line = readLine(lineText);
        if (line.problem) {
            if (bad) bad->push_back({number, *line.problem});
            return;
        }
        if (line.comment) return;
        const std::string key = foldCase(line.word);
        // Entries hold offsets into m_keys and m_text rather than views, so they stay right when
        // the object and its strings move on return.
        corrections.m_entries.push_back({static_cast<std::uint32_t>(corrections.m_keys.size()),
                                         static_cast<std::uint32_t>(key.size()),
                                         static_cast<std::uint32_t>(line.split.data() - all.data()),
                                         static_cast<std::uint32_t>(line.split.size())});
        corrections.m_keys += key;
    });
    // The table size is a power of two, at least 16 and at least twice the entries, so the mask
    // works and every probe reaches an empty slot: 20 entries give 64 slots. Slots hold an entry's
    // index plus 1, leaving 0 for empty.
    std::size_t slots = 16;
    while (slots < 2 * corrections.m_entries.size()) slots *= 2;
    corrections.m_table.assign(slots, 0);
    for (std::uint32_t i = 0; i < corrections.m_entries.size(); ++i) corrections.addToTable(i);
    return corrections;
}

namespace {

// FNV-1a over the folded bytes.
constexpr std::uint64_t kHashStart = 14695981039346656037ULL;
constexpr std::uint64_t hashStep(std::uint64_t hash, unsigned char byte)
{
    return (hash ^ byte) * 1099511628211ULL;
}

std::uint64_t hashOf(std::string_view key)
{
    std::uint64_t hash = kHashStart;
    for (unsigned char byte : key) hash = hashStep(hash, byte);
    return hash;
}

// Plain ASCII words, nearly all of them, are folded and hashed without making a string.
bool foldAscii(std::string_view word, std::uint64_t& hash)
{
    // The hash equals hashOf of the stored key only when foldCase changes ASCII text just by
    // lowering A to Z; at the first byte of 0x80 or above this gives up, and find hashes the
    // folded string instead.
    hash = kHashStart;
    for (unsigned char byte : word) {
        if (byte >= 0x80) return false;
        hash = hashStep(hash, byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte);
    }
    return true;
}

bool equalsFoldedAscii(std::string_view word, std::string_view key)
{
    if (word.size() != key.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(word[i]);
        if ((byte >= 'A' && byte <= 'Z' ? byte + 0x20 : byte) != static_cast<unsigned char>(key[i]))
            return false;
    }
    return true;
}

} // namespace

void Corrections::addToTable(std::uint32_t index)
{
    const std::string_view key = keyOf(m_entries[index]);
    const std::size_t mask = m_table.size() - 1;
    // Linear probing from the hash, wrapping through the mask. An earlier entry of the same word
    // stays in m_entries but no slot reaches it, so find sees the file's last line for a word.
    for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        // A later line of the same word takes the earlier one's slot.
        if (m_table[slot] == 0 || keyOf(m_entries[m_table[slot] - 1]) == key) {
            m_table[slot] = index + 1;
            return;
        }
    }
}

std::optional<Syllables> Corrections::find(std::string_view word) const
{
    if (m_entries.empty()) return std::nullopt;
    std::string_view trimmed = word;
    while (trimmed.starts_with(' ')) trimmed.remove_prefix(1);
    while (trimmed.ends_with(' ')) trimmed.remove_suffix(1);
    std::uint64_t hash = 0;
    const bool ascii = foldAscii(trimmed, hash);
    const std::string folded = ascii ? std::string() : foldCase(trimmed);
    if (!ascii) hash = hashOf(folded);
    const std::size_t mask = m_table.size() - 1;
    const Entry* found = nullptr;
    for (std::size_t slot = hash & mask; m_table[slot] != 0 && !found; slot = (slot + 1) & mask) {
        const Entry& entry = m_entries[m_table[slot] - 1];
        if (ascii ? equalsFoldedAscii(trimmed, keyOf(entry)) : keyOf(entry) == folded) found = &entry;
    }
    if (!found) return std::nullopt;
    const Entry& entry = *found;
    // The split is read again against the word as asked, so the result carries that word's own
    // letters and capitals, not the file's.
    auto read = readCorrection(trimmed, std::string_view(m_text.data() + entry.split, entry.splitLength));
    if (Syllables* syllables = std::get_if<Syllables>(&read)) return std::move(*syllables);
    return std::nullopt; // a word that folds alike but is spelt otherwise ("ß" and "ss")
}

namespace {

// A correction with the lines before it (comments, blank lines, bad lines), which move with it.
struct Block {
    std::string key;
    std::vector<std::string> lines; // the correction's own line last
};

std::string entryLine(const CorrectionEntry& entry)
{
    return entry.word + "\t" + entry.split;
}

} // namespace

MergedCorrections mergeCorrections(std::string_view fileText, const std::vector<CorrectionEntry>& entries,
                                   OnConflict onConflict)
{
    // Every line waits in pending until a correction closes it into a block; all lines before the
    // first correction go to the header instead, so the first block holds only its correction
    // line.
    std::vector<std::string> header; // before the first correction: stays at the top
    std::vector<Block> blocks;
    std::vector<std::string> pending;
    forEachLine(fileText.empty() ? kNewFileHeader : fileText, [&](std::string_view lineText, int) {
        const Line line = readLine(lineText);
        pending.emplace_back(line.text);
        if (line.comment || line.problem) return;
        if (blocks.empty()) {
            header.assign(pending.begin(), pending.end() - 1);
            pending.erase(pending.begin(), pending.end() - 1);
        }
        blocks.push_back({foldCase(line.word), std::move(pending)});
        pending.clear();
    });
    // A file with no correction keeps all its lines at the top; otherwise pending now holds the
    // lines after the last correction, which are written at the end.
    if (blocks.empty()) std::swap(header, pending);

    MergedCorrections merged;
    std::map<std::string, std::size_t> byKey;
    // A word written twice in the file maps to its later block, the same one find answers with.
    for (std::size_t i = 0; i < blocks.size(); ++i) byKey[blocks[i].key] = i;
    for (const CorrectionEntry& entry : entries) {
        const std::string key = foldCase(entry.word);
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
            // A new word gets its own block, and byKey learns it so that a repeat among the
            // entries updates that block.
            byKey[key] = blocks.size();
            blocks.push_back({key, {entryLine(entry)}});
            ++merged.added;
            continue;
        }
        std::string& line = blocks[found->second].lines.back();
        // A block's last line always has a tab, being a correction line or an entryLine. An
        // unchanged split, compared exactly, is counted as neither skipped nor replaced.
        if (line.substr(line.find('\t') + 1) == entry.split) continue;
        if (onConflict == OnConflict::KeepExisting) {
            ++merged.skipped;
        } else {
            line = entryLine(entry);
            ++merged.replaced;
        }
    }
    // Stable, so blocks of the same folded word keep their file order.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return a.key < b.key; });
    for (const std::string& line : header) merged.text += line + "\n";
    for (const Block& block : blocks)
        for (const std::string& line : block.lines) merged.text += line + "\n";
    for (const std::string& line : pending) merged.text += line + "\n";
    return merged;
}

std::vector<CorrectionEntry> correctionEntries(std::string_view text, std::vector<BadCorrectionLine>& bad)
{
    // Comments give nothing, bad lines go to bad with their numbers from 1, and good ones are
    // copied out of the text.
    std::vector<CorrectionEntry> entries;
    forEachLine(text, [&](std::string_view lineText, int number) {
        const Line line = readLine(lineText);
        if (line.problem) bad.push_back({number, *line.problem});
        if (!line.comment && !line.problem)
            entries.push_back({std::string(line.word), std::string(line.split)});
    });
    return entries;
}

} // namespace kestrova
