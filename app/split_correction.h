#pragma once
// "Correct Split…": the user gives a result row the split it should have. The row changes at once and the
// correction is kept in the corrections file, which every later lookup takes before any dictionary.

#include "io/corrections_store.h"
#include "model/result_list.h"
#include "platform/message_box.h"

#include <optional>

namespace kestrova {

struct SplitCorrectionServices {
    InputBox& input;
    MessageBox& messages;
    CorrectionsStore& corrections;
};

class SplitCorrection {
public:
    SplitCorrection(ResultList& results, SplitCorrectionServices services)
        : m_results(results), m_services(services)
    {
    }

    // Asks for the row's split until it spells the word or the user cancels; no row, nothing.
    void correct(std::optional<int> row);

private:
    ResultList& m_results;
    SplitCorrectionServices m_services;
};

} // namespace kestrova
