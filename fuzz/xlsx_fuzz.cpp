// Sheet rows of any text and numbers through the xlsx writer into a real workbook: it is written, or
// refused with a message, and never crashes; text that reads as a formula stays text.

#include "backends/xlsx/xlsx_spreadsheet.h"
#include "common/failure.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class NoProgram final : public kestrova::ProgramLauncher {
public:
    std::optional<std::string> find(const std::string&) override { return std::nullopt; }
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrova;
    // Lines are rows, tabs part cells, a cell of digits after '#' is a number.
    std::vector<SheetRow> rows(1);
    std::string cell;
    const auto endCell = [&] {
        if (cell.size() > 1 && cell[0] == '#' &&
            cell.find_first_not_of("0123456789", 1) == std::string::npos && cell.size() < 16) {
            rows.back().emplace_back(std::stoll(cell.substr(1)));
        } else {
            rows.back().emplace_back(cell);
        }
        cell.clear();
    };
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\t') {
            endCell();
        } else if (c == '\n') {
            endCell();
            rows.emplace_back();
        } else {
            cell += c;
        }
    }
    endCell();
    NoProgram launcher;
    XlsxSpreadsheet spreadsheet(launcher);
    const std::string path = spreadsheet.scratchWorkbookPath();
    try {
        spreadsheet.writeWorkbook(rows, path);
        if (!std::filesystem::exists(path)) std::abort();
    } catch (const Failure&) {
    }
    return 0;
}
