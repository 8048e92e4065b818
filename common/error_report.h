#pragma once
// The error trap every command runs under, and the report box it shows. A command runs its numbered
// statements through a trap; a statement that throws is reported with its number and the command goes
// on with the next statement. The trap never lets an exception leave a command.

#include "platform/message_box.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace kestrova {

inline constexpr std::string_view kSupportAddress = "support@kestrova.com";
inline constexpr std::string_view kErrorReportTitle = "Application Error";

// "Pellwick11/7/2013.Form1." + the handler name: the fixed location strings of the report.
std::string commandLocation(std::string_view handler);

// The report's message: description, CR LF, "in " location " at line " step, CR CR, the support line.
std::string errorReportText(std::string_view description, std::string_view location, int step);

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const std::string& description, const std::string& location, int step) = 0;
};

// Shows the report in a modal warning box titled "Application Error".
class MessageBoxErrorReporter final : public ErrorReporter {
public:
    explicit MessageBoxErrorReporter(MessageBox& box) : m_box(box) {}
    void report(const std::string& description, const std::string& location, int step) override;

private:
    MessageBox& m_box;
};

// The description a caught exception carries.
std::string describe(std::exception_ptr failure);

class ErrorTrap {
public:
    ErrorTrap(ErrorReporter& reporter, std::string location)
        : m_reporter(reporter), m_location(std::move(location))
    {
    }

    // Runs one numbered statement. Returns false when it failed (after the report was shown).
    template <class Statement> bool step(int number, Statement&& statement)
    {
        m_lastStep = number;
        try {
            std::forward<Statement>(statement)();
            return true;
        } catch (...) {
            m_reporter.report(describe(std::current_exception()), m_location, number);
            return false;
        }
    }

    int lastStep() const { return m_lastStep; }

private:
    ErrorReporter& m_reporter;
    std::string m_location;
    int m_lastStep = 0;
};

// The lighter policy of the list handlers: a failing statement is skipped silently.
template <class Statement> void ignoreFailures(Statement&& statement) noexcept
{
    try {
        std::forward<Statement>(statement)();
    } catch (...) {
    }
}

} // namespace kestrova
