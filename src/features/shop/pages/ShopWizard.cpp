/*
 * Drives the creation and editing of a shop step by step, for QML to bind to. The shop itself is
 * not held here: reads go through edited() and writes through edit(), both reaching the shop
 * controller's shop under edit or its current shop, as the wizard is set. The controller's changes
 * and those of the session are passed on as this object's own signal. Saving and asking for
 * suggestions are coroutines that share one busy flag, so only one of them runs at a time. Each
 * checks after a wait whether the wizard still exists before touching it.
 */
#include "features/shop/pages/ShopWizard.h"
#include "features/shop/pages/ShopSettings.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/location/controllers/LocationController.h"
#include "features/shop/pages/ShopEdits.h"
#include "features/shop/pages/ShopPlace.h"
#include "models/people/Account.h"
#include "models/shop/ShopType.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "providers/UploadProvider.h"
#include "services/LanguageService.h"
#include "services/RecordForms.h"
#include "widgets/PhotoImages.h"

#include <QDebug>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// These are the untranslated texts; tr_ is applied where they are shown.
const char *const kWizardNoName = "Please provide your business name.";
const char *const kWizardNoPhoto = "Please add at least one photo";

// The country code a city names: its nested country's, else its own field.
QString countryCodeOf(const City &city)
{
    if (city.country && !city.country->code.isEmpty())
        return city.country->code;
    return city.countryCode;
}

// The record and its id go together. Clearing only one would leave the shop naming a zone in one
// field and none in the other.
void clearZone(Shop &shop)
{
    shop.zone = nullptr;
    shop.zoneId.reset();
}

void clearCity(Shop &shop)
{
    shop.city = nullptr;
    shop.cityId.reset();
    // A zone belongs to its city: it goes with it.
    clearZone(shop);
}

// The text of a language map under `code`, else empty.
QString textIn(const Json &map, const QString &code)
{
    if (!map.isObject() || !map.contains(code))
        return {};
    const Json text = map.value(code);
    return text.isString() ? text.toText() : QString();
}

// The suggested descriptions lie in the shop's options as an array of language maps. Options that
// are no object, a missing entry or an entry that is no array all give a default Json.
Json descriptionsOf(const Shop &shop)
{
    if (!shop.options.isObject() || !shop.options.contains(u"descriptions"))
        return Json();
    const Json list = shop.options.value(u"descriptions");
    return list.isArray() ? list : Json();
}

} // namespace

ShopWizard::ShopWizard(QObject *parent)
    : ShopWizard(nullptr, parent)
{
}

ShopWizard::ShopWizard(ShopController *shops, QObject *parent)
    : QObject(parent)
    , m_shops(shops)
{
}

// A controller handed to the constructor is kept; only without one is the program's own looked up.
// The connections are made here because the services are not known before.
void ShopWizard::classBegin()
{
    const ProgramServices &set = ProgramServices::of(this);
    if (!m_shops)
        m_shops = set.find<ShopController>();
    m_session = set.find<AuthController>();
    m_settings = set.find<SettingController>();
    m_places = set.find<LocationController>();
    m_home = set.find<HomeProvider>();
    m_uploads = set.find<UploadProvider>();
    if (m_shops)
        connect(m_shops, &ShopController::changed, this, &ShopWizard::changed);
    if (m_session)
        connect(m_session, &AuthController::sessionChanged, this, &ShopWizard::changed);
}

ShopController *ShopWizard::shops() const
{
    return m_shops;
}

void ShopWizard::setEditsCurrentShop(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    Q_EMIT changed();
}

// Returns a reference and not a copy, so the empty shop has to be static to outlive the call. Code
// that waits for a reply takes a copy first, since the shop can change in the meantime.
const Shop &ShopWizard::edited() const
{
    static const Shop none;
    return m_shops ? editedShop(*m_shops, m_current) : none;
}

Shop ShopWizard::shop() const
{
    return edited();
}

// The one way the fields of the shop are changed from here. Without a controller the change is
// dropped and never run.
void ShopWizard::edit(const std::function<void(Shop &)> &change)
{
    if (m_shops)
        editShop(*m_shops, m_current, change);
}

int ShopWizard::step() const
{
    return m_shops ? m_shops->wizardStep() : 0;
}

bool ShopWizard::signedIn() const
{
    const AuthController *auth = m_session;
    return auth && auth->isLogged();
}

bool ShopWizard::canEdit() const
{
    return edited().canEdit();
}

QVariantList ShopWizard::photos() const
{
    QVariantList out;
    for (const Photo &photo : edited().photos.value_or(QList<Photo>()))
        out.append(QVariant::fromValue(photo));
    return out;
}

int ShopWizard::photoCount() const
{
    return int(edited().photos.value_or(QList<Photo>()).size());
}

// A photo without an address still gives an entry, an empty string, so that position i here is
// position i in photos().
QStringList ShopWizard::photoUrls() const
{
    QStringList out;
    for (const Photo &photo : edited().photos.value_or(QList<Photo>()))
        out.append(photo.url.value_or(QString()));
    return out;
}

QVariantList ShopWizard::types() const
{
    QVariantList out;
    for (const ShopType &type : edited().types)
        out.append(QVariant::fromValue(type));
    return out;
}

QString ShopWizard::typeNames() const
{
    QStringList names;
    for (const ShopType &type : edited().types)
        names.append(type.name);
    return names.join(u", "_s);
}

bool ShopWizard::hasCountry() const
{
    return bool(edited().country);
}

Country ShopWizard::country() const
{
    return edited().country ? *edited().country : Country();
}

bool ShopWizard::hasCity() const
{
    return bool(edited().city);
}

City ShopWizard::city() const
{
    return edited().city ? *edited().city : City();
}

QString ShopWizard::cityName() const
{
    return edited().city ? edited().city->name : QString();
}

bool ShopWizard::hasZone() const
{
    return bool(edited().zone);
}

Zone ShopWizard::zone() const
{
    return edited().zone ? *edited().zone : Zone();
}

QString ShopWizard::zoneName() const
{
    return edited().zone ? edited().zone->name : QString();
}

// The narrower place comes first and an empty name leaves no stray comma: zone "Centre" in city
// "Lyon" reads "Centre, Lyon", and without a zone just "Lyon".
QString ShopWizard::placeLine() const
{
    QStringList names;
    for (const QString &name : { zoneName(), cityName() })
        if (!name.isEmpty())
            names.append(name);
    return names.join(u", "_s);
}

// Gives 0 when no position is set, as longitude() does.
double ShopWizard::latitude() const
{
    return edited().latitude.value_or(0);
}

double ShopWizard::longitude() const
{
    return edited().longitude.value_or(0);
}

bool ShopWizard::hasOptions() const
{
    return edited().options.isObject();
}

QString ShopWizard::currentLanguage() const
{
    // The language the program shows: the stored code where it names one of
    // the two, else that of the locale in force.
    const LanguageService *language = ProgramServices::findFor<LanguageService>(this);
    const QString stored = language ? language->loadLanguageFromBox() : QString();
    if (stored == u"en" || stored == u"fr")
        return stored;
    const QString locale = ProgramServices::needFor<Translator>(this).localeName();
    // "fr_CA" gives "fr"; every locale that does not start with "fr" gives "en".
    return locale.startsWith(u"fr") ? u"fr"_s : u"en"_s;
}

// Each choice carries its position in the suggestions, which is the index useDescription and
// removeDescription expect. Removing one moves the later ones down: of three, once 0 is removed,
// the former 2 is 1. A suggestion with no text in the current language is still listed, under a
// placeholder.
QVariantList ShopWizard::descriptions() const
{
    QVariantList out;
    const Json list = descriptionsOf(edited());
    const QString code = currentLanguage();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString text = textIn(list.at(i), code);
        out.append(QVariant::fromValue(
            ShopDescriptionChoice { .index = int(i), .text = text.isEmpty() ? tr_("Unknown") : text }));
    }
    return out;
}

QVariantList ShopWizard::tutorials() const
{
    QVariantList out;
    for (const Photo &photo : m_tutorials)
        out.append(QVariant::fromValue(photo));
    return out;
}

void ShopWizard::setSlideIndex(int index)
{
    if (index == m_slideIndex)
        return;
    m_slideIndex = index;
    Q_EMIT slideIndexChanged();
}

// ---------------------------------------------------------------- steps

void ShopWizard::open(int page)
{
    if (!m_shops)
        return;
    // The three lists are set, though empty, rather than left without a value.
    Shop blank;
    blank.photos = QList<Photo>();
    blank.documents = QList<Photo>();
    blank.categories = QList<Category>();
    m_shops->setShopUnderEdit(blank);
    // A start page is taken only when it lies past the intro and before the end, and only for a
    // signed-in user. The intro is where mayLeaveIntro sends a signed-out user to sign in, and a
    // direct jump would pass it by.
    if (page > 0 && page < kStepCount && signedIn())
        m_shops->setWizardStep(page);
    m_shops->notifyListeners();
    if (SettingController *settings = m_settings)
        startDetached(settings->searchTypeFromServer(), u"Loading the shop types"_s);
    // The next page of cities, if there is one: the place field matches
    // found places against the cities known.
    if (LocationController *places = m_places)
        places->moreCities();
    startDetached(fetchTutorials(), u"Loading the shop tutorials"_s);
}

// Signals twice, once as loading starts and once as it ends, so a view can show both states. A
// failed reply leaves the earlier tutorials in place.
QCoro::Task<> ShopWizard::fetchTutorials()
{
    QPointer<ShopWizard> self(this);
    m_tutorialsLoading = true;
    Q_EMIT tutorialsChanged();
    // Without a server, no answer: the list stays as it was.
    ApiResult<QList<Photo>> reply;
    if (HomeProvider *home = m_home) {
        auto loading = home->getData<QList<Photo>>(u"/shop_creation_tutorial"_s);
        reply = co_await loading;
    }
    // The wizard may have been closed during the wait; its members are out of reach then.
    if (!self)
        co_return;
    m_tutorialsLoading = false;
    if (reply.ok())
        m_tutorials = *reply;
    Q_EMIT tutorialsChanged();
}

int ShopWizard::changeTabIndex(int index)
{
    qCDebug(lcPages).noquote() << "Shop wizard page" << index;
    return m_shops ? m_shops->changeTabIndex(index) : index;
}

// Holds back only a signed-out user on step 0, who is sent to the privacy page with a note of
// where to come back to. On later steps, or signed in, the answer is true and nothing is opened.
bool ShopWizard::mayLeaveIntro()
{
    if (step() != 0 || signedIn())
        return true;
    Navigation::off(u"/privacyscreen?&hideLeading=1&source=create-shop"_s);
    return false;
}

bool ShopWizard::mayOpenGenerator()
{
    if (signedIn())
        return true;
    Navigation::off(u"/privacyscreen?&hideLeading=1&source=create-shop"_s);
    return false;
}

// Runs the controller's step checks again for the whole shop and returns the first failure, with
// its message still untranslated and the page to go to. An empty message means there is no gap.
ShopWizard::Gap ShopWizard::finishGap(const Shop &shop)
{
    // The checks of the moves onto the media, address and categories pages,
    // in that order: the name, a new shop's phone, the address and country.
    const std::pair<int, int> moves[] = { { 1, 2 }, { 3, 4 }, { 4, 5 } };
    for (const auto &[from, to] : moves) {
        const ShopController::StepMove move = ShopController::checkStep(from, to, shop, true);
        if (!move.message.isEmpty())
            return { move.message, move.page };
    }
    return {};
}

// Saves a copy of the shop and returns what the server made of it. Empty means refused, busy, no
// controller, or a wizard that went away during the wait, so callers need a single check before
// going on. Storing the saved shop is left to them: finishShop and saveGenerated each do it in
// their own way.
QCoro::Task<std::optional<Shop>> ShopWizard::sendShop()
{
    QPointer<ShopWizard> self(this);
    QPointer<ShopController> shops = m_shops;
    std::optional<Shop> saved;
    if (!shops || m_busy)
        co_return saved;
    m_busy = true;
    Q_EMIT busyChanged();
    // A copy goes: the shop under edit keeps its photos until the server
    // took them, so a refused save can be tried again with them.
    const Shop sending = edited();
    auto saving = shops->saveShop(sending);
    saved = co_await saving;
    if (self) {
        m_busy = false;
        Q_EMIT busyChanged();
    }
    // The shop may well be saved by now, but with the wizard gone the result is withheld, so that
    // no caller goes on to change pages or accounts.
    if (!self)
        saved.reset();
    co_return saved;
}

void ShopWizard::finish(int windowWidth)
{
    startDetached(finishShop(windowWidth), u"Saving the new shop"_s, TellUser::Yes);
}

// Ends the creation: checks the shop, saves it, makes it the current one, loads its staff, stores
// the account and opens the landing page. The order matters, because everything after the save
// needs the id the server gave. Returns true only once the landing page has been asked for.
QCoro::Task<bool> ShopWizard::finishShop(int windowWidth)
{
    QPointer<ShopWizard> self(this);
    QPointer<ShopController> shops = m_shops;
    QPointer<AuthController> auth = m_session;
    // The flag is only read here. sendShop() sets it, and setting it earlier would make sendShop()
    // give up at once.
    if (!shops || m_busy)
        co_return false;
    const Gap gap = finishGap(edited());
    if (!gap.message.isEmpty()) {
        ProgramServices::needFor<MessageService>(this).showError(tr_(gap.message));
        // The page is moved as well, so the user lands where the missing entry can be filled in.
        Q_EMIT jumpRequested(gap.page);
        co_return false;
    }
    auto sending = sendShop();
    const std::optional<Shop> saved = co_await sending;
    if (!self || !shops || !saved)
        co_return false;

    Account account = AuthController::shopAccount(*saved);
    account.status = 0;
    // Both places get the saved shop before listeners are told, so none of them sees the new
    // current shop beside the unsaved draft.
    shops->setShopUnderEdit(*saved);
    shops->setCurrentShop(*saved);
    shops->notifyListeners();
    // The branches load on their own and hold nothing up, whereas the staff below is waited for
    // before the account is stored.
    if (DataController *data = shops->dataController())
        startDetached(data->loadWarehouses(saved->id), u"Loading the new shop's branches"_s);
    auto loadingStaff = shops->loadAdmin(saved->id);
    co_await loadingStaff;
    // Checked only now because the session may have gone while the staff was loading. The account
    // is set and announced first, then written to storage.
    if (auth) {
        auth->setAccount(account);
        auth->notifyListeners();
        auto storing = auth->storeAccount();
        co_await storing;
    }
    // Up to and including 600 wide, the user lands on the home page; from 601 on, on the page of
    // the new shop, "/businesses/42" for id 42. The signal needs the wizard, the navigation does
    // not, so only the signal is guarded.
    if (windowWidth <= 600) {
        if (self)
            Q_EMIT landingHome();
        Navigation::offAll(u"/"_s);
    } else {
        Navigation::offAll(u"/businesses/"_s + QString::number(saved->id));
    }
    co_return true;
}

// ---------------------------------------------------------------- content generator

void ShopWizard::generateInfo()
{
    startDetached(requestInfo(), u"Asking for the shop's suggestions"_s, TellUser::Yes);
}

// Sends the shop for suggestions and puts the answer in its place. At least one photo and a name
// that is not just spaces are required, and both are checked before the busy flag is set, so that
// a refusal leaves nothing to undo.
QCoro::Task<bool> ShopWizard::requestInfo()
{
    QPointer<ShopWizard> self(this);
    QPointer<ShopController> shops = m_shops;
    if (!shops || m_busy)
        co_return false;
    const Shop asking = edited();
    if (asking.photos.value_or(QList<Photo>()).isEmpty()) {
        ProgramServices::needFor<MessageService>(this).showError(tr_(kWizardNoPhoto));
        co_return false;
    }
    if (asking.title.trimmed().isEmpty()) {
        ProgramServices::needFor<MessageService>(this).showError(tr_(kWizardNoName));
        co_return false;
    }
    m_busy = true;
    Q_EMIT busyChanged();
    auto asked = shops->getShopInfo(asking);
    const std::optional<Shop> reply = co_await asked;
    // The flag is cleared before the reply is judged; otherwise a failed request would keep the
    // wizard busy for good.
    if (self) {
        m_busy = false;
        Q_EMIT busyChanged();
    }
    if (!self || !shops || !reply)
        co_return false;
    Shop answered = *reply;
    if (answered.options.isObject()) {
        if (answered.options.contains(u"categories")) {
            // Read from the reply's suggestions as the server wrote them.
            const JsonDoc doc = JsonDoc::parse(answered.options.dump());
            answered.types = doc.root().list<ShopType>("categories");
        }
        const Json list = descriptionsOf(answered);
        // The first suggestion is taken straight away as the text about the shop, and its wording
        // in the current language as the description. The others stay in the options for
        // useDescription.
        if (list.size() > 0) {
            answered.about = list.at(0);
            answered.description = textIn(answered.about, currentLanguage());
        }
    }
    // The whole shop is replaced in one change, after the answer has been completed, so listeners
    // never see it half filled.
    edit([&answered](Shop &shop) { shop = answered; });
    co_return true;
}

void ShopWizard::saveFromGenerator()
{
    startDetached(saveGenerated(), u"Saving the shop"_s, TellUser::Yes);
}

// Unlike finishShop, this runs no step checks and leaves the session and the page alone. It stores
// the saved shop and then signals.
QCoro::Task<bool> ShopWizard::saveGenerated()
{
    QPointer<ShopWizard> self(this);
    QPointer<ShopController> shops = m_shops;
    if (!shops || m_busy)
        co_return false;
    auto sending = sendShop();
    const std::optional<Shop> saved = co_await sending;
    if (!self || !shops || !saved)
        co_return false;
    const Shop kept = *saved;
    edit([&kept](Shop &shop) { shop = kept; });
    // Written with this-> because the local variable of the same name hides the signal. It follows
    // the edit, so whoever hears it reads the shop as saved.
    Q_EMIT this->saved();
    co_return true;
}

// ---------------------------------------------------------------- fields

void ShopWizard::setText(QString Shop::*field, const QString &text)
{
    // The member pointer names which text of the shop to write, so one function serves them all.
    edit([field, &text](Shop &shop) { shop.*field = text; });
}

QString ShopWizard::aboutIn(const QString &code) const
{
    return textIn(edited().about, code);
}

// Writes one language of the text and keeps the plain description in step with it. In a French
// program with "Bonjour" stored, setting "en" to "Hello" leaves the description at "Bonjour"; with
// no French text it becomes "Hello".
void ShopWizard::setAbout(const QString &code, const QString &text)
{
    const QString language = currentLanguage();
    edit([&](Shop &shop) {
        if (!shop.about.isObject())
            shop.about = Json::object();
        // Needs an object to write into, which the lines above make sure of.
        shop.about.set(code, Json(text));
        const QString shown = textIn(shop.about, language);
        shop.description = shown.isEmpty() ? text : shown;
    });
}

void ShopWizard::useDescription(int index)
{
    const Json list = descriptionsOf(edited());
    if (index < 0 || index >= list.size())
        return;
    const Json chosen = list.at(index);
    const QString language = currentLanguage();
    edit([&](Shop &shop) {
        // All languages of the suggestion are taken over, not just the one shown. The description
        // is empty if the suggestion lacks the current language.
        shop.about = chosen;
        shop.description = textIn(chosen, language);
    });
}

void ShopWizard::removeDescription(int index)
{
    const Json list = descriptionsOf(edited());
    if (index < 0 || index >= list.size())
        return;
    Json kept = Json::array();
    for (qsizetype i = 0; i < list.size(); ++i)
        if (i != index)
            kept.append(list.at(i));
    // The options are sure to be an object here: an index within the list means that the list was
    // found inside one.
    edit([&kept](Shop &shop) { shop.options.set(u"descriptions", kept); });
}

// ---------------------------------------------------------------- place

void ShopWizard::setPosition(double latitude, double longitude)
{
    edit([&](Shop &shop) {
        shop.latitude = latitude;
        shop.longitude = longitude;
    });
}

// Fills the place fields from a found address, matched against the countries and cities known. The
// position and the address are taken in any case. A country or city that was not matched is
// cleared rather than left over from the place before.
void ShopWizard::placeFound(double latitude, double longitude, const Address &place)
{
    const KnownPlace known = knownPlaceOf(m_places, place);
    const std::optional<Country> &country = known.country;
    const std::optional<City> &city = known.city;
    edit([&](Shop &shop) {
        shop.latitude = latitude;
        shop.longitude = longitude;
        // The formatted address is preferred, and the place's name stands in when there is none.
        shop.address = place.adrAddress.value_or(QString());
        if (shop.address.isEmpty())
            shop.address = place.name.value_or(QString());
        shop.location = place;
        if (country) {
            shop.country = *country;
            shop.countryId = country->id;
            shop.currencyCode = country->currency;
            // The first time zone listed is used; a country that lists none leaves the shop's time
            // zone as it was.
            if (!country->timezones.isEmpty())
                shop.timezone = country->timezones.first();
        } else {
            shop.country = nullptr;
            shop.countryId.reset();
            shop.currencyCode.clear();
        }
        if (city) {
            // A zone of another city would contradict the new one, so it goes. A zone of the same
            // city survives the move.
            if (shop.zone && shop.zone->cityId != city->id)
                clearZone(shop);
            shop.city = *city;
            shop.cityId = city->id;
        } else {
            clearCity(shop);
        }
    });
}

void ShopWizard::chooseCountry(const Country &country)
{
    edit([&country](Shop &shop) {
        shop.currencyCode = country.currency;
        shop.countryId = country.id;
        if (!country.timezones.isEmpty())
            shop.timezone = country.timezones.first();
        shop.country = country;
        // The city stays unless it is known to lie elsewhere: one coded "fr" fits a country coded
        // "FR", one coded "BE" is dropped along with its zone. A city without any code gets the
        // benefit of the doubt.
        if (shop.city) {
            const QString code = countryCodeOf(*shop.city);
            if (!code.isEmpty() && code.compare(country.code, Qt::CaseInsensitive) != 0)
                clearCity(shop);
        }
    });
}

// The value comes from QML and may be anything; what is no city changes nothing. chooseZone does
// the same with zones.
void ShopWizard::chooseCity(const QVariant &city)
{
    if (!city.canConvert<City>())
        return;
    const City chosen = city.value<City>();
    edit([&chosen](Shop &shop) {
        if (shop.zone && shop.zone->cityId != chosen.id)
            clearZone(shop);
        shop.cityId = chosen.id;
        shop.city = chosen;
    });
}

void ShopWizard::chooseZone(const QVariant &zone)
{
    if (!zone.canConvert<Zone>())
        return;
    const Zone chosen = zone.value<Zone>();
    edit([&chosen](Shop &shop) {
        shop.zoneId = chosen.id;
        shop.zone = chosen;
    });
}

QVariantMap ShopWizard::startingPlace() const
{
    // The location field reads the place in its JSON form: handed the
    // record, QML could not assign it and the field started empty.
    return ShopSettings::placeOf(edited());
}

// ---------------------------------------------------------------- photos, logo, types

void ShopWizard::setPhotos(const QVariantList &photos)
{
    // Values that are no photo are passed over. An empty result is still stored, as an empty list
    // and not as no list.
    QList<Photo> list;
    for (const QVariant &v : photos)
        if (v.canConvert<Photo>())
            list.append(v.value<Photo>());
    edit([&list](Shop &shop) { shop.photos = list; });
}

void ShopWizard::removePhoto(int index)
{
    // The bounds are checked inside the change, against the very list that is about to be altered.
    // An index outside it removes nothing.
    edit([index](Shop &shop) {
        if (shop.photos && index >= 0 && index < shop.photos->size())
            shop.photos->removeAt(index);
    });
}

bool ShopWizard::slideIsLocal(int index) const
{
    const QList<Photo> photos = edited().photos.value_or(QList<Photo>());
    if (index < 0 || index >= photos.size())
        return false;
    const Photo &photo = photos.at(index);
    // Local means there are bytes in memory or no address to load from. This matches the order in
    // which slideSource chooses.
    return photo.bytes || photo.url.value_or(QString()).isEmpty();
}

QString ShopWizard::slideSource(int index) const
{
    const QList<Photo> photos = edited().photos.value_or(QList<Photo>());
    if (index < 0 || index >= photos.size())
        return {};
    const Photo &photo = photos.at(index);
    // The order decides what is shown: bytes in memory first, then the file path if there is no
    // address, and the address last. A photo holding both bytes and an address shows its bytes.
    // The image provider is installed before an address for it is handed out.
    if (photo.bytes) {
        PhotoImages::installFor(this);
        return PhotoImages::address(*photo.bytes);
    }
    if (photo.url.value_or(QString()).isEmpty())
        return QUrl::fromLocalFile(photo.path.value_or(QString())).toString();
    return *photo.url;
}

Photo ShopWizard::pickedLogo(const QStringList &files) const
{
    return pickedPicture(files);
}

void ShopWizard::takeLogo(const Photo &edited)
{
    // Without image data there is nothing to upload.
    if (!edited.bytes)
        return;
    // The lambda captures nothing and takes what it needs as parameters. A coroutine copies its
    // parameters into its own frame, whereas captures would be gone with the lambda when this
    // function returns.
    auto run = [](QPointer<ShopWizard> self, Photo held) -> QCoro::Task<> {
        auto upload = uploadShopPicture(
            self->m_uploads, ProgramServices::needFor<MessageService>(self), std::move(held));
        const std::optional<Photo> photo = co_await upload;
        if (!self)
            co_return;
        // A failed upload has said so; the logo stays.
        if (photo && photo->url && !photo->url->isEmpty()) {
            const QString url = *photo->url;
            self->edit([&url](Shop &shop) { shop.image = url; });
            // The session keeps shops of its own, so the current shop is handed to it again with
            // the new logo. A shop only under edit is not passed on.
            if (AuthController *auth = self->m_session; auth && self->m_current)
                auth->addShop(self->edited());
        } else if (self->m_shops) {
            self->m_shops->notifyListeners();
        }
    };
    startDetached(run(QPointer<ShopWizard>(this), edited), u"Uploading the shop's logo"_s, TellUser::Yes);
}

void ShopWizard::setTypes(const QVariantList &types)
{
    QList<ShopType> list;
    for (const QVariant &v : types)
        if (v.canConvert<ShopType>())
            list.append(v.value<ShopType>());
    edit([&list](Shop &shop) { shop.types = list; });
}

void ShopWizard::removeType(int index)
{
    edit([index](Shop &shop) {
        if (index >= 0 && index < shop.types.size())
            shop.types.removeAt(index);
    });
}

// A type can be edited if it belongs to a shop or has no id yet. One with an id and no shop
// cannot, and neither can an index outside the list.
bool ShopWizard::typeEditable(int index) const
{
    const QList<ShopType> &types = edited().types;
    if (index < 0 || index >= types.size())
        return false;
    return types.at(index).shopId.has_value() || !types.at(index).id.has_value();
}

// An unknown kind counts as 0 and is formatted like the rest.
QString ShopWizard::contactCount(const QString &kind) const
{
    const Shop &shop = edited();
    qint64 count = 0;
    if (kind == u"phone")
        count = shop.phonesCount;
    else if (kind == u"email")
        count = shop.emailsCount;
    else if (kind == u"whatsapp")
        count = shop.whatsappsCount;
    else if (kind == u"facebook")
        count = shop.facebooksCount;
    return shortNumber(double(count), 0, true);
}

#include "moc_ShopWizard.cpp"
