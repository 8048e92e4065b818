#include "gui/main_window.h"

#include "app/appearance.h"
#include "app/main_window.h"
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

QFont arialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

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
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {0, 0};
    const QByteArray head = file.read(14);
    if (head.size() < 14 || head[2] != 2) return {0, 0};
    const auto word = [&](int at) {
        return static_cast<unsigned char>(head[at]) | static_cast<unsigned char>(head[at + 1]) << 8;
    };
    return {word(10), word(12)};
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form1");
    setFixedSize(pixels(8040), pixels(9360));
    setFont(arialBold(9));
    paintWhite(*this);

    m_listView1 = addList("ListView1", 120, 1815);
    addButton("PushButton6", "Add One Word", 120, 2040, 3840);
    addButton("PushButton3", "Load Words From File", 4080, 2040, 3840);
    addButton("PushButton1", "Clear List", 120, 2550, 3840);
    addButton("PushButton7", "Load Sample/Example Data", 4080, 2550, 3840);

    m_frame1 = new QGroupBox("Display Option", this);
    m_frame1->setObjectName("Frame1");
    m_frame1->setGeometry(pixels(120), pixels(3030), pixels(7800), pixels(735));
    paintWhite(*m_frame1);
    m_check5 = new QCheckBox("Show original word in results", m_frame1);
    m_check5->setObjectName("Check5");
    m_check5->setGeometry(pixels(240), pixels(300), pixels(3045), pixels(285));
    paintWhite(*m_check5);

    addButton("PushButton17", "Start Splitting", 120, 3900, 7800);
    m_listView2 = addList("ListView2", 4425, 3255);
    addButton("PushButton4", "Save Results As Text File", 120, 7785, 3840);
    addButton("PushButton13", "Save Results As Excel File", 4080, 7785, 3840);
    addButton("PushButton5", "Copy Results To File", 120, 8310, 3840);
    addButton("PushButton2", "Clear Results", 4080, 8310, 3840);

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName("ProgressBar1");
    m_progressBar1->setGeometry(pixels(120), pixels(8835), pixels(7800), pixels(405));
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setFocusPolicy(Qt::NoFocus);

    setTabOrder();
    setAcceptDrops(true); // word files dropped on the window load as if chosen in Load Words From File
}

MainWindow::~MainWindow()
{
    // The logic, and with it the rows the models read, may already be gone: take the models away
    // before the child widgets are hidden and ask them for rows.
    m_listView1->setModel(nullptr);
    m_listView2->setModel(nullptr);
}

QPushButton* MainWindow::addButton(const char* name, const char* caption, int left, int top, int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(pixels(left), pixels(top), pixels(width), pixels(405));
    button->setFont(arialBold(11.25));
    paintWhite(*button);
    button->setMouseTracking(true);
    return button;
}

ListControl* MainWindow::addList(const char* name, int top, int height)
{
    auto* list = new ListControl(this);
    list->setObjectName(name);
    list->setGeometry(pixels(120), pixels(top), pixels(7800), pixels(height));
    list->setFont(arialBold(9));
    list->setToolTip(kListTooltip);
    return list;
}

void MainWindow::setTabOrder()
{
    // Tab positions 0 to 13: the two lists first, then the buttons; the progress bar takes no focus.
    const QWidget* order[] = {m_listView1,
                              m_listView2,
                              button("PushButton6"),
                              button("PushButton3"),
                              button("PushButton1"),
                              button("PushButton17"),
                              button("PushButton4"),
                              button("PushButton13"),
                              button("PushButton2"),
                              m_frame1,
                              m_check5,
                              button("PushButton5"),
                              button("PushButton7")};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    }
}

QPushButton* MainWindow::button(const char* name) const
{
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::connectList(ListControl& control, ListModel& model, ListView& rows, bool checkable)
{
    if (checkable) model.setCheckHandler([&rows](int row, bool on) { rows.setChecked(row + 1, on); });
    rows.setObserver(&model);
    control.setModel(&model);
    connect(&model, &ListModel::headerLayoutChanged, &control,
            [&control, &rows] { control.applyColumnWidths(rows); });
}

void MainWindow::attach(Form1& form)
{
    m_form = &form;
    m_model1 = new ListModel(form.ListView1(), *m_listView1);
    m_model2 = new ListModel(form.ListView2(), *m_listView2);
    m_model1->setParent(this);
    m_model2->setParent(this);
    connectList(*m_listView1, *m_model1, form.ListView1(), false);
    connectList(*m_listView2, *m_model2, form.ListView2(), true);

    for (QPushButton* each : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool excel = each->objectName() == "PushButton13";
        watchPointer(*each, static_cast<int>(excel ? PointerArea::ExcelButton : PointerArea::CommandButton));
    }
    watchPointer(*m_frame1, static_cast<int>(PointerArea::Frame));
    for (auto [list, area] :
         {std::pair{m_listView1, PointerArea::WordList}, {m_listView2, PointerArea::ResultsList}}) {
        watchPointer(*list->viewport(), static_cast<int>(area));
        watchPointer(*list->header(), static_cast<int>(area));
    }
    setMouseTracking(true);

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [&form] { form.StopSplitting(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this), &QShortcut::activated, this,
            [&form] { form.ChooseDictionary(); });
    m_listView1->onDoubleClick = [&form] { form.ListView1_DblClick(); };
    m_listView1->onKeyDown = [&form](ListKey key) { form.ListView1_KeyDown(key); };
    m_listView2->onDoubleClick = [&form] { form.ListView2_DblClick(); };
    m_listView2->onKeyDown = [&form](ListKey key) { form.ListView2_KeyDown(key); };
    connect(m_check5, &QCheckBox::toggled, this, [&form] { form.Check5_Click(); });

    const std::pair<const char*, void (Form1::*)()> handlers[] = {
        {"PushButton6", &Form1::PushButton6_Click},   {"PushButton7", &Form1::PushButton7_Click},
        {"PushButton1", &Form1::PushButton1_Click},   {"PushButton2", &Form1::PushButton2_Click},
        {"PushButton17", &Form1::PushButton17_Click}, {"PushButton3", &Form1::PushButton3_Click},
        {"PushButton4", &Form1::PushButton4_Click},   {"PushButton5", &Form1::PushButton5_Click},
        {"PushButton13", &Form1::PushButton13_Click},
    };
    for (const auto& [name, handler] : handlers) {
        connect(button(name), &QPushButton::clicked, this, [&form, handler] { (form.*handler)(); });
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

Size MainWindow::outerSize() const
{
    const QRect frame = frameGeometry();
    return {twips(frame.width()), twips(frame.height())};
}

Size MainWindow::screenSize() const
{
    const QScreen* current = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!current) return outerSize();
    const QRect whole = current->geometry();
    return {twips(whole.width()), twips(whole.height())};
}

void MainWindow::move(int left, int top)
{
    const QScreen* current = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPoint origin = current ? current->geometry().topLeft() : QPoint();
    QWidget::move(origin + QPoint(pixels(left), pixels(top)));
}

bool MainWindow::displayOptionChecked() const
{
    return m_check5->isChecked();
}

void MainWindow::setDisplayOptionChecked(bool checked)
{
    m_check5->setChecked(checked);
}

void MainWindow::setProgress(int value)
{
    m_progressBar1->setValue(value);
}

void MainWindow::showLookupRunning(bool running)
{
    // Disabled, a second press cannot start a second run either.
    button("PushButton17")->setEnabled(!running);
}

void MainWindow::setPointerMode(PointerMode mode)
{
    m_pointerMode = mode;
    switch (mode) {
    case PointerMode::Busy:
        setCursor(Qt::WaitCursor);
        break;
    case PointerMode::Custom:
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
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return false;
    m_customPointer = QCursor(QPixmap::fromImage(image), cursorHotSpot(path).x(), cursorHotSpot(path).y());
    return true;
}

void MainWindow::watchPointer(QWidget& widget, int area)
{
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
    m_pointerAreas[&widget] = area;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A move reaches a control's parent too when the child under the pointer ignores it (the frame hears
    // of moves over its check box): only a move over the control itself is its own.
    if (m_form && event->type() == QEvent::MouseMove) {
        const auto it = m_pointerAreas.find(watched);
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (it != m_pointerAreas.end() && !widget->childAt(at))
            m_form->pointerMoved(static_cast<PointerArea>(it->second));
    }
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
    for (QWidget* widget :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(m_frame1), static_cast<QWidget*>(m_check5)}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        widget->setPalette(palette);
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the window's own background: the controls keep their menus, when they have one.
    if (!m_form || childAt(event->pos())) return;
    QMenu menu(this);
    menu.setObjectName("WindowMenu");
    QAction* dictionary = menu.addAction("Dictionary\u2026");
    dictionary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    if (menu.exec(event->globalPos()) == dictionary) m_form->ChooseDictionary();
}

namespace {

// The local files a drag carries; none when it carries anything else.
std::vector<std::string> droppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_form && !droppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = droppedFiles(event->mimeData());
    if (!m_form || files.empty()) return;
    event->acceptProposedAction();
    m_form->OpenWordFiles(files);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_form) {
        m_form->Form_QueryUnload();
        m_form->Form_Unload();
    }
    event->accept();
    // Unload ends the whole program, hidden windows (the splash) included.
    QCoreApplication::quit();
}

} // namespace kestrova
