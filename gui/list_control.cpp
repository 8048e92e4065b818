#include "gui/list_control.h"

#include "gui/twips.h"
#include "platform/list_source.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace kestrova {

ListControl::ListControl(QWidget* parent) : QTableView(parent)
{
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one height: a million rows must not be measured one by one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the list for the next control; the arrow keys move the row
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setMouseTracking(true);
    // The window paints its controls white; a scroll bar drawn that way shows a white thumb in a grey
    // groove, which reads backwards. The scroll bars keep the platform's colours.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        QPalette platform = bar->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Light,
                                         QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            platform.setColor(role, QApplication::palette().color(role));
        bar->setPalette(platform);
    }
}

void ListControl::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model()) old->disconnect(this);
    QTableView::setModel(model);
    if (!model) return;
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        if (!m_followsNewRows) return;
        const int rows = this->model()->rowCount();
        m_lastRowInView = rows == 0 || showsRow(rows - 1);
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int, int last) {
        if (!m_followsNewRows || !m_lastRowInView) return;
        updateGeometries(); // the scroll range must reach the new row now, not at the next layout
        scrollTo(this->model()->index(last, 0));
    });
}

void ListControl::applyColumnWidths(const ListSource& rows)
{
    for (int column = 0; column < rows.headerCount(); ++column) {
        header()->resizeSection(column, nearestPixels(rows.headerWidth(column)));
    }
}

bool ListControl::showsRow(int row) const
{
    if (!model()) return false;
    const QRect place = visualRect(model()->index(row, 0));
    return place.isValid() && viewport()->rect().intersects(place);
}

std::optional<int> ListControl::selectedRow() const
{
    if (!selectionModel()) return std::nullopt;
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.first().row();
}

void ListControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (onDoubleClick) onDoubleClick(selectedRow());
}

void ListControl::keyPressEvent(QKeyEvent* event)
{
    // Delete and F2 are the program's own; every other key keeps the list's handling (moving the selection).
    const ListKey key = event->key() == Qt::Key_Delete ? ListKey::Delete
                        : event->key() == Qt::Key_F2   ? ListKey::Edit
                                                       : ListKey::Other;
    if (onKeyDown) onKeyDown(key, selectedRow());
    if (key != ListKey::Other) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace kestrova
