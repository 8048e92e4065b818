#pragma once
// The "Dictionary…" dialog: where the lookups go, the web dictionary at a host or the built-in offline
// dictionary, with a button that checks whether the host answers; and which count the web dictionary
// gives.

#include <functional>
#include <optional>
#include <string>

namespace kestrova {

struct DictionarySetting {
    std::string host; // empty: the default site
    bool offline = false;
    bool countDivisions = false; // the web dictionary counts its division points, not spoken syllables
    bool homePage = true;        // the product page may open at start, about once in a hundred
};

class DictionaryDialog {
public:
    virtual ~DictionaryDialog() = default;
    // Shows the dialog with the current choice; `check` answers its check button with a sentence to show.
    // Nothing when the user cancels.
    virtual std::optional<DictionarySetting>
    choose(const DictionarySetting& current, const std::function<std::string(const std::string&)>& check) = 0;
};

} // namespace kestrova
