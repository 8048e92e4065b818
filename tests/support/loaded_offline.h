#pragma once
// The lexicon this build compiled and the hyphenation patterns, with a splitter over them, for the tests that
// split words offline.

#include "common/build_info.h"
#include "lookup/offline/offline_dictionary.h"

namespace kestrova::testing {

struct LoadedOffline {
    LexiconFile lexicon = LexiconFile::load(KESTROVA_LEXICON);
    Hyphenator patterns{kHyphenPatternFile};
    OfflineSplitter splitter{lexicon, &patterns};
};

} // namespace kestrova::testing
