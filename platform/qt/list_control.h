#pragma once
// The report-style list control: a tree view without branches, one line per row, whose double-click
// and key presses go to the program's handlers.

#include <QTreeView>

#include <functional>
#include <optional>

namespace kestrova {

class ListSource;

class ListControl final : public QTreeView {
    Q_OBJECT
public:
    explicit ListControl(QWidget* parent);

    // Applies the column widths (twips) the list holds.
    void applyColumnWidths(const ListSource& rows);
    std::optional<int> selectedRow() const;

    std::function<void()> onDoubleClick;
    std::function<void(int keyCode)> onKeyDown;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The Windows virtual-key code of a key press (46 for Delete), 0 for keys the program does not name.
int windowsKeyCode(int qtKey);

} // namespace kestrova
