/*
 * Moves a user between JSON, the local store and memory, with one field table naming each value's
 * key, reader, forms and, where it has one, its store column. The nested city, quarter and country
 * have no column: toObjectBox writes them as rows of their own, and fromObjectBox looks them up
 * again by the ids the user keeps. Services and wishes are not stored at all, so a user read from
 * the store comes back without them. Both read paths fill the three birth numbers first and then
 * derive the date from them.
 */
#include "models/people/User.h"

#include "database/objectbox/City.h"
#include "database/objectbox/Country.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Quarter.h"
#include "database/objectbox/User.h"
#include "models/people/Wish.h"
#include "models/shop/Service.h"
#include "models/support/Fields.h"
#include "models/support/RecordContext.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"
#include "platform/Log.h"

#include <algorithm>

// Defined here, where Service and Wish are complete types: the header only declares them, and
// copying or destroying their lists needs the full definitions.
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

// The money figures: numbers or numeric texts, missing read as 0 (a text
// that is no number, "nan" among them, is refused by the reader).
struct Money
{
    double operator()(const JsonIn &in, JsonIn::Key k) const { return in.decimal(k); }
};
// The wallet's credit: what the buyer may spend, never below nothing. A
// server that says otherwise is not believed: nothing is shown as credited
// and nothing is paid from it.
struct Credit
{
    double operator()(const JsonIn &in, JsonIn::Key k) const
    {
        const double amount = Money {}(in, k);
        if (amount < 0)
            qCWarning(lcModels).noquote()
                << QStringLiteral("A credit below nothing (%1) was read as none.").arg(amount);
        return std::max(amount, 0.0);
    }
};
// An unrated user starts at the top of the scale.
struct Rating
{
    // The key is looked for first because decimal reads a missing one as 0, which would show an
    // unrated user as rated 0.
    double operator()(const JsonIn &in, JsonIn::Key k) const { return in.has(k) ? in.decimal(k) : 5.0; }
};
// Read as 0 when missing; a user built here has none.
struct IdOrZero
{
    // The optional is filled even for a missing key, so after reading JSON a test such as if
    // (cityId) tells presence, not a non-zero id.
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

using UserEntity = objectbox::User;
using namespace record;
// In the full form's order. The referral figures are written twice, under both spellings.
constexpr auto userFields = FieldList {
    field<&User::id>(u"id", rd::Whole {}, RF),
    field<&User::currencyCode>(u"currency_code", rd::Text {}, RF).store<&UserEntity::currencyCode>(),
    field<&User::countryCode>(u"country_code", rd::Text {}, RF).store<&UserEntity::countryCode>(),
    field<&User::countryId>(u"country_id", rd::Whole {}, RF).store<&UserEntity::countryId>(),
    field<&User::username>(u"username", rd::Text {}, RF).store<&UserEntity::username>(),
    field<&User::name>(u"name", rd::Text {}, RF).store<&UserEntity::name>(),
    field<&User::firstname>(u"firstname", rd::Text {}, RF).store<&UserEntity::firstname>(),
    field<&User::lastname>(u"lastname", rd::Text {}, RF).store<&UserEntity::lastname>(),
    field<&User::phone>(u"phone", rd::Text {}, RF).store<&UserEntity::phone>(),
    field<&User::email>(u"email", rd::Text {}, RF).store<&UserEntity::email>(),
    field<&User::authenticated>(u"authenticated", rd::BoolOrFalse {}, RF).store<&UserEntity::authenticated>(),
    field<&User::vendor>(u"vendor", rd::BoolOrFalse {}, RF).store<&UserEntity::vendor>(),
    field<&User::avatar>(u"avatar", rd::Text {}, RF).store<&UserEntity::avatar>(),
    field<&User::about>(u"about", rd::Text {}, RF).store<&UserEntity::about>(),
    field<&User::lang>(u"lang", rd::Text {}, RF).store<&UserEntity::lang>(),
    field<&User::gender>(u"gender", rd::Text {}, RF).store<&UserEntity::gender>(),
    field<&User::status>(u"status", rd::Whole {}, RF).store<&UserEntity::status>(),
    field<&User::followsCount>(u"follows_count", rd::Whole {}, RF).store<&UserEntity::followsCount>(),
    field<&User::followingsCount>(u"followings_count", rd::Whole {}, RF)
        .store<&UserEntity::followingsCount>(),
    field<&User::viewsCount>(u"views_count", rd::Whole {}, RF).store<&UserEntity::viewsCount>(),
    field<&User::followed>(u"followed", rd::Whole {}, RF).store<&UserEntity::followed>(),
    field<&User::promoCode>(u"promo_code", rd::Text {}, RF).store<&UserEntity::promoCode>(),
    field<&User::dayOfBirth>(u"day_of_birth", rd::Whole {}, RF).store<&UserEntity::dayOfBirth>(),
    field<&User::monthOfBirth>(u"month_of_birth", rd::Whole {}, RF).store<&UserEntity::monthOfBirth>(),
    field<&User::yearOfBirth>(u"year_of_birth", rd::Whole {}, RF).store<&UserEntity::yearOfBirth>(),
    field<&User::dateOfBirth>(u"date_of_birth", rd::Text {}, Full),
    field<&User::referralBalance>(u"referralBalance", Money {}, Full),
    field<&User::referralRevenue>(u"referralRevenue", Money {}, Full),
    field<&User::totalReferrals>(u"totalReferrals", rd::Whole {}, Full),
    field<&User::totalPurchases>(u"total_purchases", rd::Whole {}, RF).store<&UserEntity::totalPurchases>(),
    field<&User::whatsapp>(u"whatsapp", rd::Text {}, RF).store<&UserEntity::whatsapp>(),
    field<&User::lensoraer>(u"lensoraer", rd::Whole {}, RF).store<&UserEntity::lensoraer>(),
    field<&User::referralBalance>(u"referral_balance", Money {}, RF).store<&UserEntity::referralBalance>(),
    field<&User::referralRevenue>(u"referral_revenue", Money {}, RF).store<&UserEntity::referralRevenue>(),
    field<&User::salesBalance>(u"sales_balance", Money {}, RF).store<&UserEntity::salesBalance>(),
    field<&User::totalPurchasesValue>(u"total_purchases_value", Money {}, RF)
        .store<&UserEntity::totalPurchasesValue>(),
    field<&User::balance>(u"balance", Money {}, RF).store<&UserEntity::balance>(),
    field<&User::revenue>(u"revenue", Money {}, RF).store<&UserEntity::revenue>(),
    field<&User::rating>(u"rating", Rating {}, RF).store<&UserEntity::rating>(),
    field<&User::totalReferrals>(u"total_referrals", rd::Whole {}, RF).store<&UserEntity::totalReferrals>(),
    field<&User::parcelsCount>(u"parcels_count", rd::Whole {}, RF).store<&UserEntity::parcelsCount>(),
    field<&User::credit>(u"credit", Credit {}, RF).writes(wr::Number {}).store<&UserEntity::credit>(),
    field<&User::cityId>(u"city_id", IdOrZero {}, RF).store<&UserEntity::cityId>(),
    field<&User::city>(u"city", rd::Nested<City> {}, RF),
    field<&User::country>(u"country", rd::Nested<Country> {}, RF),
    field<&User::quarterId>(u"quarter_id", IdOrZero {}, RF).store<&UserEntity::quarterId>(),
    field<&User::quarter>(u"quarter", rd::Nested<Quarter> {}, RF),
    field<&User::services>(u"services", rd::List<Service> {}, RF),
    field<&User::permissions>(u"permissions", rd::TextList {}, RF)
        .writes(PermissionsArray {})
        .store<&UserEntity::permissions>(),
    field<&User::wishes>(u"wishes", rd::List<Wish> {}, Read),
};

} // namespace

User User::fromJson(const JsonIn &in)
{
    User u;
    // The entry for date_of_birth is marked for writing only, so a date text in the input is
    // passed over and the date has to be derived after this read.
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
    UserEntity e;
    // The table gives id no column, so it is stored by hand as decimal text. It is set first
    // because it is all the entity holds by which an earlier row of the same user can be found.
    e.uid = QString::number(id);
    reuseStoreId(store, e);
    toStore(*this, e, userFields);
    // An absent record is skipped, which leaves its stored row as it was. The link itself is the
    // id copied by the table, so a city is found again only if cityId names it.
    if (city)
        city->toObjectBox(store);
    if (quarter)
        quarter->toObjectBox(store);
    if (country)
        country->toObjectBox(store);
    // The birth date is derived again from the three numbers the entity keeps.
    User derived;
    // A scratch user takes the numbers because this method is const. It starts empty, so when a
    // number is 0 the stored text is empty, whatever dateOfBirth this record holds.
    derived.dayOfBirth = dayOfBirth;
    derived.monthOfBirth = monthOfBirth;
    derived.yearOfBirth = yearOfBirth;
    derived.deriveBirthDate();
    e.dateOfBirth = derived.dateOfBirth;
    if (derived.dob)
        e.dob = derived.dob->startOfDay();
    store.box<UserEntity>().put(e);
    return e;
}

User User::fromObjectBox(objectstore::Store &store, const objectbox::User &entity)
{
    User u;
    u.id = entity.uid.toLongLong();
    fromStore(entity, u, userFields);
    // The entity's own date text and instant are not read back. The instant was the start of a day
    // in local time, so going by the three numbers keeps a change of time zone from shifting the
    // birthday.
    u.deriveBirthDate();
    // This tests that an id is present, not that it is non-zero: an id of 0 is looked up as "0". A
    // failed lookup leaves the city empty while cityId stays.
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

// Starts at 1 January and adds month minus 1, then day minus 1. For 31/2/2000 it goes to 1
// February, then 30 days on to 2 March, since that February has 29 days; in 2001 the same day and
// month give 3 March.
void User::deriveBirthDate()
{
    // Returning here leaves dob and dateOfBirth as they were, so setting a number back to 0 does
    // not clear a date derived earlier.
    if (yearOfBirth == 0 || monthOfBirth == 0 || dayOfBirth == 0)
        return;
    // Counting from the first of January lets an out-of-range month or day roll over the way
    // calendar dates do (31 February is 3 March).
    const QDate date = QDate(int(yearOfBirth), 1, 1).addMonths(int(monthOfBirth - 1)).addDays(dayOfBirth - 1);
    if (!date.isValid())
        return;
    dob = date;
    // The text comes from the rolled date while the three numbers keep what was read: 31, 2 and
    // 2001 stay, and the text is 3/3/2001.
    dateOfBirth = QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

bool User::canEdit() const
{
    // The shared context is asked at each call, so the answer changes with sign-in and sign-out
    // though the record does not.
    const RecordContext &context = RecordContext::current();
    return context.isSignedIn() && id == context.signedInUserId();
}

#include "moc_User.cpp"
