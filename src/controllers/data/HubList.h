#pragma once

#include "core/RecordListModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// One of the data hub's shared lists: the records of one kind, in the order
// the merges put them, as a list model for the views. Unlike RecordListModel
// it has no key of its own: the hub's merge rules differ per kind (an order
// without reference or id is kept twice, two customers with id 0 are one),
// so the hub finds the row and this list only applies the change.
//
// Every change notifies the views at once (rows inserted, removed, changed);
// refresh() sends the one further notification the hub gives after a batch
// of merges.
template<class T> class HubList : public RecordListModelBase
{
public:
    // `display` is the text of a row for views that show a plain label.
    explicit HubList(std::function<QString(const T &)> display, QObject *parent = nullptr)
        : RecordListModelBase(QMetaType::fromType<T>(), parent)
        , m_display(std::move(display))
    {
    }

    const QList<T> &records() const { return m_records; }
    qsizetype size() const { return m_records.size(); }
    const T &at(qsizetype row) const { return m_records.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const T &record = m_records.at(index.row());
        if (role == Qt::DisplayRole)
            return m_display(record);
        if (role == RecordRole)
            return QVariant::fromValue(record);
        const QMetaProperty property = propertyOf(role);
        return property.isValid() ? property.readOnGadget(&record) : QVariant();
    }

    QVariantList values() const override
    {
        QVariantList out;
        out.reserve(m_records.size());
        for (const T &r : m_records)
            out.append(QVariant::fromValue(r));
        return out;
    }

    // The first row, from 0 upward, for which `same` holds; -1 for none.
    template<class Same> qsizetype indexWhere(Same same) const
    {
        for (qsizetype i = 0; i < m_records.size(); ++i)
            if (same(m_records.at(i)))
                return i;
        return -1;
    }

    void replaceAt(qsizetype row, const T &record)
    {
        m_records[row] = record;
        const QModelIndex at = index(int(row));
        Q_EMIT dataChanged(at, at);
        Q_EMIT valuesChanged();
    }

    void insertAt(qsizetype row, const T &record)
    {
        beginInsertRows({}, int(row), int(row));
        m_records.insert(row, record);
        endInsertRows();
        Q_EMIT countChanged();
        Q_EMIT valuesChanged();
    }

    void append(const T &record) { insertAt(m_records.size(), record); }

    // Removes every row for which `drop` holds, in runs, so that the views
    // hear one removal per run of neighbouring rows.
    template<class Drop> void removeIf(Drop drop)
    {
        bool removed = false;
        for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
            if (!drop(m_records.at(i)))
                continue;
            qsizetype first = i;
            while (first > 0 && drop(m_records.at(first - 1)))
                --first;
            beginRemoveRows({}, int(first), int(i));
            m_records.remove(first, i - first + 1);
            endRemoveRows();
            removed = true;
            i = first;
        }
        if (removed) {
            Q_EMIT countChanged();
            Q_EMIT valuesChanged();
        }
    }

    // Starts the list again with `records` (empty by default).
    void reset(const QList<T> &records = {})
    {
        beginResetModel();
        m_records = records;
        endResetModel();
        Q_EMIT countChanged();
        Q_EMIT valuesChanged();
    }

    void refresh() { Q_EMIT valuesChanged(); }

private:
    std::function<QString(const T &)> m_display;
    QList<T> m_records;
};
