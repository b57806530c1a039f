#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <optional>

// The one shape of every list the views show: a list of records (gadgets)
// with one role per property of the record, named as the property, and a
// "record" role holding the whole record as a typed value. `loading` and
// `error` tell a view what the list is waiting for or why it stayed empty.
//
// Changes are narrow: replacing a record reports only the roles whose value
// changed; assigning a new list keeps the rows whose key stays, so a view's
// delegates survive a refresh, unless the list changes in many places at
// once (then it is reset).
class RecordListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY valuesChanged)

public:
    // The role of the whole record; the property roles follow it.
    static constexpr int RecordRole = Qt::UserRole + 1;

    int count() const { return rowCount(); }
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    QString error() const { return m_error; }
    // An empty text clears it.
    void setError(const QString &error);

    QHash<int, QByteArray> roleNames() const override;
    // The records' value type.
    QMetaType recordType() const { return m_type; }

    // The records as a list of typed values, for an element that takes a
    // plain list (a searchable list filtering in script).
    virtual QVariantList values() const = 0;

Q_SIGNALS:
    void countChanged();
    void loadingChanged();
    void errorChanged();
    // Any row added, removed, moved or changed.
    void valuesChanged();

protected:
    // `type`: the records' value type, a gadget.
    RecordListModelBase(QMetaType type, QObject *parent);
    // The record's property behind `role`, or an invalid one.
    QMetaProperty propertyOf(int role) const;
    int propertyCount() const { return m_record.propertyCount() - m_record.propertyOffset(); }
    const QMetaObject &recordMeta() const { return m_record; }

private:
    const QMetaType m_type;
    const QMetaObject &m_record;
    bool m_loading = false;
    QString m_error;
};

template<class T, class Key = qint64> class RecordListModel : public RecordListModelBase
{
public:
    using KeyOf = std::function<Key(const T &)>;

    explicit RecordListModel(KeyOf keyOf, QObject *parent = nullptr)
        : RecordListModelBase(QMetaType::fromType<T>(), parent)
        , m_keyOf(std::move(keyOf))
    {
    }

    const QList<T> &records() const { return m_records; }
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

    std::optional<qsizetype> rowOf(const Key &key) const
    {
        for (qsizetype i = 0; i < m_records.size(); ++i)
            if (m_keyOf(m_records.at(i)) == key)
                return i;
        return std::nullopt;
    }

    // Makes the list `records`: rows whose key is gone are removed, rows
    // whose key stays are moved into place and replaced (reporting only what
    // changed), new keys are inserted; removed and inserted rows are told a
    // run at a time. A change of more than `kMaxEdits` runs and moves (a
    // filter narrowed by a keystroke, a new sort) is told as one reset
    // instead: a view redoes most of its rows then anyway.
    void assign(const QList<T> &records)
    {
        // Into an empty model the rows come in one insertion, sharing the
        // list's data instead of copying each record.
        if (m_records.isEmpty()) {
            if (records.isEmpty())
                return;
            beginInsertRows({}, 0, int(records.size()) - 1);
            m_records = records;
            endInsertRows();
            Q_EMIT countChanged();
            return;
        }
        const int before = rowCount();
        QSet<Key> wanted;
        wanted.reserve(records.size());
        for (const T &r : records)
            wanted.insert(m_keyOf(r));
        QSet<Key> held;
        held.reserve(m_records.size());
        for (const T &r : std::as_const(m_records))
            held.insert(m_keyOf(r));
        if (editsOver(records, wanted, held)) {
            beginResetModel();
            m_records = records;
            endResetModel();
        } else {
            removeGone(wanted);
            place(records, held);
        }
        if (rowCount() != before)
            Q_EMIT countChanged();
    }

    // Makes the list `records` place by place: each row held takes the
    // record at its place (reporting only what changed), the rows past the
    // new end go and the records past the rows held are appended. For a
    // view whose rows are places rather than records (a strip handed
    // another record's list): its delegates stay and take their new records.
    void assignByRow(const QList<T> &records)
    {
        const qsizetype before = m_records.size();
        const qsizetype kept = std::min(before, records.size());
        if (before > kept) {
            beginRemoveRows({}, int(kept), int(before - 1));
            m_records.resize(kept);
            endRemoveRows();
        }
        for (qsizetype i = 0; i < kept; ++i)
            replaceAt(i, records.at(i));
        if (records.size() > kept) {
            beginInsertRows({}, int(kept), int(records.size() - 1));
            m_records.append(records.sliced(kept));
            endInsertRows();
        }
        if (m_records.size() != before)
            Q_EMIT countChanged();
    }

    // A page that follows the rows shown: appended as they come.
    void append(const QList<T> &page)
    {
        if (page.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + int(page.size()) - 1);
        m_records.append(page);
        endInsertRows();
        Q_EMIT countChanged();
    }

    // Replaces the record of the same key, or appends it.
    void upsert(const T &record)
    {
        if (const std::optional<qsizetype> row = rowOf(m_keyOf(record))) {
            replaceAt(*row, record);
            return;
        }
        insertAt(m_records.size(), record);
        Q_EMIT countChanged();
    }

    // Inserts at `row` (clamped to the list).
    void insert(qsizetype row, const T &record)
    {
        insertAt(std::clamp<qsizetype>(row, 0, m_records.size()), record);
        Q_EMIT countChanged();
    }

    // False when no record has that key.
    bool remove(const Key &key)
    {
        const std::optional<qsizetype> row = rowOf(key);
        if (!row)
            return false;
        removeRowAt(*row);
        Q_EMIT countChanged();
        return true;
    }

    void clear() { assign({}); }

private:
    static constexpr qsizetype kMaxEdits = 32;

    // Whether making `records` of the rows held takes more than `kMaxEdits`
    // runs of removed or inserted rows and rows moved out of order.
    bool editsOver(const QList<T> &records, const QSet<Key> &wanted, const QSet<Key> &held) const
    {
        qsizetype edits = 0;
        bool inRun = false;
        for (const T &r : m_records) {
            const bool gone = !wanted.contains(m_keyOf(r));
            edits += gone && !inRun;
            inRun = gone;
        }
        inRun = false;
        for (const T &r : records) {
            const bool fresh = !held.contains(m_keyOf(r));
            edits += fresh && !inRun;
            inRun = fresh;
        }
        if (edits > kMaxEdits)
            return true;
        // Kept rows out of their new order each need a move.
        QHash<Key, qsizetype> at;
        at.reserve(records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            at.insert(m_keyOf(records.at(i)), i);
        qsizetype last = -1;
        for (const T &r : m_records) {
            const auto found = at.constFind(m_keyOf(r));
            if (found == at.cend())
                continue;
            if (*found < last && ++edits > kMaxEdits)
                return true;
            last = std::max(last, *found);
        }
        return false;
    }

    // Removes the rows whose key is not wanted, a run at a time from the end.
    void removeGone(const QSet<Key> &wanted)
    {
        const auto gone = [&](qsizetype row) { return !wanted.contains(m_keyOf(m_records.at(row))); };
        for (qsizetype end = m_records.size(); end > 0;) {
            if (!gone(end - 1)) {
                --end;
                continue;
            }
            qsizetype first = end - 1;
            while (first > 0 && gone(first - 1))
                --first;
            beginRemoveRows({}, int(first), int(end - 1));
            m_records.remove(first, end - first);
            endRemoveRows();
            end = first;
        }
    }

    // Puts the kept rows in the order of `records`, replacing each, and
    // inserts the keys not `held` before a run at a time. A key given twice
    // keeps the later rows as they came.
    void place(const QList<T> &records, const QSet<Key> &held)
    {
        for (qsizetype i = 0; i < records.size();) {
            const Key key = m_keyOf(records.at(i));
            std::optional<qsizetype> found;
            if (held.contains(key))
                for (qsizetype j = i; j < m_records.size(); ++j)
                    if (m_keyOf(m_records.at(j)) == key) {
                        found = j;
                        break;
                    }
            if (!found) {
                qsizetype end = i + 1;
                while (end < records.size() && !held.contains(m_keyOf(records.at(end))))
                    ++end;
                beginInsertRows({}, int(i), int(end - 1));
                m_records.insert(i, end - i, T());
                std::copy(records.begin() + i, records.begin() + end, m_records.begin() + i);
                endInsertRows();
                i = end;
                continue;
            }
            if (*found != i) {
                beginMoveRows({}, int(*found), int(*found), {}, int(i));
                m_records.move(*found, i);
                endMoveRows();
            }
            replaceAt(i, records.at(i));
            ++i;
        }
        // A list with a key twice keeps the later rows as they came.
        if (m_records.size() > records.size()) {
            beginRemoveRows({}, int(records.size()), int(m_records.size() - 1));
            m_records.resize(records.size());
            endRemoveRows();
        }
    }

    void insertAt(qsizetype row, const T &record)
    {
        beginInsertRows({}, int(row), int(row));
        m_records.insert(row, record);
        endInsertRows();
    }

    void removeRowAt(qsizetype row)
    {
        beginRemoveRows({}, int(row), int(row));
        m_records.removeAt(row);
        endRemoveRows();
    }

    void replaceAt(qsizetype row, const T &record)
    {
        QList<int> changed;
        for (int i = 0; i < propertyCount(); ++i) {
            const QMetaProperty p = recordMeta().property(recordMeta().propertyOffset() + i);
            if (p.readOnGadget(&m_records.at(row)) != p.readOnGadget(&record))
                changed.append(RecordRole + 1 + i);
        }
        const bool same = changed.isEmpty() && sameRecord(m_records.at(row), record);
        m_records[row] = record;
        if (same)
            return;
        // The whole record changed with any of its parts (or with a part
        // that is not a property, such as a nested record).
        changed.prepend(RecordRole);
        const QModelIndex at = index(int(row));
        Q_EMIT dataChanged(at, at, changed);
    }

    static bool sameRecord(const T &a, const T &b)
    {
        if constexpr (requires { a == b; })
            return a == b;
        else
            return false;
    }

    KeyOf m_keyOf;
    QList<T> m_records;
};
