// The batch front end's output written into a real file a piece at a time, as a run streams its records:
// what is committed is exactly what was written, and a discarded output leaves the file as it was, with no
// temporary file beside it.

#include "backends/posix/posix_file_system.h"
#include "cli/batch_output.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const bool keep = data[0] & 1;
    const std::size_t piece = 1 + data[0] / 2;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    char folder[] = "/tmp/kestrova-output-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    const std::string path = std::string(folder) + "/out.txt";
    std::ofstream(path) << "earlier";
    {
        kestrova::PosixFileSystem files;
        std::ostringstream unused;
        kestrova::BatchOutput output(files, path, unused);
        for (std::size_t at = 0; at < text.size(); at += piece)
            output.write(std::string_view(text).substr(at, piece));
        if (keep) {
            if (!output.commit() || readAll(path) != text) std::abort();
        } else {
            output.discard();
            if (readAll(path) != "earlier") std::abort();
        }
    }
    if (std::distance(std::filesystem::directory_iterator(folder), {}) != 1)
        std::abort(); // no temporary left
    std::filesystem::remove_all(folder);
    return 0;
}
