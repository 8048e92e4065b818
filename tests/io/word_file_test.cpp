/*
 * Tests the word reader: splitting and counting words in text held in memory, and reading them
 * from real files, FIFOs, devices and folders. Words reach the caller through an AppendWords
 * callback as batches of string views. readWordFile can also announce a word count through a
 * second callback, and the helpers check that this count matches what arrived. Failures either
 * throw a Failure with a fixed message or, through loadWordFile, appear in a scripted message box.
 * The cases cover separators, apostrophes and hyphens, control and bidirectional characters,
 * encodings and byte order marks, and over-long runs.
 */
#include "common/failure.h"
#include "io/word_file.h"
#include "tests/support/scripted.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace kestrova {
namespace {

using namespace kestrova::testing;

// Collects every batch in arrival order and compares countWords with the total, so every use also
// checks that counting and splitting agree. batch goes to splitWords as its third argument.
std::vector<std::string> wordsOf(std::string_view text, std::size_t batch = 65536)
{
    std::vector<std::string> words;
    splitWords(
        text,
        [&](std::span<const std::string_view> got) { words.insert(words.end(), got.begin(), got.end()); },
        batch);
    EXPECT_EQ(countWords(text), words.size());
    return words;
}

TEST(WordFile, WordsAreTheRunsBetweenSeparators)
{
    EXPECT_EQ(wordsOf("Don't stop: well-being (42 cats)."),
              (std::vector<std::string>{"Don't", "stop", "well-being", "42", "cats"}));
    // A string made only of punctuation and whitespace gives no words, just like the empty string.
    EXPECT_EQ(wordsOf("~`!@#$%^&*()_+|-=\\{}[]:\";'<>?,./ \t\r\n"), std::vector<std::string>{});
    EXPECT_EQ(wordsOf(""), std::vector<std::string>{});
    // Multibyte UTF-8 sequences can sit inside a word. The three-byte sequence standing alone
    // between spaces gives no word.
    EXPECT_EQ(wordsOf("caf\xC3\xA9\xC2\xB7noir \xE2\x80\x94 na\xC3\xAFve"),
              (std::vector<std::string>{"caf\xC3\xA9\xC2\xB7noir", "na\xC3\xAFve"}));
}

TEST(WordFile, BatchesKeepTheOrderAndALongLineIsSimplySplit)
{
    std::string prose;
    // Each word whose index is a multiple of seven is followed by a comma and two spaces, so
    // separators vary in length. Asking for batches of 1000 checks that order survives across
    // batch boundaries.
    for (int i = 0; i < 40000; ++i) prose += "w" + std::to_string(i) + (i % 7 ? " " : ",  ");
    const std::vector<std::string> words = wordsOf(prose, 1000);
    ASSERT_EQ(words.size(), 40000u);
    EXPECT_EQ(words[32768], "w32768");
    EXPECT_EQ(words.back(), "w39999");
}

// Reads a file, collecting the words and keeping the count given to the third callback, whose
// second argument is ignored. The announced count must equal the number of words delivered.
std::vector<std::string> wordsOfFile(const std::string& path)
{
    std::vector<std::string> words;
    std::size_t reserved = 0;
    readWordFile(
        path,
        [&](std::span<const std::string_view> got) { words.insert(words.end(), got.begin(), got.end()); },
        [&](std::size_t count, std::size_t) { reserved = count; });
    EXPECT_EQ(reserved, words.size());
    return words;
}

// An apostrophe or a hyphen stays inside a word only with a letter on each side; elsewhere it parts words.
TEST(WordFile, ContractionsAndHyphenatedWordsStayWhole)
{
    EXPECT_EQ(
        wordsOf("didn't James's well-being mother-in-law caf\xC3\xA9's"),
        (std::vector<std::string>{"didn't", "James's", "well-being", "mother-in-law", "caf\xC3\xA9's"}));
    // Quotes around a word, a doubled hyphen, and marks next to digits or at a word's edge all
    // split. This gives the 13 pieces below: '1990's' splits because a digit stands on one side.
    EXPECT_EQ(wordsOf("'quoted' rock 'n' roll -dash- a--b 42-cats x' 'y 1990's"),
              (std::vector<std::string>{"quoted", "rock", "n", "roll", "dash", "a", "b", "42", "cats", "x",
                                        "y", "1990", "s"}));
    TempFolder folder; // Windows-1252 and pieces of one byte: the same words, the count pass agreeing
    // In Windows-1252 input, byte 0x92 between letters comes back as an ASCII apostrophe. The lone
    // byte 0xE9 comes back as a two-byte UTF-8 sequence.
    EXPECT_EQ(wordsOfFile(folder.write("cp.txt", "didn\x92t well-being caf\xE9")),
              (std::vector<std::string>{"didn't", "well-being", "caf\xC3\xA9"}));
    std::vector<std::string> pieced;
    // nullptr skips the count callback. The final argument of 1 still yields whole words.
    readWordFile(
        folder.write("utf8.txt", "don't well-being"),
        [&](std::span<const std::string_view> got) { pieced.insert(pieced.end(), got.begin(), got.end()); },
        nullptr, 1);
    EXPECT_EQ(pieced, (std::vector<std::string>{"don't", "well-being"}));
}

// What a terminal or a record must never get parts words: control characters and bidirectional marks.
TEST(WordFile, ControlCharactersAndBidirectionalMarksPartWords)
{
    // ESC, BEL and DEL part words, and so does the '[' after ESC, so '2Jcd' is kept as one word.
    // Each multibyte sequence between the later letter pairs splits as well.
    EXPECT_EQ(wordsOf("ab\x1B[2Jcd\x07"
                      "ef\x7Fgh \xC2\x9Bij\xE2\x80\xAEkl\xE2\x81\xA6mn\xD8\x9Cop\xE2\x80\x8Fqr"),
              (std::vector<std::string>{"ab", "2Jcd", "ef", "gh", "ij", "kl", "mn", "op", "qr"}));
    TempFolder folder; // Windows-1252: ESC, and the undefined byte 0x81 read as a C1 control
    EXPECT_EQ(wordsOfFile(folder.write("cp.txt", "ab\x1B"
                                                 "cd\x81"
                                                 "ef caf\xE9")),
              (std::vector<std::string>{"ab", "cd", "ef", "caf\xC3\xA9"}));
}

TEST(WordFile, PiecesOfALongFileNeverCutAWordOrACharacter)
{
    TempFolder folder;
    // The first word is exactly kLongestWordBytes long, the largest accepted. Then come 300000
    // words, each holding a two-byte character and ending in a space or a newline in turn. Every
    // piece boundary in this multi-megabyte file must therefore fall between words, and 1 + 1 +
    // 300000 gives the 300002 expected.
    std::string text(kLongestWordBytes, 'a'); // the longest word there is
    text += " caf\xC3\xA9 ";
    for (int i = 0; i < 300000; ++i) text += "w\xC3\xA9" + std::to_string(i) + (i % 2 ? "\n" : " ");
    const std::vector<std::string> words = wordsOfFile(folder.write("long.txt", text));
    ASSERT_EQ(words.size(), 300002u);
    EXPECT_EQ(words[0].size(), kLongestWordBytes);
    EXPECT_EQ(words[1], "caf\xC3\xA9");
    EXPECT_EQ(words.back(), "w\xC3\xA9"
                            "299999");
    std::string latin;
    // 300000 copies of 'word ' make 1500000 bytes of ASCII before the only non-UTF-8 byte. The
    // last word must still be converted as Windows-1252, so the encoding chosen holds for the
    // whole file.
    for (int i = 0; i < 300000; ++i) latin += "word ";
    latin += " caf\xE9"; // one byte that is not UTF-8, far past the first piece
    EXPECT_EQ(wordsOfFile(folder.write("latin.txt", latin)).back(), "caf\xC3\xA9");
}

// Longer runs are no words: each is skipped (memory stays bounded however long it is), the file's other
// words are kept, and the file is reported once.
TEST(WordFile, RunsLongerThanAWordAreSkippedAndReported)
{
    TempFolder folder;
    // The first run is one byte over the limit and the second is 5 MiB (5 << 20). Both are
    // skipped, which makes the message say 2. 'kept' and 'last' on either side still arrive before
    // readWordFile throws.
    const std::string text =
        std::string(kLongestWordBytes + 1, 'a') + " kept " + std::string(5 << 20, 'b') + "\nlast";
    const std::string path = folder.write("long.txt", text);
    std::vector<std::string> words;
    const AppendWords append = [&](std::span<const std::string_view> got) {
        words.insert(words.end(), got.begin(), got.end());
    };
    EXPECT_THAT([&] { readWordFile(path, append); },
                ::testing::ThrowsMessage<Failure>("'" + path + "': 2 words longer than 1000 bytes skipped"));
    EXPECT_EQ(words, (std::vector<std::string>{"kept", "last"}));
}

TEST(WordFile, DevicesBinaryFilesAndFoldersAreNoWordFiles)
{
    TempFolder folder;
    const AppendWords ignore = [](std::span<const std::string_view>) {};
    // /dev/zero never reaches end of file, so it has to be refused as a device rather than read.
    EXPECT_THAT(
        [&] { readWordFile("/dev/zero", ignore); },
        ::testing::ThrowsMessage<Failure>("cannot read '/dev/zero': it is a device, not a file of words"));
    // The NUL byte in the middle of the seven bytes is enough to make the file count as not text.
    const std::string binary = folder.write("binary.txt", std::string("abc\0def", 7));
    EXPECT_THAT([&] { readWordFile(binary, ignore); },
                ::testing::ThrowsMessage<Failure>("cannot read '" + binary + "': it is not a text file"));
    // A folder gives the system's own error text, unlike the two messages written by the reader
    // above.
    EXPECT_THAT(
        [&] { readWordFile(folder.path().string(), ignore); },
        ::testing::ThrowsMessage<Failure>("cannot read '" + folder.path().string() + "': Is a directory"));
}

// A pipe or a FIFO can be read only once; what arrives through it is read all the same.
TEST(WordFile, AFifoIsReadOnceAndNothingIsLost)
{
    TempFolder folder;
    const std::string fifo = folder.file("words.fifo");
    // 0600 lets only the owner read and write. mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer runs on its own
    // thread and readWordFile is that reader.
    std::thread writer([&] {
        std::ofstream out(fifo, std::ios::binary);
        // A UTF-8 byte order mark comes first, then two words, then 3 MiB of spaces before
        // 'gamma'. The last word therefore arrives only after megabytes of separators.
        out << "\xEF\xBB\xBF"
            << "alpha beta\n"
            << std::string(3 << 20, ' ') << "gamma";
    });
    std::vector<std::string> words;
    readWordFile(fifo, [&](std::span<const std::string_view> got) {
        words.insert(words.end(), got.begin(), got.end());
    });
    // Joined after reading returns. By then the writer's stream has closed and the reader has seen
    // end of file.
    writer.join();
    EXPECT_EQ(words, (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

TEST(WordFile, LineEndingsEncodingsAndByteOrderMark)
{
    TempFolder folder;
    const std::vector<std::string> expected{"one", "two", "three", "caf\xC3\xA9"};
    // The same text with CRLF, LF and lone CR endings must give the same four words each time. The
    // file is rewritten under one name on each pass.
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        const std::string path = folder.write("f.txt", std::string("one two") + ending + "three" + ending +
                                                           "caf\xC3\xA9" + ending);
        EXPECT_EQ(wordsOfFile(path), expected) << ending;
    }
    // Stored test files in four encodings, two of them UTF-16, must all decode to the same UTF-8
    // words.
    for (const char* file : {"utf8-with-mark.txt", "windows-1252.txt", "utf-16le.txt", "utf-16be.txt"})
        EXPECT_EQ(wordsOfFile(testDataPath(std::string("words/") + file)), expected) << file;
    // A file holding only a byte order mark and a newline gives no words, so the mark never
    // becomes a word.
    EXPECT_EQ(wordsOfFile(folder.write("mark-only.txt", "\xEF\xBB\xBF\n")), std::vector<std::string>{});
}

TEST(WordFile, AFileReadAsWindows1252SaysWhichByteDecidedIt)
{
    TempFolder folder;
    ScriptedMessageBox box;
    std::vector<std::string> words;
    const AppendWords append = [&](std::span<const std::string_view> got) {
        words.insert(words.end(), got.begin(), got.end());
    };
    // Bytes 'na' (2), the two-byte letter (4), 've' (6), a space (7) and 'caf' (10) are valid
    // UTF-8, so 0xE9 is byte 11, counting from one. Once the whole file is read as Windows-1252,
    // each earlier two-byte sequence becomes two characters and grows to four bytes.
    const std::string mixed = folder.write("mixed.txt", "na\xC3\xAFve caf\xE9 \xC3\xA9t\xC3\xA9");
    loadWordFile(append, mixed, box);
    EXPECT_EQ(words, (std::vector<std::string>{"na\xC3\x83\xC2\xAFve", "caf\xC3\xA9",
                                               "\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9"}));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, mixed + " is read as Windows-1252 (byte 11 is not UTF-8).");
    // A valid UTF-8 file shows no message, so the box still holds one entry.
    loadWordFile(append, folder.write("utf8.txt", "na\xC3\xAFve"), box);
    EXPECT_EQ(box.shown.size(), 1u); // UTF-8 says nothing
}

TEST(WordFile, MissingFileSaysSoOnceAndUnreadableFileThrows)
{
    TempFolder folder;
    ScriptedMessageBox box;
    std::vector<std::string> words;
    const AppendWords append = [&](std::span<const std::string_view> got) {
        words.insert(words.end(), got.begin(), got.end());
    };
    // A missing file is reported in the box with the text, title and empty icon checked below; it
    // is not thrown.
    loadWordFile(append, folder.file("missing.txt"), box);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "File not found");
    EXPECT_EQ(box.shown[0].title, "Kestrova");
    EXPECT_EQ(box.shown[0].icon, MessageIcon::None);
    // A folder throws instead of showing a message. Neither call delivers a word.
    EXPECT_THROW(loadWordFile(append, folder.path().string(), box), std::exception); // a folder
    EXPECT_TRUE(words.empty());
}

TEST(WordFile, TypographicQuotesDashesAndTheEllipsisPartWordsAsTheirAsciiTwins)
{
    const std::string open = "\xE2\x80\x9C", close = "\xE2\x80\x9D", left = "\xE2\x80\x98",
                      right = "\xE2\x80\x99";
    const std::string en = "\xE2\x80\x93", em = "\xE2\x80\x94", ellipsis = "\xE2\x80\xA6";
    // The mark held in right becomes an ASCII apostrophe between letters in Don't, but only
    // separates after 'so'. open, close, left, en, em and ellipsis all separate.
    EXPECT_EQ(wordsOf(open + "Don" + right + "t" + close + " " + left + "so" + right + " well" + en +
                      "being" + em + "yes" + ellipsis + " " + em),
              (std::vector<std::string>{"Don't", "so", "well", "being", "yes"})); // ’ between letters is
    const std::string bullet = "\xE2\x80\xA2";
    // The mark held in bullet is not a separator and stays inside the word. The two leftover bytes
    // at the end, with no final byte, still come back as a word of their own.
    EXPECT_EQ(wordsOf(bullet + "bullet \xE2\x80"), (std::vector<std::string>{bullet + "bullet", "\xE2\x80"}));
    TempFolder folder; // Windows-1252: “quoted” – dash…
    EXPECT_EQ(wordsOfFile(folder.write("cp.txt", "\x93quoted\x94 \x96 dash\x85")),
              (std::vector<std::string>{"quoted", "dash"}));
}

// Found by the word-file fuzzer: a Windows-1252 word grows as it becomes UTF-8, and the counting pass
// must judge its length as the splitting pass does.
TEST(WordFile, AWindows1252WordIsMeasuredAsItWillBeRead)
{
    TempFolder folder;
    // Once converted, only the second run fits under the limit. So the count callback and the word
    // callback each see exactly one word, and the first run makes readWordFile throw.
    const std::string path =
        folder.write("cp.txt", std::string(400, '\x95') + " " + std::string(400, '\xFF'));
    std::size_t reserved = 0, given = 0;
    EXPECT_THROW(readWordFile(
                     path, [&](std::span<const std::string_view> words) { given += words.size(); },
                     [&](std::size_t words, std::size_t) { reserved = words; }),
                 Failure); // 400 bullets are 1,200 bytes of UTF-8; 400 ÿ are 800
    EXPECT_EQ(given, 1u);
    EXPECT_EQ(reserved, 1u);
}

} // namespace
} // namespace kestrova
