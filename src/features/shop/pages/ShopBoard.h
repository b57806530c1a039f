#pragma once

#include "controllers/ChartFetch.h"
#include "models/shop/Shop.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AuthController;
class DataController;
class DeliveryController;
class OrderController;
class PurchaseController;
struct RouteMatch;
class ShopController;
class UserProvider;

// One tab of a shop's business page: its key and its translated title.
struct ShopTab
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString text MEMBER text)

public:
    bool operator==(const ShopTab &) const = default;
    QString key = {};
    QString text = {};
};
Q_DECLARE_METATYPE(ShopTab)

// One entry of the business side menu: its key, translated text, end icon,
// whether it carries the new-order button, and whether a line follows it.
struct ShopMenuRow
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool add MEMBER add)
    Q_PROPERTY(bool divider MEMBER divider)

public:
    bool operator==(const ShopMenuRow &) const = default;
    QString key = {};
    QString text = {};
    QString icon = {};
    bool add = false;
    bool divider = false;
};
Q_DECLARE_METATYPE(ShopMenuRow)

// One figure card of the dashboards: its key, translated caption, icon and
// the figure as shown.
struct ShopCard
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString value MEMBER value)

public:
    bool operator==(const ShopCard &) const = default;
    QString key = {};
    QString caption = {};
    QString icon = {};
    QString value = {};
};
Q_DECLARE_METATYPE(ShopCard)

// What the shop's dashboards, side menu and business home show of the
// current shop, for the signed-in member's rights: the menu entries, the
// figure cards of the narrow column and of the strip, the notices, the staff
// header and the statistics panels. Every list is built afresh on read and
// announced again whenever the current shop, its staff record, the hub's
// staff list or the hub's mode changes, so an entry shows or hides as soon as
// the rights arrive. Entries, cards and panels that open a shop's business
// data need "view" (or the right named) on their resource.
class ShopBoard : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The side menu's entries the member may see (ShopMenuRow values).
    Q_PROPERTY(QVariantList menu READ menu NOTIFY changed)
    // The narrow column's rows of cards; each row a list of ShopCard values.
    // Rows without a card are left out.
    Q_PROPERTY(QVariantList phoneRows READ phoneRows NOTIFY changed)
    // The business page's dashboard tab: its own rows of cards, by right.
    Q_PROPERTY(QVariantList tabRows READ tabRows NOTIFY changed)
    // The strip's cards, one row.
    Q_PROPERTY(QVariantList stripCards READ stripCards NOTIFY changed)
    Q_PROPERTY(bool showVerification READ showVerification NOTIFY changed)
    Q_PROPERTY(bool showNoProduct READ showNoProduct NOTIFY changed)
    Q_PROPERTY(bool showOrderStatistics READ showOrderStatistics NOTIFY changed)
    // The statistics panels of the wide dashboards.
    Q_PROPERTY(bool showOrderPanels READ showOrderPanels NOTIFY changed)
    Q_PROPERTY(bool showVisitsPanel READ showVisitsPanel NOTIFY changed)
    Q_PROPERTY(bool showExpensesPanel READ showExpensesPanel NOTIFY changed)
    Q_PROPERTY(bool showDeliveriesPanel READ showDeliveriesPanel NOTIFY changed)
    Q_PROPERTY(bool showPurchasesPanel READ showPurchasesPanel NOTIFY changed)
    Q_PROPERTY(bool showStaffHeader READ showStaffHeader NOTIFY changed)
    Q_PROPERTY(bool canCreateOrder READ canCreateOrder NOTIFY changed)
    // The shop's settings are offered to those who may edit the shop (a
    // shop not saved yet: whoever fills it in).
    Q_PROPERTY(bool canEditShop READ canEditShop NOTIFY changed)
    // The print station is offered to the shop's own staff.
    Q_PROPERTY(bool canOpenPrintStation READ canOpenPrintStation NOTIFY changed)
    Q_PROPERTY(QString staffName READ staffName NOTIFY changed)
    Q_PROPERTY(QString staffAvatar READ staffAvatar NOTIFY changed)
    Q_PROPERTY(QString staffRoles READ staffRoles NOTIFY changed)
    // The branch label: the member's branch code, "0" for a branch without
    // one, empty without a branch.
    Q_PROPERTY(QString staffBranch READ staffBranch NOTIFY changed)
    // 1 "Online", 2 "Offline": the data hub's mode, kept by the hub.
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(int shopId READ shopId NOTIFY changed)
    // The current shop's sales figures as one text: the order charts are
    // fetched under it, so that a sale, once the shop's figures count it,
    // loads them again.
    Q_PROPERTY(QString salesKey READ salesKey NOTIFY changed)
    // The shop of the signed-in account when it is a shop's, else 0.
    Q_PROPERTY(int accountShopId READ accountShopId NOTIFY changed)
    // The tabs of a shop's business page (ShopTab values): the working tabs
    // its staff may see, and the public ones of any visitor.
    Q_PROPERTY(QVariantList ownerTabs READ ownerTabs NOTIFY changed)
    Q_PROPERTY(QVariantList visitorTabs READ visitorTabs NOTIFY changed)
    // The top products' and top branches' panels: periods (ChartPeriod
    // values), each with its charts (ChartTab values).
    Q_PROPERTY(QVariantList orderPeriods READ orderPeriods NOTIFY changed)
    Q_PROPERTY(QVariantList orderDashboardPeriods READ orderDashboardPeriods NOTIFY changed)
    Q_PROPERTY(QVariantList productPeriods READ productPeriods NOTIFY changed)
    Q_PROPERTY(QVariantList branchPeriods READ branchPeriods NOTIFY changed)
    // The deliveries' panel: per period, the deliveries counted over it,
    // then its top cities, quarters, receivers and agents.
    Q_PROPERTY(QVariantList deliveryPeriods READ deliveryPeriods NOTIFY changed)
    Q_PROPERTY(QVariantList purchasePeriods READ purchasePeriods NOTIFY changed)

public:
    // Without them, those of the engine that made the board.
    explicit ShopBoard(QObject *parent = nullptr);
    ShopBoard(ShopController *shops, DataController *data, QObject *parent = nullptr);
    ~ShopBoard() override;

    // The session, the order, delivery and purchase lists and the user's
    // server of the engine that made the board (and its shops and hub when
    // none were given).
    void classBegin() override;
    void componentComplete() override { }

    QVariantList menu() const;
    // Every entry's key of the side menu, in its order, whatever the rights.
    static QStringList menuKeys();
    QVariantList phoneRows() const;
    QVariantList tabRows() const;
    QVariantList stripCards() const;
    bool showVerification() const;
    bool showNoProduct() const;
    bool showOrderStatistics() const;
    bool showOrderPanels() const;
    bool showVisitsPanel() const;
    bool showExpensesPanel() const;
    bool showDeliveriesPanel() const;
    bool showPurchasesPanel() const;
    bool showStaffHeader() const;
    bool canCreateOrder() const;
    bool canEditShop() const;
    bool canOpenPrintStation() const;
    QString staffName() const;
    QString staffAvatar() const;
    QString staffRoles() const;
    QString staffBranch() const;
    int mode() const;
    void setMode(int mode);
    int shopId() const;
    int accountShopId() const;
    // A shop's id as views read it.
    Q_INVOKABLE int idOf(const Shop &shop) const { return int(shop.id); }
    // The shop has sold offers: its quick view shows its popular ones.
    Q_INVOKABLE bool hasSold(const Shop &shop) const { return shop.orderProductsCount > 0; }
    // A shop's categories as `category` records, in the shop's order.
    Q_INVOKABLE QVariantList categoriesOf(const Shop &shop) const;
    QVariantList ownerTabs() const;
    QVariantList visitorTabs() const;
    QVariantList orderPeriods() const;
    QVariantList orderDashboardPeriods() const;
    QVariantList productPeriods() const;
    QVariantList branchPeriods() const;
    QVariantList deliveryPeriods() const;
    QVariantList purchasePeriods() const;
    QString salesKey() const;
    // The points of one of the order charts for the current shop, fetched
    // afresh once its sales figures (salesKey) change.
    Q_INVOKABLE ChartFetch chartFetch(
        const QString &groupBy, const QString &dateType, const QString &salesKey) const;
    // The points of one of the delivery charts for the current shop, under
    // the filters chosen on the delivery list.
    Q_INVOKABLE ChartFetch deliveryChart(const QString &groupBy, const QString &dateType) const;
    Q_INVOKABLE ChartFetch purchaseChart(const QString &groupBy, const QString &dateType) const;

    // The route of a menu entry, a card, or "" for an entry that opens no
    // route (reviews, language). `windowWidth` picks the dashboard's route;
    // `narrow` the narrow column's card targets.
    Q_INVOKABLE QString entryRoute(const QString &key, int windowWidth) const;
    // The shop's dashboard at this window width: the business page from
    // 720 px, the home screen (whose dashboard it shows) below.
    static QString dashboardRoute(qint64 shopId, int windowWidth);
    Q_INVOKABLE QString cardRoute(const QString &key, bool narrow) const;
    // Opens what the entry or the card opens; an entry or a card the member
    // may not see opens nothing.
    Q_INVOKABLE void openEntry(const QString &key, int windowWidth);
    Q_INVOKABLE void openCard(const QString &key, bool narrow);
    // A card of the dashboard tab: its list, the order filters emptied
    // first for the order and branch lists.
    Q_INVOKABLE void openTabCard(const QString &key);
    // The new counter order of the menu's add button.
    Q_INVOKABLE void newOrder();
    // The signed-in user's shops asked again from the server; on a failure
    // they stay as they were.
    Q_INVOKABLE void refreshMyShops();
    // The menu's language entry: the language switched, and the signed-in
    // user's profile sent with it.
    Q_INVOKABLE void chooseLanguage(const QString &code);

Q_SIGNALS:
    void changed();

private:
    ShopController *shops() const;
    DataController *data() const;
    void follow();
    bool entryShown(const QString &key) const;
    bool cardShown(const QString &key, bool narrow) const;
    // The route of the shop's page at `suffix`, matched once a board: the
    // menu and the cards ask it for their rights several times a page.
    const RouteMatch &routeOf(qint64 shopId, const char16_t *suffix) const;
    ShopCard card(const QString &key) const;
    // Empties the order list's customer, stock, status and staff filters.
    void clearOrderFilters();

    QPointer<ShopController> m_shops;
    QPointer<DataController> m_data;
    QPointer<AuthController> m_session;
    QPointer<OrderController> m_orders;
    QPointer<DeliveryController> m_deliveries;
    QPointer<PurchaseController> m_purchases;
    UserProvider *m_users = nullptr;
    mutable QHash<QString, std::shared_ptr<const RouteMatch>> m_routes;
};
