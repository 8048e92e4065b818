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
// Hears how many words and bytes are coming, before the first word.
using ReserveRoom = std::function<void(std::size_t words, std::size_t bytes)>;
// Hears what the reader decided that the user should know ("FILE is read as Windows-1252 (byte 7 is not
// UTF-8)"), once a file.
using Notice = std::function<void(const std::string& text)>;

// No word is longer: a longer run of letters in a word file is skipped and reported.
inline constexpr std::size_t kLongestWordBytes = 1000;
inline constexpr std::size_t kWordsPerBatch = 65536;
inline constexpr std::size_t kPieceBytes = 1 << 20; // how much of a file is read at a time

// The number of words of the text, so that a list can make room for them at once.
std::size_t countWords(std::string_view text);

// Calls append with the words of the UTF-8 text, in batches of at most batchSize words; words longer than
// kLongestWordBytes are left out and counted in `skipped` when it is given.
void splitWords(std::string_view text, const AppendWords& append, std::size_t batchSize = kWordsPerBatch,
                std::size_t* skipped = nullptr);

// Appends the words of the file, read a piece at a time so that a long file never sits in memory whole.
// A regular file is read twice: one pass decides the encoding and counts the words for reserve, the
// second splits them. A pipe or a FIFO is read once, each piece in the encoding it is valid in. Throws
// Failure naming the file when it cannot be read, is not text (a device, NUL bytes), or held words too
// long to be words (after appending the others).
void readWordFile(const std::string& path, const AppendWords& append, const ReserveRoom& reserve = {},
                  std::size_t pieceBytes = kPieceBytes, const Notice& notice = {});

// Receives words as lines of text, each word followed by "\n", a piece at a time.
using WordLines = std::function<void(std::string_view lines)>;

// The words of the UTF-8 text as lines, in one piece; words too long are counted in `skipped`.
void writeWordLines(std::string_view text, const WordLines& lines, std::size_t* skipped = nullptr);

// readWordFile, the words given as lines: what --list prints, without a list of words between.
void readWordFileLines(const std::string& path, const WordLines& lines, const Notice& notice = {});

// Appends the words of the file. A missing file shows "File not found" and reads nothing; any other
// failure throws, after the words read before it were appended. reserve, when given, hears of the
// number of words before the first is appended. A file read as Windows-1252 is said so in a box.
void loadWordFile(const AppendWords& append, const std::string& path, MessageBox& messages,
                  const ReserveRoom& reserve = {});

} // namespace kestrova
