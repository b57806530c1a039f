#pragma once

#include "core/RecordListModel.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class Json;

// A shop's promotions as its visitors see them: the running ones that have
// offers, five a page, searched by a term of their own. None of it is the
// owner's list: no draft or stopped promotion, and no filter, branch or
// search the owner set reaches the request or the rows shown.
class PublicPromotions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(QString searchTerm READ searchTerm WRITE setSearchTerm NOTIFY changed)
    Q_PROPERTY(RecordListModelBase *promotions READ promotionsModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    // The date range, sent while `filterByDate` is on.
    Q_PROPERTY(bool filterByDate MEMBER m_filterByDate NOTIFY changed)
    Q_PROPERTY(QDateTime dateStart MEMBER m_dateStart NOTIFY changed)
    Q_PROPERTY(QDateTime dateEnd MEMBER m_dateEnd NOTIFY changed)
    // A reply has come for the current shop: its total is the shop's.
    Q_PROPERTY(bool asked READ asked NOTIFY changed)

public:
    static constexpr qint64 perPage = 5;

    explicit PublicPromotions(QObject *parent = nullptr);
    ~PublicPromotions() override;

    int shopId() const { return int(m_shopId); }
    // Another shop starts its list afresh.
    void setShopId(int shopId);
    QString searchTerm() const { return m_term; }
    // Narrows the rows shown at once; load() asks the server with it.
    void setSearchTerm(const QString &term);
    RecordListModelBase *promotionsModel() { return &m_shown; }
    bool loading() const { return m_loading; }
    double total() const { return double(m_paging.total); }
    bool asked() const { return m_asked; }

    // Page one afresh, the rows received so far kept until it lands.
    Q_INVOKABLE void load();
    // The filter sheet's "Reset": the rows and the date filter go (the
    // dates stay), and page one is asked again.
    Q_INVOKABLE void reset();
    // The next page, while the last reply named one and none is loading.
    Q_INVOKABLE void more();
    // What the next page asks: the paging keys, the shop, and only the
    // running promotions that have offers.
    Json query() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> fetch(quint64 turn);
    void show();

    qint64 m_shopId = 0;
    QString m_term;
    QList<Promotion> m_rows; // every row received for this shop, by id
    RecordListModel<Promotion> m_shown;
    Pagination m_paging;
    bool m_loading = false;
    bool m_asked = false;
    bool m_filterByDate = false;
    QDateTime m_dateStart = QDateTime::currentDateTime().addDays(-30);
    QDateTime m_dateEnd = QDateTime::currentDateTime();
    // Counts fresh starts: a page asked before one is dropped when it lands.
    quint64 m_turn = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
