/*
 * Prompts for a corrected split of one result row, asking again with the complaint until the text
 * is accepted or cancelled, then sets the row and records the correction.
 */
#include "app/split_correction.h"

#include "common/application_name.h"
#include "common/failure.h"
#include "model/correction.h"

#include <variant>

namespace kestrova {

namespace {

std::string trimmed(std::string_view word)
{
    while (word.starts_with(' ')) word.remove_prefix(1);
    while (word.ends_with(' ')) word.remove_suffix(1);
    return std::string(word);
}

} // namespace

void SplitCorrection::correct(std::optional<int> row)
{
    // Rows count from 0 here; no row, or one out of range, does nothing.
    if (!row || *row < 0 || *row >= m_results.count()) return;
    const std::string word = trimmed(m_results.row(*row).word);
    const std::string ask =
        "The split of \u2018" + word +
        "\u2019: its pieces parted by \u00B7 or -, with \u02C8 before the stressed one if "
        "you like.";
    const std::string title = "Correct Split";
    std::string prompt = ask;
    std::string text = correctionText(m_results.row(*row).syllables);
    while (true) {
        const std::optional<std::string> typed = m_services.input.edit(prompt, title, text);
        if (!typed) return;
        auto read = readCorrection(word, *typed);
        if (const std::string* problem = std::get_if<std::string>(&read)) {
            prompt = *problem + "\n\n" + ask;
            // The rejected text comes back in the box so the user edits it rather than retyping
            // it, and the complaint leads the prompt.
            text = *typed;
            continue;
        }
        Syllables& corrected = std::get<Syllables>(read);
        // The text form is taken before the syllables are moved into the row.
        const std::string kept = correctionText(corrected);
        m_results.setSyllables(*row, std::move(corrected));
        // The row is already changed, so a failed store is only reported.
        try {
            m_services.corrections.add(word, kept);
        } catch (const Failure& failure) {
            m_services.messages.show(
                "The correction was made in the list but could not be kept for later runs: " +
                    std::string(failure.what()) + ".",
                std::string(kApplicationTitle), MessageIcon::Exclamation);
        }
        return;
    }
}

} // namespace kestrova
