#pragma once
// A table model over the rows of a core list: it reads them through ListSource and turns each change
// the list reports into the model's begin/end signals, so the view never copies the rows.

#include "platform/list_source.h"

#include <QAbstractTableModel>

#include <functional>

namespace kestrova {

class ListModel final : public QAbstractTableModel, public ListObserver {
    Q_OBJECT
public:
    explicit ListModel(const ListSource& rows);

    // With a handler, rows show a check box the user can set and clear.
    void setCheckHandler(std::function<void(int row, bool on)> handler) { m_onCheck = std::move(handler); }
    // The list's own tooltip, which a row's tooltip repeats after its details.
    void setListHint(QString hint) { m_listHint = std::move(hint); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void rowsAboutToBeInserted(int first, int last) override { beginInsertRows({}, first, last); }
    void rowsInserted() override { endInsertRows(); }
    void rowsAboutToBeRemoved(int first, int last) override { beginRemoveRows({}, first, last); }
    void rowsRemoved() override { endRemoveRows(); }
    void aboutToReset() override { beginResetModel(); }
    void reset() override { endResetModel(); }
    void rowChanged(int row) override;
    void columnsChanged() override;

signals:
    void headerLayoutChanged();

private:
    const ListSource& m_rows;
    std::function<void(int, bool)> m_onCheck;
    QString m_listHint;
};

} // namespace kestrova
