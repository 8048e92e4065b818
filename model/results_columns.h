#pragma once
// The results list's two columns, as the window and the batch front end both show them.

#include "model/row_list.h"

namespace kestrova {

inline void addResultsColumns(RowList& results)
{
    results.addColumn("Results");
    results.addColumn("Syllables Count");
}

} // namespace kestrova
