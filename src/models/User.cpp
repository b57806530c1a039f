#include "models/User.h"

#include "database/objectbox/City.h"
#include "database/objectbox/Country.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Quarter.h"
#include "database/objectbox/User.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "models/Service.h"
#include "models/Wish.h"
#include "models/support/RecordContext.h"

User::User() = default;
User::User(qint64 id, const QString &name)
    : id(id)
    , name(name)
{
}
User::User(const User &) = default;
User::User(User &&) noexcept = default;
User &User::operator=(const User &) = default;
User &User::operator=(User &&) noexcept = default;
User::~User() = default;
bool User::operator==(const User &) const = default;

namespace {

// The money figures: numbers or numeric texts, missing read as 0.
struct Money
{
    double operator()(const JsonIn &in, JsonIn::Key k) const { return in.decimal(k); }
};
// An unrated user starts at the top of the scale.
struct Rating
{
    double operator()(const JsonIn &in, JsonIn::Key k) const { return in.has(k) ? in.decimal(k) : 5.0; }
};
// Read as 0 when missing; a user built here has none.
struct IdOrZero
{
    std::optional<qint64> operator()(const JsonIn &in, JsonIn::Key k) const { return in.whole(k); }
};
// Each permission as text, in an array.
struct PermissionsArray
{
    static void write(JsonOut &out, JsonIn::Key k, const QStringList &v)
    {
        Json array = Json::array();
        for (const QString &permission : v)
            array.append(permission);
        out.json(k, array);
    }
};

using U = User;
using E = objectbox::User;
constexpr unsigned RF = record::Read | record::Full;
using namespace record;
// In the full form's order. The referral figures are written twice, under both spellings.
constexpr auto userFields = FieldList {
    field<&U::id>(u"id", rd::Whole {}, RF),
    field<&U::currencyCode>(u"currency_code", rd::Text {}, RF).store<&E::currencyCode>(),
    field<&U::countryCode>(u"country_code", rd::Text {}, RF).store<&E::countryCode>(),
    field<&U::countryId>(u"country_id", rd::Whole {}, RF).store<&E::countryId>(),
    field<&U::username>(u"username", rd::Text {}, RF).store<&E::username>(),
    field<&U::name>(u"name", rd::Text {}, RF).store<&E::name>(),
    field<&U::firstname>(u"firstname", rd::Text {}, RF).store<&E::firstname>(),
    field<&U::lastname>(u"lastname", rd::Text {}, RF).store<&E::lastname>(),
    field<&U::phone>(u"phone", rd::Text {}, RF).store<&E::phone>(),
    field<&U::email>(u"email", rd::Text {}, RF).store<&E::email>(),
    field<&U::authenticated>(u"authenticated", rd::BoolOrFalse {}, RF).store<&E::authenticated>(),
    field<&U::vendor>(u"vendor", rd::BoolOrFalse {}, RF).store<&E::vendor>(),
    field<&U::avatar>(u"avatar", rd::Text {}, RF).store<&E::avatar>(),
    field<&U::about>(u"about", rd::Text {}, RF).store<&E::about>(),
    field<&U::lang>(u"lang", rd::Text {}, RF).store<&E::lang>(),
    field<&U::gender>(u"gender", rd::Text {}, RF).store<&E::gender>(),
    field<&U::status>(u"status", rd::Whole {}, RF).store<&E::status>(),
    field<&U::followsCount>(u"follows_count", rd::Whole {}, RF).store<&E::followsCount>(),
    field<&U::followingsCount>(u"followings_count", rd::Whole {}, RF).store<&E::followingsCount>(),
    field<&U::viewsCount>(u"views_count", rd::Whole {}, RF).store<&E::viewsCount>(),
    field<&U::followed>(u"followed", rd::Whole {}, RF).store<&E::followed>(),
    field<&U::promoCode>(u"promo_code", rd::Text {}, RF).store<&E::promoCode>(),
    field<&U::dayOfBirth>(u"day_of_birth", rd::Whole {}, RF).store<&E::dayOfBirth>(),
    field<&U::monthOfBirth>(u"month_of_birth", rd::Whole {}, RF).store<&E::monthOfBirth>(),
    field<&U::yearOfBirth>(u"year_of_birth", rd::Whole {}, RF).store<&E::yearOfBirth>(),
    field<&U::dateOfBirth>(u"date_of_birth", rd::Text {}, Full),
    field<&U::referralBalance>(u"referralBalance", Money {}, Full),
    field<&U::referralRevenue>(u"referralRevenue", Money {}, Full),
    field<&U::totalReferrals>(u"totalReferrals", rd::Whole {}, Full),
    field<&U::totalPurchases>(u"total_purchases", rd::Whole {}, RF).store<&E::totalPurchases>(),
    field<&U::whatsapp>(u"whatsapp", rd::Text {}, RF).store<&E::whatsapp>(),
    field<&U::lensoraer>(u"lensoraer", rd::Whole {}, RF).store<&E::lensoraer>(),
    field<&U::referralBalance>(u"referral_balance", Money {}, RF).store<&E::referralBalance>(),
    field<&U::referralRevenue>(u"referral_revenue", Money {}, RF).store<&E::referralRevenue>(),
    field<&U::salesBalance>(u"sales_balance", Money {}, RF).store<&E::salesBalance>(),
    field<&U::totalPurchasesValue>(u"total_purchases_value", Money {}, RF).store<&E::totalPurchasesValue>(),
    field<&U::balance>(u"balance", Money {}, RF).store<&E::balance>(),
    field<&U::revenue>(u"revenue", Money {}, RF).store<&E::revenue>(),
    field<&U::rating>(u"rating", Rating {}, RF).store<&E::rating>(),
    field<&U::totalReferrals>(u"total_referrals", rd::Whole {}, RF).store<&E::totalReferrals>(),
    field<&U::parcelsCount>(u"parcels_count", rd::Whole {}, RF).store<&E::parcelsCount>(),
    field<&U::credit>(u"credit", Money {}, RF).writes(wr::Number {}).store<&E::credit>(),
    field<&U::cityId>(u"city_id", IdOrZero {}, RF).store<&E::cityId>(),
    field<&U::city>(u"city", rd::Nested<City> {}, RF),
    field<&U::country>(u"country", rd::Nested<Country> {}, RF),
    field<&U::quarterId>(u"quarter_id", IdOrZero {}, RF).store<&E::quarterId>(),
    field<&U::quarter>(u"quarter", rd::Nested<Quarter> {}, RF),
    field<&U::services>(u"services", rd::List<Service> {}, RF),
    field<&U::permissions>(u"permissions", rd::TextList {}, RF).writes(PermissionsArray {}).store<&E::permissions>(),
    field<&U::wishes>(u"wishes", rd::List<Wish> {}, Read),
};

} // namespace

User User::fromJson(const JsonIn &in)
{
    User u;
    readFields(u, in, userFields);
    u.deriveBirthDate();
    return u;
}

Json User::toJson() const
{
    return writeFields(*this, userFields, Full);
}

objectbox::User User::toObjectBox(objectstore::Store &store) const
{
    E e;
    e.uid = QString::number(id);
    reuseStoreId(store, e);
    toStore(*this, e, userFields);
    if (city)
        city->toObjectBox(store);
    if (quarter)
        quarter->toObjectBox(store);
    if (country)
        country->toObjectBox(store);
    // The birth date is derived again from the three numbers the entity keeps.
    User derived;
    derived.dayOfBirth = dayOfBirth;
    derived.monthOfBirth = monthOfBirth;
    derived.yearOfBirth = yearOfBirth;
    derived.deriveBirthDate();
    e.dateOfBirth = derived.dateOfBirth;
    if (derived.dob)
        e.dob = derived.dob->startOfDay();
    store.box<E>().put(e);
    return e;
}

User User::fromObjectBox(objectstore::Store &store, const objectbox::User &entity)
{
    User u;
    u.id = entity.uid.toLongLong();
    fromStore(entity, u, userFields);
    u.deriveBirthDate();
    if (u.cityId) {
        if (const auto c = objectbox::getCity(store, QString::number(*u.cityId)))
            u.city = City::fromObjectBox(store, *c);
    }
    if (u.quarterId) {
        if (const auto q = objectbox::getQuarter(store, QString::number(*u.quarterId)))
            u.quarter = Quarter::fromObjectBox(*q);
    }
    if (const auto c = objectbox::getCountry(store, u.countryId))
        u.country = Country::fromObjectBox(store, *c);
    return u;
}

void User::deriveBirthDate()
{
    if (yearOfBirth == 0 || monthOfBirth == 0 || dayOfBirth == 0)
        return;
    // Counting from the first of January lets an out-of-range month or day roll over the way
    // calendar dates do (31 February is 3 March).
    const QDate date = QDate(int(yearOfBirth), 1, 1).addMonths(int(monthOfBirth - 1)).addDays(dayOfBirth - 1);
    if (!date.isValid())
        return;
    dob = date;
    dateOfBirth = QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

bool User::canEdit() const
{
    const RecordContext &context = RecordContext::current();
    return context.isSignedIn() && id == context.signedInUserId();
}
