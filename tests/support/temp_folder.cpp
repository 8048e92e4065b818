/*
 * Finds test data under the folder compiled in as KESTROVA_TEST_DATA and reads whole files as
 * bytes. Each TempFolder gets a fresh folder from mkdtemp, which its destructor deletes along with
 * all its contents.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace kestrova::testing {

std::string testDataPath(const std::string& name)
{
    return std::string(KESTROVA_TEST_DATA) + "/" + name;
}

std::string goldenFile(const std::string& name)
{
    return readFile(testDataPath(name));
}

TempFolder::TempFolder()
{
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // Owner access is restored on each folder before it is entered, so remove_all can empty
    // folders that a test left locked. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, error);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, error)) {
        if (entry.is_directory())
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, error);
    }
    std::filesystem::remove_all(m_path, error);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const
{
    const std::string target = file(name);
    // Parent folders are made first, so a name such as "sub/file.txt" works.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return target;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace kestrova::testing
