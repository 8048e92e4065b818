/*
 * Serves a ListSource's rows to Qt views as a flat table, reading each cell on demand rather than
 * holding copies. The ListObserver overrides forward the list's change notices to the matching
 * begin/end calls, so the list must announce each insert, removal or reset before and after it
 * happens. Check boxes exist only once a check handler is set, and toggles are passed to that
 * handler rather than stored here.
 */
#include "gui/list_model.h"

namespace kestrova {

ListModel::ListModel(const ListSource& rows) : m_rows(rows) {}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children, so any valid parent reports none.
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.headerCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        const std::string text = m_rows.cellText(index.row(), index.column());
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // A row without details still shows the list hint; with neither, no tooltip appears.
    if (role == Qt::ToolTipRole) {
        // The row's own account first, then the list's hint, which the row's tooltip would hide.
        const std::string details = m_rows.rowDetails(index.row());
        if (details.empty()) return m_listHint.isEmpty() ? QVariant() : QVariant(m_listHint);
        return QString::fromStdString(details) + (m_listHint.isEmpty() ? QString() : "\n" + m_listHint);
    }
    // The box's state is read back from the list each time, so it shows whatever the handler made
    // the list hold.
    if (role == Qt::CheckStateRole && m_onCheck && index.column() == 0) {
        return m_rows.rowChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only column 0's check state is editable, and only with a handler; every other edit is
    // refused.
    if (role != Qt::CheckStateRole || !m_onCheck || index.column() != 0) return false;
    m_onCheck(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections past the list's headers and all vertical headers fall back to the view's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= m_rows.headerCount())
        return {};
    const std::string_view text = m_rows.headerText(section);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (m_onCheck && index.column() == 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void ListModel::rowChanged(int row)
{
    // The whole row is repainted, first column to last, as one change.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ListModel::columnsChanged()
{
    // Columns change only while the window is set up; a reset is the simplest honest signal.
    beginResetModel();
    endResetModel();
    // Emitted after the reset so listeners, such as the window re-applying column widths, see the
    // new header count.
    emit headerLayoutChanged();
}

} // namespace kestrova
