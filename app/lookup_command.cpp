// "Start Splitting": the lookup run over the window's two lists.

#include "app/main_window.h"

#include "app/list_lookup_target.h"

namespace kestrova {

namespace {

class WindowLookupTarget final : public ListLookupTarget {
public:
    WindowLookupTarget(Form1& form, MainWindowView& view, MessageBox& messages)
        : ListLookupTarget(form.ListView1(), form.ListView2()), m_form(form), m_view(view),
          m_messages(messages)
    {
    }

    bool cancelled() const override { return m_form.unloaded(); }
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
    const Form1& m_form;
    MainWindowView& m_view;
    MessageBox& m_messages;
};

} // namespace

void Form1::PushButton17_Click()
{
    SyllableLookup& lookup = m_lookupOptions.host == kOfflineHost ? m_offlineLookup : m_webLookup;
    if (m_webLookup.running() || m_offlineLookup.running()) return; // a second press during a run
    ErrorTrap t = trap("PushButton17_Click");
    WindowLookupTarget target(*this, m_services.view, m_services.messages);
    lookup.run(t, target, m_lookupOptions);
}

} // namespace kestrova
