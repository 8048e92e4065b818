#pragma once
// What a list control shows and how it hears of changes. The rows live in the core's lists; a control
// reads them through ListSource and is told of every change through ListObserver. Selection and
// scrolling are the control's own. Rows and columns are numbered from 0.

#include <string>
#include <string_view>

namespace kestrova {

// The keys a list hands to the program: Delete removes the selected row, Edit (F2) corrects a result
// row's split, every other key does nothing.
enum class ListKey { Delete, Edit, Other };

class ListSource {
public:
    virtual ~ListSource() = default;
    virtual int rowCount() const = 0;
    virtual int headerCount() const = 0;
    virtual std::string_view headerText(int column) const = 0;
    virtual int headerWidth(int column) const = 0; // twips
    virtual std::string cellText(int row, int column) const = 0;
    virtual bool rowChecked(int row) const = 0;
    // What the row's tooltip says beside the list's own; empty for nothing more.
    virtual std::string rowDetails(int /*row*/) const { return {}; }
};

class ListObserver {
public:
    virtual ~ListObserver() = default;
    virtual void rowsAboutToBeInserted(int first, int last) = 0;
    virtual void rowsInserted() = 0;
    virtual void rowsAboutToBeRemoved(int first, int last) = 0;
    virtual void rowsRemoved() = 0;
    virtual void aboutToReset() = 0;
    virtual void reset() = 0;
    virtual void rowChanged(int row) = 0;
    virtual void columnsChanged() = 0;
};

} // namespace kestrova
