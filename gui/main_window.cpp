/*
 * Builds the fixed-size main window from the layout tables and routes what the user does to
 * WindowCommands. The constructor only creates and places the controls; attach must follow before
 * any input is acted on, since every handler, filter and drop checks m_form first. attach wraps
 * both core lists in ListModels, connects buttons, shortcuts, list keys and double-clicks to the
 * commands, and registers widgets whose pointer moves report a PointerArea. The commands call back
 * through the setters here for title, icon, progress, pointer and colours.
 */
#include "gui/main_window.h"

#include "gui/screen_centre.h"

#include "app/appearance.h"
#include "app/window_commands.h"
#include "gui/app_icon.h"
#include "gui/list_control.h"
#include "gui/list_model.h"
#include "gui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace kestrova {

namespace {

constexpr const char* kListTooltip =
    "Double-click item to remove it. Move bar to right and out of window to reveal full names.";

// A bold Arial at a fractional point size; the buttons use 11.25 and the lists 9.
QFont arialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Window and Button roles go white and the background is filled, so the widget paints white
// instead of showing through its parent.
void paintWhite(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A Windows cursor file names its hot spot in its first directory entry; an icon file has none.
QPoint cursorHotSpot(const std::string& path)
{
    // Any failure to read or recognise the file gives a hot spot at the top-left corner.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {0, 0};
    const QByteArray head = file.read(14);
    // Bytes 2 and 3 give the file type, 2 for a cursor; the 6-byte header is followed by the first
    // entry, whose hot spot x and y sit at offsets 10 and 12.
    if (head.size() < 14 || head[2] != 2) return {0, 0};
    const auto word = [&](int at) {
        // A little-endian 16-bit value: bytes 0x10 0x00 at offset 10 give an x of 16.
        return static_cast<unsigned char>(head[at]) | static_cast<unsigned char>(head[at + 1]) << 8;
    };
    return {word(10), word(12)};
}

std::size_t index(WindowButton button)
{
    // The enum's value is the button's slot in m_buttons.
    return static_cast<std::size_t>(button);
}

void place(QWidget& widget, const ControlPlace& at)
{
    // The object name is set too, so each control can be found by its layout name.
    widget.setObjectName(at.objectName);
    widget.setGeometry(pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height));
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form1");
    // Fixed size, and the flags give no maximise button, so the layout positions always fit the
    // window.
    setFixedSize(pixels(layout::kWindowWidth), pixels(layout::kWindowHeight));
    setFont(arialBold(9));
    paintWhite(*this);

    m_wordList = addList(layout::kWordList);
    // Buttons are created in layout-table order; their keyboard order is set separately in
    // setTabOrder.
    for (const ButtonPlace& each : layout::kButtons) m_buttons[index(each.button)] = addButton(each.place);

    m_displayOptionFrame = new QGroupBox(layout::kDisplayOptionFrame.caption, this);
    place(*m_displayOptionFrame, layout::kDisplayOptionFrame);
    paintWhite(*m_displayOptionFrame);
    m_showWordBox = new QCheckBox(layout::kShowWordBox.caption, m_displayOptionFrame);
    place(*m_showWordBox, layout::kShowWordBox);
    paintWhite(*m_showWordBox);

    m_resultList = addList(layout::kResultList);

    m_progressBar = new QProgressBar(this);
    place(*m_progressBar, layout::kProgressBar);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFocusPolicy(Qt::NoFocus);
    m_displayOptionFrame->setFocusPolicy(Qt::NoFocus);
    m_wordList->setAccessibleName("Words");
    m_resultList->setAccessibleName("Results");
    m_progressBar->setAccessibleName("Progress");

    setTabOrder();
    // Drops are only acted on once attach has given the window its commands.
    setAcceptDrops(true); // word files dropped on the window load as if chosen in Load Words From File
}

MainWindow::~MainWindow()
{
    // The logic, and with it the rows the models read, may already be gone: take the models away
    // before the child widgets are hidden and ask them for rows.
    m_wordList->setModel(nullptr);
    m_resultList->setModel(nullptr);
}

QPushButton* MainWindow::addButton(const ControlPlace& at)
{
    auto* button = new QPushButton(at.caption, this);
    place(*button, at);
    button->setFont(arialBold(11.25));
    paintWhite(*button);
    // Tracking lets moves over a button arrive with no mouse button held, which the pointer areas
    // rely on.
    button->setMouseTracking(true);
    return button;
}

ListControl* MainWindow::addList(const ControlPlace& at)
{
    auto* list = new ListControl(this);
    place(*list, at);
    list->setFont(arialBold(9));
    // The list itself shows the hint only until attach sets models, whose per-row tooltips then
    // repeat it after the row's details.
    list->setToolTip(kListTooltip);
    return list;
}

void MainWindow::setTabOrder()
{
    // As the window reads: top to bottom, left to right. The frame and the progress bar take no focus.
    const QWidget* order[] = {m_wordList,
                              &button(WindowButton::AddOneWord),
                              &button(WindowButton::LoadWordFiles),
                              &button(WindowButton::ClearWords),
                              &button(WindowButton::LoadSamples),
                              m_showWordBox,
                              &button(WindowButton::StartSplitting),
                              m_resultList,
                              &button(WindowButton::SaveResultsText),
                              &button(WindowButton::SaveSpreadsheet),
                              &button(WindowButton::CopyResults),
                              &button(WindowButton::ClearResults)};
    // Each neighbouring pair is chained, so Tab walks the array from first to last.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    }
}

void MainWindow::connectList(ListControl& control, ListModel& model, ListColumns& rows)
{
    // The list reports changes to the model before the view is given it, so the view never sees a
    // change the model missed.
    rows.setObserver(&model);
    control.setModel(&model);
    // Widths are re-applied each time the model reports a new column layout.
    connect(&model, &ListModel::headerLayoutChanged, &control,
            [&control, &rows] { control.applyColumnWidths(rows); });
}

void MainWindow::attach(WindowCommands& form)
{
    // Stored first: the filters and events below act only once this is set.
    m_form = &form;
    m_wordModel = new ListModel(form.wordList());
    m_resultModel = new ListModel(form.resultList());
    // Parented to the window, so Qt deletes the models along with it.
    m_wordModel->setParent(this);
    m_resultModel->setParent(this);
    ResultList& results = form.resultList();
    // The handler holds a reference to the result list, which must outlive this model.
    m_resultModel->setCheckHandler([&results](int row, bool on) { results.setChecked(row, on); });
    connectList(*m_wordList, *m_wordModel, form.wordList());
    connectList(*m_resultList, *m_resultModel, results);
    // Only the results follow new rows as they arrive; the word list stays where it is.
    m_resultList->setFollowsNewRows(true);
    m_wordModel->setListHint(kListTooltip);
    m_resultModel->setListHint(kListTooltip);

    for (const ButtonPlace& each : layout::kButtons) {
        const bool spreadsheet = each.button == WindowButton::SaveSpreadsheet;
        // The spreadsheet button reports its own area; every other button reports the common
        // button area.
        watchPointer(button(each.button),
                     static_cast<int>(spreadsheet ? PointerArea::ExcelButton : PointerArea::CommandButton));
    }
    watchPointer(*m_displayOptionFrame, static_cast<int>(PointerArea::Frame));
    for (auto [list, area] :
         {std::pair{m_wordList, PointerArea::WordList}, {m_resultList, PointerArea::ResultsList}}) {
        // Pointer moves over a list arrive at its viewport and header rather than at the list, so
        // those two are watched.
        watchPointer(*list->viewport(), static_cast<int>(area));
        watchPointer(*list->header(), static_cast<int>(area));
    }
    setMouseTracking(true);

    // Both shortcuts are children of the window and work wherever focus is inside it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [&form] { form.stopSplitting(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this), &QShortcut::activated, this,
            [&form] { form.chooseDictionary(); });
    m_wordList->onDoubleClick = [&form](std::optional<int> row) { form.wordListDoubleClicked(row); };
    m_wordList->onKeyDown = [&form](ListKey key, std::optional<int> row) {
        form.wordListKeyPressed(key, row);
    };
    m_resultList->onDoubleClick = [&form](std::optional<int> row) { form.resultListDoubleClicked(row); };
    m_resultList->onKeyDown = [&form](ListKey key, std::optional<int> row) {
        form.resultListKeyPressed(key, row);
    };
    connect(m_showWordBox, &QCheckBox::toggled, this, [&form] { form.showWordToggled(); });

    const std::pair<WindowButton, void (WindowCommands::*)()> handlers[] = {
        {WindowButton::AddOneWord, &WindowCommands::addOneWord},
        {WindowButton::LoadSamples, &WindowCommands::addSampleWords},
        {WindowButton::ClearWords, &WindowCommands::clearWords},
        {WindowButton::ClearResults, &WindowCommands::clearResults},
        {WindowButton::StartSplitting, &WindowCommands::startSplitting},
        {WindowButton::LoadWordFiles, &WindowCommands::loadWordFiles},
        {WindowButton::SaveResultsText, &WindowCommands::saveResultsText},
        {WindowButton::CopyResults, &WindowCommands::copyResults},
        {WindowButton::SaveSpreadsheet, &WindowCommands::exportSpreadsheet},
    };
    for (const auto& [which, handler] : handlers) {
        // The member pointer is captured by value, so each button calls its own command.
        connect(&button(which), &QPushButton::clicked, this, [&form, handler] { (form.*handler)(); });
    }
}

void MainWindow::setTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

void MainWindow::setApplicationIcon()
{
    setWindowIcon(applicationIcon());
}

void MainWindow::centreOnScreen()
{
    kestrova::centreOnScreen(*this);
}

bool MainWindow::displayOptionChecked() const
{
    return m_showWordBox->isChecked();
}

void MainWindow::setDisplayOptionChecked(bool checked)
{
    m_showWordBox->setChecked(checked);
}

void MainWindow::setProgress(int value)
{
    m_progressBar->setValue(value);
}

void MainWindow::showLookupRunning(bool running)
{
    // Disabled, a second press cannot start a second run either.
    button(WindowButton::StartSplitting).setEnabled(!running);
}

void MainWindow::setPointerMode(PointerMode mode)
{
    // The mode is recorded before the cursor changes, whichever branch runs.
    m_pointerMode = mode;
    switch (mode) {
    case PointerMode::Busy:
        setCursor(Qt::WaitCursor);
        break;
    case PointerMode::Hand:
        // Without a loaded custom pointer, the hand mode shows the plain arrow.
        setCursor(m_customPointer ? *m_customPointer : QCursor(Qt::ArrowCursor));
        break;
    case PointerMode::Default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

bool MainWindow::loadCustomPointer(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    // The format comes from the file's bytes, not its extension.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    // The hot spot is read from the same file; for a file that is not a cursor it is the top-left
    // corner.
    m_customPointer = QCursor(QPixmap::fromImage(image), cursorHotSpot(path).x(), cursorHotSpot(path).y());
    return true;
}

void MainWindow::watchPointer(QWidget& widget, int area)
{
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
    // A widget watched twice keeps only its latest area.
    m_pointerAreas[&widget] = area;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A move reaches a control's parent too when the child under the pointer ignores it (the frame hears
    // of moves over its check box): only a move over the control itself is its own.
    if (m_form && event->type() == QEvent::MouseMove) {
        const auto it = m_pointerAreas.find(watched);
        const auto* widget = static_cast<QWidget*>(watched);
        // The position is in the watched widget's own coordinates, matching the childAt test
        // below.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (it != m_pointerAreas.end() && !widget->childAt(at))
            m_form->pointerMoved(static_cast<PointerArea>(it->second));
    }
    // Events are never consumed here; the watched widget still handles every one.
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Only the window's own background: moves over a child reach this only when the child ignores them.
    if (m_form && !childAt(event->position().toPoint())) m_form->pointerMoved(PointerArea::Background);
    QWidget::mouseMoveEvent(event);
}

void MainWindow::useButtonFaceColour()
{
    // The window, frame and check box take the platform's button colour in place of white; buttons
    // and lists keep theirs.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_displayOptionFrame),
                            static_cast<QWidget*>(m_showWordBox)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        widget->setPalette(palette);
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Anywhere in the window: the controls have no menus of their own, so theirs come here too.
    if (!m_form) return;
    QMenu menu(this);
    menu.setObjectName("WindowMenu");
    // The menu position is mapped into the result list's viewport to find the row under the
    // pointer, if any.
    const QPoint inResults = m_resultList->viewport()->mapFromGlobal(event->globalPos());
    const QModelIndex over = m_resultList->viewport()->rect().contains(inResults)
                                 ? m_resultList->indexAt(inResults)
                                 : QModelIndex();
    QAction* correct = nullptr;
    if (over.isValid()) {
        correct = menu.addAction("Correct Split\u2026");
        correct->setShortcut(QKeySequence(Qt::Key_F2));
    }
    QAction* dictionary = menu.addAction("Dictionary\u2026");
    dictionary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QAction* chosen = menu.exec(event->globalPos());
    // Testing chosen first stops a dismissed menu (null) from matching a missing Correct Split
    // action (also null).
    if (chosen && chosen == correct) m_form->correctSplit(over.row());
    if (chosen == dictionary) m_form->chooseDictionary();
}

namespace {

// The local files a drag carries; none when it carries anything else.
std::vector<std::string> droppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        // One non-local URL refuses the whole drag rather than loading only some of its files.
        if (!url.isLocalFile()) return {};
        files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Without accepting, the platform shows the drop as refused and no drop event follows.
    if (m_form && !droppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = droppedFiles(event->mimeData());
    // The data is checked again because the drop is not bound to what the drag entry saw.
    if (!m_form || files.empty()) return;
    event->acceptProposedAction();
    m_form->openWordFiles(files);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing before attach skips straight to quitting; otherwise the state is stored before the
    // program is ended.
    if (m_form) {
        m_form->storeOnClose();
        m_form->endProgram();
    }
    event->accept();
    // Unload ends the whole program, hidden windows (the splash) included.
    QCoreApplication::quit();
}

} // namespace kestrova
