#pragma once
// Reading word files: the words of a text are its maximal runs of characters other than the space,
// tab, line feed, carriage return, the 32 ASCII punctuation characters and their typographic twins
// (curly quotes, en and em dashes, the ellipsis). A file is read as UTF-8 when
// it is valid UTF-8 (a byte-order mark dropped), otherwise as Windows-1252.

#include "platform/message_box.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// Receives the words in file order, in batches.
using AppendWords = std::function<void(std::span<const std::string_view> words)>;

// The number of words of the text, so that a list can make room for them at once.
std::size_t countWords(std::string_view text);

// Calls append with the words of the UTF-8 text, in batches of at most batchSize words.
void splitWords(std::string_view text, const AppendWords& append, std::size_t batchSize = 65536);

// Appends the words of the file, read a piece at a time so that a long file never sits in memory
// whole: one pass decides the encoding and counts the words for reserve, a second one splits them.
// Throws Failure naming the file when it cannot be read.
void readWordFile(const std::string& path, const AppendWords& append,
                  const std::function<void(std::size_t words, std::size_t bytes)>& reserve = {});

// Appends the words of the file. A missing file shows "File not found" and reads nothing; any other
// failure throws, after the words read before it were appended. reserve, when given, hears of the
// number of words before the first is appended.
void LoadWordFile(const AppendWords& append, const std::string& path, MessageBox& messages,
                  const std::function<void(std::size_t words, std::size_t bytes)>& reserve = {});

} // namespace kestrova
