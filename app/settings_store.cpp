/*
 * Reads and writes text settings through the backend, turns setting text into a number, and keeps
 * the word list as one setting under kZipCodesKey, each word followed by a semicolon.
 */
#include "app/settings_store.h"

#include "app/word_lists.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace kestrova {

std::string ReadSetting(SettingsBackend& store, std::string_view key, std::string_view defaultText)
{
    std::optional<std::string> text = store.value(std::string(key));
    return text ? std::move(*text) : std::string(defaultText);
}

void WriteSetting(SettingsBackend& store, std::string_view key, std::string_view text)
{
    store.setValue(std::string(key), std::string(text));
}

double leadingNumber(std::string_view text)
{
    // Blanks are skipped before and inside the number, as the classic numeric reading of text does.
    std::string number;
    bool seenPoint = false, seenDigit = false, seenExponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        // A sign may only open the number or follow its exponent marker; in "--5" the second minus
        // ends the reading, leaving "-", which parses to nothing and gives 0.
        const bool signAllowed = number.empty() || number.back() == 'e';
        if ((c == '+' || c == '-') && signAllowed) {
            number += c;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint && !seenExponent) {
            number += c;
            seenPoint = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit && !seenExponent) {
            number += 'e';
            seenExponent = true;
        } else {
            break;
        }
    }
    // A trailing marker or sign carries no digits, so "3e-" is cut back to "3".
    while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-')) {
        number.pop_back();
    }
    double value = 0;
    const char* begin = number.data();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    if (!number.empty() && number.front() == '+') ++begin;
    const auto result = std::from_chars(begin, number.data() + number.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

std::string storedWordListText(const ListView& words)
{
    std::size_t bytes = 0;
    // Row numbers run from 1; the first pass sizes the text so the second appends without
    // regrowing it.
    for (int row = 1; row <= words.count(); ++row) bytes += words.text(row).size() + 1;
    std::string text;
    text.reserve(bytes);
    for (int row = 1; row <= words.count(); ++row) {
        text += words.text(row);
        text += ';';
    }
    return text;
}

void storeWordList(SettingsBackend& store, const ListView& words)
{
    WriteSetting(store, kZipCodesKey, storedWordListText(words));
}

std::vector<std::string> restoreWordList(SettingsBackend& store)
{
    const std::string text = ReadSetting(store, kZipCodesKey, "");
    std::vector<std::string> words;
    std::size_t begin = 0;
    // Pieces are cut at each semicolon and empty ones are dropped, so "baby;;diamond;" restores
    // two words and an empty setting restores none.
    while (begin <= text.size()) {
        std::size_t end = text.find(';', begin);
        if (end == std::string::npos) end = text.size();
        if (end > begin) words.emplace_back(text, begin, end - begin);
        begin = end + 1;
    }
    return words;
}

} // namespace kestrova
