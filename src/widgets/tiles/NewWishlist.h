#pragma once

#include "models/catalogue/Collection.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

class CollectionController;
class ViewProvider;

// A new wish list in one step: `start` records the tap and takes a fresh
// list; "Save" names it (the text typed, else the one typed before, "New
// Wishlist" at first), saves it and, saved, opens its products over the
// window of the given item; "Couldn't save wishlist" otherwise.
class NewWishlist : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The view recorded at `start`, by where the tap came from.
    Q_PROPERTY(QString viewType MEMBER m_viewType NOTIFY nameChanged)
    // A `shop` the new list belongs to, or null for none.
    Q_PROPERTY(QVariant shop MEMBER m_shop NOTIFY nameChanged)

public:
    explicit NewWishlist(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);

    Q_INVOKABLE void start();
    QCoro::Task<bool> saveCollection(QQuickItem *anchor);
    Q_INVOKABLE void save(QQuickItem *anchor);

    // Takes the collection controller and the view records' provider from
    // the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void nameChanged();
    // The list was saved (it is then among the user's wishes).
    void saved();

private:
    QPointer<CollectionController> m_collections;
    ViewProvider *m_views = nullptr;
    Collection m_collection;
    QString m_name;
    QString m_viewType = QStringLiteral("new_collection_big_button");
    QVariant m_shop;
};
