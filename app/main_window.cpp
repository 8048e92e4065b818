/*
 * Prepares the main window and saves its state on exit. Form_Load applies the skin, checks the
 * network, centres the window, sets the title, icon and optional custom pointer, and may open the
 * home page. It then shows the splash, sets up the two lists' columns, restores the words and the
 * display option, and reads the dictionary host. Form_QueryUnload stores the word list;
 * Check5_Click stores the display option.
 */
#include "app/main_window.h"

#include "app/settings_store.h"
#include "common/window_helpers.h"
#include "lookup/connectivity_check.h"

namespace kestrova {

Form1::Form1(Form1Services services)
    : m_services(std::move(services)), m_reporter(m_services.messages),
      m_webLookup(m_services.webDocuments, m_services.events),
      m_offlineLookup(m_services.offlineDocuments, m_services.events)
{
}

ErrorTrap Form1::trap(std::string_view handler)
{
    return ErrorTrap(m_reporter, commandLocation(handler));
}

void Form1::showMessage(const std::string& text, MessageIcon icon)
{
    m_services.messages.show(text, std::string(kApplicationTitle), icon);
}

void CenterForm(MainWindowView& window)
{
    const Size screen = window.screenSize();
    const Size outer = window.outerSize();
    // The window's outer size, frame included, is centred against the screen size.
    const Position at = centredPosition(screen.width, screen.height, outer.width, outer.height);
    window.move(at.left, at.top);
}

void Form1::Form_Load()
{
    MainWindowView& view = m_services.view;
    ApplySkin(m_services.skin, view, m_services.programFolder);
    CheckOnline(m_services.processes, m_services.events, m_services.messages);
    CenterForm(view);
    view.setTitle(std::string(kApplicationTitle));
    view.setApplicationIcon();
    const std::string cursor = m_services.programFolder + "/HAND-M.CUR";
    // A missing pointer file leaves the system pointer in place.
    if (FileExists(cursor)) view.loadCustomPointer(cursor);
    MaybeShowHomePage(m_services.random, m_services.shell);
    m_services.splash.SplashShow();

    m_words.addColumn(" Words");
    m_words.setColumnWidth(1, 7000);

    // Only a stored value whose leading number is 1 ticks the option; "0", a missing value or any
    // other number leaves it clear.
    const bool showWord = leadingNumber(ReadSetting(m_services.settings, kShowWordKey, "0")) == 1;
    // The box is changed only when its state differs from the stored one.
    if (showWord != view.displayOptionChecked()) view.setDisplayOptionChecked(showWord);

    m_results.addColumn("Results");
    m_results.addColumn("Syllables Count");
    m_results.setColumnWidth(1, 5000);
    m_results.setColumnWidth(2, 2000);

    for (const std::string& word : restoreWordList(m_services.settings)) m_words.append(word);

    const std::string host = ReadSetting(m_services.settings, kDictionaryHostKey, "");
    // An empty stored host falls back to the default dictionary host.
    m_lookupOptions.host = host.empty() ? std::string(kDefaultDictionaryHost) : host;
}

void Form1::Form_QueryUnload()
{
    // The words are stored before the window closes, so the next Form_Load restores them.
    storeWordList(m_services.settings, m_words);
    m_services.events.processPendingEvents();
}

void Form1::Check5_Click()
{
    WriteSetting(m_services.settings, kShowWordKey, m_services.view.displayOptionChecked() ? "1" : "0");
}

} // namespace kestrova
