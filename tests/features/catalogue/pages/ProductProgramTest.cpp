// The catalogue as the running program opens it: start-up's controllers, hub
// and store, its router and window, a shop's staff member signed in, over
// the fake server.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/listings/controllers/SellController.h"
#include "models/catalogue/Variant.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LocalFiles.h"
#include "screens/HomeActions.h"
#include "screens/user/LoginActions.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/QmlHarness.h"
#include "support/ShopStaff.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProductProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
        server.on("GET", u"/api/v3/products/5"_s,
            FakeReply::json(
                R"({"id":5,"title":"Kente cloth","price":1250,"shop_id":2,"currency_code":"XAF"})"));
    }

    // Starts the program and signs in the shop's staff member (shop 2).
    void start()
    {
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        putShopAndMember(*startUp->objectBox()->store, u"ama"_s, { u"shop_admin"_s });
        LoginActions login(*programServices());
        QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
        WAIT_EQ(startUp->registry().find<ShopController>()->currentShop().id, 2);
        // The sign-in's own navigation comes last; a page opened before it
        // would be swept away.
        WAIT_EQ(startUp->router()->location(), u"/businesses/2"_s);
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
        window->show();
    }

    // A shown item of the window, popups included.
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        for (QQuickItem *item : QmlHarness::itemsNamed(root, name))
            if (item->isVisible())
                return item;
        return nullptr;
    }
    bool tap(const QString &name) const
    {
        QQuickItem *target = find(name);
        if (!target || !target->isEnabled())
            return false;
        return QMetaObject::invokeMethod(target, "clicked");
    }
    QList<FakeRequest> requestsTo(const QByteArray &method, const QString &path) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.method == method && r.path == path)
                out.append(r);
        return out;
    }
    static int messagesSaying(const QString &text)
    {
        MessageService *bar = MessageService::instance();
        int n = 0;
        for (int row = 0; row < bar->rowCount(); ++row)
            n += bar->data(bar->index(row), MessageService::MessageRole).toString() == text;
        return n;
    }
    static QByteArray field(const FakeRequest &r, const QByteArray &name)
    {
        const FakePart *part = r.part(name);
        return part ? part->data : QByteArray("<absent>");
    }

    // Starts the program on product 6 in English, with `unsent` picked for
    // it and not sent yet, and opens the finder's options on the server's
    // candidates (three at least).
    void openFinderWith(const Photo &unsent)
    {
        start();
        // The candidates' names are read in the interface's language.
        startUp->store()->container(u"language"_s)->write(u"language"_s, "\"en\"");
        ProductController *products = startUp->registry().find<ProductController>();
        startUp->router()->to(u"/products/6"_s);
        WAIT_EQ(products->product().id, 6);
        Product edited = products->product();
        edited.unsavedPhotos = { unsent };
        products->setProduct(edited);
        WAIT_FOR(find(u"generateContent"_s) != nullptr);
        ASSERT_TRUE(tap(u"generateContent"_s));
        WAIT_FOR(find(u"optionTitle_2"_s) != nullptr);
    }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};

// "New Product" after viewing a product: the page shows a new product of the
// shop, and Save posts it as the shop's listing; the product viewed before is
// neither shown nor sent. The saved product's page replaces the new one.
TEST_F(ProductProgramTest, newProductSavesANewListingOfTheShopAndLeavesTheProductViewedBefore)
{
    server.on("POST", u"/api/v3/products"_s,
        FakeReply::json(R"({"id":40,"type":"product","type_id":77,"shop_id":2,"unsaved":0,
            "sellable":{"id":77,"title":"Bogolan","price":3000,"shop_id":2,"currency_code":"XAF"}})"));
    start();
    ProductController *products = startUp->registry().find<ProductController>();
    ASSERT_NE(products, nullptr);

    startUp->router()->to(u"/products/5"_s);
    WAIT_EQ(products->product().id, 5);
    WAIT_FOR(find(u"productPage"_s) != nullptr);

    // The home sheet's entry opens the route it gives.
    HomeActions actions;
    const QString route = actions.routeForSession(u"New Product"_s);
    ASSERT_TRUE(route.startsWith(u"/products/0?&uid="_s)) << route.toStdString();
    startUp->router()->to(route);
    WAIT_EQ(products->product().id, 0);
    const Product fresh = products->product();
    ASSERT_TRUE(fresh.uid.has_value());
    EXPECT_TRUE(route.endsWith(QString::fromUtf8(QUrl::toPercentEncoding(*fresh.uid))))
        << route.toStdString();
    EXPECT_EQ(fresh.shopId.value_or(0), 2);
    ASSERT_TRUE(fresh.shop);
    EXPECT_EQ(fresh.shop->id, 2);
    ASSERT_TRUE(fresh.shops.has_value());
    ASSERT_EQ(fresh.shops->size(), 1);
    EXPECT_EQ(fresh.shops->first().id, 2);
    EXPECT_EQ(fresh.currencyCode, u"XAF"_s);
    EXPECT_TRUE(fresh.title.isEmpty()) << "not the product viewed before";

    products->editTitle(u"Bogolan"_s);
    WAIT_FOR(find(u"saveButton"_s) != nullptr);
    ASSERT_TRUE(tap(u"saveButton"_s));
    WAIT_EQ(requestsTo("POST", u"/api/v3/products"_s).size(), qsizetype(1));
    const FakeRequest sent = requestsTo("POST", u"/api/v3/products"_s).first();
    EXPECT_EQ(field(sent, "id"), "0");
    EXPECT_EQ(field(sent, "uid"), fresh.uid->toUtf8());
    EXPECT_EQ(field(sent, "title"), "Bogolan");
    EXPECT_EQ(field(sent, "shop_id"), "2");
    EXPECT_EQ(field(sent, "with_sell"), "true");
    EXPECT_EQ(field(sent, "shops"), "[2]");

    // The saved product's page takes the new one's place.
    WAIT_EQ(startUp->router()->location(), u"/products/77"_s);
    EXPECT_EQ(products->product().id, 77);
    DataController *hub = startUp->registry().find<DataController>();
    ASSERT_NE(hub, nullptr);
    const QList<Sell> sells = hub->sellList().records();
    const qsizetype listed = std::count_if(
        sells.cbegin(), sells.cend(), [](const Sell &s) { return s.id == 40 && s.typeId == 77; });
    EXPECT_EQ(listed, 1) << "the shop's new listing";
    const Shop &shop = startUp->registry().find<ShopController>()->currentShop();
    EXPECT_TRUE(std::any_of(
        shop.products.cbegin(), shop.products.cend(), [](const Product &p) { return p.id == 77; }));
    // The product viewed before: unchanged, and never posted.
    const auto viewed = std::find_if(products->products().cbegin(), products->products().cend(),
        [](const Product &p) { return p.id == 5; });
    if (viewed != products->products().cend()) {
        EXPECT_EQ(viewed->title, u"Kente cloth"_s);
    }
    EXPECT_EQ(requestsTo("POST", u"/api/v3/products"_s).size(), 1);
}

// The product page of a shop's product, for its staff: the bar's photo and
// variant buttons open the photo manager and the variants page; the price
// calculator's reduction type is kept in the settings.
// A product page put in place of the only page (a similar product picked
// from its sheet, a link): its back arrow leads home.
TEST_F(ProductProgramTest, backFromTheOnlyPageLeadsHome)
{
    start();
    const QString home = startUp->router()->land(u"/"_s).location;
    ProductController *products = startUp->registry().find<ProductController>();
    startUp->router()->offAll(u"/products/5"_s);
    WAIT_EQ(products->product().id, 5);
    WAIT_FOR(find(u"productBack"_s) != nullptr);
    ASSERT_TRUE(tap(u"productBack"_s));
    WAIT_EQ(startUp->router()->location(), home);
    EXPECT_EQ(startUp->router()->depth(), 1);
}

TEST_F(ProductProgramTest, theBarOpensThePhotoManagerAndTheCalculatorKeepsTheChosenType)
{
    start();
    ProductController *products = startUp->registry().find<ProductController>();
    startUp->router()->to(u"/products/5"_s);
    WAIT_EQ(products->product().id, 5);
    WAIT_FOR(find(u"productActionBar"_s) != nullptr);
    EXPECT_NE(find(u"saveButton"_s), nullptr);
    EXPECT_NE(find(u"barBuyButton"_s), nullptr);
    {
        // In French the phone's bar still reads "Buy" whole beside the
        // owner's buttons.
        const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
        Translator::instance()->setLanguage(u"fr_FR"_s);
        ASSERT_TRUE(nextFrame(window));
        const QQuickItem *buy = find(u"barBuyButton"_s);
        EXPECT_GE(buy->width() + 0.5, buy->implicitWidth()) << "J'achette cut";
        EXPECT_LE(buy->mapToScene(QPointF(buy->width(), 0)).x(), window->width());
        const QQuickItem *save = find(u"saveButton"_s);
        EXPECT_GE(save->width() + 0.5, save->implicitWidth()) << "Enregistrer cut";
    }

    ASSERT_TRUE(tap(u"barPhotosButton"_s));
    WAIT_FOR(find(u"productPhotosManager"_s) != nullptr);

    // The price editor's reduction in percent: the product stores the type,
    // and so do the settings, for the next run.
    QObject *priceSheet = nullptr;
    WAIT_FOR((priceSheet = startUp->engine()->rootObjects().value(0)->findChild<QObject *>(u"priceSheet"_s)));
    QMetaObject::invokeMethod(priceSheet, "open");
    WAIT_FOR(find(u"reductionPercent"_s) != nullptr);
    ASSERT_TRUE(tap(u"reductionPercent"_s));
    WAIT_EQ(products->product().reductionType, u"percentage"_s);
    EXPECT_EQ(
        startUp->registry().find<SettingController>()->chosenType(u"reduction_type"_s), u"percentage"_s);
    KvContainer *settings = startUp->store()->container(u"settings"_s);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->read(u"reduction_type"_s), "\"percentage\"");
}

// The photo editor of the product's photos sits over the product page:
// "Done" closes it and leaves the person on the product.
TEST_F(ProductProgramTest, thePhotoEditorsDoneClosesItOverTheProductPage)
{
    const QByteArray picture = server.url(u"/pictures/6.jpg"_s).toString().toUtf8();
    server.on("GET", u"/api/v3/products/6"_s,
        FakeReply::json(R"({"id":6,"title":"Basket","price":900,"stock":4,
        "shop_id":2,"currency_code":"XAF","photos":[{"id":3,"url":")"
            + picture + R"("}]})"));
    start();
    ProductController *products = startUp->registry().find<ProductController>();
    startUp->router()->to(u"/products/6"_s);
    WAIT_EQ(products->product().id, 6);
    WAIT_FOR(find(u"barPhotosButton"_s) != nullptr);
    ASSERT_TRUE(tap(u"barPhotosButton"_s));
    WAIT_FOR(find(u"mediaEdit_0"_s) != nullptr);
    ASSERT_TRUE(tap(u"mediaEdit_0"_s));
    WAIT_FOR(find(u"photosDone"_s) != nullptr);
    ASSERT_TRUE(tap(u"photosDone"_s));
    WAIT_FOR(find(u"photosDone"_s) == nullptr);
    EXPECT_EQ(startUp->router()->location(), u"/products/6"_s);
    EXPECT_NE(find(u"productPhotosManager"_s), nullptr);
}

// "Generate content" on a shop's product whose photos are all on the server:
// the product goes without photo parts, the first of three candidates fills
// it and the options open; with two candidates left the button opens them
// again, with one it searches again.
TEST_F(ProductProgramTest, theFinderAppliesTheFirstOfThreeCandidatesAndOpensTheOptions)
{
    const QByteArray picture = server.url(u"/pictures/6.jpg"_s).toString().toUtf8();
    server.on("GET", u"/api/v3/products/6"_s,
        FakeReply::json(R"({"id":6,"title":"Basket","price":900,"stock":4,
        "shop_id":2,"currency_code":"XAF","photos":[{"id":3,"url":")"
            + picture + R"("}]})"));
    server.on("POST", u"/api/find_products"_s, FakeReply::json(R"([
        {"name":{"en":"Woven basket","fr":"Panier tissé"},"description":{"en":"Raffia"},"price":1500,"stock":"7",
         "categories":[{"id":4,"name":"Baskets"}],"features":[{"id":9,"name":"Colour"}]},
        {"name":{"fr":"Panier"},"price":2500,"stock":3},
        {"description":{"en":"Large"}}])"));
    start();
    // The candidates' names are read in the interface's language.
    startUp->store()->container(u"language"_s)->write(u"language"_s, "\"en\"");
    ProductController *products = startUp->registry().find<ProductController>();
    startUp->router()->to(u"/products/6"_s);
    WAIT_EQ(products->product().id, 6);
    WAIT_FOR(find(u"generateContent"_s) != nullptr);
    ASSERT_TRUE(tap(u"generateContent"_s));
    WAIT_FOR(find(u"optionsPage"_s) != nullptr);
    ASSERT_EQ(requestsTo("POST", u"/api/find_products"_s).size(), 1);
    const FakeRequest sent = requestsTo("POST", u"/api/find_products"_s).first();
    EXPECT_EQ(sent.part("photo[]"), nullptr) << "its photos are on the server";
    EXPECT_EQ(sent.part("categories"), nullptr);
    EXPECT_EQ(field(sent, "api"), "true");
    EXPECT_EQ(field(sent, "with_sell"), "true");
    EXPECT_EQ(field(sent, "title"), "Basket");

    // The first candidate's names, description and categories; not its price.
    Product found = products->product();
    EXPECT_EQ(found.title, u"Woven basket"_s);
    EXPECT_EQ(found.description, u"Raffia"_s);
    ASSERT_EQ(found.categories.size(), 1);
    EXPECT_EQ(found.categories.first().name, u"Baskets"_s);
    EXPECT_EQ(found.price, 900);
    ASSERT_TRUE(found.features && found.features->size() == 1);
    // The found feature joins the shop's list, kept for the next run.
    KvContainer *features = startUp->store()->container(u"features"_s);
    ASSERT_NE(features, nullptr);
    WAIT_FOR(features->read(u"features"_s).contains("Colour"));
    EXPECT_EQ(find(u"optionTitle_1"_s)->property("text").toString(), u"Unknown"_s);
    EXPECT_EQ(find(u"optionTitle_2"_s)->property("text").toString(), u""_s);

    // Another made the main one takes its price and stock; a name without
    // this language leaves the title empty.
    ASSERT_TRUE(tap(u"optionMakeMain_1"_s));
    WAIT_EQ(products->product().price, 2500);
    EXPECT_EQ(products->product().stock, 3);
    EXPECT_TRUE(products->product().title.isEmpty());

    // The fields write into the candidate: a number, no number (nothing
    // changes), then empty and negative (both 0).
    auto edit = [this](const QString &name, const QString &text) {
        QQuickItem *field = find(name);
        ASSERT_NE(field, nullptr);
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "textEdited");
    };
    struct Edit
    {
        QString price;
        QString stock;
        double wantPrice;
        qint64 wantStock;
    };
    for (const Edit &e : { Edit { u"1200"_s, u"8"_s, 1200, 8 }, Edit { u"abc"_s, u"x"_s, 1200, 8 },
             Edit { u""_s, u"-5"_s, 0, 0 } }) {
        SCOPED_TRACE(e.price.toStdString() + " " + e.stock.toStdString());
        edit(u"optionPrice_1"_s, e.price);
        edit(u"optionStock_1"_s, e.stock);
        ASSERT_TRUE(tap(u"optionMakeMain_1"_s));
        WAIT_EQ(products->product().price, e.wantPrice);
        EXPECT_EQ(products->product().stock, e.wantStock);
    }

    // Two left: the button opens the options again; one left: it searches.
    ASSERT_TRUE(tap(u"optionRemove_2"_s));
    WAIT_FOR(find(u"optionTitle_2"_s) == nullptr);
    ASSERT_TRUE(tap(u"optionsBack"_s));
    WAIT_FOR(find(u"optionsPage"_s) == nullptr);
    ASSERT_TRUE(tap(u"generateContent"_s));
    WAIT_FOR(find(u"optionsPage"_s) != nullptr);
    EXPECT_EQ(requestsTo("POST", u"/api/find_products"_s).size(), 1);
    // The candidate leaves at once; the variant waits on the photo editor,
    // whose first photo (on the server already) it takes without an upload.
    ASSERT_TRUE(tap(u"optionAddVariant_0"_s));
    WAIT_FOR(find(u"optionTitle_1"_s) == nullptr);
    WAIT_FOR(find(u"photosDone"_s) != nullptr);
    EXPECT_EQ(find(u"photosTitle"_s)->property("text").toString().toStdString(), "Photos");
    EXPECT_NE(find(u"product-photos"_s), nullptr);
    EXPECT_TRUE(products->product().variants.isEmpty());
    ASSERT_TRUE(tap(u"photosDone"_s));
    WAIT_EQ(products->product().variants.size(), 1);
    EXPECT_EQ(products->product().variants.first().name, u"Woven basket"_s);
    ASSERT_TRUE(products->product().variants.first().photo);
    EXPECT_EQ(products->product().variants.first().photo->id.value_or(0), 3);
    EXPECT_TRUE(requestsTo("POST", u"/api/fileupload"_s).isEmpty());
    EXPECT_EQ(startUp->router()->location(), u"/products/6"_s) << "closing the editor leaves the page";
    ASSERT_TRUE(tap(u"optionsBack"_s));
    WAIT_FOR(find(u"optionsPage"_s) == nullptr);
    ASSERT_TRUE(tap(u"generateContent"_s));
    WAIT_EQ(requestsTo("POST", u"/api/find_products"_s).size(), 2);
}

// A photo not sent yet goes with the search as "photo[]". "Create new
// product": a refused save keeps the candidate and says nothing of success;
// a taken one says so and the candidate leaves the options.
// The finder saves what it finds for the current shop: the owner of shop 2
// looking at another shop's product is not offered it, and the shop's own
// product offers it again.
TEST_F(ProductProgramTest, theFinderIsOfferedOnlyOnAProductOfTheCurrentShop)
{
    server.on("GET", u"/api/v3/products/8"_s,
        FakeReply::json(R"({"id":8,"title":"Mat","price":700,"stock":2,"shop_id":5,"currency_code":"XAF"})"));
    server.on("GET", u"/api/v3/products/6"_s,
        FakeReply::json(
            R"({"id":6,"title":"Basket","price":900,"stock":4,"shop_id":2,"currency_code":"XAF"})"));
    start();
    ProductController *products = startUp->registry().find<ProductController>();
    startUp->router()->to(u"/products/8"_s);
    WAIT_EQ(products->product().id, 8);
    // The owner's tools are there, the finder is not.
    WAIT_FOR(find(u"stageSku"_s) != nullptr);
    EXPECT_EQ(find(u"generateContent"_s), nullptr);

    startUp->router()->to(u"/products/6"_s);
    WAIT_EQ(products->product().id, 6);
    WAIT_FOR(find(u"generateContent"_s) != nullptr);
}

TEST_F(ProductProgramTest, aCandidateSavedAsAProductOfItsOwnLeavesTheOptionsOnlyOnceSaved)
{
    server.on("GET", u"/api/v3/products/6"_s, FakeReply::json(R"({"id":6,"title":"Basket","price":900,
        "shop_id":2,"shop":{"id":2,"title":"Boutique","currency_code":"XAF"},"currency_code":"XAF","photos":[{"id":3}]})"));
    server.on("POST", u"/api/find_products"_s, FakeReply::json(R"([{"name":{"en":"Tray"}},
        {"name":{"en":"Lamp"},"price":4000,"stock":2},{"name":{"en":"Mat"}}])"));
    server.on("POST", u"/api/v3/products"_s, FakeReply::error(500));
    server.on(
        "POST", u"/api/v3/products"_s, FakeReply::json(R"({"id":41,"type":"product","type_id":78,"shop_id":2,
        "sellable":{"id":78,"title":"Lamp","price":4000,"shop_id":2,"currency_code":"XAF"}})"));
    // A photo picked for it and not sent yet goes with the search.
    Photo unsent;
    unsent.name = u"lamp.jpg"_s;
    unsent.bytes = QByteArray("lamp picture");
    ASSERT_NO_FATAL_FAILURE(openFinderWith(unsent));
    ProductController *products = startUp->registry().find<ProductController>();
    const FakeRequest searched = requestsTo("POST", u"/api/find_products"_s).first();
    const FakePart *part = searched.part("photo[]");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->data, "lamp picture");
    EXPECT_TRUE(part->fileName.endsWith("lamp.jpg")) << part->fileName.toStdString();

    // Each save goes through the photo editor first; closed without "Done"
    // the new product keeps the product's photos.
    auto createFrom = [this](const QString &option) {
        ASSERT_TRUE(tap(option));
        QObject *editor = startUp->engine()->rootObjects().value(0)->findChild<QObject *>(u"finderPhotos"_s);
        ASSERT_NE(editor, nullptr);
        WAIT_FOR(editor->property("opened").toBool());
        QMetaObject::invokeMethod(editor, "close");
    };
    createFrom(u"optionCreate_1"_s);
    WAIT_EQ(requestsTo("POST", u"/api/v3/products"_s).size(), 1);
    EXPECT_EQ(find(u"optionTitle_1"_s)->property("text").toString(), u"Lamp"_s);

    createFrom(u"optionCreate_1"_s);
    WAIT_EQ(requestsTo("POST", u"/api/v3/products"_s).size(), 2);
    WAIT_FOR(find(u"optionTitle_2"_s) == nullptr);
    // Had the refused save dropped "Lamp", this tap would have saved "Mat".
    EXPECT_EQ(find(u"optionTitle_1"_s)->property("text").toString(), u"Mat"_s);
    WAIT_EQ(messagesSaying(u"Product added successfully"_s), 1);
    const FakeRequest sent = requestsTo("POST", u"/api/v3/products"_s).last();
    EXPECT_TRUE(field(sent, "uid").startsWith("P-")) << field(sent, "uid").toStdString();
    EXPECT_TRUE(field(sent, "uid").contains("-2-")) << "the shop's id";
    EXPECT_EQ(field(sent, "title"), "Lamp");
    EXPECT_EQ(field(sent, "price"), "4000.0");
    EXPECT_EQ(field(sent, "shop_id"), "2");
    EXPECT_EQ(field(sent, "currency_code"), "XAF");
    EXPECT_EQ(products->product().id, 6) << "the product worked on stays";
}

// "Add to variants" on a product whose photo was picked here: the photo
// editor's first picture goes up to "/fileupload" for the product. A refused
// upload leaves the variant with the local picture; a taken one gives the
// variant the server's record, which joins the product's photos.
TEST_F(ProductProgramTest, aVariantsEditedPhotoIsUploadedForTheProduct)
{
    server.on("GET", u"/api/v3/products/6"_s, FakeReply::json(R"({"id":6,"title":"Basket","price":900,
        "shop_id":2,"currency_code":"XAF"})"));
    server.on("POST", u"/api/find_products"_s, FakeReply::json(R"([{"name":{"en":"Tray"}},
        {"name":{"en":"Lamp"}},{"name":{"en":"Mat"}}])"));
    server.on("POST", u"/api/fileupload"_s, FakeReply::error(500));
    server.on("POST", u"/api/fileupload"_s,
        FakeReply::json(R"({"id":12,"url":"https://cdn.example/12.jpg"})", 201));
    Photo unsent;
    unsent.name = u"lamp.png"_s;
    unsent.description = u"Brass lamp"_s;
    unsent.bytes = QByteArray("lamp picture");
    ASSERT_NO_FATAL_FAILURE(openFinderWith(unsent));
    ProductController *products = startUp->registry().find<ProductController>();

    ASSERT_TRUE(tap(u"optionAddVariant_1"_s));
    WAIT_FOR(find(u"photosDone"_s) != nullptr);
    ASSERT_TRUE(tap(u"photosDone"_s));
    WAIT_EQ(products->product().variants.size(), 1);
    ASSERT_EQ(requestsTo("POST", u"/api/fileupload"_s).size(), 1);
    const FakeRequest sent = requestsTo("POST", u"/api/fileupload"_s).first();
    const FakePart *file = sent.part("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->data, "lamp picture");
    EXPECT_TRUE(file->fileName.endsWith(".png")) << file->fileName.toStdString();
    EXPECT_EQ(field(sent, "folder"), "/products/");
    EXPECT_EQ(field(sent, "type"), "photo");
    EXPECT_EQ(field(sent, "description"), "Brass lamp");
    EXPECT_EQ(field(sent, "fileable_type"), "product");
    EXPECT_EQ(field(sent, "fileable_id"), "6");
    const Variant refused = products->product().variants.first();
    ASSERT_TRUE(refused.photo);
    EXPECT_EQ(refused.photo->bytes.value_or(QByteArray()), QByteArray("lamp picture"))
        << "the chosen local picture stays";
    EXPECT_EQ(refused.fileId, 0);

    WAIT_FOR(find(u"photosDone"_s) == nullptr);
    ASSERT_TRUE(tap(u"optionAddVariant_1"_s));
    WAIT_FOR(find(u"photosDone"_s) != nullptr);
    ASSERT_TRUE(tap(u"photosDone"_s));
    WAIT_EQ(products->product().variants.size(), 2);
    EXPECT_EQ(requestsTo("POST", u"/api/fileupload"_s).size(), 2);
    const Variant taken = products->product().variants.last();
    EXPECT_EQ(taken.name, u"Mat"_s);
    ASSERT_TRUE(taken.photo);
    EXPECT_EQ(taken.photo->id.value_or(0), 12);
    EXPECT_EQ(taken.fileId, 12);
    const std::optional<QList<Photo>> photos = products->product().photos;
    ASSERT_TRUE(photos);
    EXPECT_TRUE(std::any_of(photos->cbegin(), photos->cend(), [](const Photo &p) { return p.id == 12; }));
    // The kept copy left the program's folder once sent.
    EXPECT_TRUE(QDir(LocalFiles::folder()).entryList(QDir::Files).filter(u".png"_s).isEmpty());
}

// A product saved from its page replaces the market's copy in its listing:
// the market shows the saved title without being loaded again.
TEST_F(ProductProgramTest, aSavedProductShowsInItsMarketListing)
{
    server.on(
        "POST", u"/api/v3/products"_s, FakeReply::json(R"({"id":30,"type":"product","type_id":5,"shop_id":2,
            "sellable":{"id":5,"title":"Kente wax","price":1400,"shop_id":2,"currency_code":"XAF"}})"));
    start();
    ProductController *products = startUp->registry().find<ProductController>();
    SellController *market = startUp->registry().find<SellController>();
    ASSERT_NE(market, nullptr);
    Product listed;
    listed.id = 5;
    listed.title = u"Kente cloth"_s;
    listed.price = 1250;
    Sell other;
    other.id = 31;
    other.type = u"product"_s;
    other.typeId = 6;
    Sell listing;
    listing.id = 30;
    listing.type = u"product"_s;
    listing.typeId = 5;
    listing.product = listed;
    market->setSells({ other, listing });

    startUp->router()->to(u"/products/5"_s);
    WAIT_EQ(products->product().id, 5);
    products->editTitle(u"Kente wax"_s);
    WAIT_FOR(find(u"saveButton"_s) != nullptr);
    ASSERT_TRUE(tap(u"saveButton"_s));
    WAIT_EQ(requestsTo("POST", u"/api/v3/products"_s).size(), qsizetype(1));
    const auto listingOf = [market](qint64 id) {
        const QList<Sell> &sells = market->sells();
        const auto at
            = std::find_if(sells.cbegin(), sells.cend(), [id](const Sell &s) { return s.id == id; });
        return at != sells.cend() ? *at : Sell();
    };
    WAIT_FOR(listingOf(30).product && listingOf(30).product->title == u"Kente wax"_s);
    EXPECT_EQ(listingOf(30).product->price, 1400);
    EXPECT_FALSE(listingOf(31).product) << "another listing keeps what it had";
    EXPECT_EQ(market->sells().size(), 2);
    EXPECT_EQ(requestsTo("GET", u"/api/v1/sells"_s).size(), 0) << "no reload";
}

} // namespace
