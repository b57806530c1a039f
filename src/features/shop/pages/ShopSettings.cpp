/*
 * Gives the shop settings pages their texts, lists and rights, and carries their edits back. Reads
 * go through one copy of the shop, either the current one or the one under edit, and most setters
 * pass a small change to a shared edit helper that stores the shop and tells its views. The rights
 * decide which entries and figures are listed. Changes in the shops, the staff list or the session
 * are all passed on as one signal, on which the views read everything again. Edits stay in the
 * held shop, except those of the receipt template, which are also saved.
 */
#include "features/shop/pages/ShopSettings.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/location/controllers/LocationController.h"
#include "features/shop/pages/ShopEdits.h"
#include "features/shop/pages/ShopPlace.h"
#include "models/Ordinal.h"
#include "platform/ProgramServices.h"
#include "providers/UploadProvider.h"
#include "services/RecordForms.h"
#include "utils/Permissions.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A whole number, or none.
std::optional<qint64> wholeOf(const QString &text)
{
    // " 3 " gives 3; "3.5", "abc" and an empty text give none, on which the delivery setters leave
    // the shop as it is.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString typesOf(const Shop &shop)
{
    QStringList names;
    for (const ShopType &t : shop.types)
        names.append(t.name);
    return names.join(u", "_s);
}

QString summaryField(const Shop &shop, const QString &field)
{
    if (field == u"week_summary_time")
        return shop.week_summary_time;
    if (field == u"month_summary_time")
        return shop.month_summary_time;
    // Any other field name means the daily time, the same fallback as in setSummaryTime, so
    // reading and writing agree.
    return shop.daily_summary_time;
}

bool sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A chosen country gives the shop its currency, id and first time zone; a
// city of another country goes.
void putCountry(Shop &s, const Country &country)
{
    s.currencyCode = country.currency;
    s.countryId = country.id;
    // A country without time zones leaves the shop's zone as it was; first() may not be called on
    // an empty list.
    if (!country.timezones.isEmpty())
        s.timezone = country.timezones.first();
    s.country = country;
    if (s.city) {
        // The code comes from the city's country record when it has one, else from the city
        // itself. A city with no code at all is kept, since nothing shows that it lies elsewhere.
        // For example, a city coded "fr" stays under a country "FR" and goes under "DE".
        const QString cityCountry = s.city->country ? s.city->country->code : s.city->countryCode;
        if (!cityCountry.isEmpty() && !sameCode(cityCountry, country.code)) {
            s.city = nullptr;
            s.cityId.reset();
        }
    }
}

// A chosen city, with its id; a market zone of another city goes.
void putCity(Shop &s, const City &city)
{
    s.cityId = city.id;
    s.city = city;
    // Choosing the same city again keeps the market zone.
    if (s.zone && s.zone->cityId != city.id) {
        s.zone = nullptr;
        s.zoneId.reset();
    }
}

void putReceiptFooter(ShopController *s, const Photo &photo)
{
    if (!s)
        return;
    // The shop is read at each call, so the second call, after the upload, keeps edits made to it
    // in the meantime.
    Shop shop = s->currentShop();
    shop.receiptFooter = photo;
    // A picture without an id gives 0 here, until the server's copy is put in its place by the
    // same route.
    shop.receiptFooterId = photo.id.value_or(0);
    s->setCurrentShop(shop);
    s->notifyListeners();
}

// The edited template sent; the server's copy then kept and the shop saved.
// A failed upload has said so and leaves the edited picture, unsaved.
QCoro::Task<> uploadReceiptFooter(
    QPointer<ShopController> shops, UploadProvider *uploads, MessageService &bars, Photo held)
{
    QCoro::Task<std::optional<Photo>> upload = uploadShopPicture(uploads, bars, std::move(held));
    const std::optional<Photo> stored = co_await std::move(upload);
    // The controller may have gone while the upload ran, hence the second test.
    if (!stored || !shops)
        co_return;
    putReceiptFooter(shops, *stored);
    QCoro::Task<bool> saving = shops->save(true);
    co_await std::move(saving);
}

} // namespace

ShopSettings::ShopSettings(QObject *parent)
    : QObject(parent)
{
}

ShopSettings::ShopSettings(const ProgramServices &services, QObject *parent)
    : QObject(parent)
{
    take(services);
}

void ShopSettings::classBegin()
{
    take(ProgramServices::of(this));
}

// Shared by both ways of making the object: the constructor for C++ and classBegin for QML. A
// service that is not found stays null, and the methods that use the shops or the session test for
// it. The staff list and the session are followed as well as the shops, because the answers on
// rights can change while the shop stays the same.
void ShopSettings::take(const ProgramServices &services)
{
    m_shops = services.find<ShopController>();
    m_session = services.find<AuthController>();
    m_places = services.find<LocationController>();
    m_uploads = services.find<UploadProvider>();
    if (ShopController *s = m_shops)
        connect(s, &ShopController::changed, this, &ShopSettings::changed);
    if (DataController *d = services.find<DataController>())
        connect(d, &DataController::administratorsChanged, this, &ShopSettings::changed);
    if (AuthController *auth = m_session)
        connect(auth, &AuthController::sessionChanged, this, &ShopSettings::changed);
}

Shop ShopSettings::shop() const
{
    const ShopController *s = m_shops;
    // Returned by value, and as an empty shop without a controller, so the getters need no test of
    // their own. A getter that reads several fields takes one copy first.
    return s ? editedShop(*s, !m_underEdit) : Shop();
}

QString ShopSettings::viewsText() const
{
    return shortNumber(double(shop().viewsCount), 0, true);
}

Country ShopSettings::country() const
{
    const Shop s = shop();
    return s.country ? *s.country : Country {};
}

bool ShopSettings::signedIn() const
{
    const AuthController *auth = m_session;
    return auth && auth->isLogged();
}

bool ShopSettings::ownerView() const
{
    // Two conditions: a signed-in session, and a shop record that says it can be edited. The
    // catalogue, setup and document entries start from this and add their own right.
    return signedIn() && shop().canEdit();
}

bool ShopSettings::editor() const
{
    // Narrower than ownerView: the member also needs the "edit" right on Shop.
    return ownerView() && can(u"edit"_s, u"Shop"_s);
}

QString ShopSettings::typesText() const
{
    return typesOf(shop());
}

QString ShopSettings::aboutText() const
{
    const QString description = shop().description;
    if (!description.isEmpty())
        return description;
    // The hint to add a description goes only to those who can act on it; a visitor gets an empty
    // text.
    return ownerView() ? tr_(u"Tap to add a description to your shop"_s) : QString();
}

QString ShopSettings::deliveryText() const
{
    const Shop s = shop();
    // A longest delay of one day hides the shortest. In English, 2 and 5 give "Between 2 and 5
    // days to deliver".
    if (s.maxDelivery == 1)
        return tr_(u"Within 24 hours"_s);
    return tr_(u"Between @min and @max days to deliver"_s,
        { { u"min"_s, QString::number(s.minDelivery) }, { u"max"_s, QString::number(s.maxDelivery) } });
}

QString ShopSettings::dailyText() const
{
    return tr_(u"Every day at @time"_s, { { u"time"_s, shop().daily_summary_time } });
}

QString ShopSettings::weekText() const
{
    const Shop s = shop();
    return tr_(u"Every @day of the week at @time"_s,
        { { u"day"_s, Ordinal::getLongDayName(s.week_summary_day) }, { u"time"_s, s.week_summary_time } });
}

QString ShopSettings::weekDayText() const
{
    return tr_(u"@day of every week"_s, { { u"day"_s, Ordinal::getLongDayName(shop().week_summary_day) } });
}

QString ShopSettings::monthText() const
{
    const Shop s = shop();
    return tr_(u"Every number @day day of the month at @time"_s,
        { { u"day"_s, QString::number(s.month_summary_day) }, { u"time"_s, s.month_summary_time } });
}

QString ShopSettings::monthDayText() const
{
    return tr_(
        u"Number @day day of every month"_s, { { u"day"_s, QString::number(shop().month_summary_day) } });
}

QString ShopSettings::addressText() const
{
    const QString address = shop().address;
    return address.isEmpty() ? tr_(u"Tap to add your shop's address"_s) : address;
}

QString ShopSettings::placeText() const
{
    return zoneName() + u", "_s + cityName();
}

QVariantList ShopSettings::figures() const
{
    const Shop s = shop();
    // Asks for saved() too, because the figures' routes are built on the shop's id.
    const bool editing = editor() && saved();
    QVariantList out;
    out.append(QVariant::fromValue(ShopFigure { u"status"_s, s.getStatusText(), tr_(u"Status"_s), {} }));
    // A visitor sees the order count only once it is above zero; an editor of a saved shop sees a
    // zero as well.
    if (s.orderProductsCount > 0 || editing) {
        // The shop's own order list: the business route of the shop.
        const QString route = ownerView() && saved() ? u"/businesses/%1/orders"_s.arg(s.id) : QString();
        out.append(QVariant::fromValue(
            ShopFigure { u"orders"_s, shortNumber(double(s.orderProductsCount)), tr_(u"Orders"_s), route }));
    }
    if (editing)
        out.append(QVariant::fromValue(ShopFigure {
            u"stocks"_s, shortNumber(s.stocksSum), tr_(u"Stocks"_s), u"/stocks?&shop_id=%1"_s.arg(s.id) }));
    // The order of the calls above is the order on the page: the status first, then orders and
    // stocks where they apply.
    return out;
}

QVariantList ShopSettings::contacts() const
{
    const Shop s = shop();
    const bool editing = editor();
    struct Kind
    {
        QString kind;
        QString value;
        qint64 count;
        QString label;
        QString none;
        QString signedOut;
    };
    // One row for each contact, in display order. The kinds are the same words that setContact
    // takes, so a new contact needs a row here and a branch there.
    const Kind kinds[] = {
        { u"phone"_s, s.phone, s.phonesCount, tr_(u"Phone number"_s), tr_(u"No phone number"_s),
            tr_(u"Login to see number"_s) },
        { u"email"_s, s.email, s.emailsCount, tr_(u"Email"_s), tr_(u"No email"_s),
            tr_(u"Login to see email"_s) },
        { u"whatsapp"_s, s.whatsapp, s.whatsappsCount, tr_(u"WhatsApp Number"_s),
            tr_(u"No WhatsApp Number"_s), tr_(u"Login to see WhatsApp"_s) },
        { u"facebook"_s, s.facebook, s.facebooksCount, tr_(u"Facebook link"_s), tr_(u"No Facebook link"_s),
            tr_(u"Login to see Facebook"_s) },
    };
    QVariantList out;
    for (const Kind &k : kinds) {
        // A visitor is shown no empty contact. An editor gets all four rows, so that a missing one
        // can be filled in.
        if (k.value.isEmpty() && !editing)
            continue;
        ShopContact c;
        c.kind = k.kind;
        c.counter = editing ? shortNumber(double(k.count), 0, true) : QString();
        c.label = k.label;
        c.value = k.value;
        // `shown` may hold the "none" text, while `value` stays the stored one: an edit field
        // filled from `shown` would save the placeholder as a contact.
        c.shown = k.value.isEmpty() ? k.none : k.value;
        c.signedOut = k.signedOut;
        out.append(QVariant::fromValue(c));
    }
    return out;
}

QVariantList ShopSettings::catalogueEntries() const
{
    QVariantList out;
    if (!ownerView() || !can(u"edit"_s, u"Category"_s))
        return out;
    const Shop s = shop();
    const QString types = typesOf(s);
    // The subtitle lists the shop's types, joined by commas, or a hint when it has none.
    out.append(QVariant::fromValue(ShopSetupEntry { u"categories"_s, tr_(u"Catalogue Categories"_s),
        types.isEmpty() ? tr_(u"Tap to manage the catalogue categories of your shop"_s) : types,
        u"/businesses/%1/categories"_s.arg(s.id) }));
    return out;
}

QVariantList ShopSettings::setupEntries() const
{
    QVariantList out;
    if (!ownerView())
        return out;
    const qint64 id = shop().id;
    // Each list's route written out, so that the route table's reach check
    // finds it.
    struct Entry
    {
        const char16_t *key;
        QString title;
        QString subtitle;
        const char16_t *resource;
        QString route;
    };
    // The whole table is built on each call, so its titles follow the language in use at that
    // time; the loop then drops the rows the member has no right to.
    const Entry entries[] = {
        { u"expense_categories", tr_(u"Expense Categories"_s),
            tr_(u"Tap to manage the expense categories of your shop"_s), u"ExpenseCategory",
            u"/businesses/%1/expense_categories"_s.arg(id) },
        { u"attributes", tr_(u"Product Attributes"_s),
            tr_(u"Tap to manage the product attributes of your shop"_s), u"Attribute",
            u"/businesses/%1/attributes"_s.arg(id) },
        { u"features", tr_(u"Product Features"_s), tr_(u"Tap to manage the product features of your shop"_s),
            u"Feature", u"/businesses/%1/features"_s.arg(id) },
        { u"sources", tr_(u"Order Sources"_s), tr_(u"Tap to manage the product sources of your shop"_s),
            u"Source", u"/businesses/%1/sources"_s.arg(id) },
        { u"mediums", tr_(u"Order Mediums"_s), tr_(u"Tap to manage the product mediums of your shop"_s),
            u"Medium", u"/businesses/%1/mediums"_s.arg(id) },
        { u"campaigns", tr_(u"Campaigns"_s), tr_(u"Tap to manage the product campaigns of your shop"_s),
            u"Campaign", u"/businesses/%1/campaigns"_s.arg(id) },
    };
    for (const Entry &e : entries) {
        // Each row is tested against its own resource. A member with "edit" on Source and Medium
        // only gets those two entries, in the table's order.
        if (!can(u"edit"_s, QString::fromUtf16(e.resource)))
            continue;
        out.append(
            QVariant::fromValue(ShopSetupEntry { QString::fromUtf16(e.key), e.title, e.subtitle, e.route }));
    }
    return out;
}

bool ShopSettings::showDocuments() const
{
    // A right of its own, tested on ownerView and not on editor: a member may handle documents
    // without the general "edit" right on Shop.
    return ownerView() && can(u"edit_documents"_s, u"Shop"_s);
}

bool ShopSettings::showAutoValidate() const
{
    // Also separate from the general "edit" right, as for the documents.
    return ownerView() && can(u"edit_auto_validate"_s, u"Shop"_s);
}

bool ShopSettings::hasReceiptFooter() const
{
    return shop().receiptFooter.has_value();
}

QString ShopSettings::receiptFooterUrl() const
{
    const Shop s = shop();
    return s.receiptFooter ? s.receiptFooter->urlText() : QString();
}

template<class Edit> void ShopSettings::edit(Edit change)
{
    // The change runs before this call returns, so the setters' lambdas may capture their
    // arguments by reference. Without a controller the edit is dropped. Nothing here asks for a
    // save.
    if (ShopController *s = m_shops)
        editShop(*s, !m_underEdit, change);
}

void ShopSettings::setTitle(const QString &title)
{
    edit([&](Shop &s) { s.title = title; });
}

void ShopSettings::setDescription(const QString &description)
{
    edit([&](Shop &s) { s.description = description; });
}

void ShopSettings::setMinDelivery(const QString &text)
{
    // A text that is no whole number, such as a field emptied while typing, keeps the last value
    // and notifies nobody.
    if (const std::optional<qint64> n = wholeOf(text))
        edit([&](Shop &s) { s.minDelivery = *n; });
}

void ShopSettings::setMaxDelivery(const QString &text)
{
    if (const std::optional<qint64> n = wholeOf(text))
        edit([&](Shop &s) { s.maxDelivery = *n; });
}

void ShopSettings::setAutoValidate(bool on)
{
    edit([&](Shop &s) { s.autoValidate = on; });
}

void ShopSettings::setContact(const QString &kind, const QString &value)
{
    // An unknown kind changes no field, though the shop is still stored again and its views told.
    edit([&](Shop &s) {
        if (kind == u"phone")
            s.phone = value;
        else if (kind == u"email")
            s.email = value;
        else if (kind == u"whatsapp")
            s.whatsapp = value;
        else if (kind == u"facebook")
            s.facebook = value;
    });
}

QString ShopSettings::timeText(int hour, int minute)
{
    // No zeros are added: 9 and 5 give "9:5", which summaryStart reads back as 9 and 5 because it
    // accepts one or two digits.
    return QString::number(hour) + u':' + QString::number(minute);
}

void ShopSettings::setSummaryTime(const QString &field, int hour, int minute)
{
    const QString text = timeText(hour, minute);
    edit([&](Shop &s) {
        if (field == u"week_summary_time")
            s.week_summary_time = text;
        else if (field == u"month_summary_time")
            s.month_summary_time = text;
        else
            s.daily_summary_time = text;
    });
}

QVariantList ShopSettings::summaryStart(const QString &field) const
{
    // Static, so the pattern is built once. The anchors refuse longer texts such as "18:30:00".
    static const QRegularExpression hm(u"^(\\d{1,2}):(\\d{1,2})$"_s);
    const QString stored = summaryField(shop(), field);
    const QRegularExpressionMatch m = hm.match(stored.isEmpty() ? u"18:30"_s : stored);
    // The pattern alone would let "24:00" or "12:75" through, so the ranges are tested too. "7:05"
    // gives 7 and 5; a text that fails either test gives the default 18 and 30, the same as an
    // empty one.
    if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59)
        return { 18, 30 };
    return { m.captured(1).toInt(), m.captured(2).toInt() };
}

void ShopSettings::setWeekDay(int day)
{
    edit([&](Shop &s) { s.week_summary_day = day; });
}

void ShopSettings::setMonthDay(int day)
{
    edit([&](Shop &s) { s.month_summary_day = day; });
}

QVariantList ShopSettings::weekDays(const QString &search) const
{
    QVariantList out;
    const QMap<int, QString> &names = Ordinal::longDayNames();
    // The map runs in key order, so the days come sorted by number. The search matches the name or
    // the number, and an empty search matches every day.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value().contains(search, Qt::CaseInsensitive) || QString::number(it.key()).contains(search))
            out.append(QVariant::fromValue(SummaryDay { it.key(), it.value() }));
    return out;
}

QVariantList ShopSettings::monthDays(const QString &search) const
{
    QVariantList out;
    // Stops at 28, the last day that every month has. A search for "2" gives 2, 12 and 20 to 28.
    for (int day = 1; day <= 28; ++day)
        if (QString::number(day).contains(search))
            out.append(QVariant::fromValue(SummaryDay { day, QString::number(day) }));
    return out;
}

void ShopSettings::setAddress(const QString &address)
{
    edit([&](Shop &s) { s.address = address; });
}

void ShopSettings::chooseCountry(const Country &country)
{
    // Goes through putCountry, so the currency, the time zone and the city follow the country.
    edit([&](Shop &s) { putCountry(s, country); });
}

void ShopSettings::chooseCity(const City &city)
{
    edit([&](Shop &s) { putCity(s, city); });
}

void ShopSettings::setPosition(double latitude, double longitude)
{
    edit([&](Shop &s) {
        s.latitude = latitude;
        s.longitude = longitude;
    });
}

void ShopSettings::takePlace(double latitude, double longitude, const Address &place, bool removed)
{
    // A removed place is handled as an empty one, so the steps below clear the address, the
    // country and the city with no branch of their own.
    const Address found = removed ? Address {} : place;
    const KnownPlace known = knownPlaceOf(m_places, found);
    const std::optional<Country> &country = known.country;
    const std::optional<City> &city = known.city;
    edit([&](Shop &s) {
        s.latitude = removed ? 0 : latitude;
        s.longitude = removed ? 0 : longitude;
        // The formatted address comes first, then the place's name, then an empty text.
        s.address = found.adrAddress.value_or(found.name.value_or(QString()));
        s.location = found;
        // The country goes before the city. putCountry may drop the city the shop had, and putCity
        // then sets the one found; the other way round, the new city could be dropped again.
        if (country) {
            putCountry(s, *country);
        } else {
            // A country outside the lists is cleared rather than left over from the former place.
            // The currency and the time zone are not touched here.
            s.country = nullptr;
            s.countryId.reset();
        }
        if (city) {
            putCity(s, *city);
        } else {
            s.city = nullptr;
            s.cityId.reset();
        }
    });
}

QVariantMap ShopSettings::placeMap() const
{
    return placeOf(shop());
}

QVariantMap ShopSettings::placeOf(const Shop &s)
{
    QVariantMap out;
    // A shop without an address shows the hint as its name, and one without a position gives 0 and
    // 0.
    out.insert(u"name"_s, s.address.isEmpty() ? tr_(u"Tap to use your current location"_s) : s.address);
    out.insert(u"latitude"_s, s.latitude.value_or(0));
    out.insert(u"longitude"_s, s.longitude.value_or(0));
    return out;
}

void ShopSettings::chooseZone(const Zone &zone)
{
    edit([&](Shop &s) {
        s.zoneId = zone.id;
        s.zone = zone;
    });
}

int ShopSettings::cityId() const
{
    // 0 stands for no city chosen.
    return shop().city ? shop().city->cityId() : 0;
}

bool ShopSettings::hasCountry() const
{
    return shop().country.has_value();
}

bool ShopSettings::hasCity() const
{
    return shop().city.has_value();
}

bool ShopSettings::hasPosition() const
{
    const Shop s = shop();
    // A latitude of 0 counts as no position, which is what takePlace writes when the place is
    // removed.
    return s.latitude.value_or(0) != 0;
}

QString ShopSettings::cityName() const
{
    const Shop s = shop();
    return s.city ? s.city->name : QString();
}

QString ShopSettings::zoneName() const
{
    const Shop s = shop();
    return s.zone ? s.zone->name : QString();
}

void ShopSettings::removeReceiptFooter()
{
    // Both the picture and its id go, so that the shop holds no id of a picture it no longer has.
    edit([](Shop &s) {
        s.receiptFooter = nullptr;
        s.receiptFooterId.reset();
    });
    // Unlike the plain setters, the removal is saved at once, in the background.
    if (ShopController *s = m_shops)
        startDetached(s->save(true), u"Saving the shop"_s);
}

void ShopSettings::editInContentGenerator()
{
    if (ShopController *s = m_shops) {
        // The shop under edit becomes a copy of the current one, replacing whatever was held
        // there.
        s->setShopUnderEdit(s->currentShop());
        s->notifyListeners();
    }
}

Photo ShopSettings::pickedPicture(const QStringList &paths) const
{
    // The leading :: is needed: inside the class the bare name means this method, which would then
    // call itself without end.
    return ::pickedPicture(paths);
}

void ShopSettings::takeReceiptFooter(const Photo &edited)
{
    // One already on the server: nothing to send.
    if (!edited.bytes)
        return;
    // Put in before the upload starts, so the page shows the edited picture at once; the server's
    // copy replaces it when the upload succeeds.
    putReceiptFooter(m_shops, edited);
    // The coroutine takes its own copy of the picture and no pointer to this object, so the upload
    // can go on after the page has closed.
    startDetached(
        uploadReceiptFooter(m_shops, m_uploads, ProgramServices::needFor<MessageService>(this), edited),
        u"Sending the receipt template"_s);
}

#include "moc_ShopSettings.cpp"
