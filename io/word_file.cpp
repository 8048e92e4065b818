#include "io/word_file.h"

#include "common/application_name.h"
#include "common/failure.h"
#include "common/utf8.h"
#include "common/window_helpers.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace kestrova {

namespace {

constexpr std::array<bool, 256> makeSeparatorTable()
{
    std::array<bool, 256> table{};
    for (unsigned char c : {' ', '\t', '\n', '\r'}) table[c] = true;
    for (int c = 33; c <= 47; ++c) table[c] = true;
    for (int c = 58; c <= 64; ++c) table[c] = true;
    for (int c = 91; c <= 96; ++c) table[c] = true;
    for (int c = 123; c <= 126; ++c) table[c] = true;
    return table;
}

constexpr std::array<bool, 256> kSeparators = makeSeparatorTable();

// The same separators in Windows-1252 bytes, where the typographic ones are single bytes.
constexpr std::array<bool, 256> makeWindows1252SeparatorTable()
{
    std::array<bool, 256> table = makeSeparatorTable();
    for (unsigned char c : {0x85, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97}) table[c] = true;
    return table;
}

constexpr std::array<bool, 256> kWindows1252Separators = makeWindows1252SeparatorTable();

std::size_t countWindows1252Words(std::string_view bytes)
{
    std::size_t words = 0;
    bool inWord = false;
    for (unsigned char c : bytes) {
        const bool separator = kWindows1252Separators[c];
        words += !separator && !inWord;
        inWord = !separator;
    }
    return words;
}

// How many bytes of separator start at `p`: 1 for an ASCII one; 3 for a typographic quote, dash or
// ellipsis (“ ” ‘ ’ – — …), which part words as their ASCII twins do; 0 for a byte of a word.
std::size_t separatorAt(const char* p, const char* end)
{
    const unsigned char c = static_cast<unsigned char>(*p);
    if (kSeparators[c]) return 1;
    if (c != 0xE2 || end - p < 3 || static_cast<unsigned char>(p[1]) != 0x80) return 0;
    switch (static_cast<unsigned char>(p[2])) {
    case 0x93: // – en dash
    case 0x94: // — em dash
    case 0x98: // ‘
    case 0x99: // ’
    case 0x9C: // “
    case 0x9D: // ”
    case 0xA6: // …
        return 3;
    default:
        return 0;
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr std::size_t kPieceBytes = 1 << 20;

class File {
public:
    explicit File(const std::string& path) : m_path(path), m_file(std::fopen(path.c_str(), "rb"))
    {
        if (!m_file) throw Failure("cannot open '" + path + "': " + std::strerror(errno));
    }

    // Calls use with pieces of the file that each end just after a separator (or at the end of the
    // file), so that no word and no UTF-8 sequence is ever cut in two.
    template <class Use> void forEachPiece(Use&& use)
    {
        std::rewind(m_file.get());
        std::string buffer;
        std::size_t carried = 0;
        while (true) {
            buffer.resize(carried + kPieceBytes);
            const std::size_t got = std::fread(buffer.data() + carried, 1, kPieceBytes, m_file.get());
            if (std::ferror(m_file.get()))
                throw Failure("cannot read '" + m_path + "': " + std::strerror(errno));
            const std::size_t size = carried + got;
            if (got == 0) {
                if (size > 0) use(std::string_view(buffer.data(), size));
                return;
            }
            std::size_t end = size;
            while (end > 0 && !kSeparators[static_cast<unsigned char>(buffer[end - 1])]) --end;
            if (end == 0) { // one word longer than a piece: read on
                carried = size;
                continue;
            }
            use(std::string_view(buffer.data(), end));
            buffer.erase(0, end);
            carried = size - end;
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

private:
    std::string m_path;
    std::unique_ptr<std::FILE, FileCloser> m_file;
};

} // namespace

std::size_t countWords(std::string_view text)
{
    std::size_t words = 0;
    bool inWord = false;
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
        const std::size_t separator = separatorAt(p, end);
        words += separator == 0 && !inWord;
        inWord = separator == 0;
        p += separator == 0 ? 1 : separator;
    }
    return words;
}

void splitWords(std::string_view text, const AppendWords& append, std::size_t batchSize)
{
    std::vector<std::string_view> batch;
    batch.reserve(std::min<std::size_t>(batchSize, text.size() / 4 + 1));
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        for (std::size_t separator; p < end && (separator = separatorAt(p, end)) > 0;) p += separator;
        const char* start = p;
        while (p < end && separatorAt(p, end) == 0) ++p;
        if (p > start) {
            batch.emplace_back(start, static_cast<std::size_t>(p - start));
            if (batch.size() == batchSize) {
                append(batch);
                batch.clear();
            }
        }
    }
    if (!batch.empty()) append(batch);
}

void readWordFile(const std::string& path, const AppendWords& append,
                  const std::function<void(std::size_t words, std::size_t bytes)>& reserve)
{
    File file(path);
    if (const std::optional<std::string> wide = file.utf16Text()) { // as Notepad saves "Unicode"
        if (reserve) reserve(countWords(*wide), wide->size());
        splitWords(*wide, append);
        return;
    }
    bool valid = true;
    std::size_t words = 0, windows1252Words = 0, bytes = 0;
    file.forEachPiece([&](std::string_view piece) {
        valid = valid && utf8::isValid(piece);
        words += countWords(piece);
        windows1252Words += countWindows1252Words(piece);
        bytes += piece.size();
    });
    if (reserve) reserve(valid ? words : windows1252Words, bytes);
    bool first = true;
    file.forEachPiece([&](std::string_view piece) {
        if (first && valid) piece = utf8::withoutUtf8Mark(piece);
        first = false;
        if (valid) {
            splitWords(piece, append);
        } else {
            splitWords(utf8::fromWindows1252(piece), append);
        }
    });
}

void LoadWordFile(const AppendWords& append, const std::string& path, MessageBox& messages,
                  const std::function<void(std::size_t words, std::size_t bytes)>& reserve)
{
    if (!FileExists(path)) {
        messages.show("File not found", std::string(kApplicationTitle), MessageIcon::None);
        return;
    }
    readWordFile(path, append, reserve);
}

} // namespace kestrova
