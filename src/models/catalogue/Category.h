#pragma once

#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Category;
}
namespace objectstore {
class Store;
}
struct Product;

// One node of the category tree, shared by the whole service or owned by one shop; the tree is
// formed by parentId alone.
struct Category
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 sellsCount MEMBER sellsCount)
    Q_PROPERTY(qint64 childrenCount MEMBER childrenCount)
    Q_PROPERTY(qint64 followsCount MEMBER followsCount)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(qint64 followed MEMBER followed)
    // The picture and the description as shown: the reader keeps the text
    // "null" for one the server left out, which shows as none.
    Q_PROPERTY(QString shownPhoto READ shownPhoto)
    Q_PROPERTY(QString shownDescription READ shownDescription)

public:
    std::optional<qint64> id;
    QString name;
    QString photo;
    QString description;
    qint64 status = 0;
    qint64 sellsCount = 0;
    qint64 childrenCount = 0;
    qint64 followsCount = 0;
    qint64 viewsCount = 0;
    qint64 followed = 0;
    std::optional<qint64> shopId;
    std::optional<qint64> parentId;
    // Sent with feed categories to show a strip of products; never stored.
    QList<Product> products;
    Json label;
    Json info;

    RECORD_VALUE_MEMBERS(Category);

    QString shownPhoto() const;
    QString shownDescription() const;

    // The stored form, under the server id (a category without one under a new local key); its
    // products are not stored and read back empty.
    objectbox::Category toObjectBox(objectstore::Store &store) const;
    static Category fromObjectBox(const objectbox::Category &entity);

    static Category fromJson(const JsonIn &in);
    Json toJson() const;
};
