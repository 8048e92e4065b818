/*
 * Tallies finished words into a LookupSummary and words the run's closing message. add files each
 * outcome, merge folds in a later run's summary, and summaryLines and doneMessage read the result.
 * Failures are grouped by their exact reason text, in first-met order. Each group, like the
 * not-found words, counts all its words but names at most five.
 */
#include "lookup/lookup_summary.h"

#include <algorithm>

namespace kestrova {

namespace {

std::string wordCount(int count)
{
    return std::to_string(count) + (count == 1 ? " word" : " words");
}

std::string named(const NamedWords& words)
{
    std::string out;
    // With first {"baby", "cat"} and count 7 this gives "baby, cat and 5 more".
    for (const std::string& word : words.first) out += (out.empty() ? "" : ", ") + word;
    const int more = words.count - static_cast<int>(words.first.size());
    if (more > 0) out += " and " + std::to_string(more) + " more";
    return out;
}

// How a reason reads after "N words": "timed out", "failed with HTTP 500", "could not be looked up (…)".
std::string phrase(const std::string& reason)
{
    // The matches are exact: "the server answered HTTP 500" gives "failed with HTTP 500". Any
    // other reason is wrapped in parentheses.
    if (reason == "time limit reached") return "timed out";
    const std::string answered = "the server answered ";
    if (reason.starts_with(answered)) return "failed with " + reason.substr(answered.size());
    return "could not be looked up (" + reason + ")";
}

} // namespace

void NamedWords::add(const std::string& word)
{
    ++count;
    // Every word is counted but only the first five are kept, so a sixth raises the count without
    // being named.
    if (first.size() < kNamed) first.push_back(word);
}

void NamedWords::merge(const NamedWords& later)
{
    count += later.count;
    // The later run's names are appended only while room remains, so the earlier run's names come
    // first.
    for (const std::string& word : later.first)
        if (first.size() < kNamed) first.push_back(word);
}

void LookupSummary::merge(const LookupSummary& later)
{
    words += later.words;
    done += later.done;
    notLoaded += later.notLoaded;
    listed += later.listed;
    // The counts simply add up, and the run counts as stopped if either part was.
    stopped = stopped || later.stopped;
    notFound.merge(later.notFound);
    for (const auto& failure : later.failures) {
        auto group = std::find_if(failures.begin(), failures.end(),
                                  [&](const auto& mine) { return mine.first == failure.first; });
        // A reason not yet seen is appended at the end, which keeps first-met order across merged
        // runs.
        if (group == failures.end()) group = failures.insert(failures.end(), {failure.first, {}});
        group->second.merge(failure.second);
    }
}

void LookupSummary::add(const WordOutcome& outcome)
{
    // Every outcome adds to done; add never changes `words`.
    ++done;
    if (outcome.status == WordStatus::NotFound) notFound.add(outcome.word);
    if (outcome.status != WordStatus::Failed) return;
    ++notLoaded;
    auto group = std::find_if(failures.begin(), failures.end(),
                              [&](const auto& failure) { return failure.first == outcome.reason; });
    if (group == failures.end()) group = failures.insert(failures.end(), {outcome.reason, {}});
    group->second.add(outcome.word);
}

std::vector<std::string> summaryLines(const LookupSummary& summary)
{
    std::vector<std::string> lines;
    // Failure lines come first, in group order, then at most one line for words not found.
    for (const auto& [reason, words] : summary.failures)
        lines.push_back(wordCount(words.count) + " " + phrase(reason) + ": " + named(words));
    if (summary.notFound.count > 0) {
        // "1 word is not in the dictionary", but "3 words are".
        const std::string verb = summary.notFound.count == 1 ? " is" : " are";
        lines.push_back(wordCount(summary.notFound.count) + verb +
                        " not in the dictionary: " + named(summary.notFound));
    }
    return lines;
}

std::string doneMessage(const LookupSummary& summary)
{
    // From done and listed: done 3 and listed 10 give "Stopped after 3 of 10 words."
    std::string message = summary.stopped ? "Stopped after " + std::to_string(summary.done) + " of " +
                                                std::to_string(summary.listed) + " words."
                                          : "Done.";
    // Each summary line follows a newline; with none the message is only "Done." or the stop
    // sentence.
    for (const std::string& line : summaryLines(summary)) message += "\n" + line;
    return message;
}

} // namespace kestrova
