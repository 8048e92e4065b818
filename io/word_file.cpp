#include "io/word_file.h"

#include "common/application_name.h"
#include "common/failure.h"
#include "common/utf8.h"
#include "io/file_exists.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

namespace kestrova {

namespace {

constexpr std::array<bool, 256> makeSeparatorTable()
{
    std::array<bool, 256> table{};
    // Control characters part words too: an escape sequence must never reach a terminal or a record.
    for (int c = 0; c <= ' '; ++c) table[c] = true;
    table[127] = true;
    for (int c = 33; c <= 47; ++c) table[c] = true;
    for (int c = 58; c <= 64; ++c) table[c] = true;
    for (int c = 91; c <= 96; ++c) table[c] = true;
    for (int c = 123; c <= 126; ++c) table[c] = true;
    return table;
}

constexpr std::array<bool, 256> kSeparators = makeSeparatorTable();

constexpr std::string_view kCurlyApostrophe = "\xE2\x80\x99"; // ’

// The same separators in Windows-1252 bytes, where the typographic ones are single bytes.
constexpr std::array<bool, 256> makeWindows1252SeparatorTable()
{
    std::array<bool, 256> table = makeSeparatorTable();
    for (unsigned char c : {0x85, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97}) table[c] = true;
    // The five bytes Windows-1252 leaves undefined are read as the C1 controls of the same number.
    for (unsigned char c : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) table[c] = true;
    return table;
}

constexpr std::array<bool, 256> kWindows1252Separators = makeWindows1252SeparatorTable();

bool isAsciiLetter(unsigned char c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// The words of Windows-1252 bytes, not longer than kLongestWordBytes once they are UTF-8. An apostrophe
// (' or the curly 0x92) or a hyphen between letters stays inside its word, as it does in UTF-8 text.
std::size_t countWindows1252Words(std::string_view bytes)
{
    std::array<std::uint8_t, 256> utf8Bytes{}; // what each byte becomes
    for (int c = 0; c < 256; ++c)
        utf8Bytes[c] =
            static_cast<std::uint8_t>(utf8::fromWindows1252(std::string(1, static_cast<char>(c))).size());
    const auto letter = [](unsigned char c) {
        return isAsciiLetter(c) || (c >= 0x80 && !kWindows1252Separators[c]);
    };
    std::size_t words = 0, length = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool joiner = (c == '\'' || c == '-' || c == 0x92) && length > 0 &&
                            letter(static_cast<unsigned char>(bytes[i - 1])) && i + 1 < bytes.size() &&
                            letter(static_cast<unsigned char>(bytes[i + 1]));
        if (!kWindows1252Separators[c] || joiner) {
            length += utf8Bytes[c];
            continue;
        }
        words += length > 0 && length <= kLongestWordBytes;
        length = 0;
    }
    return words + (length > 0 && length <= kLongestWordBytes);
}

// How many bytes of separator start at `p`: 1 for an ASCII one; 3 for a typographic quote, dash or
// ellipsis (“ ” ‘ ’ – — …), which part words as their ASCII twins do; 2 or 3 for a C1 control or a
// bidirectional mark, which part words as the ASCII controls do; 0 for a byte of a word.
std::size_t separatorAt(const char* p, const char* end)
{
    const unsigned char c = static_cast<unsigned char>(*p);
    if (kSeparators[c]) return 1;
    if (end - p < 2) return 0;
    const auto second = static_cast<unsigned char>(p[1]);
    if (c == 0xC2) return second >= 0x80 && second <= 0x9F ? 2 : 0; // U+0080 to U+009F
    if (c == 0xD8) return second == 0x9C ? 2 : 0;                   // U+061C, the Arabic letter mark
    if (c != 0xE2 || end - p < 3) return 0;
    const auto third = static_cast<unsigned char>(p[2]);
    if (second == 0x81) return third >= 0xA6 && third <= 0xA9 ? 3 : 0; // U+2066 to U+2069, isolates
    if (second != 0x80) return 0;
    switch (third) {
    case 0x8E: // left-to-right mark
    case 0x8F: // right-to-left mark
    case 0x93: // – en dash
    case 0x94: // — em dash
    case 0x98: // ‘
    case 0x99: // ’
    case 0x9C: // “
    case 0x9D: // ”
    case 0xA6: // …
    case 0xAA: // embeddings and overrides, U+202A to U+202E
    case 0xAB:
    case 0xAC:
    case 0xAD:
    case 0xAE:
        return 3;
    default:
        return 0;
    }
}

// Calls use with each word of the text; words longer than kLongestWordBytes are counted in `skipped`
// instead.
// Each byte's part in a word: 0 a byte of a word, 1 an ASCII separator, 2 the first byte of what may be a
// typographic separator.
constexpr std::array<std::uint8_t, 256> makeByteClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c)
        classes[static_cast<std::size_t>(c)] = kSeparators[static_cast<std::size_t>(c)] ? 1 : 0;
    for (int c : {0xC2, 0xD8, 0xE2}) classes[static_cast<std::size_t>(c)] = 2;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kByteClasses = makeByteClasses();

// Whether a letter begins at `p`: an ASCII letter, or a character beyond ASCII that parts no words.
bool letterAt(const char* p, const char* end)
{
    const auto c = static_cast<unsigned char>(*p);
    return isAsciiLetter(c) || (c >= 0x80 && separatorAt(p, end) == 0);
}

// How many bytes of an apostrophe (' or ’) or a hyphen start at `p` with a letter on each side, which keeps
// "don't" and "well-being" whole; 0 for anything else. `start` is where the word began.
std::size_t joinerAt(const char* p, const char* start, const char* end)
{
    if (p == start) return 0;
    const auto before = static_cast<unsigned char>(p[-1]);
    if (!isAsciiLetter(before) && before < 0x80) return 0;
    const std::size_t length = (*p == '\'' || *p == '-')                                      ? 1
                               : (end - p >= 3 && std::string_view(p, 3) == kCurlyApostrophe) ? 3
                                                                                              : 0;
    return length > 0 && p + length < end && letterAt(p + length, end) ? length : 0;
}

// Calls use with each word of the text; a word with a curly apostrophe inside is given with a straight
// one, its text kept in `converted`. Words longer than kLongestWordBytes (as the text holds them) are
// counted in `skipped` instead.
template <class Use>
void forEachWord(std::string_view text, Use&& use, std::size_t* skipped = nullptr,
                 std::deque<std::string>* converted = nullptr)
{
    const char* p = text.data();
    const char* end = p + text.size();
    const auto classOf = [](const char* at) { return kByteClasses[static_cast<unsigned char>(*at)]; };
    while (p < end) {
        while (p < end && classOf(p) == 1) ++p; // the separators
        if (p < end && classOf(p) == 2) {
            if (const std::size_t separator = separatorAt(p, end); separator > 0) {
                p += separator;
                continue;
            }
        }
        const char* start = p;
        bool curly = false;
        while (true) { // the word: most bytes take one look-up
            while (p < end && classOf(p) == 0) ++p;
            if (p == end) break;
            if (const std::size_t joiner = joinerAt(p, start, end); joiner > 0) {
                curly = curly || joiner == 3;
                p += joiner;
                continue;
            }
            if (classOf(p) == 1 || separatorAt(p, end) > 0) break;
            ++p; // 0xE2 that starts no separator
        }
        const std::size_t length = static_cast<std::size_t>(p - start);
        if (length == 0) continue;
        if (length > kLongestWordBytes) {
            if (skipped) ++*skipped;
            continue;
        }
        const std::string_view word(start, length);
        if (!curly || !converted) {
            use(word);
            continue;
        }
        std::string& straight = converted->emplace_back();
        for (std::size_t i = 0; i < word.size();) {
            const bool isCurly = word.substr(i, 3) == kCurlyApostrophe;
            straight += isCurly ? '\'' : word[i];
            i += isCurly ? 3 : 1;
        }
        use(std::string_view(straight));
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The byte just after the last separator of the text that can never join two letters (not an apostrophe
// or a hyphen, whose next letter may be in the next piece), or 0 when it has none.
std::size_t endOfLastSeparator(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0) {
        const auto c = static_cast<unsigned char>(text[end - 1]);
        if (kSeparators[c] && c != '\'' && c != '-') break;
        --end;
    }
    return end;
}

class File {
public:
    File(const std::string& path, std::size_t pieceBytes)
        : m_path(path), m_pieceBytes(std::max<std::size_t>(1, pieceBytes))
    {
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::status(path, error).type();
        if (type == std::filesystem::file_type::character || type == std::filesystem::file_type::block ||
            type == std::filesystem::file_type::socket) {
            throw Failure("cannot read '" + path + "': it is a device, not a file of words");
        }
        m_seekable = type == std::filesystem::file_type::regular;
        m_file.reset(std::fopen(path.c_str(), "rb"));
        if (!m_file) throw Failure("cannot open '" + path + "': " + std::strerror(errno));
    }

    // A regular file can be read twice; a pipe or a FIFO only once.
    bool seekable() const { return m_seekable; }
    std::size_t longWordsSkipped() const { return m_skipped; }

    // Calls use with pieces of the file that each end just after a separator (or at the end of the
    // file), so that no word and no UTF-8 sequence is ever cut in two. A word longer than a piece can
    // hold is skipped as it is read, so that memory stays bounded.
    template <class Use> void forEachPiece(Use&& use)
    {
        if (m_seekable) std::rewind(m_file.get());
        m_skipped = 0;
        // Room for a piece after the start of a word carried over from the last one, which is never
        // longer than a word can be.
        const std::unique_ptr<char[]> buffer = std::make_unique<char[]>(m_pieceBytes + kLongestWordBytes + 1);
        std::size_t carried = 0;
        bool skipping = false; // inside a word too long to keep
        while (true) {
            const std::size_t got = std::fread(buffer.get() + carried, 1, m_pieceBytes, m_file.get());
            if (std::ferror(m_file.get()))
                throw Failure("cannot read '" + m_path + "': " + std::strerror(errno));
            std::string_view data(buffer.get(), carried + got);
            if (skipping) {
                std::size_t from = 0;
                while (from < data.size() && !kSeparators[static_cast<unsigned char>(data[from])]) ++from;
                data.remove_prefix(from);
                skipping = data.empty();
                if (skipping && got == 0) return;
                if (skipping) continue;
            }
            if (got == 0) {
                if (!data.empty()) use(data);
                return;
            }
            const std::size_t end = endOfLastSeparator(data);
            if (end > 0) use(data.substr(0, end));
            const std::string_view tail = data.substr(end);
            skipping = tail.size() > kLongestWordBytes; // the start of a word too long to keep
            m_skipped += skipping;
            carried = skipping ? 0 : tail.size();
            std::memmove(buffer.get(), tail.data(), carried);
        }
    }

    // The whole text of a file that starts with a UTF-16 byte-order mark, as UTF-8; nothing otherwise.
    std::optional<std::string> utf16Text()
    {
        char head[2] = {0, 0};
        std::rewind(m_file.get());
        const std::size_t marked = std::fread(head, 1, 2, m_file.get());
        const utf8::Utf16Mark mark = utf8::utf16Mark(std::string_view(head, marked));
        if (mark == utf8::Utf16Mark::None) return std::nullopt;
        std::string bytes;
        char buffer[1 << 16];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, m_file.get())) > 0) bytes.append(buffer, got);
        if (std::ferror(m_file.get())) throw Failure("cannot read '" + m_path + "': " + std::strerror(errno));
        return utf8::fromUtf16(bytes, mark == utf8::Utf16Mark::LittleEndian);
    }

    void refuseBinary(std::string_view piece) const
    {
        if (piece.find('\0') != std::string_view::npos)
            throw Failure("cannot read '" + m_path + "': it is not a text file");
    }

    [[noreturn]] void reportSkipped(std::size_t words) const
    {
        throw Failure("'" + m_path + "': " + std::to_string(words) + (words == 1 ? " word" : " words") +
                      " longer than " + std::to_string(kLongestWordBytes) + " bytes skipped");
    }

private:
    std::string m_path;
    std::size_t m_pieceBytes;
    std::unique_ptr<std::FILE, FileCloser> m_file;
    bool m_seekable = false;
    std::size_t m_skipped = 0;
};

} // namespace

std::size_t countWords(std::string_view text)
{
    std::size_t words = 0;
    forEachWord(text, [&](std::string_view) { ++words; });
    return words;
}

void splitWords(std::string_view text, const AppendWords& append, std::size_t batchSize, std::size_t* skipped)
{
    std::vector<std::string_view> batch;
    batch.reserve(std::min<std::size_t>(batchSize, text.size() / 4 + 1));
    std::deque<std::string> converted; // the words the batch gives with a straight apostrophe
    forEachWord(
        text,
        [&](std::string_view word) {
            batch.push_back(word);
            if (batch.size() == batchSize) {
                append(batch);
                batch.clear();
                converted.clear();
            }
        },
        skipped, &converted);
    if (!batch.empty()) append(batch);
}

namespace {

// What is done with the text of a file, piece by piece, once it is UTF-8.
using TakeText = std::function<void(std::string_view text)>;

// A file that can be read twice: the first pass decides the encoding over the whole file and counts the
// words, the second splits them.
void readTwice(File& file, const TakeText& take, const ReserveRoom& reserve,
               std::optional<std::size_t>& notUtf8At)
{
    bool valid = true, first = true;
    std::size_t words = 0, windows1252Words = 0, bytes = 0;
    file.forEachPiece([&](std::string_view piece) {
        file.refuseBinary(piece);
        if (valid) {
            if (const std::optional<std::size_t> at = utf8::firstInvalid(piece)) notUtf8At = bytes + *at;
            valid = !notUtf8At;
        }
        if (reserve) { // counting is the slow part of this pass: only when someone makes room
            windows1252Words += countWindows1252Words(piece);
            words += countWords(first ? utf8::withoutUtf8Mark(piece) : piece);
        }
        bytes += piece.size();
        first = false;
    });
    if (reserve) reserve(valid ? words : windows1252Words, bytes);
    first = true;
    file.forEachPiece([&](std::string_view piece) {
        if (first && valid) piece = utf8::withoutUtf8Mark(piece);
        first = false;
        take(valid ? piece : utf8::fromWindows1252(piece));
    });
}

// A pipe or a FIFO, read once: each piece is read as UTF-8 when it is valid UTF-8, else as Windows-1252.
void readOnce(File& file, const TakeText& take, std::optional<std::size_t>& notUtf8At)
{
    bool first = true, wide = false;
    std::size_t bytes = 0;
    std::string wideBytes;
    utf8::Utf16Mark mark = utf8::Utf16Mark::None;
    file.forEachPiece([&](std::string_view piece) {
        if (first && (mark = utf8::utf16Mark(piece)) != utf8::Utf16Mark::None) wide = true;
        if (wide) {
            wideBytes.append(piece.substr(first ? 2 : 0));
            first = false;
            return;
        }
        file.refuseBinary(piece);
        const std::size_t byteOrderMark = first ? piece.size() - utf8::withoutUtf8Mark(piece).size() : 0;
        piece.remove_prefix(byteOrderMark);
        first = false;
        const std::optional<std::size_t> invalid = utf8::firstInvalid(piece);
        if (invalid && !notUtf8At) notUtf8At = bytes + byteOrderMark + *invalid;
        take(invalid ? utf8::fromWindows1252(piece) : std::string(piece));
        bytes += byteOrderMark + piece.size();
    });
    if (wide) take(utf8::fromUtf16(wideBytes, mark == utf8::Utf16Mark::LittleEndian));
}

// Reads the file's text as UTF-8 into `take`; `skipped` counts the words too long to be words that take
// left out, reported with the file's own.
void readFileText(const std::string& path, const TakeText& take, const ReserveRoom& reserve,
                  std::size_t pieceBytes, const Notice& notice, std::size_t& skipped)
{
    File file(path, pieceBytes);
    std::optional<std::size_t> notUtf8At;
    if (!file.seekable()) {
        readOnce(file, take, notUtf8At);
    } else if (const std::optional<std::string> wide = file.utf16Text()) { // as Notepad saves "Unicode"
        if (reserve) reserve(countWords(*wide), wide->size());
        take(*wide);
    } else {
        readTwice(file, take, reserve, notUtf8At);
    }
    // One stray byte turns every accented word into another: the user hears which byte decided it.
    if (notUtf8At && notice)
        notice(path + " is read as Windows-1252 (byte " + std::to_string(*notUtf8At + 1) + " is not UTF-8)");
    skipped += file.longWordsSkipped();
    if (skipped > 0) file.reportSkipped(skipped);
}

} // namespace

void readWordFile(const std::string& path, const AppendWords& append, const ReserveRoom& reserve,
                  std::size_t pieceBytes, const Notice& notice)
{
    std::size_t skipped = 0;
    readFileText(
        path, [&](std::string_view text) { splitWords(text, append, kWordsPerBatch, &skipped); }, reserve,
        pieceBytes, notice, skipped);
}

void writeWordLines(std::string_view text, const WordLines& lines, std::size_t* skipped)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2 + 1);
    std::deque<std::string> converted;
    forEachWord(
        text,
        [&](std::string_view word) {
            out.append(word);
            out.push_back('\n');
        },
        skipped, &converted);
    if (!out.empty()) lines(out);
}

void readWordFileLines(const std::string& path, const WordLines& lines, const Notice& notice)
{
    std::size_t skipped = 0;
    readFileText(
        path, [&](std::string_view text) { writeWordLines(text, lines, &skipped); }, {}, kPieceBytes, notice,
        skipped);
}

void loadWordFile(const AppendWords& append, const std::string& path, MessageBox& messages,
                  const ReserveRoom& reserve)
{
    if (!fileExists(path)) {
        messages.show("File not found", std::string(kApplicationTitle), MessageIcon::None);
        return;
    }
    readWordFile(path, append, reserve, kPieceBytes, [&messages](const std::string& text) {
        messages.show(text + ".", std::string(kApplicationTitle), MessageIcon::None);
    });
}

} // namespace kestrova
