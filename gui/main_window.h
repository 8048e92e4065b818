#pragma once
// WindowCommands as a Qt window: every control at its place, and slots that hand each event to the core's
// handler. It holds no behaviour of its own beyond showing what the core sets.

#include "gui/window_layout.h"
#include "platform/main_window_view.h"

#include <QCursor>
#include <QWidget>

#include <array>
#include <map>
#include <optional>

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;

namespace kestrova {

class WindowCommands;
class ListControl;
class ListModel;

class MainWindow final : public QWidget, public MainWindowView {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Connects the controls to the logic; call once, before startUp.
    void attach(WindowCommands& form);

    void setTitle(const std::string& title) override;
    void setApplicationIcon() override;
    void centreOnScreen() override;
    bool displayOptionChecked() const override;
    void setDisplayOptionChecked(bool checked) override;
    void setProgress(int value) override;
    PointerMode pointerMode() const override { return m_pointerMode; }
    void setPointerMode(PointerMode mode) override;
    void showLookupRunning(bool running) override;
    bool loadCustomPointer(const std::string& path) override;
    void useButtonFaceColour() override;

    QPushButton& button(WindowButton which) const { return *m_buttons[static_cast<std::size_t>(which)]; }
    ListControl& wordList() const { return *m_wordList; }
    ListControl& resultsList() const { return *m_resultList; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const ControlPlace& at);
    ListControl* addList(const ControlPlace& at);
    void connectList(ListControl& control, ListModel& model, class ListColumns& rows);
    void setTabOrder();
    void watchPointer(QWidget& widget, int area);

    WindowCommands* m_form = nullptr;
    ListControl* m_wordList;
    ListControl* m_resultList;
    ListModel* m_wordModel = nullptr;
    ListModel* m_resultModel = nullptr;
    std::array<QPushButton*, layout::kButtons.size()> m_buttons{};
    QGroupBox* m_displayOptionFrame;
    QCheckBox* m_showWordBox;
    QProgressBar* m_progressBar;
    PointerMode m_pointerMode = PointerMode::Default;
    std::optional<QCursor> m_customPointer;
    std::map<const QObject*, int> m_pointerAreas; // the controls with a pointer handler
};

} // namespace kestrova
