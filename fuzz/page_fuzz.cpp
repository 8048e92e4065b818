// Page bytes with a Content-Type, through the parser and the classic and present-day headword rules, to
// an answer. The first line of the input is the Content-Type.

#include "backends/web/gumbo_html_parser.h"
#include "lookup/web_dictionary.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestrova;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = input.find('\n');
    LoadedPage page;
    page.contentType = line == std::string::npos ? "" : input.substr(0, line);
    page.body = line == std::string::npos ? input : input.substr(line + 1);
    const DictionaryAnswer answer = answerOf(page, GumboHtmlParser(), CountRule::Spoken);
    if (answer.syllables) { // a headword reaches no table as a line break or an escape
        const std::string& split = answer.syllables->split;
        if (split.find('\n') != std::string::npos || split.find('\x1b') != std::string::npos) std::abort();
    }
    return 0;
}
