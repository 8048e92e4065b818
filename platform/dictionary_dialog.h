#pragma once
// The "Dictionary…" dialog: where the lookups go, the web dictionary at a host or the built-in offline
// dictionary, with a button that checks whether the host answers; which count the web dictionary
// gives; whether pages fetched lately are used again, with a button that forgets them; and the user's
// corrections file, which the dialog opens in an editor or merges another file into.

#include <functional>
#include <optional>
#include <string>

namespace kestrova {

struct DictionarySetting {
    std::string host; // empty: the default site
    bool offline = false;
    bool countDivisions = false; // the web dictionary counts its division points, not spoken syllables
    bool homePage = true;        // the product page may open at start, about once in a hundred
    bool useSavedLookups = true; // pages fetched lately are not fetched again
};

// What the dialog's buttons do; each answers with a sentence the dialog shows.
struct DictionaryDialogActions {
    std::function<std::string(const std::string& host)> check; // whether the host answers
    std::function<std::string()> forgetSavedLookups;
    std::function<std::string()> describeCorrections; // where the corrections file is, and how many it holds
    std::function<std::string()> openCorrections;     // in the desktop's editor
    std::function<std::string(const std::string& path)> importCorrections; // a file the user chose
};

class DictionaryDialog {
public:
    virtual ~DictionaryDialog() = default;
    // Shows the dialog with the current choice. Nothing when the user cancels.
    virtual std::optional<DictionarySetting> choose(const DictionarySetting& current,
                                                    const DictionaryDialogActions& actions) = 0;
};

} // namespace kestrova
