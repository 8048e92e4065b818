#pragma once
// The user's corrections before any dictionary: a corrected word is answered from its correction at once,
// its page never fetched; every other word goes to the dictionary.

#include "lookup/dictionary.h"
#include "model/corrections.h"

namespace kestrova {

class CorrectedDictionary final : public Dictionary {
public:
    CorrectedDictionary(const Corrections& corrections, Dictionary& dictionary)
        : m_corrections(corrections), m_dictionary(dictionary)
    {
    }

    void prepare(ErrorTrap& trap) override { m_dictionary.prepare(trap); }
    std::unique_ptr<PendingAnswer> lookUp(const std::string& word, Answered answered) override
    {
        if (std::optional<Syllables> corrected = m_corrections.find(word)) {
            answered({std::move(corrected), std::nullopt});
            return nullptr;
        }
        return m_dictionary.lookUp(word, std::move(answered));
    }
    void expect(int count, const std::function<std::string(int index)>& wordAt) override
    {
        m_dictionary.expect(count, wordAt);
    }

private:
    const Corrections& m_corrections;
    Dictionary& m_dictionary;
};

} // namespace kestrova
