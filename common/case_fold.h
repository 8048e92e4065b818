#pragma once
// Simple Unicode case folding of UTF-8 text, for matching words whatever their capitals: the one-to-one
// folds of the Latin (with Latin-1, Extended-A and Extended Additional), Greek and Cyrillic letters.
// Other characters, and bytes that are not UTF-8, stay as they are.

#include <string>
#include <string_view>

namespace kestrova {

std::string foldCase(std::string_view text);

// Whether two texts are the same once folded.
bool sameFolded(std::string_view a, std::string_view b);

} // namespace kestrova
