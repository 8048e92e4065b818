#include "model/settings_store.h"

#include "model/word_list.h"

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
    return readSetting(store, kCountKey, "spoken") == "division" ? CountRule::Division : CountRule::Spoken;
}

void writeCountRule(SettingsBackend& store, CountRule rule)
{
    writeSetting(store, kCountKey, rule == CountRule::Division ? "division" : "spoken");
}

std::string storedWordListText(const WordList& words)
{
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

std::vector<std::string> restoreWordList(SettingsBackend& store)
{
    const std::string text = readSetting(store, kWordListKey, "");
    std::vector<std::string> words;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(';', begin);
        if (end == std::string::npos) end = text.size();
        if (end > begin) words.emplace_back(text, begin, end - begin);
        begin = end + 1;
    }
    return words;
}

} // namespace kestrova
