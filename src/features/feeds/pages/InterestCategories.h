#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Category.h"
#include "models/shop/Pagination.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QQmlParserStatus>

class HomeProvider;

// The interests page's categories: the market's top categories known when
// the page is made, then the server's top categories with their listings,
// twenty a page, each added once in the server's order. `loaded` follows
// an answer the page took; a refusal or no answer leaves the list as it was.
class InterestCategories : public RecordListModel<Category>, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Pagination pagination READ pagination NOTIFY loaded FINAL)
    // The query of the categories dialog, the same as the page's but its
    // paging, which the dialog keeps itself.
    Q_PROPERTY(QVariantMap dialogQuery READ dialogQuery CONSTANT FINAL)

public:
    explicit InterestCategories(QObject *parent = nullptr);

    // Made by QML: the categories known and the server, of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    Pagination pagination() const { return m_pagination; }

    // Asks for the page once; later calls do nothing.
    Q_INVOKABLE void start();
    static QVariantMap dialogQuery();

    QCoro::Task<bool> load();

Q_SIGNALS:
    void loaded();

private:
    HomeProvider *m_home = nullptr;
    Pagination m_pagination;
    bool m_started = false;
};
