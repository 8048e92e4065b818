#include "io/word_file.h"

#include "common/failure.h"
#include "common/utf8.h"
#include "common/window_helpers.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string readBytes(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw Failure("cannot open '" + path + "': " + std::strerror(errno));
    std::string bytes;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(file.get());
    }
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) throw Failure("cannot read '" + path + "': " + std::strerror(errno));
    return bytes;
}

} // namespace

bool isWordSeparator(unsigned char c)
{
    return kSeparators[c];
}

std::size_t countWords(std::string_view text)
{
    std::size_t words = 0;
    bool inWord = false;
    for (unsigned char c : text) {
        const bool separator = kSeparators[c];
        words += !separator && !inWord;
        inWord = !separator;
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
        while (p < end && kSeparators[static_cast<unsigned char>(*p)]) ++p;
        const char* start = p;
        while (p < end && !kSeparators[static_cast<unsigned char>(*p)]) ++p;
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

std::string readTextFile(const std::string& path)
{
    std::string bytes = readBytes(path);
    if (utf8::isValid(bytes)) {
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
        return bytes;
    }
    return utf8::fromWindows1252(bytes);
}

void LoadWordFile(const AppendWords& append, const std::string& path, MessageBox& messages,
                  const std::function<void(std::size_t words, std::size_t bytes)>& reserve)
{
    if (!FileExists(path)) {
        messages.show("File not found", "Kestrova", MessageIcon::None);
        return;
    }
    const std::string text = readTextFile(path);
    if (reserve) reserve(countWords(text), text.size());
    splitWords(text, append);
}

} // namespace kestrova
