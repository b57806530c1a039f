// The shop-creation wizard through the running program: the start-up, the
// router, the real controllers and the window, against the fake server.

#include "ShopProgram.h"

#include "app/ProgramServiceList.h"
#include "core/json/JsonDoc.h"
#include "features/location/controllers/LocationController.h"
#include "features/shop/pages/ShopSettings.h"
#include "features/shop/pages/ShopWizard.h"
#include "models/people/Account.h"
#include "platform/ProgramServices.h"
#include "platform/media/LocalFiles.h"
#include "screens/NavController.h"
#include "support/GeneratedPictures.h"

#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class ShopWizardTest : public ShopProgram
{
protected:
    // A user without shops signed in over the server; the home shown.
    void signIn()
    {
        server->on("POST", u"/api/connect"_s,
            FakeReply::json(
                R"({"id":5,"access_token":"t1","name":"Ama","phone":"+237600000000","shops":[]})"));
        LoginActions login(*programServices());
        QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
        WAIT_FOR(startUp->registry().find<AuthController>()->isLogged());
        // The sign-in's own opening first, or it sweeps the wizard away.
        WAIT_EQ(router()->location(), u"/"_s);
        settle();
    }
    // The wizard opened as its "Create Shop" entries open it, or at a route.
    void openWizard(const QString &route = {})
    {
        // From the home, so that the page found is the one opened now.
        if (shown(u"shopFormInfo"_s)) {
            router()->offAll(u"/"_s);
            WAIT_FOR(!shown(u"shopFormInfo"_s));
        }
        if (route.isEmpty())
            shops()->startShopCreation();
        else
            router()->to(route);
        WAIT_FOR(shown(u"shopFormInfo"_s));
        settle();
    }
    ShopWizard *wizard() const
    {
        QQuickItem *page = find(u"shopFormInfo"_s);
        return page ? page->findChild<ShopWizard *>() : nullptr;
    }
    int pageShown() const
    {
        QQuickItem *pages = find(u"shopFormPages"_s);
        return pages ? pages->property("currentIndex").toInt() : -1;
    }
    bool typeInto(const QString &name, const QString &text)
    {
        QQuickItem *field = find(name);
        if (!field)
            return false;
        window->requestActivate();
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        settle();
        return true;
    }
    // A picture picked on this machine, not yet on the server.
    Photo pickedPhoto(const QString &name)
    {
        const QString file = path() + u"/"_s + name;
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(encoded(scene(int(name.size())), "JPG"));
        out.close();
        LocalFiles::noteOwn(file);
        Photo photo;
        photo.name = name;
        photo.path = file;
        return photo;
    }
    // A shop that passes every check, with a photo picked here and one
    // already on the server.
    Shop completeShop()
    {
        Shop shop = shops()->shopUnderEdit();
        shop.title = u"Chez Ama"_s;
        shop.phone = u"+237600000001"_s;
        shop.address = u"Rue 12, Douala"_s;
        Country cameroon;
        cameroon.id = 37;
        cameroon.code = u"CM"_s;
        cameroon.name = u"Cameroon"_s;
        cameroon.currency = u"XAF"_s;
        shop.country = cameroon;
        shop.countryId = 37;
        shop.currencyCode = u"XAF"_s;
        Photo kept;
        kept.id = 4;
        kept.url = u"https://example.org/front.jpg"_s;
        shop.photos = QList<Photo> { kept, pickedPhoto(u"counter.jpg"_s) };
        return shop;
    }
    FakeRequest posted(const QString &path) const
    {
        FakeRequest found;
        for (const FakeRequest &r : server->requests())
            if (r.method == "POST" && r.path == path)
                found = r;
        return found;
    }
    // A field of the entry form given a text as typing it would.
    void fill(const QString &name, const QString &text)
    {
        WAIT_FOR(shown(name));
        QQuickItem *field = find(name);
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "textEdited");
    }
    static int photoParts(const FakeRequest &request)
    {
        int n = 0;
        for (const FakePart &part : request.parts)
            n += part.name == "photo[]" ? 1 : 0;
        return n;
    }
};

// Without a session the wizard's first page leads to the sign-in invitation
// ("Next" or the content generator's shortcut); the sign-in it asked for
// comes back to the page the route names.
TEST_F(ShopWizardTest, AVisitorIsSentToSignInAndComesBackToTheNamedPage)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    for (const QString &control : { u"nextButton"_s, u"openShopGenerator"_s }) {
        ASSERT_NO_FATAL_FAILURE(openWizard());
        ASSERT_TRUE(tap(control)) << control.toStdString();
        WAIT_EQ(router()->location(), u"/privacyscreen?&hideLeading=1&source=create-shop"_s);
        EXPECT_EQ(shops()->wizardStep(), 0) << control.toStdString();
        EXPECT_FALSE(shown(u"shopContentGenerator"_s));
    }

    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=1"_s));
    EXPECT_EQ(pageShown(), 1);
    EXPECT_EQ(shops()->wizardStep(), 1);

    // "Français" translates the wizard where it stands, with what was typed.
    ASSERT_TRUE(typeInto(u"input_title"_s, u"Chez Ama"_s));
    ASSERT_TRUE(tap(u"shopFormFrench"_s));
    WAIT_EQ(find(u"stepHeading"_s)->property("text").toString(), u"Informations de base"_s);
    EXPECT_EQ(pageShown(), 1);
    EXPECT_EQ(find(u"input_title"_s)->property("text").toString(), u"Chez Ama");
    EXPECT_EQ(shops()->shopUnderEdit().title, u"Chez Ama");
    ASSERT_TRUE(tap(u"shopFormEnglish"_s));
}

// Moving on past an unfilled page sends the person back to it with what is
// missing; moving back checks nothing; "Finish" says only the first gap.
TEST_F(ShopWizardTest, TheStepRulesSendThePersonBackToWhatIsMissing)
{
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard());
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_EQ(shops()->wizardStep(), 1);
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_FOR(said().contains(u"Please provide your business name."_s));
    WAIT_EQ(pageShown(), 1);
    EXPECT_EQ(shops()->wizardStep(), 1);

    ASSERT_TRUE(typeInto(u"input_title"_s, u"Chez Ama"_s));
    EXPECT_EQ(shops()->shopUnderEdit().title, u"Chez Ama");
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_EQ(shops()->wizardStep(), 2);
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_EQ(shops()->wizardStep(), 3);
    // A new shop needs its phone before the address page.
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_FOR(said().contains(u"Please provide your business phone number"_s));
    WAIT_EQ(pageShown(), 3);
    ASSERT_TRUE(tap(u"previousButton"_s));
    WAIT_EQ(shops()->wizardStep(), 2);

    // On the summary, every field missing: the name only, and its page.
    MessageService::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=6"_s));
    ASSERT_EQ(pageShown(), 6);
    EXPECT_TRUE(shown(u"shopSummaryForm"_s));
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_EQ(pageShown(), 1);
    EXPECT_EQ(said(), QStringList { u"Please provide your business name."_s });
    EXPECT_TRUE(posted(u"/api/v1/shops"_s).path.isEmpty());
}

// "Finish" posts the shop with the photos picked here as file parts; a
// refused save keeps them for the next try, and a saved shop becomes the
// current shop and the session's account and opens its business page.
TEST_F(ShopWizardTest, ARefusedSaveKeepsThePhotosAndASavedShopLandsOnItsBusinessPage)
{
    server->on("POST", u"/api/v1/shops"_s, FakeReply::error(422, u"The title is taken"_s));
    server->on("POST", u"/api/v1/shops"_s,
        FakeReply::json(R"({"id":9,"title":"Chez Ama","currency_code":"XAF","user_id":5,"photos":[
            {"id":4,"url":"https://example.org/front.jpg"},{"id":5,"url":"https://example.org/counter.jpg"}]})"));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=6"_s));
    shops()->setShopUnderEdit(completeShop());
    shops()->notifyListeners();

    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_FOR(said().contains(u"The title is taken"_s));
    WAIT_FOR(!wizard()->busy());
    EXPECT_EQ(photoParts(posted(u"/api/v1/shops"_s)), 1);
    EXPECT_EQ(shops()->shopUnderEdit().photos.value_or(QList<Photo>()).size(), 2);
    EXPECT_EQ(router()->location(), u"/create-shop?page=6"_s);

    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_EQ(router()->location(), u"/businesses/9"_s);
    const FakeRequest saved = posted(u"/api/v1/shops"_s);
    EXPECT_EQ(photoParts(saved), 1);
    ASSERT_NE(saved.part("title"), nullptr);
    EXPECT_EQ(saved.part("title")->data, "Chez Ama");
    EXPECT_EQ(shops()->currentShopId(), 9);
    const Account account = startUp->registry().find<AuthController>()->account();
    EXPECT_EQ(account.type, u"shop");
    EXPECT_EQ(account.typeId, 9);
}

// On a window up to 600 wide a saved shop lands on the home's profile tab.
TEST_F(ShopWizardTest, OnAPhoneASavedShopLandsOnTheProfileTab)
{
    server->on("POST", u"/api/v1/shops"_s,
        FakeReply::json(R"({"id":9,"title":"Chez Ama","currency_code":"XAF","user_id":5})"));
    ASSERT_NO_FATAL_FAILURE(start(600));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=6"_s));
    shops()->setShopUnderEdit(completeShop());
    ASSERT_TRUE(tap(u"nextButton"_s));
    WAIT_EQ(shops()->currentShopId(), 9);
    WAIT_FOR(!shown(u"shopFormInfo"_s));
    EXPECT_EQ(router()->location(), u"/"_s);
    EXPECT_EQ(NavController::instance()->tabIndex(), 3);
}

// A logo picked goes through the image editor: leaving it sends nothing,
// "Done" uploads the picture and the logo becomes the server's.
TEST_F(ShopWizardTest, ALogoIsUploadedOnlyOnceTheEditorIsDone)
{
    server->on(
        "POST", u"/api/fileupload"_s, FakeReply::json(R"({"id":1,"url":"https://example.org/logo.jpg"})"));
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=2"_s));
    const QString logo = *pickedPhoto(u"logo.jpg"_s).path;
    for (const QString &end : { u"editorCancel"_s, u"editorDone"_s }) {
        QMetaObject::invokeMethod(
            find(u"shopMediaLogo"_s), "changed", Q_ARG(QVariant, QVariant(QStringList { logo })));
        WAIT_FOR(shown(u"editorDone"_s) && find(u"editorDone"_s)->isEnabled());
        ASSERT_TRUE(tap(end)) << end.toStdString();
        WAIT_FOR(!shown(u"imageEditor"_s));
        if (end == u"editorCancel") {
            EXPECT_TRUE(posted(u"/api/fileupload"_s).path.isEmpty());
        }
    }
    WAIT_EQ(shops()->shopUnderEdit().image, u"https://example.org/logo.jpg"_s);
    const FakeRequest upload = posted(u"/api/fileupload"_s);
    ASSERT_NE(upload.part("folder"), nullptr);
    EXPECT_EQ(upload.part("folder")->data, "/shops/");
}

// A place found by the place field brings its country (with its id,
// currency and time zone) and city (with its id); a place matching nothing
// leaves no id of another place behind; the country and city pickers clear
// what no longer belongs.
TEST_F(ShopWizardTest, ThePlaceBringsItsCountryAndCityWithTheirIds)
{
    server->on("GET", u"/api/cities"_s, FakeReply::json(R"({"data":[
        {"id":21,"code":"DLA","name":"Douala","country_code":"CM"},
        {"id":22,"code":"ABJ","name":"Abidjan","country_code":"CI"}],"meta":{"to":0,"current_page":1,"per_page":20}})"));
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signIn());
    LocationController *places = LocationController::instance();
    ASSERT_NE(places, nullptr);
    places->addCountries(
        { QVariant::fromValue(readJson<Country>(QByteArray(
              R"({"id":37,"code":"CM","name":"Cameroon","currency":"XAF","timezones":["Africa/Douala"]})"))),
            QVariant::fromValue(readJson<Country>(QByteArray(
                R"({"id":52,"code":"CI","name":"Côte d'Ivoire","currency":"XOF","timezones":[]})"))) });
    ASSERT_NO_FATAL_FAILURE(openWizard());
    WAIT_EQ(places->cities().size(), 2);
    ShopWizard *w = wizard();
    ASSERT_NE(w, nullptr);

    Address found;
    found.adrAddress = u"Rue 12, Douala"_s;
    found.countryCode = u"cm"_s;
    found.cityName = u"DOUALA"_s;
    w->placeFound(4.05, 9.7, found);
    Shop shop = shops()->shopUnderEdit();
    EXPECT_EQ(shop.address, u"Rue 12, Douala");
    EXPECT_EQ(shop.countryId, 37);
    EXPECT_EQ(shop.currencyCode, u"XAF");
    EXPECT_EQ(shop.timezone, u"Africa/Douala");
    EXPECT_EQ(shop.cityId, 21);
    // So the wizard goes on past the address page.
    EXPECT_TRUE(ShopController::checkStep(4, 5, shop, true).moved);

    Zone market;
    market.id = 3;
    market.cityId = 21;
    market.name = u"Marché Central"_s;
    w->chooseZone(QVariant::fromValue(market));
    // Another city's zone goes with the old city; the same city keeps it.
    w->chooseCity(QVariant::fromValue(places->cities().at(0)));
    EXPECT_EQ(shops()->shopUnderEdit().zoneId, 3);
    w->chooseCountry(places->countries().at(1));
    shop = shops()->shopUnderEdit();
    EXPECT_EQ(shop.countryId, 52);
    EXPECT_EQ(shop.currencyCode, u"XOF");
    EXPECT_EQ(shop.timezone, u"Africa/Douala"); // a country without zones keeps it
    EXPECT_FALSE(shop.city);
    EXPECT_FALSE(shop.cityId);
    EXPECT_FALSE(shop.zoneId);

    // "Remove": point 0, 0 and no address; nothing stale is left to send.
    w->placeFound(0, 0, Address());
    shop = shops()->shopUnderEdit();
    EXPECT_TRUE(shop.address.isEmpty());
    EXPECT_FALSE(shop.country);
    EXPECT_FALSE(shop.countryId);
    EXPECT_TRUE(shop.currencyCode.isEmpty());
    EXPECT_FALSE(shop.cityId);
}

// "Generate Info" wants a photo and a name before it asks; the reply's
// suggestions fill the shop's categories, about and description.
TEST_F(ShopWizardTest, TheGeneratorAsksOnlyWithPhotosAndFillsTheSuggestions)
{
    server->on("POST", u"/api/v1/shop_info"_s, FakeReply::json(R"({"id":0,"title":"Chez Ama","options":{
        "categories":[{"name":"Bakery","code":"bakery","label":{"en":"Bakery","fr":"Boulangerie"}},
                      {"id":8,"name":"Cafe","code":"cafe"}],
        "descriptions":[{"en":"Fresh bread daily","fr":"Pain frais"},{"fr":"Viennoiseries"}]}})"));
    ASSERT_NO_FATAL_FAILURE(start(390));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard());
    ASSERT_TRUE(tap(u"openShopGenerator"_s));
    WAIT_FOR(shown(u"generateInfo"_s));

    ASSERT_TRUE(tap(u"generateInfo"_s));
    WAIT_FOR(said().contains(u"Please add at least one photo"_s));
    Shop shop = shops()->shopUnderEdit();
    shop.photos = QList<Photo> { pickedPhoto(u"front.jpg"_s) };
    shops()->setShopUnderEdit(shop);
    shops()->notifyListeners();
    ASSERT_TRUE(tap(u"generateInfo"_s));
    WAIT_FOR(said().contains(u"Please provide your business name."_s));
    EXPECT_TRUE(posted(u"/api/v1/shop_info"_s).path.isEmpty());

    wizard()->setTitle(u"Chez Ama"_s);
    ASSERT_TRUE(tap(u"generateInfo"_s));
    WAIT_EQ(shops()->shopUnderEdit().types.size(), 2);
    EXPECT_EQ(photoParts(posted(u"/api/v1/shop_info"_s)), 1);
    shop = shops()->shopUnderEdit();
    EXPECT_EQ(shop.types.at(0).name, u"Bakery");
    EXPECT_FALSE(shop.types.at(0).id);
    EXPECT_EQ(shop.types.at(1).id, 8);
    EXPECT_EQ(shop.about.value(u"fr").toText(), u"Pain frais");
    EXPECT_EQ(shop.description, u"Fresh bread daily");
    WAIT_FOR(shown(u"generatorAboutTile"_s));
    EXPECT_FALSE(shown(u"generatorSave"_s));

    // The second suggestion has no English text: its description is empty.
    wizard()->useDescription(1);
    EXPECT_TRUE(shops()->shopUnderEdit().description.isEmpty());

    // Closed without a saved shop, the wizard stays on its first page.
    ASSERT_TRUE(tap(u"generatorBack"_s));
    WAIT_FOR(!shown(u"shopContentGenerator"_s));
    EXPECT_EQ(pageShown(), 0);
}

// The shop's own page shows its photos with dots under two or more; only its
// staff get the remove marks and the camera. A photo removed there leaves the
// current shop's list and nothing is sent; a fetch of the shop that lands
// after the removal does not put the photo back.
TEST_F(ShopWizardTest, TheSlideShowLetsOnlyTheShopsStaffRemoveAPhoto)
{
    const QByteArray shop = R"({"id":2,"title":"Boutique","currency_code":"XAF",
        "photos":[{"id":4,"url":"https://example.org/front.jpg"},{"id":5,"url":"https://example.org/counter.jpg"}]})";
    server->on("GET", u"/api/v1/shops/2"_s, FakeReply::json(shop));
    ASSERT_NO_FATAL_FAILURE(start(1440));
    router()->offAll(u"/shop/details/2"_s);
    WAIT_FOR(shown(u"shopSlideShow"_s));
    WAIT_FOR(shown(u"shopPhotoDots"_s));
    EXPECT_FALSE(shown(u"removeShopPhoto0"_s));
    EXPECT_FALSE(shown(u"addShopPhotos"_s));

    ASSERT_NO_FATAL_FAILURE(signInLocally({ u"shop_admin"_s }, {}));
    router()->offAll(u"/shop/details/2"_s);
    WAIT_FOR(shown(u"removeShopPhoto1"_s));
    EXPECT_TRUE(shown(u"addShopPhotos"_s));

    // Each opening of the shop ends in a fetch of its figures, late: the
    // visitor's page, the business home of the sign-in and the one opened
    // after it, the staff's page. All of them in first, no fetch but the
    // refresh's own comes after the removal: a fetch that starts after it
    // brings the server's photos, rightly.
    const auto figuresAsked = [this] {
        qsizetype n = 0;
        for (const FakeRequest &r : server->requests())
            n += r.path == u"/api/v1/shops/2" && r.queryValue(u"prospect"_s) == u"1";
        return n;
    };
    WAIT_EQ(figuresAsked(), 4);
    // The page pulled to refresh: its fetch of the shop lands after the removal.
    WAIT_FOR(!shops()->shopLoading());
    server->on("GET", u"/api/v1/shops/2"_s, FakeReply::json(shop).delayed(1000));
    shops()->refreshBusiness(2);
    WAIT_FOR(shops()->shopLoading());
    ASSERT_TRUE(tap(u"removeShopPhoto0"_s));
    ASSERT_EQ(shops()->currentShop().photos.value_or(QList<Photo>()).size(), 1);
    WAIT_FOR(!shops()->shopLoading());
    ASSERT_EQ(shops()->currentShop().photos.value_or(QList<Photo>()).size(), 1)
        << "the late fetch put it back";
    EXPECT_EQ(shops()->currentShop().photos->at(0).id, 5);
    EXPECT_TRUE(posted(u"/api/v1/shops"_s).path.isEmpty());
}

// "Photos" in the wizard's photo sheet opens the file dialog Qt draws itself
// where no platform theme gives a native one (a plain X display, offscreen):
// a picture chosen in it and opened joins the shop's photos.
TEST_F(ShopWizardTest, APictureChosenInTheFileDialogJoinsTheShopsPhotos)
{
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=1"_s));
    const QString pictures = path() + u"/Pictures"_s;
    ASSERT_TRUE(QDir().mkpath(pictures));
    QFile out(pictures + u"/counter.jpg"_s);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(encoded(scene(7), "JPG"));
    out.close();

    QQuickItem *sheetOpener = find(u"addShopPhotos"_s);
    ASSERT_NE(sheetOpener, nullptr);
    QMetaObject::invokeMethod(sheetOpener, "open");
    WAIT_FOR(shown(u"media_photos"_s));
    settle();
    ASSERT_TRUE(tap(u"media_photos"_s));
    WAIT_FOR(shown(u"fileDialogListView"_s));
    settle();
    // The person goes to the folder of the picture (the dialog's own
    // breadcrumb bar does no more than set its folder).
    QObject *dialog = qmlContext(find(u"fileDialogListView"_s))->contextObject();
    ASSERT_TRUE(dialog && dialog->inherits("QQuickFileDialogImpl"));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(pictures));
    const auto row = [this](const QString &name) -> QQuickItem * {
        const QQuickItem *list = find(u"fileDialogListView"_s);
        for (QQuickItem *item : list ? list->property("contentItem").value<QQuickItem *>()->childItems()
                                     : QList<QQuickItem *>()) {
            if (item->isVisible() && item->property("fileName").toString() == name)
                return item;
        }
        return nullptr;
    };
    WAIT_FOR(row(u"counter.jpg"_s));
    settle();
    const auto click = [this](QQuickItem *item) {
        QTest::mouseClick(window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    click(row(u"counter.jpg"_s));
    settle();
    // The dialog's own "Open", in its frame around the list.
    QQuickItem *frame = find(u"fileDialogListView"_s);
    while (frame->parentItem() && !frame->parentItem()->inherits("QQuickOverlay"))
        frame = frame->parentItem();
    QQuickItem *openButton = nullptr;
    std::function<void(QQuickItem *)> look = [&](QQuickItem *under) {
        for (QQuickItem *b : under->childItems()) {
            if (b->inherits("QQuickAbstractButton") && b->isVisible()
                && b->property("text").toString().remove(u'&') == u"Open"_s)
                openButton = b;
            look(b);
        }
    };
    look(frame);
    ASSERT_NE(openButton, nullptr);
    click(openButton);
    WAIT_EQ(wizard()->photos().size(), 1);
    const Photo picked = wizard()->photos().first().value<Photo>();
    EXPECT_EQ(picked.name, u"counter.jpg"_s);
    EXPECT_EQ(picked.path.value_or(QString()), pictures + u"/counter.jpg"_s);
}

// The categories page creates the shop's own categories and edits them
// through the entry form, all kept in the shop under edit without a request;
// a shared shop type is only removed.
TEST_F(ShopWizardTest, TheCategoriesPageCreatesAndEditsTheShopsOwnCategories)
{
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=5"_s));
    WAIT_EQ(pageShown(), 5);
    Shop shop = shops()->shopUnderEdit();
    ShopType cafe;
    cafe.id = 8;
    cafe.name = u"Cafe"_s;
    shop.types = { cafe };
    shops()->setShopUnderEdit(shop);
    shops()->notifyListeners();
    WAIT_FOR(shown(u"shopTypeRow0"_s));
    EXPECT_FALSE(shown(u"shopTypeEdit0"_s));
    ASSERT_TRUE(tap(u"shopTypeRow0"_s));
    EXPECT_FALSE(shown(u"categoryForm"_s));

    // A code is asked for first; the form stays.
    ASSERT_TRUE(tap(u"shopTypesCreate"_s));
    fill(u"categoryFormName_fr"_s, u"Boulangerie"_s);
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(said().contains(u"Please provide a code"_s));
    EXPECT_TRUE(shown(u"categoryForm"_s));
    fill(u"categoryFormCode"_s, u"bakery"_s);
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(!shown(u"categoryForm"_s));
    ASSERT_TRUE(tap(u"shopTypesCreate"_s));
    fill(u"categoryFormCode"_s, u"deli"_s);
    fill(u"categoryFormName_en"_s, u"Deli"_s);
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(!shown(u"categoryForm"_s));
    WAIT_EQ(shops()->shopUnderEdit().types.size(), 3);
    // A French name alone names it in English too.
    EXPECT_EQ(shops()->shopUnderEdit().types.at(1).name, u"Boulangerie"_s);
    EXPECT_FALSE(shops()->shopUnderEdit().types.at(1).id);
    // Its code is kept, so an edit need not ask for it again.
    EXPECT_EQ(shops()->shopUnderEdit().types.at(1).code, u"bakery"_s);
    WAIT_FOR(shown(u"shopTypeEdit2"_s));

    // Editing the second new one changes that one only, and its form closes.
    ASSERT_TRUE(tap(u"shopTypeRow2"_s));
    WAIT_FOR(shown(u"categoryFormName_en"_s));
    WAIT_EQ(find(u"categoryFormName_en"_s)->property("text").toString(), u"Deli"_s);
    fill(u"categoryFormName_en"_s, u"Caterer"_s);
    ASSERT_TRUE(tap(u"categoryFormSave"_s));
    WAIT_FOR(!shown(u"categoryForm"_s));
    EXPECT_EQ(shops()->shopUnderEdit().types.at(2).name, u"Caterer"_s);
    EXPECT_EQ(shops()->shopUnderEdit().types.at(1).name, u"Boulangerie"_s);
    ASSERT_TRUE(tap(u"shopTypeRemove0"_s));
    WAIT_EQ(shops()->shopUnderEdit().types.size(), 2);
    EXPECT_EQ(shops()->shopUnderEdit().types.at(0).name, u"Boulangerie"_s);
    EXPECT_TRUE(shops()->currentShop().types.isEmpty());
    EXPECT_TRUE(posted(u"/api/types"_s).path.isEmpty());
    EXPECT_TRUE(posted(u"/api/v1/shops"_s).path.isEmpty());
}

// The summary page's notification times go into the shop under edit, not the
// current shop; its chat shows once the shop is on the server.
TEST_F(ShopWizardTest, TheSummaryPageSetsTheNotificationTimesAndChatsWithASavedShop)
{
    ASSERT_NO_FATAL_FAILURE(start(1440));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openWizard(u"/create-shop?page=6"_s));
    WAIT_EQ(pageShown(), 6);
    WAIT_FOR(shown(u"shopSummaryRows"_s));
    EXPECT_FALSE(shown(u"shopSummaryChat"_s));
    auto *times = find(u"shopSummaryRows"_s)->property("settings").value<ShopSettings *>();
    ASSERT_NE(times, nullptr);
    times->setSummaryTime(u"daily_summary_time"_s, 9, 5);
    EXPECT_EQ(shops()->shopUnderEdit().daily_summary_time, u"9:5"_s);
    EXPECT_NE(shops()->currentShop().daily_summary_time, u"9:5"_s);
    WAIT_FOR(find(u"summaryDaily"_s)->property("subtitle").toString().startsWith(u"Every day at 9:5"_s));
    // Each row leads with a drawn time-lapse icon.
    for (const QString &row : { u"summaryDaily"_s, u"summaryWeek"_s, u"summaryMonth"_s }) {
        SCOPED_TRACE(row.toStdString());
        QQuickItem *icon = shownItemUnder(find(row), u"settingsRowIcon"_s);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->property("size").toDouble(), 40);
        const QList<QQuickItem *> drawn = icon->childItems();
        ASSERT_EQ(drawn.size(), 1);
        EXPECT_TRUE(drawn.first()->property("source").toString().contains(u"/timelapse/"_s));
    }

    Shop saved = shops()->shopUnderEdit();
    saved.id = 14;
    shops()->setShopUnderEdit(saved);
    shops()->notifyListeners();
    WAIT_FOR(shown(u"shopSummaryChat"_s));
}

} // namespace
