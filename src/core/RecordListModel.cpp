/*
 * Turns a gadget's own properties into model roles and folds the model's change signals into
 * valuesChanged. roleNames and propertyOf are inverses and must number the roles alike, since
 * data() reads through one what views name through the other.
 */
#include "core/RecordListModel.h"

// `type` must have a meta object, as it is dereferenced here.
RecordListModelBase::RecordListModelBase(QMetaType type, QObject *parent)
    : QAbstractListModel(parent)
    , m_type(type)
    , m_record(*type.metaObject())
{
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, signal, this, &RecordListModelBase::valuesChanged);
    connect(this, &QAbstractItemModel::rowsMoved, this, &RecordListModelBase::valuesChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, &RecordListModelBase::valuesChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RecordListModelBase::valuesChanged);
}

void RecordListModelBase::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void RecordListModelBase::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

QHash<int, QByteArray> RecordListModelBase::roleNames() const
{
    QHash<int, QByteArray> names;
    names.insert(RecordRole, QByteArrayLiteral("record"));
    // propertyOffset() skips inherited properties; the first own one gets RecordRole + 1.
    for (int i = 0; i < propertyCount(); ++i)
        names.insert(RecordRole + 1 + i, m_record.property(m_record.propertyOffset() + i).name());
    return names;
}

QMetaProperty RecordListModelBase::propertyOf(int role) const
{
    const int i = role - RecordRole - 1;
    // RecordRole itself gives -1 and so an invalid property.
    if (i < 0 || i >= propertyCount())
        return {};
    return m_record.property(m_record.propertyOffset() + i);
}

#include "moc_RecordListModel.cpp"
