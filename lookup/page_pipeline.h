#pragma once
// The pages of a lookup run that load ahead of the one being read: when the run asks for the page of
// word i, the pages of the next words up to the window's size are started too. A page started for a
// word that is no longer at its position (the list changed meanwhile) is dropped and loaded anew.

#include "lookup/dictionary.h"
#include "platform/html_document.h"

#include <deque>
#include <memory>
#include <string>

namespace kestrova {

class PagePipeline {
public:
    PagePipeline(HostDocument* host, const WordSource& words, std::string hostName, int window);

    // The page of the word at this position; throws when it cannot be created.
    std::unique_ptr<PageDocument> take(int position, const std::string& word);

private:
    struct Pending {
        int position;
        std::string word;
        std::unique_ptr<PageDocument> page;
    };

    std::unique_ptr<PageDocument> create(const std::string& word);
    void startAhead(int upTo);

    HostDocument* m_host;
    const WordSource& m_words;
    std::string m_hostName;
    int m_window;
    int m_nextToStart = 1;
    std::deque<Pending> m_ahead;
};

} // namespace kestrova
