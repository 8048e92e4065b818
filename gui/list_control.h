#pragma once
// The report-style list control: a table without grid or row numbers, one line per row, whole rows
// selected, whose double-click and key presses go to the program's handlers. A table view keeps no
// item of its own for each row (a tree view does), so a list of millions of rows costs its rows.

#include "platform/list_source.h"

#include <QTableView>

#include <functional>
#include <optional>

namespace kestrova {

class ListControl final : public QTableView {
    Q_OBJECT
public:
    explicit ListControl(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    // Applies the column widths (twips) the list holds.
    void applyColumnWidths(const ListSource& rows);
    // New rows come into view while the last row is in view: once the user scrolls up to read, the list
    // stays where they put it.
    void setFollowsNewRows(bool follows) { m_followsNewRows = follows; }
    std::optional<int> selectedRow() const;
    // Whether the row is in view.
    bool showsRow(int row) const;
    QHeaderView* header() const { return horizontalHeader(); }

    // Both are given the selected row, if any.
    std::function<void(std::optional<int> row)> onDoubleClick;
    std::function<void(ListKey key, std::optional<int> row)> onKeyDown;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_followsNewRows = false;
    bool m_lastRowInView = true;
};

} // namespace kestrova
