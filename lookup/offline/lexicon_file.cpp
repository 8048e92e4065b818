/*
 * Writes and reads the offline lexicon as one flat byte image: a LexiconHeader, then a body of
 * open-addressed hash tables for words, contexts and clusters, a pool of pronunciations and the
 * letter-rule trees. lexiconFileBytes packs each entry, places every key by linear probing and
 * lays out the columns. fromBytes checks magic, version, exact size and checksum, then records
 * where each column starts. The lookups hash the key, probe with slotOf and copy values straight
 * out of the kept bytes, so nothing is parsed after loading.
 */
#include "lookup/offline/lexicon_file.h"

#include "common/failure.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrova {

namespace {

// Seven groups at two bits each fill bits 9-22; an entry with more keeps no shares.
constexpr std::uint32_t kMostStoredGroups = 7;
// Spoken-column value for a word with no pronunciation; find tests for it before any bounds check.
constexpr std::uint32_t kNoPronunciation = 0xFFFFFFFF;
constexpr double kCountScale = 8; // counts are stored in eighths

std::uint64_t fnv64(std::string_view bytes)
{
    // The same hash gives the word and cluster keys and the body's checksum.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Example: 3 syllables, shares {1, 2} and no closed syllables pack to 3 | 2<<5 | 1<<9 | 2<<11 =
// 4675. An empty or over-long share list stores a group count of 0, which reads back as no shares.
std::uint32_t packEntry(const LexiconEntry& entry)
{
    // Bits 0-4: syllables; 5-8: how many groups have their share stored; 9-22: two bits a group;
    // 23-31: the closed syllables.
    std::uint32_t packed = static_cast<std::uint32_t>(std::min(entry.syllables, 31));
    packed |= (entry.closed & ((1u << kMostClosedSyllables) - 1)) << 23;
    if (entry.shares.empty() || entry.shares.size() > kMostStoredGroups) return packed;
    packed |= static_cast<std::uint32_t>(entry.shares.size()) << 5;
    for (std::size_t i = 0; i < entry.shares.size(); ++i)
        packed |= static_cast<std::uint32_t>(entry.shares[i] & 3) << (9 + 2 * i);
    return packed;
}

// Reverses packEntry; a group count above seven, which packEntry never writes, also gives an entry
// without shares.
LexiconEntry unpackEntry(std::uint32_t packed)
{
    LexiconEntry entry;
    entry.syllables = static_cast<int>(packed & 0x1F);
    entry.closed = packed >> 23;
    const std::uint32_t groups = (packed >> 5) & 0xF;
    if (groups > kMostStoredGroups) return entry;
    int sum = 0;
    entry.shares.reserve(groups);
    for (std::uint32_t i = 0; i < groups; ++i) {
        const int share = std::min(static_cast<int>((packed >> (9 + 2 * i)) & 3), kMostSyllablesPerGroup);
        entry.shares.push_back(share);
        sum += share;
    }
    if (sum != entry.syllables) entry.shares.clear(); // shares that do not add up are no shares
    return entry;
}

// Appends the value's raw bytes in the host's byte order and layout; read copies them back the
// same way.
template <class Value> void put(std::string& out, Value value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The extra slot means even an empty table gets one slot, which fromBytes requires, and every
// table keeps a free slot, which ends each probe. Example: 300 entries take 300 + 100 + 1 = 401
// slots.
std::uint32_t slotsFor(std::size_t entries)
{
    return static_cast<std::uint32_t>(entries + entries / 3 + 1); // three quarters full at most
}

// Places each key at its slot or the next free one after it.
template <class Key> std::vector<std::size_t> placeKeys(const std::vector<Key>& keys, std::uint32_t slots)
{
    // A zero key marks a free slot. Equal keys land in separate slots, and slotOf only ever finds
    // the first.
    std::vector<Key> taken(slots, 0);
    std::vector<std::size_t> places;
    for (Key key : keys) {
        std::size_t slot = key % slots;
        while (taken[slot] != 0) slot = (slot + 1) % slots;
        taken[slot] = key;
        places.push_back(slot);
    }
    return places;
}

template <class Key, class Value>
void writeTable(std::string& out, const std::vector<Key>& keys, const std::vector<Value>& values,
                std::uint32_t slots)
{
    // All keys are written as one column, then all values as a second, each `slots` long; unused
    // slots hold a zero key and a default value.
    const std::vector<std::size_t> places = placeKeys(keys, slots);
    std::vector<Key> keyColumn(slots, 0);
    std::vector<Value> valueColumn(slots, Value{});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keyColumn[places[i]] = keys[i];
        valueColumn[places[i]] = values[i];
    }
    for (Key key : keyColumn) put(out, key);
    for (const Value& value : valueColumn) put(out, value);
}

struct StoredCounts {
    std::uint16_t eighths[kMostSyllablesPerGroup + 1];
};

// Example: a total of 4 keeps scale 8, so a count of 1.3 becomes 10.9, stored as 10, and reads
// back as 1.25. A total of 10000 uses 65535 / 10000, so the stored eighths add to about 65535.
StoredCounts storedCounts(const GroupCounts& counts)
{
    double total = 0;
    for (double c : counts) total += c;
    // Large totals are scaled down together: only the proportions and a large weight matter there.
    const double scale = total * kCountScale > 65535 ? 65535 / total : kCountScale;
    StoredCounts stored{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        stored.eighths[k] = static_cast<std::uint16_t>(counts[k] * scale + 0.5);
    return stored;
}

[[noreturn]] void corrupt(const std::string& name, const std::string& why)
{
    throw Failure("the offline dictionary '" + name + "' " + why);
}

} // namespace

// Zero is kept for free slots, so a hash of 0 is moved to 1; two words with the same hash share a
// key.
std::uint64_t wordKey(std::string_view word)
{
    const std::uint64_t key = fnv64(word);
    return key == 0 ? 1 : key;
}

std::string lexiconFileBytes(const LexiconContents& contents)
{
    std::vector<std::uint64_t> wordKeys, clusterKeys;
    std::vector<std::uint32_t> entries, contextKeys, spoken, breaks;
    std::string pronunciations;
    std::vector<StoredCounts> counts;
    std::vector<std::uint8_t> places;
    for (const auto& [word, entry] : contents.words) {
        wordKeys.push_back(wordKey(word));
        entries.push_back(packEntry(entry));
        // Breaks are kept only for words short enough to hold them; find drops any it reads for
        // longer words.
        breaks.push_back(word.size() <= kLongestWordWithBreaks ? entry.breaks : 0);
        // Each pronunciation is stored as a stress byte, a length byte and the text, so one longer
        // than 255 bytes cannot be stored and the word is kept without it.
        const bool said = !entry.pronunciation.empty() && entry.pronunciation.size() <= 255;
        spoken.push_back(said ? static_cast<std::uint32_t>(pronunciations.size()) : kNoPronunciation);
        if (said) {
            pronunciations += static_cast<char>(std::clamp(entry.stress, 0, 255));
            pronunciations += static_cast<char>(entry.pronunciation.size());
            pronunciations += entry.pronunciation;
        }
    }
    for (const auto& [key, groupCounts] : contents.contexts) {
        contextKeys.push_back(key);
        counts.push_back(storedCounts(groupCounts));
    }
    for (const auto& [cluster, place] : contents.clusters) {
        clusterKeys.push_back(wordKey(cluster));
        places.push_back(place);
    }
    LexiconHeader header{};
    std::memcpy(header.magic, kLexiconMagic, sizeof header.magic);
    header.version = kLexiconVersion;
    header.wordSlots = slotsFor(wordKeys.size());
    header.contextSlots = slotsFor(contextKeys.size());
    header.clusterSlots = slotsFor(clusterKeys.size());
    header.spokenBytes = static_cast<std::uint32_t>(pronunciations.size());
    std::string body;
    writeTable(body, wordKeys, entries, header.wordSlots);
    // The word table's spoken-offset and break columns follow its values in the same slot order.
    // placeKeys is deterministic, so recomputing the places here matches the ones writeTable used.
    std::vector<std::uint32_t> spokenColumn(header.wordSlots, kNoPronunciation),
        breaksColumn(header.wordSlots, 0);
    const std::vector<std::size_t> wordPlaces = placeKeys(wordKeys, header.wordSlots);
    for (std::size_t i = 0; i < wordPlaces.size(); ++i) {
        spokenColumn[wordPlaces[i]] = spoken[i];
        breaksColumn[wordPlaces[i]] = breaks[i];
    }
    for (std::uint32_t offset : spokenColumn) put(body, offset);
    for (std::uint32_t wordBreaks : breaksColumn) put(body, wordBreaks);
    writeTable(body, contextKeys, counts, header.contextSlots);
    writeTable(body, clusterKeys, places, header.clusterSlots);
    body += pronunciations;
    for (std::uint32_t root : contents.letterRuleRoots) put(body, root);
    for (const LetterRuleNode& node : contents.letterRuleNodes) put(body, node);
    header.letterRuleNodes = static_cast<std::uint32_t>(contents.letterRuleNodes.size());
    header.bodyBytes = body.size();
    // Size and checksum cover the body only; the header goes in front of it afterwards.
    header.checksum = fnv64(body);
    std::string out;
    put(out, header);
    return out + body;
}

// The whole file is read only after its magic matches and its size equals header plus bodyBytes,
// so no buffer is sized from an unchecked header; fromBytes then repeats the checks.
LexiconFile LexiconFile::load(const std::string& path)
{
    // What is there decides before a byte is read: a device or a FIFO would be read without end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) corrupt(path, "cannot be opened");
    if (!std::filesystem::is_regular_file(status)) corrupt(path, "is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in) corrupt(path, "cannot be opened");
    LexiconHeader header{};
    if (size < sizeof header) corrupt(path, "is too short to be a lexicon");
    std::string bytes(sizeof header, '\0');
    in.read(bytes.data(), sizeof header);
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kLexiconMagic, sizeof header.magic) != 0) corrupt(path, "is not a lexicon");
    if (size != sizeof header + header.bodyBytes) corrupt(path, "is cut short");
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data() + sizeof header, static_cast<std::streamsize>(header.bodyBytes));
    if (!in) corrupt(path, "cannot be read");
    return fromBytes(std::move(bytes), path);
}

LexiconFile LexiconFile::fromBytes(std::string bytes, const std::string& name)
{
    LexiconHeader header{};
    if (bytes.size() < sizeof header) corrupt(name, "is too short to be a lexicon");
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kLexiconMagic, sizeof header.magic) != 0) corrupt(name, "is not a lexicon");
    if (header.version != kLexiconVersion) corrupt(name, "is of another version");
    if (header.wordSlots == 0 || header.contextSlots == 0 || header.clusterSlots == 0)
        corrupt(name, "has an empty table");
    // Each word slot holds an 8-byte key, a packed entry, a spoken offset and breaks; each context
    // slot a 4-byte key and its counts; each cluster slot an 8-byte key and one byte. Summing in
    // 64 bits keeps large slot counts from wrapping.
    const std::uint64_t expected = std::uint64_t{header.wordSlots} * (8 + 4 + 4 + 4) + header.spokenBytes +
                                   std::uint64_t{header.contextSlots} * (4 + sizeof(StoredCounts)) +
                                   std::uint64_t{header.clusterSlots} * (8 + 1) + kLetterRuleTrees * 4 +
                                   std::uint64_t{header.letterRuleNodes} * sizeof(LetterRuleNode);
    if (header.bodyBytes != expected || bytes.size() - sizeof header != expected)
        corrupt(name, "is cut short");
    if (fnv64(std::string_view(bytes).substr(sizeof header)) != header.checksum) corrupt(name, "is damaged");

    LexiconFile file;
    // Offsets are positions from the file's start, so they stay right after bytes is moved into
    // m_bytes.
    std::size_t at = sizeof header;
    const auto table = [&](std::uint32_t slots, std::size_t keyBytes, std::size_t valueBytes) {
        Table t{at, at + slots * keyBytes, slots};
        at = t.valuesAt + slots * valueBytes;
        return t;
    };
    file.m_words = table(header.wordSlots, 8, 4);
    file.m_spokenColumnAt = at;
    at += std::size_t{header.wordSlots} * 4;
    file.m_breaksColumnAt = at;
    at += std::size_t{header.wordSlots} * 4;
    file.m_contexts = table(header.contextSlots, 4, sizeof(StoredCounts));
    file.m_clusters = table(header.clusterSlots, 8, 1);
    file.m_spokenAt = at;
    file.m_spokenBytes = header.spokenBytes;
    at += header.spokenBytes;
    std::memcpy(file.m_ruleRoots.data(), bytes.data() + at, kLetterRuleTrees * 4);
    at += kLetterRuleTrees * 4;
    // With no nodes the roots go unchecked, and empty rules answer no for every letter.
    if (header.letterRuleNodes > 0) {
        file.m_ruleNodes.resize(header.letterRuleNodes);
        std::memcpy(file.m_ruleNodes.data(), bytes.data() + at,
                    file.m_ruleNodes.size() * sizeof(LetterRuleNode));
        if (!LetterRules::valid(file.m_ruleNodes, file.m_ruleRoots)) corrupt(name, "has broken letter rules");
    }
    file.m_bytes = std::move(bytes);
    return file;
}

template <class Value> Value LexiconFile::read(std::size_t at) const
{
    Value value;
    // memcpy because offsets inside the bytes need not be aligned for Value.
    std::memcpy(&value, m_bytes.data() + at, sizeof value);
    return value;
}

// Probes as placeKeys placed: from key mod slots until the key or a zero key. The loop stops after
// one pass over the slots even if none of them is free.
template <class Key> std::optional<std::size_t> LexiconFile::slotOf(const Table& table, Key key) const
{
    std::size_t slot = key % table.slots;
    for (std::uint32_t probes = 0; probes < table.slots; ++probes) {
        const Key stored = read<Key>(table.keysAt + slot * sizeof(Key));
        if (stored == key) return slot;
        if (stored == 0) return std::nullopt;
        slot = slot + 1 == table.slots ? 0 : slot + 1;
    }
    return std::nullopt;
}

std::optional<LexiconEntry> LexiconFile::find(std::string_view lowerCaseWord) const
{
    const std::optional<std::size_t> slot = slotOf(m_words, wordKey(lowerCaseWord));
    if (!slot) return std::nullopt;
    LexiconEntry entry = unpackEntry(read<std::uint32_t>(m_words.valuesAt + *slot * 4));
    // Breaks past the word's end are none.
    const std::uint32_t breaks = read<std::uint32_t>(m_breaksColumnAt + *slot * 4);
    // Example: for "cat", breaks 0b100 are kept, since 4 >> 3 is 0, while 0b1000 gives 1 and is
    // dropped.
    if (lowerCaseWord.size() <= kLongestWordWithBreaks && (breaks >> lowerCaseWord.size()) == 0)
        entry.breaks = breaks;
    // A pronunciation that would reach past the file's own is none.
    const std::uint32_t offset = read<std::uint32_t>(m_spokenColumnAt + *slot * 4);
    // Both the two leading bytes and then the text must lie inside the pool; otherwise the entry
    // keeps its other fields and has no pronunciation.
    if (offset == kNoPronunciation || std::size_t{offset} + 2 > m_spokenBytes) return entry;
    const std::size_t at = m_spokenAt + offset;
    const auto length = static_cast<unsigned char>(m_bytes[at + 1]);
    if (std::size_t{offset} + 2 + length > m_spokenBytes) return entry;
    entry.stress = static_cast<unsigned char>(m_bytes[at]);
    entry.pronunciation = std::string_view(m_bytes).substr(at + 2, length);
    return entry;
}

bool LexiconFile::contains(std::string_view lowerCaseWord) const
{
    return slotOf(m_words, wordKey(lowerCaseWord)).has_value();
}

std::optional<GroupCounts> LexiconFile::counts(std::uint32_t key) const
{
    const std::optional<std::size_t> slot = slotOf(m_contexts, key);
    if (!slot) return std::nullopt;
    const StoredCounts stored = read<StoredCounts>(m_contexts.valuesAt + *slot * sizeof(StoredCounts));
    GroupCounts counts;
    // Eighths are always divided by 8, whatever scale storedCounts used, so a scaled-down large
    // total reads back smaller but in the same proportions.
    for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = stored.eighths[k] / kCountScale;
    return counts;
}

std::uint8_t LexiconFile::clusterPlaces(std::string_view cluster) const
{
    const std::optional<std::size_t> slot = slotOf(m_clusters, wordKey(cluster));
    // An absent cluster reads as 0, the same as a stored value of 0.
    return slot ? read<std::uint8_t>(m_clusters.valuesAt + *slot) : 0;
}

} // namespace kestrova
