#pragma once

#include "core/RecordListModel.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/IncomeStatement.h"
#include "models/shop/Pagination.h"
#include "models/shop/Shop.h"
#include "models/staff/Administrator.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class AuthController;
struct ApiForm;
class DataController;
class KvContainer;
class MessageService;
class ShopProvider;
class UserProvider;
class ViewProvider;

// What getShop asks the server for beside the shop: the figures of the
// periods set, the range from `dateStart` to `dateEnd`, and the filters
// given (an empty text is none).
struct ShopFetchQuery
{
    bool refresh = false;
    bool today = false;
    bool week = false;
    bool month = false;
    bool year = false;
    bool delivery = false;
    bool lead = false;
    bool customer = false;
    bool supplier = false;
    bool prospect = false;
    bool suspended = false;
    bool suspendedSupplier = false;
    bool countInOut = false;
    QDateTime dateStart = {};
    QDateTime dateEnd = {};
    QString orderStatus = {};
    QString purchaseStatus = {};
    QString batchStatus = {};
    QString returnStatus = {};
    QString expenseStatus = {};
    QString supplierStatus = {};
    QString customerStatus = {};
    QString customerId = {};
    QString sellId = {};
};

// The shop the business side works on, and the signed-in user's staff record
// for it. Both start blank (id 0) in every run; nothing here is stored.
class ShopController : public QObject, public Singleton<ShopController>
{
    Q_OBJECT
    Q_PROPERTY(Shop currentShop READ currentShop NOTIFY changed)
    Q_PROPERTY(qint64 currentShopId READ currentShopId NOTIFY changed)
    // The staff record's sign-in password is no property: views never see it.
    Q_PROPERTY(Administrator currentAdministrator READ currentAdministrator NOTIFY changed)
    Q_PROPERTY(bool shopLoading READ shopLoading NOTIFY changed)

public:
    struct Dependencies
    {
        // The data hub that loadAdmin fills and reads, and the session whose
        // user it looks for; start-up builds both after this controller and
        // hands them through the setters. Without them, nothing is loaded
        // and nobody is signed in.
        DataController *data = nullptr;
        AuthController *auth = nullptr;
        // The message bars; required.
        MessageService *messages = nullptr;
        // The server's shops; required.
        ShopProvider *shopProvider = nullptr;
        // Counts the visits and contact clicks of other people's shops;
        // required.
        ViewProvider *views = nullptr;
        // Takes a shop's username; required.
        UserProvider *users = nullptr;
        // A remote setting's text ("vendors_agreement_en"); none: empty.
        std::function<QString(const QString &key)> remoteText = {};
        // Loads the shop's own categories into the reference lists; none:
        // only the service's are listed.
        std::function<void(qint64 shopId)> loadShopTypes = {};
    };

    explicit ShopController(Dependencies uses, QObject *parent = nullptr);
    ~ShopController() override;

    // The hub and this controller refer to each other; whichever is built
    // second is handed to the first.
    void setDataController(DataController *data) { m_data = data; }
    // The session is built after this controller, over it: it is handed
    // here once it is.
    void setAuthController(AuthController *auth) { m_auth = auth; }
    // Puts the signed-in member's own branch into the stock pages' branch
    // filter (the stock sub-application's); none leaves the filter alone.
    void setOwnBranchChooser(std::function<void(const Warehouse &)> choose)
    {
        m_chooseOwnBranch = std::move(choose);
    }
    DataController *dataController() const { return data(); }
    AuthController *authController() const { return m_auth; }

    const Shop &currentShop() const { return m_currentShop; }
    // A shop of another id leaves no staff record behind: the rights shown
    // are the new shop's, none until loadAdmin finds its member.
    void setCurrentShop(const Shop &shop);
    // Counts the times a shop of another id became current. A load notes it
    // as it starts and, once it lands, leaves the current shop alone if it
    // was `overtaken`: the person went on to another shop (a page of another
    // shop, a new shop being filled) and a late reply must not replace it.
    quint64 currentShopTurn() const { return m_currentShopTurn; }
    bool overtaken(quint64 turn, qint64 shopId) const
    {
        return m_currentShopTurn != turn && m_currentShop.id != shopId;
    }
    const Administrator &currentAdministrator() const { return m_currentAdministrator; }
    void setCurrentAdministrator(const Administrator &administrator);

    // Refills the data hub's staff list with the shop's members from the local
    // store and makes the signed-in user's member of that shop the current
    // administrator, its branch joining the stock's branch filter; without
    // one the current administrator stays.
    QCoro::Task<> loadAdmin(qint64 shopId);
    // Makes `shop` current for the work that follows (the home's new
    // records), with its stored branches and the signed-in user's staff
    // record there. The shop already current keeps what it holds, its staff
    // record looked up again only when it has none.
    QCoro::Task<> takeShop(Shop shop);
    // What a business page does on opening its shop: the stored staff and
    // branches first, then both pulled from the server and stored, the
    // member looked up after each; a visit counted for someone else's shop.
    // Without `staff` (a visitor's page) only the visit.
    QCoro::Task<> loadShopInfo(qint64 shopId, bool staff = true);
    // The business home's opening and pull to refresh: the stored shop made
    // current, its staff (loadShopInfo) and the shop with the figures the
    // dashboard shows.
    Q_INVOKABLE void openBusiness(double shopId);
    Q_INVOKABLE void refreshBusiness(double shopId);
    // The shop whose print station holds a live pairing code on this
    // machine (0: none). Pushed print requests are taken only for it.
    void setPrintStationShop(qint64 shopId) { m_printStationShop = shopId; }
    qint64 printStationShop() const { return m_printStationShop; }
    // The signed-in user is a member of this shop's staff: its staff record
    // is the current one, or the session's shop of that id is the user's.
    bool isStaffOf(qint64 shopId) const;
    // The container "routes": a shop chosen among the user's shops is kept
    // there as the route the next start opens.
    void setRoutesContainer(KvContainer *routes) { m_routesBox = routes; }
    Q_INVOKABLE void keepBusinessRoute(double shopId);
    // Sign-out: the shop this person worked in, their staff record and the
    // route a restart would open go, so the next person (or a guest after a
    // restart) lands on neither.
    void forgetBusiness();
    // The figures the dashboards show: today's and the year's, and the
    // partner counts.
    static ShopFetchQuery dashboardQuery();

    using ShopQuery = ShopFetchQuery;
    // The shop of `shopId` (a decimal text) made current and yielded. The
    // current shop of that id is yielded at once unless `refresh`; a shop
    // held among the known or the user's shops is used without a request
    // unless `refresh`; otherwise the server's shop with its statistics, the
    // figures of the periods not asked for kept from the current shop. No
    // id, or one below 1, makes a blank shop with the user's contacts
    // current. A failed reply yields nothing and changes nothing. A shop
    // that lands once another one became current (`overtaken`) is yielded
    // and kept among the known shops, and the other one stays current.
    QCoro::Task<std::optional<Shop>> getShop(QString shopId, ShopQuery query = {});
    bool shopLoading() const { return m_shopLoading; }
    // A visit of the current shop, unless it is the user's own.
    Q_INVOKABLE void viewShop();

    void notifyListeners();

    qint64 currentShopId() const { return m_currentShop.id; }

Q_SIGNALS:
    void changed();

private:
    DataController *data() const;
    // The reply's shop with the current shop's figures of the periods that
    // `query` did not ask for.
    Shop withUnaskedFigures(Shop fetched, const ShopQuery &query) const;

    DataController *m_data = nullptr;
    // What start-up handed; m_data and m_auth are handed later.
    Dependencies m_uses;
    std::function<void(const Warehouse &)> m_chooseOwnBranch;
    KvContainer *m_routesBox = nullptr;
    qint64 m_printStationShop = 0;
    bool m_shopLoading = false;
    AuthController *m_auth = nullptr;
    Shop m_currentShop;
    quint64 m_currentShopTurn = 0;
    Administrator m_currentAdministrator;

    // The home sections' shops (ShopSections.cpp): the new shops, the shops
    // known to the program, and the point that new shops are looked for near.
    Q_PROPERTY(RecordListModelBase *newShops READ newShopsModel CONSTANT)
    Q_PROPERTY(bool newShopsLoading READ newShopsLoading NOTIFY changed)
    Q_PROPERTY(bool newShopsLoaded READ newShopsLoaded NOTIFY changed)
    Q_PROPERTY(int wizardStep READ wizardStep NOTIFY changed)
    // The shops known to the program, which the shop search fills page by page.
    Q_PROPERTY(RecordListModelBase *knownShops READ knownShopsModel CONSTANT)
    Q_PROPERTY(bool shopSearchLoading READ shopSearchLoading NOTIFY changed)

public:
    // Restores the new and known shops from the container "shops" and keeps
    // them there from now on; none keeps them in memory only.
    void restoreShops(KvContainer *shops);
    RecordListModel<Shop> *newShopsModel();
    const QList<Shop> &newShops() const;
    const QList<Shop> &knownShops() const { return m_knownShops; }
    bool newShopsLoading() const { return m_newShopsLoading; }
    bool newShopsLoaded() const { return m_newShopsLoaded; }
    void setCurrentPoint(double latitude, double longitude);
    // False at once while a load is in flight; without `reload`, true at once
    // when new shops are held or a load was answered; else asks the server.
    QCoro::Task<bool> getNewShopsFromServer(bool reload = false);
    Q_INVOKABLE void loadNewShops(bool reload = false);
    // Each shop replaces the known one of its id where it stands, or goes first.
    void addShops(const QList<Shop> &shops);
    // The shop replaces the known one of its id, or is appended; a shop the
    // user may edit also joins the user's shops.
    void addShop(const Shop &shop);
    RecordListModel<Shop> *knownShopsModel();
    // The next page of the shop search (GET "/v1/shops"), unless one is on its
    // way or the last page came; each shop replaces the known one of its id
    // where it stands (keeping whether it is new), or is appended. `restart`
    // starts again from the first page.
    QCoro::Task<> searchShopsFromServer(bool restart = false);
    Q_INVOKABLE void searchShops(bool restart = false);
    bool shopSearchLoading() const { return m_shopSearchLoading; }
    const Pagination &shopSearchPaging() const { return m_shopSearchPaging; }
    // The shop-creation wizard at its first step, and its page opened.
    Q_INVOKABLE void startShopCreation();
    int wizardStep() const { return m_wizardStep; }
    // The wizard reopened at `step` (after the sign-in it asked for).
    void setWizardStep(int step) { m_wizardStep = step; }

private:
    void keepShops();
    void keepServiceShop();

    // The service's own support shop (ShopSupport.cpp), and the contact
    // clicks counted for a shop's statistics.
    Q_PROPERTY(Shop supportShop READ supportShop NOTIFY supportShopChanged)

public:
    // The support shop (id 1), asked until one request succeeds: later calls
    // answer with the shop held, and with nothing while a request is out.
    // No `changed` follows; the slot announces itself.
    QCoro::Task<std::optional<Shop>> getQuorvel();
    Q_INVOKABLE void loadQuorvel();
    const Shop &supportShop() const { return m_supportShop; }
    bool supportShopFetched() const { return m_supportShopFetched; }
    // One contact of `type` ("phone", "email", "whatsapp", "facebook") for
    // the shop `shopId`; without one, for the current shop, unless it has
    // no id or the signed-in user may edit it.
    Q_INVOKABLE void contactClick(const QString &type, double shopId = 0);
    // Submits the current shop for verification with the promoter's code
    // (`referer`, may be empty); the server's shop becomes current and
    // replaces its copies. A shop not saved yet is refused with a message.
    QCoro::Task<bool> verify(QString referer);
    Q_INVOKABLE void submitVerification(const QString &referer);

    // What sharing a shop needs: the service's web host, the stored
    // language code and the link builder (null: the long link as it is).
    struct Sharing
    {
        QString webHost = QStringLiteral("quorvel.com");
        std::function<QString()> language = {};
        std::function<QCoro::Task<QString>(
            QString description, QString image, QString title, QString link, bool shortLink)>
            buildLink = {};
    };
    void setSharing(Sharing sharing) { m_sharing = std::move(sharing); }
    // The shop's page on the web host, in the stored language.
    QString shareLink(const Shop &shop) const;
    // Builds the shop's link and asks for the share page with it
    // (shareRequested); gives the link.
    QCoro::Task<QString> shareShop(Shop shop);
    Q_INVOKABLE void share(const Shop &shop);

Q_SIGNALS:
    void supportShopChanged();
    // The share page is to open with this link; `text` is what its "Share"
    // hands on.
    void shareRequested(const QString &link, const QString &text);

private:
    // Saving the shop and the creation wizard's steps (ShopSaving.cpp).
    Q_PROPERTY(Shop shopUnderEdit READ shopUnderEdit NOTIFY changed)
    Q_PROPERTY(QString usernameDraft READ usernameDraft WRITE setUsernameDraft NOTIFY changed)
    Q_PROPERTY(bool userNameSavable READ canSaveUserName NOTIFY changed)
    // The seller's agreement accepted on the save bar, for this run only.
    Q_PROPERTY(bool agreementAccepted READ agreementAccepted WRITE setAgreementAccepted NOTIFY changed)

public:
    // Saves the current shop: checked first (name, address, country and
    // currency, a new shop's phone; the first gap said and nothing sent),
    // then posted with its new photos and documents. The saved shop becomes
    // current and joins the user's shops. `silence` shows no spinner; a
    // failure is said all the same.
    QCoro::Task<bool> save(bool silence = false);
    // The save bar's "Save": a new shop is sent only once the seller's
    // agreement is accepted; a shop saved for the first time opens its
    // business page.
    Q_INVOKABLE void saveCurrentShop();
    bool agreementAccepted() const { return m_agreementAccepted; }
    void setAgreementAccepted(bool accepted);
    // The address of the seller's agreement in the stored language ("en"
    // when none is stored); empty when the remote configuration has none.
    Q_INVOKABLE QString sellerAgreementAddress() const;
    // Posts `shop`, uploading only its photos picked or made here; `shop`
    // itself is not narrowed, so a refused save keeps them all. The saved
    // shop joins the user's shops; the current shop is left alone.
    QCoro::Task<std::optional<Shop>> saveShop(Shop shop);
    // The server's suggestions for `shop` (categories, descriptions), which
    // join the user's shops; the current shop is left alone.
    QCoro::Task<std::optional<Shop>> getShopInfo(Shop shop);

    // The shop being created, blank when the wizard opens.
    const Shop &shopUnderEdit() const { return m_shopUnderEdit; }
    void setShopUnderEdit(const Shop &shop) { m_shopUnderEdit = shop; }

    // The current shop's @username: the draft starts from its username and
    // the dialog "shopUserName" is asked for; saveUserName posts the draft.
    Q_INVOKABLE void createUserName();
    QString usernameDraft() const { return m_usernameDraft; }
    // Trimmed, without white space and in lower case.
    void setUsernameDraft(const QString &draft);
    // "Save" of the dialog: 3 to 29 characters, other than the username.
    Q_INVOKABLE bool canSaveUserName() const;
    QCoro::Task<bool> postUserName();
    Q_INVOKABLE void saveUserName();

    // What moving the creation wizard from page `step` to page `index` does:
    // a forward move past an unfilled page is sent back to it with a message;
    // a visitor leaving the first page goes to the privacy screen first.
    struct StepMove
    {
        int step = 0; // the wizard's step afterwards
        int page = -1; // the page jumped to instead (-1: none)
        QString message = {}; // the error said
        bool signIn = false; // the privacy screen replaces the wizard
        bool moved = false; // listeners are told
    };
    static StepMove checkStep(int step, int index, const Shop &shop, bool signedIn);
    // The wizard's page change: applies checkStep to the shop under edit and
    // gives the page to show.
    Q_INVOKABLE int changeTabIndex(int index);

Q_SIGNALS:
    // A dialog of the shop's is to open or to close.
    void dialogRequested(const QString &name);
    void dialogClosed(const QString &name);

private:
    // A shop form posted (the shop saved, or the server's suggestions for
    // it); the shop answered joins the user's shops.
    enum class ShopForm { Save, Suggestions };
    QCoro::Task<std::optional<Shop>> postShopForm(ApiForm form, ShopForm kind);

    Shop m_shopUnderEdit;
    QString m_usernameDraft;

private:
    Sharing m_sharing;
    bool m_agreementAccepted = false;
    Shop m_supportShop;
    bool m_supportShopFetched = false;
    bool m_supportShopLoading = false;

    std::unique_ptr<RecordListModel<Shop>> m_newShops;
    std::unique_ptr<RecordListModel<Shop>> m_knownShopsModel;
    Pagination m_shopSearchPaging;
    bool m_shopSearchLoading = false;
    QList<Shop> m_knownShops;
    KvContainer *m_shopsBox = nullptr;
    double m_latitude = 0;
    double m_longitude = 0;
    bool m_newShopsLoading = false;
    bool m_newShopsLoaded = false;
    int m_wizardStep = 0;
    int m_wizardTab = 0;

    // The current shop's income statement and its filters
    // (ShopIncomeStatement.cpp).
    Q_PROPERTY(IncomeStatement incomeStatement READ incomeStatement NOTIFY incomeStatementChanged)
    // The statement's rows (incomeStatementRecord values), in the order received.
    Q_PROPERTY(QVariantList incomeRecords READ incomeRecords NOTIFY incomeStatementChanged)
    Q_PROPERTY(bool incomeStatementLoading READ incomeStatementLoading NOTIFY incomeStatementChanged)
    Q_PROPERTY(bool incomeStatementFailed READ incomeStatementFailed NOTIFY incomeStatementChanged)
    Q_PROPERTY(bool filterByDate READ filterByDate WRITE setFilterByDate NOTIFY incomeStatementChanged)
    Q_PROPERTY(QDateTime dateStart READ dateStart WRITE setDateStart NOTIFY incomeStatementChanged)
    Q_PROPERTY(QDateTime dateEnd READ dateEnd WRITE setDateEnd NOTIFY incomeStatementChanged)
    Q_PROPERTY(QVariantList categories READ categoriesList NOTIFY incomeStatementChanged)
    Q_PROPERTY(QVariantList warehouses READ warehousesList NOTIFY incomeStatementChanged)

public:
    const IncomeStatement &incomeStatement() const { return m_incomeStatement; }
    bool incomeStatementLoading() const { return m_incomeStatementLoading; }
    // The last request ended without a statement.
    bool incomeStatementFailed() const { return m_incomeStatementFailed; }
    bool filterByDate() const { return m_incomeByDate; }
    void setFilterByDate(bool on);
    QDateTime dateStart() const { return m_incomeStart; }
    void setDateStart(const QDateTime &at);
    QDateTime dateEnd() const { return m_incomeEnd; }
    void setDateEnd(const QDateTime &at);
    const QList<ExpenseCategory> &categories() const { return m_incomeCategories; }
    const QList<Warehouse> &warehouses() const { return m_incomeWarehouses; }
    QVariantList categoriesList() const;
    QVariantList incomeRecords() const;
    QVariantList warehousesList() const;
    // Adds the category (or branch) of the filter, or takes out the one of its id.
    Q_INVOKABLE void toggleIncomeCategory(const ExpenseCategory &category);
    Q_INVOKABLE void toggleIncomeWarehouse(const Warehouse &warehouse);
    Q_INVOKABLE bool incomeCategoryChosen(double id) const;
    Q_INVOKABLE bool incomeWarehouseChosen(double id) const;
    // The pickers of the filter sheet hold their rows as JSON maps: the hub's
    // expense categories of the shop and its branches come first, the rows a
    // picker loads join the hub, a tap toggles the row's record.
    Q_INVOKABLE QVariantList incomeCategoryRows(const QString &shopId) const;
    Q_INVOKABLE QVariantList incomeWarehouseRows() const;
    Q_INVOKABLE void keepIncomeCategoryRows(const QVariantList &rows);
    Q_INVOKABLE void keepIncomeWarehouseRows(const QVariantList &rows);
    Q_INVOKABLE void toggleIncomeCategoryRow(const QVariantMap &row);
    Q_INVOKABLE void toggleIncomeWarehouseRow(const QVariantMap &row);
    // The category tile: the first chosen category's name and description,
    // else the invitation to choose; the branch tile: the chosen codes.
    Q_INVOKABLE QString incomeCategoryTitle() const;
    Q_INVOKABLE QString incomeCategorySubtitle() const;
    Q_INVOKABLE QString incomeWarehouseSubtitle() const;
    // Empties the categories and ends the date range; dates and branches stay.
    Q_INVOKABLE void resetIncomeFilters();
    // The statement of `shopId` (a decimal text): none or below 1 gives the
    // empty statement; a refusal says the server's message and keeps the
    // statement held.
    QCoro::Task<std::optional<IncomeStatement>> getShopIncomeStatement(QString shopId);
    Q_INVOKABLE void loadIncomeStatement(const QString &shopId);
    // The statement's export on the service's host ("" for no shop); "&pdf=1"
    // appended asks for the PDF.
    Q_INVOKABLE QString getShopIncomeStatementUrl(const QString &shopId) const;
    void setServiceBase(const QUrl &base) { m_serviceBase = base; }
    // "<start> - <end>" of the statement held, short dates (today for a
    // missing bound).
    Q_INVOKABLE QString incomePeriodText() const;

Q_SIGNALS:
    void incomeStatementChanged();

private:
    IncomeStatement m_incomeStatement;
    bool m_incomeStatementLoading = false;
    bool m_incomeStatementFailed = false;
    bool m_incomeByDate = false;
    QDateTime m_incomeStart = QDateTime::currentDateTime();
    QDateTime m_incomeEnd = m_incomeStart;
    QList<ExpenseCategory> m_incomeCategories;
    QList<Warehouse> m_incomeWarehouses;
    QUrl m_serviceBase;
};
