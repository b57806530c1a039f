#pragma once

#include "controllers/shop/ShopController.h"
#include "features/listings/controllers/SellController.h"
#include "models/people/Feed.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Pagination.h"
#include "models/stocks/Stock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>

class ProgramServices;
class SellProvider;

// The listing and shop controllers as the home sections reach them. Each
// hands over the one of the engine's services (start-up's); a section shown
// without one (a component test that handed none) fails loudly.
struct SellControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SellController)
    QML_NAMED_ELEMENT(SellController)
    QML_SINGLETON

public:
    static SellController *create(QQmlEngine *, QJSEngine *);
};

struct ShopControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ShopController)
    QML_NAMED_ELEMENT(ShopController)
    QML_SINGLETON

public:
    static ShopController *create(QQmlEngine *, QJSEngine *);
};

// The popular section's own state: its paging record, and its loads. The
// record starts at page 1 with 8 per page; the section's load replaces it
// with its reply's "meta", and the see-all dialog asks on from it.
class PopularSection : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The page the see-all dialog asks next, and how many a page holds.
    Q_PROPERTY(double page READ page NOTIFY paginationChanged)
    Q_PROPERTY(double perPage READ perPage NOTIFY paginationChanged)
    Q_PROPERTY(bool dialogLoading READ dialogLoading NOTIFY dialogLoadingChanged)

public:
    explicit PopularSection(QObject *parent = nullptr);

    Pagination pagination() const { return m_pagination; }
    double page() const { return double(m_pagination.page); }
    double perPage() const { return double(m_pagination.perPage); }
    bool dialogLoading() const { return m_dialogLoading; }

    // The section's load: nothing once popular listings were loaded and are
    // held; otherwise one page of 9, made the controller's popular list.
    QCoro::Task<bool> load();
    // The see-all dialog's load: the page after the section's paging record,
    // its rows added to the controller's popular list. Nothing once the
    // server said there is no more (`to` 0).
    QCoro::Task<bool> loadMore();

    Q_INVOKABLE void start();
    Q_INVOKABLE void startMore();

    // Takes the listing controller and its provider from the engine that
    // made the section.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void paginationChanged();
    void dialogLoadingChanged();

private:
    QPointer<SellController> m_sells;
    SellProvider *m_sellServer = nullptr;
    Pagination m_pagination;
    bool m_dialogLoading = false;
};

// Opening a product, a collection, a shop, a category or a listing row from
// a tap. A product becomes the catalogue's current product and opens its
// quick view over the window that holds the tap; a shop becomes the current
// shop and opens its quick view there; the rest open their pages. The
// controllers are those of the tapped item's engine; for a tap without an
// item, those of this object (the engine's singleton, or an object its
// maker parents or hands a set).
class ListingClicks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The wish the product is shown for (none: no wish) becomes the
    // current wish with it.
    Q_INVOKABLE void productClick(
        QQuickItem *anchor, const Product &record, const Collection &inCollection, const QVariant &wish = {});
    // Makes the collection the current one and opens it: for its editor on
    // a window at least 600 wide, its card in a sheet whose "View" opens its
    // page; otherwise (or with `grid`) its products over the whole window.
    // The opener's shop and wish go with it. Without an anchor it opens over
    // the program's window.
    Q_INVOKABLE void collectionClick(const Collection &record);
    Q_INVOKABLE void collectionClick(QQuickItem *anchor, const Collection &record, bool grid = false,
        const QVariant &shop = {}, const QVariant &wish = {});
    // What a stock holds, opened as its kind opens: a product (a variant's
    // own product) or a collection; other kinds, and stocks without their
    // item, open nothing.
    Q_INVOKABLE void stockClick(QQuickItem *anchor, const Stock &stock);
    // The sheet's "View": the current collection's page, with its shop, the
    // wish (0: none) and, unsaved, its uid.
    Q_INVOKABLE void viewCollectionPage(double wishId = 0);
    // The shop made current; `grid` opens its quick view over the window of
    // `anchor`, else (or without an anchor, or without the shop pages) its
    // page "/shops/<id>".
    Q_INVOKABLE void shopClick(QQuickItem *anchor, const Shop &record, bool grid);
    // The user kept in the user cache; `grid` opens their wish lists over
    // the window of `anchor`, else their details card in a sheet whose
    // "View profile" opens "/profile/<id>".
    Q_INVOKABLE void userClick(QQuickItem *anchor, const User &record, bool grid);
    // The wish made current (and kept in the wishes), with its product or,
    // for other kinds, its collection; then its page "/wishes/<id>".
    Q_INVOKABLE void wishClick(const Wish &wish);
    // Records the view, then opens the category's listings over the window
    // of `anchor`, starting with the listings already known; without an
    // anchor only the view is recorded.
    Q_INVOKABLE void categoryClick(
        const Category &record, QQuickItem *anchor = nullptr, const QVariantList &known = {});
    // A listing row: its product (with the listing's collection) or its
    // collection (with the listing's shop); other kinds, and rows without
    // their record, open nothing.
    Q_INVOKABLE void openSell(QQuickItem *anchor, const Sell &row);
    // A feed item as its kind opens: a listing's product (without a
    // collection) or collection; a shop, a person's wish lists or a
    // category's listings over the window, tinted at 30 %; a promotion's
    // page; a product or collection item its page. Items without their
    // record, and other kinds, open nothing.
    Q_INVOKABLE void feedClick(QQuickItem *anchor, const Feed &feed);

Q_SIGNALS:
    void productOpened(const Product &record, double collectionId);
    void collectionOpened(const Collection &record);
    void categoryOpened(const Category &record);

private:
    const ProgramServices &servicesFor(const QQuickItem *anchor) const;
    void openShop(QQuickItem *anchor, const Shop &record, bool grid, double tint);
    void openCategory(const Category &record, QQuickItem *anchor, const QVariantList &known, double tint);
};

// A view record: POST "/views" with {"type": type, "id": null}, through the
// provider of the engine's services; the reply and any failure are ignored.
class ViewRecords : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE void post(const QString &type) const;
    // {"type": type, "id": id as text}.
    Q_INVOKABLE void postFor(const QString &type, double id) const;
    // Opens a route, for views that cannot reach the shell.
    Q_INVOKABLE static void openRoute(const QString &location);
};
