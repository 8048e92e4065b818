#pragma once
// Form1 as a Qt window: every control at its place, and slots that hand each event to the core's
// handler. It holds no behaviour of its own beyond showing what the core sets.

#include "platform/main_window_view.h"

#include <QCursor>
#include <QWidget>

#include <map>
#include <optional>

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;

namespace kestrova {

class Form1;
class ListControl;
class ListModel;

class MainWindow final : public QWidget, public MainWindowView {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Connects the controls to the logic; call once, before Form_Load.
    void attach(Form1& form);

    void setTitle(const std::string& title) override;
    void setApplicationIcon() override;
    Size outerSize() const override;
    Size screenSize() const override;
    void move(int left, int top) override;
    bool displayOptionChecked() const override;
    void setDisplayOptionChecked(bool checked) override;
    void setProgress(int value) override;
    PointerMode pointerMode() const override { return m_pointerMode; }
    void setPointerMode(PointerMode mode) override;
    void showLookupRunning(bool running) override;
    bool loadCustomPointer(const std::string& path) override;
    void useButtonFaceColour() override;
    int windowHandle() const override { return static_cast<int>(winId()); }

    QPushButton* button(const char* name) const;
    ListControl& wordList() const { return *m_listView1; }
    ListControl& resultsList() const { return *m_listView2; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const char* name, const char* caption, int left, int top, int width);
    ListControl* addList(const char* name, int top, int height);
    void connectList(ListControl& control, ListModel& model, class ListView& rows, bool checkable);
    void setTabOrder();
    void watchPointer(QWidget& widget, int area);

    Form1* m_form = nullptr;
    ListControl* m_listView1;
    ListControl* m_listView2;
    ListModel* m_model1 = nullptr;
    ListModel* m_model2 = nullptr;
    QGroupBox* m_frame1;
    QCheckBox* m_check5;
    QProgressBar* m_progressBar1;
    PointerMode m_pointerMode = PointerMode::Default;
    std::optional<QCursor> m_customPointer;
    std::map<const QObject*, int> m_pointerAreas; // the controls with a pointer handler
};

} // namespace kestrova
