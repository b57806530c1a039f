#include "models/User.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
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

User User::fromJson(const JsonIn &in)
{
    User u;
    u.id = in.whole(u"id");
    u.firstname = in.text(u"firstname");
    u.lastname = in.text(u"lastname");
    u.name = in.text(u"name");
    u.username = in.text(u"username");
    u.phone = in.text(u"phone");
    u.whatsapp = in.text(u"whatsapp");
    u.email = in.text(u"email");
    u.avatar = in.text(u"avatar");
    u.about = in.text(u"about");
    u.lang = in.text(u"lang");
    u.gender = in.text(u"gender");
    u.dayOfBirth = in.whole(u"day_of_birth");
    u.monthOfBirth = in.whole(u"month_of_birth");
    u.yearOfBirth = in.whole(u"year_of_birth");
    u.status = in.whole(u"status");
    u.authenticated = in.boolOrFalse(u"authenticated");
    u.vendor = in.boolOrFalse(u"vendor");
    u.lensoraer = in.whole(u"lensoraer");
    u.promoCode = in.text(u"promo_code");
    u.followed = in.whole(u"followed");
    u.followsCount = in.whole(u"follows_count");
    u.followingsCount = in.whole(u"followings_count");
    u.viewsCount = in.whole(u"views_count");
    u.parcelsCount = in.whole(u"parcels_count");
    u.totalReferrals = in.whole(u"total_referrals");
    u.totalPurchases = in.whole(u"total_purchases");
    u.referralRevenue = in.decimal(u"referral_revenue");
    u.referralBalance = in.decimal(u"referral_balance");
    u.totalPurchasesValue = in.decimal(u"total_purchases_value");
    u.salesBalance = in.decimal(u"sales_balance");
    u.revenue = in.decimal(u"revenue");
    u.balance = in.decimal(u"balance");
    // An unrated user starts at the top of the scale.
    u.rating = in.has(u"rating") ? in.decimal(u"rating") : 5.0;
    u.credit = in.decimal(u"credit");
    u.currencyCode = in.text(u"currency_code");
    u.countryCode = in.text(u"country_code");
    u.countryId = in.whole(u"country_id");
    u.country = in.nested<Country>(u"country");
    u.cityId = in.whole(u"city_id");
    u.city = in.nested<City>(u"city");
    u.quarterId = in.whole(u"quarter_id");
    u.quarter = in.nested<Quarter>(u"quarter");
    u.services = in.list<Service>(u"services");
    u.permissions = in.textList(u"permissions");
    u.wishes = in.list<Wish>(u"wishes");
    u.deriveBirthDate();
    return u;
}

Json User::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .text(u"currency_code", currencyCode)
        .text(u"country_code", countryCode)
        .whole(u"country_id", countryId)
        .text(u"username", username)
        .text(u"name", name)
        .text(u"firstname", firstname)
        .text(u"lastname", lastname)
        .text(u"phone", phone)
        .text(u"email", email)
        .boolean(u"authenticated", authenticated)
        .boolean(u"vendor", vendor)
        .text(u"avatar", avatar)
        .text(u"about", about)
        .text(u"lang", lang)
        .text(u"gender", gender)
        .whole(u"status", status)
        .whole(u"follows_count", followsCount)
        .whole(u"followings_count", followingsCount)
        .whole(u"views_count", viewsCount)
        .whole(u"followed", followed)
        .text(u"promo_code", promoCode)
        .whole(u"day_of_birth", dayOfBirth)
        .whole(u"month_of_birth", monthOfBirth)
        .whole(u"year_of_birth", yearOfBirth)
        .text(u"date_of_birth", dateOfBirth)
        .decimal(u"referralBalance", referralBalance)
        .decimal(u"referralRevenue", referralRevenue)
        .whole(u"totalReferrals", totalReferrals)
        .whole(u"total_purchases", totalPurchases)
        .text(u"whatsapp", whatsapp)
        .whole(u"lensoraer", lensoraer)
        .decimal(u"referral_balance", referralBalance)
        .decimal(u"referral_revenue", referralRevenue)
        .decimal(u"sales_balance", salesBalance)
        .decimal(u"total_purchases_value", totalPurchasesValue)
        .decimal(u"balance", balance)
        .decimal(u"revenue", revenue)
        .decimal(u"rating", rating)
        .whole(u"total_referrals", totalReferrals)
        .whole(u"parcels_count", parcelsCount)
        .decimalNumber(u"credit", credit)
        .wholeOpt(u"city_id", cityId)
        .nested(u"city", city)
        .nested(u"country", country)
        .wholeOpt(u"quarter_id", quarterId)
        .nested(u"quarter", quarter)
        .listText(u"services", services)
        .json(u"permissions", permissionsArray())
        .take();
}

Json User::permissionsArray() const
{
    Json array = Json::array();
    for (const QString &permission : permissions)
        array.append(permission);
    return array;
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
