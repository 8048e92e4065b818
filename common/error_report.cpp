/*
 * Builds the text of an error report and shows it in a message box, and turns a caught exception
 * into a one-line description. errorReportText joins the description, the location and the step
 * with line breaks and ends with a request for a screenshot. describe rethrows the stored
 * exception so that out-of-memory, standard exceptions and anything else each get their own
 * wording.
 */
#include "common/error_report.h"

#include <new>

namespace kestrova {

std::string commandLocation(std::string_view handler)
{
    return "Pellwick11/7/2013.Form1." + std::string(handler);
}

std::string errorReportText(std::string_view description, std::string_view location, int step)
{
    std::string text(description);
    text += "\r\n";
    text += "in ";
    text += location;
    text += " ";
    text += "at line ";
    text += std::to_string(step);
    text += "\r";
    text += "\r";
    text += "Please email screenshot of this message to " + std::string(kSupportAddress);
    return text;
}

// The report is shown with the fixed error-report title and an exclamation icon.
void MessageBoxErrorReporter::report(const std::string& description, const std::string& location, int step)
{
    m_box.show(errorReportText(description, location, step), std::string(kErrorReportTitle),
               MessageIcon::Exclamation);
}

std::string describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // A thrown value that is not a std::exception has no message, so a fixed one stands for
        // it.
        return "Unknown error";
    }
}

} // namespace kestrova
