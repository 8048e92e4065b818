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

    // Applies the column widths (twips) the list holds.
    void applyColumnWidths(const ListSource& rows);
    std::optional<int> selectedRow() const;
    // Whether the row is in view.
    bool showsRow(int row) const;
    QHeaderView* header() const { return horizontalHeader(); }

    std::function<void()> onDoubleClick;
    std::function<void(ListKey key)> onKeyDown;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kestrova
