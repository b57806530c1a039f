#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Collection.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Pagination.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class KvContainer;
class WishProvider;
struct Product;
struct Shop;

// The wishes the buyer side shows: the timeline's (also a single user's and
// each wish opened by id), the signed-in user's own, and the wish looked at.
// Each list pages from the server and is merged by id; the last page of the
// timeline and of the own wishes, and the swipe hint, live in the container
// "wishes".
class WishController : public QObject, public Singleton<WishController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *wishes READ wishesModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *myWishes READ myWishesModel CONSTANT)
    Q_PROPERTY(Wish wish READ wish NOTIFY changed)
    // The wish asked by id could not be had (refused, or no number).
    Q_PROPERTY(bool wishFailed READ wishFailed NOTIFY changed)
    Q_PROPERTY(bool loadingWishes READ loadingWishes NOTIFY changed)
    Q_PROPERTY(bool loadingUserWishes READ loadingUserWishes NOTIFY changed)
    Q_PROPERTY(bool loadingMyWishes READ loadingMyWishes NOTIFY changed)
    Q_PROPERTY(bool loadingWish READ loadingWish NOTIFY changed)
    Q_PROPERTY(bool wishSwiped READ wishSwiped NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)
    Q_PROPERTY(Pagination pagination READ pagination NOTIFY changed)
    Q_PROPERTY(Pagination userPagination READ userPagination WRITE setUserPagination NOTIFY changed)
    Q_PROPERTY(Pagination myPagination READ myPagination NOTIFY changed)

public:
    struct Dependencies
    {
        // The container "wishes"; none keeps everything in memory only.
        KvContainer *container = nullptr;
        // The wish's web link for an id and a language code.
        std::function<QString(qint64 wishId, QString language)> shareLink = {};
        // The language code of the language setting ("en" when none).
        std::function<QString()> language = {};
        // The dynamic-link builder (see ProductController).
        std::function<QCoro::Task<QString>(
            QString description, QString image, QString title, QString link, bool shortLink)>
            buildLink = {};
        // The server's wishes; required.
        WishProvider *wishes = nullptr;
    };

    explicit WishController(Dependencies uses, QObject *parent = nullptr);
    ~WishController() override;

    // Start hook: restores "wishSwiped", "wishes" and "myWishes".
    void onInit();

    RecordListModel<Wish> *wishesModel() { return &m_wishes; }
    RecordListModel<Wish> *myWishesModel() { return &m_myWishes; }
    const QList<Wish> &wishes() const { return m_wishes.records(); }
    const QList<Wish> &myWishes() const { return m_myWishes.records(); }
    const Wish &wish() const { return m_wish; }
    Q_INVOKABLE void setWish(const Wish &wish);
    bool wishFailed() const { return m_wishFailed; }
    bool loadingWishes() const { return m_loadingWishes; }
    bool loadingUserWishes() const { return m_loadingUserWishes; }
    bool loadingMyWishes() const { return m_loadingMyWishes; }
    bool loadingWish() const { return m_loadingWish; }
    bool wishSwiped() const { return m_wishSwiped; }
    int tabIndex() const { return m_tabIndex; }
    const Pagination &pagination() const { return m_pagination; }
    const Pagination &userPagination() const { return m_userPagination; }
    void setUserPagination(const Pagination &pagination);
    const Pagination &myPagination() const { return m_myPagination; }

    // A fresh paging record: page 1, 20 a page, newest first.
    Q_INVOKABLE static Pagination freshPagination(bool my = false);

    // The next page of each list (nothing once a page ended it, or while
    // one loads).
    QCoro::Task<> getWishesFromServer();
    QCoro::Task<> getUserWishesFromServer(qint64 userId);
    QCoro::Task<> getMyWishesFromServer(std::optional<Shop> shop = std::nullopt);
    Q_INVOKABLE void loadWishes();
    Q_INVOKABLE void loadUserWishes(double userId);
    // `shop`: a shop record, or nothing for all the user's own wishes.
    Q_INVOKABLE void loadMyWishes(const QVariant &shop = {});
    // The list emptied and its first page asked again.
    Q_INVOKABLE void refreshWishes();
    Q_INVOKABLE void refreshMyWishes(const QVariant &shop = {});
    // The wishes of `wishes` that the user made, in list order.
    Q_INVOKABLE QList<Wish> userWishes(const User &user) const;

    // In place of the entry with the same id, else last (`addWish`) or
    // first (`addMyWish`, the user's own action).
    Q_INVOKABLE void addWish(const Wish &wish);
    Q_INVOKABLE void addMyWish(const Wish &wish);
    // A collection the server deleted: the user's wishes of it leave
    // `myWishes`.
    void forgetCollection(qint64 collectionId);
    // Opening a wish from a card: into `wishes`, current, and its page.
    Q_INVOKABLE void openWish(const Wish &wish);

    // The wish of that id: from `wishes` unless `refresh`, else from the
    // server; it becomes `wish`. None for no id or an id of 0 or below (the
    // empty wish is current then), for an id that is no number and for a
    // refused request (`wishFailed` tells those two apart from a pending one).
    QCoro::Task<std::optional<Wish>> getWish(std::optional<QString> wishId, bool refresh = false);
    Q_INVOKABLE void open(const QString &wishId, bool refresh = false);

    // The timeline pager's page change.
    Q_INVOKABLE void changeTabIndex(int index);

    // What a wish carries, for the views: the wished collection (an empty
    // one when none) and the wisher (an empty user when none).
    Q_INVOKABLE static Collection collectionOf(const Wish &wish);
    Q_INVOKABLE static User wisherOf(const Wish &wish);

    // The timeline landing's picture of the day: the configured service's
    // "<api>/images/timeline/<year>-<month>-<day>", without leading zeros.
    // Asked of the service the program talks to, never of another host:
    // until it comes, or when it does not, the built-in picture shows.
    Q_INVOKABLE QString pictureOfTheDay(const QDateTime &when) const;

    // "<web host>/wishes/<id>?&l=<language>".
    Q_INVOKABLE QString shareLink(const Wish &wish) const;
    // Hands the share page the wish's link and text (shareRequested).
    QCoro::Task<QString> shareWishNow(Wish wish);
    Q_INVOKABLE void shareWish(const Wish &wish);

    // A product or collection changed elsewhere: the first wish of each list
    // holding it takes the new one.
    Q_INVOKABLE void collectionChanged(const Collection &collection);
    Q_INVOKABLE void productChanged(const Product &product);

    // Sign-out: the timeline's wishes go.
    void forgetWishes();

Q_SIGNALS:
    void changed();
    void shareRequested(const QString &link, const QString &text);

private:
    void storeList(const QString &key, const QList<Wish> &rows);
    // The next page of one list: its paging record and loading flag, the
    // query's own keys, the list it merges into and the key it is stored
    // under (empty: not stored).
    QCoro::Task<> loadPage(Pagination WishController::*paging, bool WishController::*loading, Json extra,
        RecordListModel<Wish> &into, QString storedKey);
    static std::optional<Shop> shopOf(const QVariant &value);

    Dependencies m_deps;
    RecordListModel<Wish> m_wishes;
    RecordListModel<Wish> m_myWishes;
    Wish m_wish;
    bool m_wishFailed = false;
    bool m_loadingWishes = false;
    bool m_loadingUserWishes = false;
    bool m_loadingMyWishes = false;
    bool m_loadingWish = false;
    bool m_wishSwiped = false;
    int m_tabIndex = 0;
    Pagination m_pagination;
    Pagination m_userPagination;
    Pagination m_myPagination;
};
