#pragma once

#include "core/RecordListModel.h"

#include <QHash>
#include <QString>

#include <functional>

// What the folded card of a workflow list shows of one record.
struct CardTexts
{
    QString key = {};
    QString title = {};
    QString subtitle = {};
    QString status = {};
    QString color = {};
    QString amount = {};
};

// A workflow list as its page shows it: the records with their roles, and
// the folded card's texts as roles of their own ("cardKey", "cardTitle",
// "cardSubtitle", "cardStatus", "cardColor", "cardAmount"). The texts of a
// row are worked out in C++ the first time a view asks for them and kept
// until the list changes, so that a delegate binds plain texts and never
// copies a record.
template<class R> class CardListModel : public RecordListModel<R, QString>
{
public:
    using Base = RecordListModel<R, QString>;
    enum CardRole : int {
        CardKeyRole = Qt::UserRole + 1000,
        CardTitleRole,
        CardSubtitleRole,
        CardStatusRole,
        CardColorRole,
        CardAmountRole,
    };

    CardListModel(
        typename Base::KeyOf keyOf, std::function<CardTexts(const R &)> texts, QObject *parent = nullptr)
        : Base(std::move(keyOf), parent)
        , m_texts(std::move(texts))
    {
        const auto forget = [this] { m_cache.clear(); };
        QObject::connect(this, &QAbstractItemModel::rowsInserted, this, forget);
        QObject::connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
        QObject::connect(this, &QAbstractItemModel::rowsMoved, this, forget);
        QObject::connect(this, &QAbstractItemModel::modelReset, this, forget);
        QObject::connect(this, &QAbstractItemModel::layoutChanged, this, forget);
        QObject::connect(this, &QAbstractItemModel::dataChanged, this, forget);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = Base::roleNames();
        names.insert(CardKeyRole, QByteArrayLiteral("cardKey"));
        names.insert(CardTitleRole, QByteArrayLiteral("cardTitle"));
        names.insert(CardSubtitleRole, QByteArrayLiteral("cardSubtitle"));
        names.insert(CardStatusRole, QByteArrayLiteral("cardStatus"));
        names.insert(CardColorRole, QByteArrayLiteral("cardColor"));
        names.insert(CardAmountRole, QByteArrayLiteral("cardAmount"));
        return names;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role < CardKeyRole || role > CardAmountRole)
            return Base::data(index, role);
        if (!this->checkIndex(index,
                QAbstractItemModel::CheckIndexOption::IndexIsValid
                    | QAbstractItemModel::CheckIndexOption::ParentIsInvalid))
            return {};
        auto found = m_cache.constFind(index.row());
        if (found == m_cache.constEnd())
            found = m_cache.insert(index.row(), m_texts(this->at(index.row())));
        const CardTexts &texts = *found;
        switch (role) {
        case CardKeyRole:
            return texts.key;
        case CardTitleRole:
            return texts.title;
        case CardSubtitleRole:
            return texts.subtitle;
        case CardStatusRole:
            return texts.status;
        case CardColorRole:
            return texts.color;
        default:
            return texts.amount;
        }
    }

    // The texts are read again (another language, another currency).
    void retell()
    {
        m_cache.clear();
        if (this->rowCount() > 0)
            Q_EMIT this->dataChanged(this->index(0), this->index(this->rowCount() - 1),
                { CardTitleRole, CardSubtitleRole, CardStatusRole, CardColorRole, CardAmountRole });
    }

private:
    std::function<CardTexts(const R &)> m_texts;
    mutable QHash<int, CardTexts> m_cache;
};
