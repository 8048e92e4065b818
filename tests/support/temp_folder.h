#pragma once
// A private temporary folder, removed with everything in it when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrova::testing {

// The text of an expected-output file of tests/data/.
std::string goldenFile(const std::string& name);
// The path of a file in tests/data.
std::string testDataPath(const std::string& name);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(std::string_view name) const { return (m_path / name).string(); }
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::string& path);

} // namespace kestrova::testing
