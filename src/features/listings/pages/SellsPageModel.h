#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Category.h"
#include "models/shop/Pagination.h"
#include "models/shop/Promotion.h"
#include "models/shop/Search.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class DataController;
class HomeProvider;
class Json;
class ProgramServices;
class PromotionProvider;
class SellController;
class SellProvider;
class ShopController;

// The state and the data side of the listings page: which listings it
// lists (the market by category, a shop's, the user's own, a staff
// member's, a promotion's), the term and the filters, the paging record,
// the loaded rows merged by id, and `rows`, the loaded rows that pass the
// filters (filterSells), which the layouts show.
class SellsPageModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Parameters, set by the page once.
    Q_PROPERTY(bool my READ my WRITE setMy NOTIFY paramsChanged)
    Q_PROPERTY(bool isChild MEMBER m_isChild NOTIFY paramsChanged)
    Q_PROPERTY(Shop shop READ shop WRITE setShop NOTIFY paramsChanged)
    Q_PROPERTY(bool hasShop READ hasShop WRITE setHasShop NOTIFY paramsChanged)
    // The page's shop's id; 0 without one.
    Q_PROPERTY(double shopId READ shopId NOTIFY paramsChanged)
    Q_PROPERTY(QString fixedType MEMBER m_fixedType NOTIFY paramsChanged)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY paramsChanged)
    Q_PROPERTY(QString routeShopId MEMBER m_routeShopId NOTIFY paramsChanged)
    Q_PROPERTY(QString routeCategoryId MEMBER m_routeCategoryId NOTIFY paramsChanged)
    Q_PROPERTY(double promotionId MEMBER m_promotionId NOTIFY paramsChanged)
    Q_PROPERTY(double administratorId MEMBER m_administratorId NOTIFY paramsChanged)
    Q_PROPERTY(double administratorUserId MEMBER m_administratorUserId NOTIFY paramsChanged)
    // State.
    Q_PROPERTY(RecordListModelBase *rows READ rowsModel CONSTANT)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(double minPrice READ minPrice WRITE setMinPrice NOTIFY changed)
    Q_PROPERTY(double maxPrice READ maxPrice WRITE setMaxPrice NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingCategories READ loadingCategories NOTIFY changed)
    // The shop's current promotions (two at most), shown as strips of
    // their offers above the listings.
    Q_PROPERTY(QVariantList promotions READ promotionChoices NOTIFY changed)
    Q_PROPERTY(bool loadingPromotions READ loadingPromotions NOTIFY changed)
    Q_PROPERTY(double categoryId READ categoryId NOTIFY changed)
    Q_PROPERTY(double pageShopId READ pageShopId NOTIFY changed)
    Q_PROPERTY(Pagination meta READ meta NOTIFY changed)
    Q_PROPERTY(Search search READ search NOTIFY changed)
    Q_PROPERTY(double searchId READ searchId NOTIFY changed)
    Q_PROPERTY(QVariantList categories READ categoryChoices NOTIFY changed)
    Q_PROPERTY(QVariantList selectedCategories READ selectedChoices NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY changed)
    Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(Category category READ category NOTIFY changed)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY changed)

public:
    explicit SellsPageModel(QObject *parent = nullptr);
    // Made by hand: the hub, the controllers and the servers of `services`.
    explicit SellsPageModel(const ProgramServices &services, QObject *parent = nullptr);
    ~SellsPageModel() override;

    // Made by QML: those of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    bool my() const { return m_my; }
    void setMy(bool my);
    const Shop &shop() const { return m_shop; }
    void setShop(const Shop &shop);
    bool hasShop() const { return m_hasShop; }
    double shopId() const { return m_hasShop ? double(m_shop.id) : 0; }
    void setHasShop(bool has);

    RecordListModel<Sell, QString> *rowsModel() { return &m_rows; }
    QString term() const { return m_term; }
    void setTerm(const QString &term);
    QString type() const { return m_type; }
    void setType(const QString &type);
    QString order() const { return m_order; }
    void setOrder(const QString &order);
    double minPrice() const { return double(m_minPrice); }
    void setMinPrice(double price);
    double maxPrice() const { return double(m_maxPrice); }
    void setMaxPrice(double price);
    bool loading() const { return m_loading; }
    bool loadingCategories() const { return m_loadingCategories; }
    bool loadingPromotions() const { return m_loadingPromotions; }
    const QList<Promotion> &promotions() const { return m_promotions; }
    QVariantList promotionChoices() const;
    double categoryId() const { return double(m_categoryId); }
    double pageShopId() const { return double(m_pageShopId); }
    const Pagination &meta() const { return m_meta; }
    const Search &search() const { return m_search; }
    double searchId() const { return double(m_search.id); }
    const QList<Category> &categories() const { return m_categories; }
    QVariantList categoryChoices() const;
    QVariantList selectedChoices() const;
    int revision() const { return m_revision; }
    const QList<Category> &selectedCategories() const { return m_selected; }
    void setSelectedCategories(const QList<Category> &categories);
    int loadedCount() const { return int(m_sells.size()); }
    const QList<Sell> &sells() const { return m_sells; }

    // ---- Operations -----------------------------------------------------------------
    // The page's start: the parameters read, then (after the first frame)
    // the hub's listings shown and the first page, shop and categories asked.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void start();
    // The next page, or with `reload` page 1 of a fresh query.
    Q_INVOKABLE void loadData(bool reload = false);
    // Pull to refresh: own listings are emptied first and the shop's
    // listings the server holds leave the hub (unsaved ones stay).
    Q_INVOKABLE void refresh();
    // The page ends: its rows go.
    Q_INVOKABLE void clearRows();
    Q_INVOKABLE void loadShop();
    Q_INVOKABLE void loadCategories();
    Q_INVOKABLE void loadPromotions();
    // The search field's edit: records the text; clearing a term of two or
    // more characters reloads.
    Q_INVOKABLE void textEdited(const QString &text);
    Q_INVOKABLE void submit(const QString &text);
    // A scanned code ("-1": cancelled).
    Q_INVOKABLE void scanned(const QString &code);
    Q_INVOKABLE void toggleCategory(const Category &category);
    Q_INVOKABLE bool isSelected(const Category &category) const;
    // The category dialog's "Apply".
    Q_INVOKABLE void applyCategories(const QVariantList &categories);
    // A price field's text: a whole number, else the value stays.
    Q_INVOKABLE void editMinPrice(const QString &text);
    Q_INVOKABLE void editMaxPrice(const QString &text);
    Q_INVOKABLE void clearPrice();
    // Whether the active-filter chips show, and the price chip's text.
    Q_INVOKABLE bool chipsShown() const;
    Q_INVOKABLE bool priceChipShown() const;
    Q_INVOKABLE QString priceChipRange() const;
    // Whether the page's listings come from the local store.
    bool localSource() const;

    // The merge of one reply: by id, in reply order; a page of own
    // listings puts each new listing into the hub too.
    void handleSearchResult(
        QList<Sell> rows, const std::optional<Pagination> &meta, const Json &extra, bool my);
    // The loaded listings that pass the filters (a new list).
    QList<Sell> filterSells() const;
    bool filtered() const;
    QString title() const;
    Category category() const;
    bool hasCategory() const { return category().id.value_or(0) > 0; }
    // The query of the next page (the price range put in order).
    Json query();

Q_SIGNALS:
    void paramsChanged();
    void changed();

private:
    struct RowKey
    {
        QString title;
        QString sku;
        QString description;
        QList<qint64> categories;
    };
    void takeServices(const ProgramServices &services);
    static RowKey keyOf(const Sell &s);
    void mergeRow(const Sell &s, bool intoHub);
    void clearSells();
    void refreshRows();
    bool rowPasses(const Sell &s, const RowKey &key, const QString &term, const QStringList &words) const;
    QCoro::Task<> loadRemote(Json query, bool my);
    QCoro::Task<> loadLocal();
    QCoro::Task<> fetchCategories(Json query);
    QCoro::Task<> fetchPromotions(Json query);

    struct Services
    {
        QPointer<DataController> hub;
        QPointer<ShopController> shops;
        QPointer<SellController> market;
        SellProvider *sells = nullptr;
        HomeProvider *home = nullptr;
        PromotionProvider *promotions = nullptr;
    };
    Services m_services;
    // Parameters.
    bool m_my = false;
    bool m_isChild = false;
    Shop m_shop;
    bool m_hasShop = false;
    QString m_fixedType;
    QString m_titleText = QStringLiteral("Articles");
    QString m_routeShopId;
    QString m_routeCategoryId;
    double m_promotionId = 0;
    double m_administratorId = 0;
    double m_administratorUserId = 0;
    // State.
    QString m_term;
    QString m_type;
    QString m_order;
    qint64 m_categoryId = 0;
    qint64 m_minPrice = 0;
    qint64 m_maxPrice = 0;
    bool m_loading = false;
    bool m_loadingCategories = true;
    // Stays set on pages that never ask for promotions.
    bool m_loadingPromotions = true;
    QList<Promotion> m_promotions;
    Pagination m_meta;
    Search m_search;
    QList<qint64> m_administratorUsers;
    QList<Sell> m_sells;
    QList<RowKey> m_keys;
    QHash<qint64, qsizetype> m_rowOfId;
    QList<Category> m_categories;
    QList<Category> m_selected;
    qint64 m_pageShopId = 0;
    int m_revision = 0;
    RecordListModel<Sell, QString> m_rows;
};
