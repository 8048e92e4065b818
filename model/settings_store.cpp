/*
 * Settings read and written as text through a SettingsBackend, a missing key giving the caller's
 * default. The word list is stored as one text with every row followed by ';', and is restored by
 * cutting that text apart and appending the pieces in batches.
 */
#include "model/settings_store.h"

#include "model/word_list.h"

#include <algorithm>

namespace kestrova {

std::string readSetting(SettingsBackend& store, std::string_view key, std::string_view defaultText)
{
    std::optional<std::string> text = store.value(std::string(key));
    return text ? std::move(*text) : std::string(defaultText);
}

void writeSetting(SettingsBackend& store, std::string_view key, std::string_view text)
{
    store.setValue(std::string(key), std::string(text));
}

CountRule readCountRule(SettingsBackend& store)
{
    // Only the exact text "division" selects the division rule; a missing or other value gives
    // spoken.
    return readSetting(store, kCountKey, "spoken") == "division" ? CountRule::Division : CountRule::Spoken;
}

void writeCountRule(SettingsBackend& store, CountRule rule)
{
    writeSetting(store, kCountKey, rule == CountRule::Division ? "division" : "spoken");
}

std::string storedWordListText(const WordList& words)
{
    // Summing first lets one reserve hold every row plus its ';'.
    std::size_t bytes = 0;
    for (int row = 0; row < words.count(); ++row) bytes += words.text(row).size() + 1;
    std::string text;
    text.reserve(bytes);
    for (int row = 0; row < words.count(); ++row) {
        text += words.text(row);
        text += ';';
    }
    return text;
}

void storeWordList(SettingsBackend& store, const WordList& words)
{
    writeSetting(store, kWordListKey, storedWordListText(words));
}

void restoreWordList(SettingsBackend& store, WordList& words)
{
    constexpr std::size_t kBatch = 65536;
    const std::string text = readSetting(store, kWordListKey, "");
    // The ';' count plus one is an upper bound on the pieces, since empty ones are skipped.
    words.reserve(static_cast<std::size_t>(words.count()) + std::count(text.begin(), text.end(), ';') + 1,
                  text.size());
    std::vector<std::string_view> batch;
    const std::string_view all = text;
    std::size_t begin = 0;
    // Using <= takes the piece after the last ';': for "a;b", end reaches the size at "b", then
    // begin passes it and the loop stops.
    while (begin <= all.size()) {
        const std::size_t end = std::min(all.find(';', begin), all.size());
        if (end > begin) batch.push_back(all.substr(begin, end - begin));
        if (batch.size() == kBatch) {
            words.appendAll(batch);
            batch.clear();
        }
        begin = end + 1;
    }
    words.appendAll(batch);
}

} // namespace kestrova
