// A shop's settings page and its set-up lists, through the real start-up,
// the router and the fake server.
#include "ShopProgram.h"

#include "app/ProgramServiceList.h"
#include "core/json/JsonDoc.h"
#include "features/location/controllers/LocationController.h"
#include "features/shop/pages/ShopSettings.h"
#include "features/shop/pages/ShopWizard.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Category.h"
#include "platform/ProgramServices.h"
#include "services/BaseService.h"
#include "support/InFlight.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace {

class ShopSetupTest : public ShopProgram
{
protected:
    // The current shop, as a business page would make it.
    void openShop(qint64 id)
    {
        Shop shop;
        shop.id = id;
        shop.title = u"Boutique"_s;
        shops()->setCurrentShop(shop);
        shops()->notifyListeners();
    }
    // The current shop given what its save asks for: an address and a
    // country.
    void makeSavable()
    {
        Shop shop = shops()->currentShop();
        shop.address = u"Rue 1"_s;
        Country cameroon;
        cameroon.id = 1;
        cameroon.code = u"CM"_s;
        cameroon.name = u"Cameroon"_s;
        shop.country = cameroon;
        shop.countryId = 1;
        shops()->setCurrentShop(shop);
    }
    void typeInto(const QString &name, const QString &text)
    {
        WAIT_FOR(shown(name));
        QQuickItem *field = find(name);
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "textEdited");
    }
    QString textOf(const QString &name) const
    {
        const QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    QStringList rowTexts() const
    {
        QStringList out;
        for (int i = 0; shown(u"setupRow_%1"_s.arg(i)); ++i)
            out << find(u"setupRow_%1"_s.arg(i))->property("title").toString();
        return out;
    }
    // Shop 12's campaigns page, listing its one campaign "Summer".
    void openCampaigns()
    {
        server->on("GET", u"/api/campaigns"_s,
            FakeReply::json(R"({"data":[{"id":5,"title":"Summer","shop_id":12,"label":{"en":"Summer"}}]})"));
        ASSERT_NO_FATAL_FAILURE(start(1440));
        openShop(12);
        router()->to(u"/businesses/12/campaigns"_s);
        WAIT_FOR(shown(u"shopCampaignsPage"_s));
        WAIT_EQ(rowTexts(), QStringList { u"Summer"_s });
    }
    // The entry form of "Summer".
    void openSummer()
    {
        ASSERT_TRUE(tap(u"setupRow_0"_s));
        WAIT_EQ(textOf(u"categoryFormName_en"_s), u"Summer"_s);
    }
    // A component of the program's views, made over its window.
    QQuickItem *made(const QByteArray &qml, const QVariantMap &properties)
    {
        QQmlComponent component(startUp->engine());
        component.setData(qml, QUrl(u"qrc:/test/Made.qml"_s));
        QObject *object = component.createWithInitialProperties(properties, startUp->engine()->rootContext());
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item) {
            item->setParentItem(window->contentItem());
            item->setSize(window->contentItem()->size());
            item->setZ(100);
        }
        return item;
    }
};

} // namespace

// The variant form's "Manage Attributes" opens the attributes page of the
// current shop, which asks the server for the shop's attributes once,
// stores each row and lists it; a value saved and deleted there reaches the
// server's values.
TEST_F(ShopSetupTest, ManageAttributesListsTheShopsAttributesAndEditsTheirValues)
{
    server->on("GET", u"/api/attributes"_s, FakeReply::json(R"({"data":[
        {"id":41,"code":"size","name":"Size","shop_id":12,"label":{"en":"Size"},
         "values":[{"id":7,"name":"Small","value":"S","attribute_id":41,"shop_id":12}]},
        {"id":42,"code":"colour","name":"Colour","shop_id":0}]})"));
    server->on("POST", u"/api/attribute/values"_s,
        FakeReply::json(R"({"id":7,"name":"Tiny","value":"XS","attribute_id":41,"shop_id":12})"));
    server->on("DELETE", u"/api/attribute/values/12/7"_s, FakeReply::json(R"({"message":"ok"})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    openShop(12);

    QQuickItem *variantForm = made(R"(import QtQuick
        import Quorvel.Products
        VariantFormWidget { title: "New Variant" })",
        { { u"shop"_s, QVariant::fromValue(shops()->currentShop()) } });
    ASSERT_NE(variantForm, nullptr);
    settle();
    ASSERT_TRUE(tap(u"manageAttributes"_s));
    WAIT_EQ(router()->location(), u"/businesses/12/attributes"_s);
    delete variantForm;
    WAIT_FOR(shown(u"shopAttributesPage"_s));
    WAIT_EQ(rowTexts(), (QStringList { u"Size"_s, u"Colour"_s }));

    const FakeRequest asked = lastTo(u"/api/attributes"_s);
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.query.toString(QUrl::FullyDecoded), u"per_page=500&shop_id=12"_s);
    std::vector<qint64> stored;
    for (const auto &e : startUp->objectBox()->getAttributesByShop(12))
        stored.push_back(e.uid.toLongLong());
    EXPECT_NE(std::find(stored.begin(), stored.end(), 41), stored.end());

    // The shop's own attribute may be changed, the shared one not.
    EXPECT_TRUE(shown(u"setupEdit_0"_s));
    EXPECT_FALSE(shown(u"setupEdit_1"_s));

    // The value saved: the server's copy replaces it.
    ASSERT_TRUE(tap(u"setupValues_0"_s));
    ASSERT_TRUE(tap(u"setupValue_0"_s));
    typeInto(u"valueFormValue"_s, u"XS"_s);
    typeInto(u"valueFormName_en"_s, u"Tiny"_s);
    ASSERT_TRUE(tap(u"valueFormSave"_s));
    WAIT_FOR(!shown(u"setupValuesSheet"_s));
    const FakeRequest saved = lastTo(u"/api/attribute/values"_s);
    const JsonDoc body = JsonDoc::parse(saved.body);
    EXPECT_EQ(body.root().whole(u"id"), 7);
    EXPECT_EQ(body.root().whole(u"attribute_id"), 41);
    EXPECT_EQ(body.root().whole(u"shop_id"), 12);
    EXPECT_EQ(body.root().text(u"value"), u"XS"_s);
    // The names go as JSON text, not as an object.
    const JsonDoc label = JsonDoc::parse(body.root().text(u"label").toUtf8());
    EXPECT_EQ(label.root().text(u"en"), u"Tiny"_s);
    EXPECT_EQ(body.root().text(u"name"), body.root().text(u"label"));
    ASSERT_TRUE(tap(u"setupValues_0"_s));
    WAIT_EQ(textOf(u"setupValueName_0"_s), u"Tiny"_s);

    // The value deleted, once confirmed.
    ASSERT_TRUE(tap(u"setupValue_0"_s));
    WAIT_FOR(shown(u"valueFormDelete"_s));
    EXPECT_EQ(textOf(u"valueFormValue"_s), u"XS"_s);
    ASSERT_TRUE(tap(u"valueFormDelete"_s));
    QObject *confirm = window->findChild<QObject *>(u"valueFormConfirm"_s);
    ASSERT_NE(confirm, nullptr);
    WAIT_FOR(confirm->property("opened").toBool());
    QMetaObject::invokeMethod(confirm, "accept");
    WAIT_EQ(lastTo(u"/api/attribute/values/12/7"_s).method, QByteArray("DELETE"));
    WAIT_FOR(!shown(u"setupValuesSheet"_s));
    ASSERT_TRUE(tap(u"setupValues_0"_s));
    settle();
    EXPECT_FALSE(shown(u"setupValue_0"_s));
}

// The entry form edits a copy: leaving it changes nothing. Its Save is off
// while the request runs, and the server's copy then takes the row.
TEST_F(ShopSetupTest, TheEntryFormEditsACopyAndSavesOnce)
{
    server->on("POST", u"/api/campaigns"_s,
        FakeReply::json(R"({"id":5,"title":"Winter","shop_id":12,"label":{"en":"Winter"}})").delayed(1500));
    ASSERT_NO_FATAL_FAILURE(openCampaigns());

    ASSERT_NO_FATAL_FAILURE(openSummer());
    typeInto(u"categoryFormName_en"_s, u"Autumn"_s);
    ASSERT_TRUE(tap(u"categoryFormBack"_s));
    WAIT_FOR(!shown(u"categoryForm"_s));
    ASSERT_NO_FATAL_FAILURE(openSummer());

    typeInto(u"categoryFormName_en"_s, u"Winter"_s);
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    EXPECT_FALSE(find(u"categoryFormSave"_s)->isEnabled());
    QMetaObject::invokeMethod(find(u"categoryFormSave"_s), "clicked");
    WAIT_FOR(!shown(u"categoryForm"_s));
    WAIT_EQ(rowTexts(), QStringList { u"Winter"_s });
    int posts = 0;
    for (const FakeRequest &r : server->requests())
        if (r.path == u"/api/campaigns" && r.method == "POST")
            ++posts;
    EXPECT_EQ(posts, 1);
    const JsonDoc body = JsonDoc::parse(lastTo(u"/api/campaigns"_s).body);
    EXPECT_EQ(body.root().whole(u"id"), 5);
    EXPECT_EQ(body.root().text(u"code"), QString());
    EXPECT_EQ(body.root().text(u"name"), u"{\"en\":\"Winter\"}"_s);
}

// An edited entry refused by the server keeps its form open with the
// server's message and the typed text; the next save's 2xx closes it.
TEST_F(ShopSetupTest, ARefusedEditKeepsTheEntryFormOpenWithTheMessage)
{
    server->on("POST", u"/api/campaigns"_s, FakeReply::error(422, u"That name is taken"_s));
    server->on("POST", u"/api/campaigns"_s,
        FakeReply::json(R"({"id":5,"title":"Winter","shop_id":12,"label":{"en":"Winter"}})"));
    ASSERT_NO_FATAL_FAILURE(openCampaigns());
    ASSERT_NO_FATAL_FAILURE(openSummer());
    typeInto(u"categoryFormName_en"_s, u"Winter"_s);
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(said().contains(u"That name is taken"_s));
    WAIT_FOR(find(u"categoryFormSave"_s)->isEnabled());
    EXPECT_TRUE(shown(u"categoryForm"_s));
    EXPECT_EQ(textOf(u"categoryFormName_en"_s), u"Winter"_s);

    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(!shown(u"categoryForm"_s));
    WAIT_EQ(rowTexts(), QStringList { u"Winter"_s });
}

// For a shop not on the server yet, entries are kept in the list only, each
// under its own key: two new campaigns are both kept. A code is asked where
// the kind has one.
TEST_F(ShopSetupTest, EntriesOfAShopNotYetSavedAreEachKept)
{
    server->on("GET", u"/api/campaigns"_s, FakeReply::json(R"({"data":[]})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    openShop(0);
    router()->to(u"/businesses/0/campaigns"_s);
    WAIT_FOR(shown(u"shopCampaignsPage"_s));
    for (const QString &title : { u"Launch"_s, u"Sales"_s }) {
        ASSERT_TRUE(tap(u"setupAdd"_s));
        EXPECT_FALSE(shown(u"categoryFormCode"_s));
        typeInto(u"categoryFormName_fr"_s, title);
        ASSERT_TRUE(tap(u"categoryFormSave"_s));
        WAIT_FOR(!shown(u"categoryForm"_s));
    }
    WAIT_EQ(rowTexts(), (QStringList { u"Launch"_s, u"Sales"_s }));
    for (const FakeRequest &r : server->requests())
        EXPECT_FALSE(r.method == "POST" && r.path == u"/api/campaigns") << r.path.toStdString();

    router()->to(u"/businesses/0/attributes"_s);
    WAIT_FOR(shown(u"shopAttributesPage"_s));
    ASSERT_TRUE(tap(u"setupAdd"_s));
    typeInto(u"categoryFormName_en"_s, u"Size"_s);
    QStringList said;
    MessageService *messages = MessageService::instance();
    const QMetaObject::Connection saying = QObject::connect(
        messages, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
            for (int i = first; i <= last; ++i)
                said << messages->data(messages->index(i), MessageService::MessageRole).toString();
        });
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(said.contains(u"Please provide a code"_s));
    QObject::disconnect(saying);
    EXPECT_TRUE(shown(u"categoryForm"_s));
}

// The settings page's texts and edits of the current shop.
TEST_F(ShopSetupTest, TheSettingsRowsReadAndWriteTheCurrentShop)
{
    ASSERT_NO_FATAL_FAILURE(start(1440));
    openShop(12);
    ShopSettings settings(*programServices());

    struct Delivery
    {
        qint64 min, max;
        QString text;
    };
    for (const Delivery &d :
        { Delivery { 3, 1, u"Within 24 hours"_s }, Delivery { 0, 0, u"Between 0 and 0 days to deliver"_s },
            Delivery { 2, 5, u"Between 2 and 5 days to deliver"_s } }) {
        settings.setMinDelivery(QString::number(d.min));
        settings.setMaxDelivery(QString::number(d.max));
        EXPECT_EQ(settings.deliveryText(), d.text);
    }
    // Text that is no whole number keeps the last one.
    settings.setMaxDelivery(QString());
    settings.setMaxDelivery(u"ten"_s);
    EXPECT_EQ(shops()->currentShop().maxDelivery, 5);

    settings.setSummaryTime(u"daily_summary_time"_s, 9, 5);
    EXPECT_EQ(shops()->currentShop().daily_summary_time, u"9:5"_s);
    EXPECT_EQ(settings.summaryStart(u"daily_summary_time"_s), (QVariantList { 9, 5 }));
    EXPECT_EQ(settings.summaryStart(u"week_summary_time"_s), (QVariantList { 18, 30 }));
    EXPECT_EQ(settings.weekText(), u"Every Sunday of the week at 18:30"_s);
    settings.setWeekDay(9);
    EXPECT_EQ(settings.weekText(), u"Every 9 of the week at 18:30"_s);
    const auto days = [](const QVariantList &rows) {
        QList<int> out;
        for (const QVariant &r : rows)
            out << r.value<SummaryDay>().day;
        return out;
    };
    EXPECT_EQ(days(settings.weekDays(u"mon"_s)), QList<int> { 1 });
    EXPECT_EQ(days(settings.weekDays(u"7"_s)), QList<int> { 7 });
    EXPECT_EQ(days(settings.monthDays(u"2"_s)), (QList<int> { 2, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28 }));

    // A country of another code drops the city; the zone stays recorded.
    City douala;
    douala.id = 3;
    douala.name = u"Douala"_s;
    douala.countryCode = u"CM"_s;
    Zone akwa;
    akwa.id = 8;
    akwa.cityId = 3;
    akwa.name = u"Akwa"_s;
    settings.chooseCity(douala);
    settings.chooseZone(akwa);
    EXPECT_EQ(settings.placeText(), u"Akwa, Douala"_s);
    Country gabon;
    gabon.id = 2;
    gabon.code = u"ga"_s;
    gabon.currency = u"XAF"_s;
    gabon.timezones = { u"Africa/Libreville"_s };
    settings.chooseCountry(gabon);
    EXPECT_EQ(shops()->currentShop().currencyCode, u"XAF"_s);
    EXPECT_EQ(shops()->currentShop().timezone, u"Africa/Libreville"_s);
    EXPECT_FALSE(shops()->currentShop().cityId.has_value());
    EXPECT_EQ(settings.placeText(), u"Akwa, "_s);

    // A place found takes the known country with its id and currency; a
    // place in no known country leaves no country id behind.
    Country cameroon;
    cameroon.id = 1;
    cameroon.code = u"CM"_s;
    cameroon.name = u"Cameroon"_s;
    cameroon.currency = u"XAF"_s;
    LocationController::instance()->addCountries({ QVariant::fromValue(cameroon) });
    Address found;
    found.name = u"Rue Joss"_s;
    found.countryCode = u"cm"_s;
    settings.takePlace(4.05, 9.7, found, false);
    EXPECT_EQ(shops()->currentShop().countryId, std::optional<qint64>(1));
    EXPECT_EQ(shops()->currentShop().address, u"Rue Joss"_s);
    EXPECT_EQ(shops()->currentShop().latitude, std::optional<double>(4.05));
    found.countryCode = u"ZZ"_s;
    settings.takePlace(1, 2, found, false);
    EXPECT_FALSE(settings.hasCountry());
    EXPECT_FALSE(shops()->currentShop().countryId.has_value());
    settings.takePlace(1, 2, found, true);
    EXPECT_EQ(shops()->currentShop().latitude, std::optional<double>(0));
    EXPECT_EQ(shops()->currentShop().address, QString());
}

// Rights decide the set-up entries; the orders figure opens the shop's own
// order list.
TEST_F(ShopSetupTest, TheSettingsPageOffersWhatTheRightsAllow)
{
    server->on(
        "GET", u"/api/v1/shops/2"_s, FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF",
        "order_products_count":3,"types":[{"id":1,"name":"Food"},{"id":2,"name":"Drinks"}]})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    {
        ShopSettings visitor(*programServices());
        openShop(2);
        EXPECT_TRUE(visitor.setupEntries().isEmpty());
        EXPECT_TRUE(visitor.catalogueEntries().isEmpty());
    }
    // The order list opens for who may see the orders.
    ASSERT_NO_FATAL_FAILURE(signInLocally({}, { u"edit-Attribute"_s, u"edit-Shop"_s, u"view-Order"_s }));
    router()->to(u"/shop/details/2?&shop_id=2"_s);
    WAIT_FOR(shown(u"shopDetails"_s));
    WAIT_FOR(shown(u"shopSetup_attributes"_s));
    for (const char16_t *other : { u"shopSetup_expense_categories", u"shopSetup_features",
             u"shopSetup_sources", u"shopSetup_mediums", u"shopSetup_campaigns", u"shopSetup_categories" })
        EXPECT_FALSE(shown(QString::fromUtf16(other))) << QString::fromUtf16(other).toStdString();
    ASSERT_TRUE(tap(u"shopFigure_orders"_s));
    WAIT_EQ(router()->location(), u"/businesses/2/orders"_s);
}

// The shop's catalogue categories: the picker lists the stored ones, then
// the server's pages of main categories (only the stored ones offline); one
// picked joins the shop without a save; one removed leaves it and the shop
// is saved.
TEST_F(ShopSetupTest, CatalogueCategoriesArePickedAndRemoved)
{
    // The main categories, two pages of them.
    // The staff loads of the sign-in ask "/types" for the settings' shop
    // types too, with no section, and may land after the picker's page:
    // the picker's own request is the one to read.
    int asked = 0;
    QString pageSize;
    server->handle("GET", u"/api/types"_s, [&asked, &pageSize](const FakeRequest &r) {
        if (r.queryValue(u"section"_s) != u"main")
            return FakeReply::json(R"({"data":[]})");
        ++asked;
        pageSize = r.queryValue(u"per_page"_s);
        if (r.queryValue(u"page"_s) == u"2")
            return FakeReply::json(R"({"data":[{"id":11,"name":"Tea"}],
                "meta":{"current_page":2,"last_page":2,"per_page":200,"to":3,"total":3}})");
        return FakeReply::json(R"({"data":[{"id":9,"name":"Bread"},{"id":10,"name":"Cakes"}],
            "meta":{"current_page":1,"last_page":2,"per_page":200,"to":2,"total":3}})");
    });
    server->on(
        "POST", u"/api/v1/shops"_s, FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF",
        "address":"Rue 1","country":{"id":1,"code":"CM","name":"Cameroon","currency":"XAF"},"country_id":1})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    Category bread;
    bread.id = 9;
    bread.name = u"Bread"_s;
    bread.shopId = 2;
    bread.toObjectBox(*startUp->objectBox()->store);
    makeSavable();

    const auto choices = [&] {
        QStringList names;
        for (int i = 0; shown(u"shopCategoryChoice_%1"_s.arg(i)); ++i)
            names << find(u"shopCategoryChoice_%1"_s.arg(i))->property("text").toString();
        return names;
    };
    startUp->registry().find<DataController>()->setMode(DataController::Offline);
    router()->to(u"/businesses/2/categories"_s);
    WAIT_FOR(shown(u"shopCategoriesPage"_s));
    ASSERT_TRUE(tap(u"shopCategoriesPicker"_s));
    WAIT_EQ(choices(), QStringList { u"Bread"_s });
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(shown(u"shopCategoriesMore"_s));

    startUp->registry().find<DataController>()->setMode(DataController::Online);
    router()->back();
    router()->to(u"/businesses/2/categories"_s);
    WAIT_FOR(shown(u"shopCategoriesPage"_s));
    ASSERT_TRUE(tap(u"shopCategoriesPicker"_s));
    WAIT_EQ(choices(), (QStringList { u"Bread"_s, u"Cakes"_s }));
    EXPECT_EQ(pageSize, u"200");
    ASSERT_TRUE(tap(u"shopCategoriesMore"_s));
    WAIT_EQ(choices(), (QStringList { u"Bread"_s, u"Cakes"_s, u"Tea"_s }));
    EXPECT_EQ(asked, 2);

    ASSERT_TRUE(tap(u"shopCategoryChoice_2"_s));
    WAIT_EQ(shops()->currentShop().types.size(), 1);
    EXPECT_EQ(shops()->currentShop().types.at(0).name, u"Tea"_s);
    EXPECT_EQ(shops()->currentShop().types.at(0).id, std::optional<qint64>(11));
    WAIT_FOR(find(u"shopCategoryChoice_2"_s)->property("highlighted").toBool());
    EXPECT_EQ(lastTo(u"/api/v1/shops"_s).method, QByteArray());

    ASSERT_TRUE(tap(u"shopCategoryRemove_0"_s));
    WAIT_EQ(lastTo(u"/api/v1/shops"_s).method, QByteArray("POST"));
    EXPECT_TRUE(shops()->currentShop().types.isEmpty());
}

// The receipt template: an edited picture is sent, and once the server has
// it the shop is saved with it; a refused upload saves nothing. "Remove"
// drops it and saves at once.
TEST_F(ShopSetupTest, TheReceiptTemplateIsSentBeforeTheShopIsSaved)
{
    server->on(
        "POST", u"/api/v1/shops"_s, FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF"})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    makeSavable();
    ShopSettings settings(*programServices());
    const auto posts = [&](const QString &path) {
        int n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.path == path && r.method == "POST";
        return n;
    };
    Photo edited;
    edited.name = u"receipt.jpg"_s;
    edited.bytes = QByteArray("jpeg bytes");

    server->enqueue(FakeReply::error(500));
    settings.takeReceiptFooter(edited);
    WAIT_EQ(posts(u"/api/fileupload"_s), 1);
    EXPECT_TRUE(settings.hasReceiptFooter());
    EXPECT_EQ(settings.receiptFooterUrl(), QString());

    server->on("POST", u"/api/fileupload"_s, FakeReply::json(R"({"id":31,"url":"https://cdn/receipt.jpg"})"));
    settings.takeReceiptFooter(edited);
    WAIT_EQ(posts(u"/api/v1/shops"_s), 1);
    EXPECT_EQ(posts(u"/api/fileupload"_s), 2);
    const FakeRequest saved = lastTo(u"/api/v1/shops"_s);
    ASSERT_NE(saved.part("receipt_footer_id"), nullptr);
    EXPECT_EQ(saved.part("receipt_footer_id")->data, "31");

    settings.removeReceiptFooter();
    EXPECT_FALSE(settings.hasReceiptFooter());
    WAIT_EQ(posts(u"/api/v1/shops"_s), 2);
}

// The settings page shows the shop's slide show; "Get Shop Info from Photo"
// opens the content generator, whose edits land in the current shop, which
// the shop under edit is again once it closed; the market zone row picks
// among the city's zones.
TEST_F(ShopSetupTest, TheSettingsPageGeneratesInfoIntoTheCurrentShopAndPicksAZone)
{
    server->on(
        "GET", u"/api/v1/shops/2"_s, FakeReply::json(R"({"id":2,"title":"Boutique","currency_code":"XAF",
        "address":"Rue 1","latitude":4.05,"longitude":9.7,
        "country":{"id":37,"code":"CM","name":"Cameroon","currency":"XAF"},"country_id":37,
        "city":{"id":21,"code":"DLA","name":"Douala","country_code":"CM"},"city_id":21,
        "photos":[{"id":4,"url":"https://example.org/front.jpg"}]})"));
    server->on("GET", u"/api/zones"_s,
        FakeReply::json(R"({"data":[{"id":3,"code":"MC","name":"Marché Central","city_id":21}],
        "meta":{"to":0,"current_page":1,"per_page":20}})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signInLocally({}, { u"edit-Shop"_s }));
    router()->to(u"/shop/details/2?&shop_id=2"_s);
    WAIT_FOR(shown(u"shopDetails"_s));
    WAIT_FOR(shown(u"shopSlideShow"_s));
    // The business page's and the settings page's loads of the shop are
    // over: none lands over the edits below.
    const auto fetched = [this] {
        qsizetype n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.method == "GET" && r.path == u"/api/v1/shops/2";
        return n;
    };
    WAIT_FOR(
        fetched() >= 3 && nothingInFlight(*BaseService::environment().network) && !shops()->shopLoading());
    EXPECT_EQ(shops()->currentShop().title, u"Boutique"_s);

    ASSERT_TRUE(tap(u"shopInfoFromPhoto"_s));
    WAIT_FOR(shown(u"shopContentGenerator"_s));
    auto *generator = find(u"shopContentGenerator"_s)->property("wizard").value<ShopWizard *>();
    ASSERT_NE(generator, nullptr);
    generator->setTitle(u"Chez Ama"_s);
    EXPECT_EQ(shops()->currentShop().title, u"Chez Ama"_s);
    ASSERT_TRUE(tap(u"generatorBack"_s));
    WAIT_FOR(!shown(u"shopContentGenerator"_s));
    EXPECT_EQ(shops()->shopUnderEdit().title, u"Chez Ama"_s);
    EXPECT_EQ(shops()->shopUnderEdit().id, 2);

    ASSERT_TRUE(tap(u"shopAddress"_s));
    WAIT_FOR(shown(u"shopAddressZone"_s));
    ASSERT_TRUE(tap(u"shopAddressZone"_s));
    WAIT_FOR(shown(u"shopAddressZoneRow0"_s));
    EXPECT_EQ(lastTo(u"/api/zones"_s).queryValue(u"city"_s), u"21"_s);
    ASSERT_TRUE(tap(u"shopAddressZoneRow0"_s));
    WAIT_EQ(shops()->currentShop().zoneId, std::optional<qint64>(3));
    EXPECT_EQ(shops()->currentShop().zone->name, u"Marché Central"_s);
    WAIT_FOR(!shown(u"shopAddressZoneRow0"_s));
    // The open address sheet shows the choice at once.
    WAIT_EQ(find(u"shopAddressZone"_s)->property("subtitle").toString(), u"Marché Central"_s);
}
