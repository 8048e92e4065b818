/*
 * Hands out page documents for a list's words, addressed by host name and word. take moves the
 * start cursor up, queues pages for the window ahead, discards queued pages of earlier positions,
 * and returns a queued page only while its word still matches; otherwise it creates one on the
 * spot.
 */
#include "lookup/page_pipeline.h"

#include "common/failure.h"
#include "lookup/headword.h"

#include <algorithm>

namespace kestrova {

// Clamping the window to at least 1 makes startAhead always cover the requested position itself.
PagePipeline::PagePipeline(HostDocument* host, const WordSource& words, std::string hostName, int window)
    : m_host(host), m_words(words), m_hostName(std::move(hostName)), m_window(std::max(1, window))
{
}

std::unique_ptr<PageDocument> PagePipeline::create(const std::string& word)
{
    if (!m_host) throw Failure("Object variable not set");
    std::unique_ptr<PageDocument> page = m_host->createDocumentFromUrl(pageAddress(m_hostName, word));
    if (!page) throw Failure("The page document could not be created");
    return page;
}

void PagePipeline::startAhead(int upTo)
{
    // Failures here are not reported: the word's own turn creates its page again and reports then.
    upTo = std::min(upTo, m_words.wordCount());
    for (; m_nextToStart <= upTo; ++m_nextToStart) {
        try {
            std::string word = m_words.word(m_nextToStart);
            std::unique_ptr<PageDocument> page = create(word);
            m_ahead.push_back({m_nextToStart, std::move(word), std::move(page)});
        } catch (...) {
            // Returning skips the loop's own increment, so this steps past the failed word and the
            // next call resumes after it.
            ++m_nextToStart;
            return;
        }
    }
}

std::unique_ptr<PageDocument> PagePipeline::take(int position, const std::string& word)
{
    if (m_nextToStart <= position) m_nextToStart = position;
    // With window 3 and position 5, pages for positions 5, 6 and 7 are started if not already
    // queued.
    startAhead(position + m_window - 1);
    while (!m_ahead.empty() && m_ahead.front().position < position) m_ahead.pop_front();
    if (!m_ahead.empty() && m_ahead.front().position == position) {
        Pending pending = std::move(m_ahead.front());
        m_ahead.pop_front();
        if (pending.word == word) return std::move(pending.page);
    }
    return create(word);
}

} // namespace kestrova
