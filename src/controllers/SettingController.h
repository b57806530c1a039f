#pragma once

#include "core/json/Json.h"
#include "models/catalogue/Attribute.h"
#include "models/delivery/Transporter.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/Interest.h"
#include "models/shop/Language.h"
#include "models/shop/Occasion.h"
#include "models/shop/Pagination.h"
#include "models/shop/Setting.h"
#include "models/shop/ShopType.h"
#include "models/staff/Role.h"
#include "platform/Singleton.h"
#include "services/printing/Printer.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

class AuthController;
class CategoryCache;
class DataController;
class HomeProvider;
class JsonIn;
class KvContainer;

// One row of a small reference table (a return's or a delivery's status,
// a return's reason or action): its key, its label in the current language
// and, for a status, its colour ("#AARRGGBB"; empty otherwise).
struct ReferenceRow
{
    Q_GADGET
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString color MEMBER color)

public:
    qint64 id = 0;
    QString label = {};
    QString color = {};
    double idValue() const { return double(id); }
    bool operator==(const ReferenceRow &) const = default;
};

// The rows as QML reads them: each a `referenceRow` value.
QVariantList referenceVariants(const QList<ReferenceRow> &rows);

// A page of the server's printer templates (the list envelope's "data" and
// "meta") read for the printer list, which keeps at most `bound` printers:
// every row's code, each code once, in the order it first comes and standing
// for its last row, as putting the rows in turn leaves them. Only the last
// codes, twice `bound` of them, are read as whole templates: whatever the
// list holds, no other row of the page can stay in it. A row of those that
// does not read fails the page; the other rows are read no further than
// their code.
struct PrinterTemplatePage
{
    QStringList codes;
    // The templates of the last newest.size() codes, in their order.
    QList<Printer> newest;
    qsizetype bound = 0;
    std::optional<Pagination> meta;

    // Read for the bound SettingController::maxPrinters.
    static PrinterTemplatePage fromJson(const JsonIn &root);
};

// The program's reference lists: the payment methods the service offers,
// the printers (templates and settings) known on this machine, and the
// order status table. The printer list is kept in the container "printers"
// under "printers": read once when the controller is built, and written back
// whole after every change (a long list encoded on a worker). It holds at
// most `maxPrinters` printers, merged by code; past that the oldest go.
class SettingController : public QObject, public Singleton<SettingController>
{
    Q_OBJECT
    // Each a `paymentMethod` record.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethodList NOTIFY paymentMethodsChanged)
    // The same without the credit wallet: what a shop takes at its counter
    // and records as a payment.
    Q_PROPERTY(QVariantList shopPaymentMethods READ shopPaymentMethods NOTIFY paymentMethodsChanged)
    Q_PROPERTY(bool loadingPaymentMethods READ loadingPaymentMethods NOTIFY paymentMethodsChanged)
    // Each a `printer` record.
    Q_PROPERTY(QVariantList printers READ printerList NOTIFY printersChanged)
    // Ten maps of "id", "label" and "color", placed first to completed.
    Q_PROPERTY(QVariantList orderStatuses READ orderStatuses NOTIFY shipmentTablesChanged)
    // The returns' and deliveries' tables, built in the current language
    // (ShipmentTables.cpp): each a `referenceRow` value.
    Q_PROPERTY(QVariantList returnStatuses READ returnStatusList NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList deliveryStatuses READ deliveryStatusList NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList returnReasons READ returnReasonList NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList returnActions READ returnActionList NOTIFY shipmentTablesChanged)

public:
    struct Dependencies
    {
        // The container "printers"; none: the printer list lives in memory
        // only.
        KvContainer *printers = nullptr;
        // The server's reference lists; none (a printer list of its own):
        // nothing is asked of the server, and the stored and built-in lists
        // stay.
        HomeProvider *home = nullptr;
    };

    explicit SettingController(Dependencies uses, QObject *parent = nullptr);
    ~SettingController() override;

    const QList<PaymentMethod> &paymentMethods() const { return m_paymentMethods; }
    QVariantList paymentMethodList() const;
    QVariantList shopPaymentMethods() const;
    bool loadingPaymentMethods() const { return m_loadingPaymentMethods; }
    Pagination paymentMethodsPaging() const { return m_paymentMethodsPaging; }
    // Unless a load runs: GET "/payment-methods" with the paging query and
    // "with_counts" = 1; the reply's paging record is kept and each method
    // goes where the one of its id stands, else at the end.
    QCoro::Task<> searchPaymentMethodsFromServer();
    Q_INVOKABLE void loadPaymentMethods();
    void addPaymentMethod(const PaymentMethod &method);

    const QList<Printer> &printers() const { return m_printers; }
    QVariantList printerList() const;
    // Replaces the printer of the same code, else appends it.
    void addPrinter(const Printer &printer);
    // The same for many rows at once (a page of the server's templates),
    // with one notice and one write.
    void addPrinters(const QList<Printer> &printers);
    // The same for a page read for the list's bound; false, and nothing
    // changed, when the page was read for a smaller bound than the list's.
    bool addPrinters(const PrinterTemplatePage &page);

    QVariantList orderStatuses() const { return m_orderStatuses; }
    static QList<ReferenceRow> returnStatuses();
    static QList<ReferenceRow> deliveryStatuses();
    static QList<ReferenceRow> returnReasons();
    static QList<ReferenceRow> returnActions();
    // The label of the row of `id`; an empty text when none has it.
    static QString labelOf(const QList<ReferenceRow> &rows, qint64 id);
    QVariantList returnStatusList() const { return referenceVariants(returnStatuses()); }
    QVariantList deliveryStatusList() const { return referenceVariants(deliveryStatuses()); }
    QVariantList returnReasonList() const { return referenceVariants(returnReasons()); }
    QVariantList returnActionList() const { return referenceVariants(returnActions()); }

    // How many printers the list keeps; start-up sets it from the settings
    // (`max_stored_templates`).
    static inline qsizetype maxPrinters = 1000;

    // The profit and reduction types last chosen in a price calculator
    // ("profit_type", "reduction_type"), kept in the container "settings";
    // "amount" until one is chosen. Without the container they live in
    // memory only.
    void setSettingsContainer(KvContainer *settings);
    QString chosenType(const QString &key) const;
    void keepChosenType(const QString &key, const QString &type);

Q_SIGNALS:
    void paymentMethodsChanged();
    void printersChanged();
    // The language changed: the returns' and deliveries' tables read anew.
    void shipmentTablesChanged();

private:
    void restorePrinters();
    KvContainer *m_settingsBox = nullptr;
    QString m_profitType = QStringLiteral("amount");
    QString m_reductionType = QStringLiteral("amount");
    Setting m_setting;
    void keepPrinters();
    void putPrinter(const Printer &printer);
    void boundPrinters();
    // A batch given as each code once, in the order it first came, and the
    // printer of the i-th code as recordOf(i), asked only for rows it keeps.
    template<class RecordOf> void mergePrinters(const QStringList &codes, const RecordOf &recordOf);

    KvContainer *m_printersBox = nullptr;
    HomeProvider *m_home = nullptr;
    QList<PaymentMethod> m_paymentMethods;
    Pagination m_paymentMethodsPaging;
    bool m_loadingPaymentMethods = false;
    QList<Printer> m_printers;
    QHash<QString, qsizetype> m_printerRows; // code -> row of m_printers
    quint64 m_printersWrite = 0; // the newest write started
    quint64 m_printersWritten = 0; // the newest one landed from a worker
    QVariantList m_orderStatuses;

    // The other reference lists, the price calculator's choices and the
    // status tables (SettingLists.cpp).
    Q_PROPERTY(QVariantList languages READ languageList NOTIFY listsChanged)
    Q_PROPERTY(QVariantList roles READ roleList NOTIFY listsChanged)
    Q_PROPERTY(QVariantList shopTypes READ shopTypeList NOTIFY listsChanged)
    Q_PROPERTY(QVariantList attributes READ attributeList NOTIFY listsChanged)
    Q_PROPERTY(QVariantList transporters READ transporterList NOTIFY listsChanged)
    Q_PROPERTY(QVariantList occasions READ occasionList NOTIFY listsChanged)
    Q_PROPERTY(QVariantList interests READ interestList NOTIFY listsChanged)
    Q_PROPERTY(bool shopTypesLoading READ shopTypesLoading NOTIFY listsChanged)
    Q_PROPERTY(QString reductionType READ reductionType WRITE setReductionType NOTIFY listsChanged)
    Q_PROPERTY(QString profitType READ profitType WRITE setProfitType NOTIFY listsChanged)
    Q_PROPERTY(QVariantList purchaseStatuses READ purchaseStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList expenseStatuses READ expenseStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList supplyStatuses READ supplyStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList promotionStatuses READ promotionStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList trackableStatuses READ trackableStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList customerStatuses READ customerStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList supplierStatuses READ supplierStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QStringList weekDays READ weekDays NOTIFY shipmentTablesChanged)

public:
    // One list fetched from the server: its rows, its paging record, whether
    // a request is out, and whether its rows came from the container
    // "settings" or a reply (then it is not asked for again).
    template<class T> struct ReferenceList
    {
        QList<T> rows;
        Pagination paging;
        bool loading = false;
        bool held = false;
    };

    // The hub that gets the staff roles, the session loadData asks about and
    // the category cache the shop types' rows also fill, which start-up
    // builds after this controller; without them the roles reach no hub, no
    // profile or roles are asked for and the categories fill no cache.
    void setDataController(DataController *data) { m_data = data; }
    void setAuthController(AuthController *auth) { m_auth = auth; }
    void setCategoryCache(CategoryCache *categories) { m_categories = categories; }

    // Restores every list kept in the container "settings" (set by
    // setSettingsContainer); each is written back whole after each change.
    void restoreLists();

    // Unless a load runs or the list holds rows of the server's or of the
    // container: GET the list's path with its paging query; the rows are
    // merged by key (the languages by code, the others by id; the roles
    // replace the list). Each yields at once.
    bool searchLanguagesFromServer();
    bool searchRolesFromServer();
    // After a language switch: the roles are asked again.
    void refreshRoles();
    bool searchAttributesFromServer();
    bool searchTransportersFromServer();
    bool searchOccasionsFromServer();
    bool searchInterestsFromServer();
    // The gift finder's occasions and interests, each asked only while its
    // list is empty and not loading.
    Q_INVOKABLE void loadGiftChoices();
    // The shop types and catalogue categories from "/types": nothing once
    // the last page came, unless `reload`, which starts again from page 1 at
    // 1000 a page (for `shopId`, when above 0). A first page replaces the
    // shop types. False when the reply failed.
    QCoro::Task<bool> searchTypeFromServer(bool reload = false, qint64 shopId = 0);
    Q_INVOKABLE void loadShopTypes(bool reload = false, double shopId = 0);
    // What every session needs: the shop types, attributes, languages and
    // transporters, and, signed in, the roles and the user's profile.
    Q_INVOKABLE void loadData();
    // The same lists without the profile: a language switch asks for the
    // profile itself once the server has the new language.
    void loadReferenceLists();

    const QList<Language> &languages() const { return m_languages.rows; }
    const QList<Role> &roles() const { return m_roles.rows; }
    const QList<ShopType> &shopTypes() const { return m_shopTypes.rows; }
    const QList<Attribute> &attributes() const { return m_attributes.rows; }
    const QList<Transporter> &transporters() const { return m_transporters.rows; }
    const QList<Occasion> &occasions() const { return m_occasions.rows; }
    const QList<Interest> &interests() const { return m_interests.rows; }
    Pagination shopTypesPaging() const { return m_shopTypes.paging; }
    bool shopTypesLoading() const { return m_shopTypes.loading; }
    QVariantList languageList() const;
    QVariantList roleList() const;
    QVariantList shopTypeList() const;
    QVariantList attributeList() const;
    QVariantList transporterList() const;
    QVariantList occasionList() const;
    QVariantList interestList() const;

    QString reductionType() const { return m_reductionType; }
    QString profitType() const { return m_profitType; }
    // The user's local settings, kept under "setting".
    const Setting &setting() const { return m_setting; }
    void setSetting(const Setting &setting);
    void setReductionType(const QString &type);
    void setProfitType(const QString &type);

    QVariantList purchaseStatuses() const;
    QVariantList expenseStatuses() const;
    QVariantList supplyStatuses() const;
    QVariantList promotionStatuses() const;
    QVariantList trackableStatuses() const;
    QVariantList customerStatuses() const;
    QVariantList supplierStatuses() const;
    QStringList weekDays() const;
    // The language changed: the order table's labels are read anew.
    void relabelOrderStatuses();

Q_SIGNALS:
    void listsChanged();

private:
    template<class T>
    bool fetchList(ReferenceList<T> SettingController::*list, const QString &path, const QString &key,
        Json extra, bool replace);
    template<class T> void keepList(const QString &key, const QList<T> &rows);
    DataController *data() const;
    AuthController *auth() const;
    CategoryCache *categoryCache() const;

    DataController *m_data = nullptr;
    AuthController *m_auth = nullptr;
    CategoryCache *m_categories = nullptr;
    // English and French, in that order.
    static QList<Language> builtInLanguages();
    static Pagination pageOf(qint64 perPage)
    {
        Pagination paging;
        paging.perPage = perPage;
        return paging;
    }
    ReferenceList<Language> m_languages { builtInLanguages(), pageOf(500) };
    ReferenceList<Role> m_roles { {}, pageOf(500) };
    // The language the roles were last named in.
    QString m_rolesLanguage;
    ReferenceList<ShopType> m_shopTypes { {}, pageOf(500) };
    ReferenceList<Attribute> m_attributes { {}, pageOf(500) };
    ReferenceList<Transporter> m_transporters { {}, pageOf(500) };
    ReferenceList<Occasion> m_occasions { {}, pageOf(500) };
    ReferenceList<Interest> m_interests { {}, pageOf(500) };
};
