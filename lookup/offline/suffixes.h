#pragma once
// Suffixes as the offline splitter reads them: which ones a word can have taken, and whether a listed
// word is said as its stem and the suffix's sound.

#include <string>
#include <string_view>

namespace kestrova {

bool isNativeSuffix(std::string_view suffix);
bool mayTakeSuffix(std::string_view stem, std::string_view suffix);
// A pronunciation without its stress marks and the dots between syllables.
std::string plainSounds(std::string_view ipa);
bool saidAsStemAndSuffix(std::string_view word, std::string_view stem, std::string_view suffix);
// A weak -ate or -ize with a native suffix in a word the lexicon lacks ("an·nu·la·ted").
bool isWeakEnding(std::string_view stem, std::string_view suffix);

} // namespace kestrova
