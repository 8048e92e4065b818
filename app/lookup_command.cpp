// "Start Splitting": the lookup run over the window's two lists.

#include "app/main_window.h"

#include "app/list_lookup_target.h"

namespace kestrova {

namespace {

class WindowLookupTarget final : public ListLookupTarget {
public:
    WindowLookupTarget(ListView& words, ListView& results, MainWindowView& view, MessageBox& messages)
        : ListLookupTarget(words, results), m_view(view), m_messages(messages)
    {
    }

    bool displayOptionTicked() const override { return m_view.displayOptionChecked(); }
    void setProgress(int value) override { m_view.setProgress(value); }
    void setBusy(bool busy) override
    {
        m_view.setPointerMode(busy ? PointerMode::Busy : PointerMode::Default);
    }
    void showDone(const std::string& text) override
    {
        m_messages.show(text, std::string(kApplicationTitle), MessageIcon::None);
    }

private:
    MainWindowView& m_view;
    MessageBox& m_messages;
};

} // namespace

void Form1::PushButton17_Click()
{
    SyllableLookup& lookup = m_lookupOptions.host == kOfflineHost ? m_offlineLookup : m_webLookup;
    if (m_webLookup.running() || m_offlineLookup.running()) return; // a second press during a run
    ErrorTrap t = trap("PushButton17_Click");
    WindowLookupTarget target(m_words, m_results, m_services.view, m_services.messages);
    lookup.run(t, target, m_lookupOptions);
}

} // namespace kestrova
