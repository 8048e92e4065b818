/*
 * Sets up a read-only list with single, whole-row selection and fixed-height rows, and passes
 * double-clicks and key presses on to the program's optional handlers, turning Qt keys into
 * Windows virtual-key codes first. Column widths come from a ListSource in twips and are turned
 * into pixels. The selected row is read back from the selection model.
 */
#include "platform/qt/list_control.h"

#include "platform/list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace kestrova {

ListControl::ListControl(QWidget* parent) : QTableView(parent)
{
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one height: a million rows must not be measured one by one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus four pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setMouseTracking(true);
}

void ListControl::applyColumnWidths(const ListSource& rows)
{
    for (int column = 0; column < rows.headerCount(); ++column) {
        // Twips become pixels at 15 twips a pixel, rounded to the nearest whole pixel: 1500 twips
        // gives 100 pixels, 1507 gives 100.47 and so 100, and 1508 gives 100.53 and so 101.
        header()->resizeSection(column, static_cast<int>(std::lround(rows.headerWidth(column) / 15.0)));
    }
}

std::optional<int> ListControl::selectedRow() const
{
    if (!selectionModel()) return std::nullopt;
    // With single selection of whole rows, at most one row is selected, so the first entry is the
    // answer.
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().row();
}

void ListControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The list's own handling runs first, then the program's handler; an unset handler is skipped.
    QTableView::mouseDoubleClickEvent(event);
    if (onDoubleClick) onDoubleClick();
}

void ListControl::keyPressEvent(QKeyEvent* event)
{
    // Delete is the program's own; every other key keeps the list's handling (moving the selection).
    const int code = windowsKeyCode(event->key());
    // The handler sees every key before the list does, with 0 for keys that have no code.
    if (onKeyDown) onKeyDown(code);
    // Only Delete (46) is consumed here, so the list never moves the selection on it.
    if (code == 46) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Letters and digits need no table, because Qt's codes for A to Z and 0 to 9 equal their ASCII
// values, which are also their virtual-key codes.
int windowsKeyCode(int qtKey)
{
    if (qtKey == Qt::Key_Delete) return 46;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    default:
        // Every other key, function and modifier keys included, gives 0.
        return 0;
    }
}

} // namespace kestrova
