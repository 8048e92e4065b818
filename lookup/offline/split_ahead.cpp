#include "lookup/offline/split_ahead.h"

#include <algorithm>
#include <system_error>

namespace kestrova {

namespace {

// Words held ready at most: enough that a helper seldom waits for the run, few enough to stay in cache.
constexpr std::size_t kSlots = 1024;
// A helper waiting for room is woken once the run has taken this many more words, not at every word.
constexpr std::size_t kWakeEvery = 64;
// How far past the next word a word asked for is looked for among those expected.
constexpr std::size_t kFurthestSkip = 65536;

} // namespace

SplitAhead::SplitAhead(const OfflineSplitter& splitter, std::vector<std::string> words, unsigned helpers)
    : m_splitter(splitter), m_words(std::move(words)), m_slots(kSlots)
{
    try {
        for (unsigned i = 0; i < helpers; ++i) m_helpers.emplace_back([this] { help(); });
    } catch (const std::system_error&) {
        // Fewer helpers than asked for, or none: the run's own thread splits what they leave.
    }
}

SplitAhead::~SplitAhead()
{
    m_stopping = true;
    // A helper waiting for room wakes when the run's count changes.
    m_taken.store(m_words.size() + m_slots.size());
    m_taken.notify_all();
}

void SplitAhead::help()
{
    while (!m_stopping) {
        const std::size_t index = m_begun.fetch_add(1);
        if (index >= m_words.size()) return;
        for (std::size_t taken = m_taken.load(); index >= taken + m_slots.size(); taken = m_taken.load())
            m_taken.wait(taken);
        if (m_stopping) return;
        splitInto(index);
    }
}

void SplitAhead::splitInto(std::size_t index)
{
    Slot& slot = slotOf(index);
    try {
        slot.syllables = m_splitter.split(m_words[index]);
        slot.failed = false;
    } catch (...) {
        // The run splits the word again itself, where its failure is reported.
        slot.syllables.reset();
        slot.failed = true;
    }
    slot.holds.store(index + 1);
    slot.holds.notify_all();
}

// Begins the next word when it is before `end` and no thread has begun it.
std::optional<std::size_t> SplitAhead::beginBefore(std::size_t end)
{
    end = std::min(end, m_words.size());
    std::size_t begun = m_begun.load();
    while (begun < end)
        if (m_begun.compare_exchange_weak(begun, begun + 1)) return begun;
    return std::nullopt;
}

// The split of the word at `index`, the next the run takes, which then frees its slot; false when it
// failed. Until it is ready the run's thread splits the words after it that no helper has begun.
bool SplitAhead::receive(std::size_t index, std::optional<Syllables>& syllables)
{
    Slot& slot = slotOf(index);
    while (slot.holds.load() != index + 1) {
        if (const std::optional<std::size_t> next = beginBefore(index + m_slots.size())) {
            splitInto(*next);
            continue;
        }
        m_taken.notify_all(); // a helper may be waiting for room the run made since the last wake
        for (std::size_t holds = slot.holds.load(); holds != index + 1; holds = slot.holds.load())
            slot.holds.wait(holds);
    }
    const bool split = !slot.failed;
    syllables = std::move(slot.syllables);
    slot.syllables.reset();
    m_taken.store(index + 1);
    if ((index + 1) % kWakeEvery == 0) m_taken.notify_all();
    return split;
}

std::optional<SplitAhead::Done> SplitAhead::take(std::string_view word)
{
    const std::size_t next = m_taken.load();
    const std::size_t end = std::min(m_words.size(), next + kFurthestSkip);
    std::size_t at = next;
    while (at < end && m_words[at] != word) ++at;
    if (at == end) return std::nullopt;
    Done done;
    for (std::size_t passed = next; passed < at; ++passed) receive(passed, done.syllables);
    if (!receive(at, done.syllables)) return std::nullopt;
    return done;
}

} // namespace kestrova
