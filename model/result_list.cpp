/*
 * Rows of the results list, each stored with its check mark, plus the text a row shows and the
 * sentence explaining its count. Each change is bracketed by the observer's before and after
 * calls, so the control hears of the affected 0-based range, or of a reset, while the old rows
 * still stand.
 */
#include "model/result_list.h"

namespace kestrova {

std::string ResultRow::text() const
{
    // Only the word is trimmed, not the split: word " run " with split "run" gives "run - run".
    if (!showsWord) return syllables.split;
    std::string_view trimmed = word;
    while (trimmed.starts_with(' ')) trimmed.remove_prefix(1);
    while (trimmed.ends_with(' ')) trimmed.remove_suffix(1);
    return std::string(trimmed) + " - " + syllables.split;
}

void ResultList::append(ResultRow row)
{
    const int at = count();
    // Both ends of the range are the current count, the index the new row will take.
    if (m_observer) m_observer->rowsAboutToBeInserted(at, at);
    m_rows.push_back({std::move(row), true});
    if (m_observer) m_observer->rowsInserted();
}

void ResultList::appendAll(std::vector<ResultRow> rows)
{
    if (rows.empty()) return;
    const int first = count();
    // Three rows appended to a list of five announce rows 5 through 7; the empty case returned
    // earlier, so the range is never inverted.
    if (m_observer) m_observer->rowsAboutToBeInserted(first, first + static_cast<int>(rows.size()) - 1);
    for (ResultRow& row : rows) m_rows.push_back({std::move(row), true});
    if (m_observer) m_observer->rowsInserted();
}

void ResultList::setChecked(int index, bool on)
{
    m_rows[checkedIndex(index, count())].checked = on;
    if (m_observer) m_observer->rowChanged(index);
}

void ResultList::setSyllables(int index, Syllables syllables)
{
    m_rows[checkedIndex(index, count())].row.syllables = std::move(syllables);
    if (m_observer) m_observer->rowChanged(index);
}

void ResultList::remove(int index)
{
    const std::size_t i = checkedIndex(index, count());
    if (m_observer) m_observer->rowsAboutToBeRemoved(index, index);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_observer) m_observer->rowsRemoved();
}

void ResultList::clear()
{
    if (m_observer) m_observer->aboutToReset();
    // Swapping with an empty vector also releases the storage.
    std::vector<Entry>().swap(m_rows);
    if (m_observer) m_observer->reset();
}

std::string ResultList::cellText(int row, int column) const
{
    const ResultRow& result = this->row(row);
    if (column == 0) return result.text();
    if (column == 1) return std::to_string(result.syllables.count);
    return {};
}

namespace {

std::string ordinal(int n)
{
    // The last two digits are checked first, so 11, 12, 13 and 112 take "th"; otherwise the last
    // digit decides, so 22 gives "22nd".
    const int lastTwo = n % 100, last = n % 10;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                         : last == 1                      ? "st"
                         : last == 2                      ? "nd"
                         : last == 3                      ? "rd"
                                                          : "th";
    return std::to_string(n) + suffix;
}

std::string counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string describeCount(const Syllables& syllables)
{
    const std::string pronunciation =
        syllables.pronunciation.empty() ? "" : " \u2014 " + syllables.pronunciation;
    // A division count reads as pieces, not syllables, and never mentions stress.
    if (syllables.source == CountSource::Division) {
        if (syllables.pronunciation.empty())
            return counted(syllables.count, "piece", "pieces") +
                   " as the dictionary divides the word (it gives no pronunciation)";
        return "the dictionary's division points: " + counted(syllables.count, "piece", "pieces") +
               pronunciation;
    }
    std::string text = "spoken: " + counted(syllables.count, "syllable", "syllables");
    if (syllables.stress) text += ", stress on the " + ordinal(*syllables.stress);
    text += pronunciation;
    switch (syllables.source) {
    case CountSource::Pronunciation:
        return text + " (from the dictionary's pronunciation)";
    case CountSource::Lexicon:
        return text + " (from the offline dictionary's lexicon)";
    case CountSource::Correction:
        return text + " (your correction)";
    // Guess, and any source not named above, ends here.
    default:
        return text + " (guessed from the spelling)";
    }
}

void addResultsColumns(ListColumns& results)
{
    results.addColumn("Results");
    results.addColumn("Syllables Count");
}

} // namespace kestrova
