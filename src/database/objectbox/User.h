/*
 * Lays out the user kind for the local store: a struct of values, the field list that maps its
 * members to property ids and stored names, and the model rows that fix those ids with uids, type
 * codes and flags. The field list and the rows run in parallel from 1 to 51, and a change to one
 * has to be matched in the other. Queries get a handle for uid alone. The struct only carries
 * data: related values, such as the several forms of the birth date, are not kept in step here, so
 * the code that writes a user has to do that.
 */
#pragma once

// The stored form of a user. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

// Each member here has one entry in the field list and one property row. A member added to the
// struct alone takes part in comparison but has no place in the stored model.
struct User
{
    // Since the program may choose the id, a filled id does not prove that the user has been
    // stored already.
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString firstname;
    QString lastname;
    // Held apart from firstname and lastname; changing either of those leaves this text as it was.
    QString name;
    QString username;
    QString phone;
    QString whatsapp;
    QString email;
    QString avatar;
    QString about;
    QString lang;
    QString gender;
    // The birth date has three independent forms: this text, the optional time in dob, and the
    // day, month and year numbers. Setting one does not change the others, so a writer has to
    // update each form that readers rely on.
    QString dateOfBirth;
    std::optional<QDateTime> dob;
    // Zero is no calendar day or month, so an unset date can be told from a real one; QDate built
    // from three zeros is invalid.
    std::int64_t dayOfBirth = 0;
    std::int64_t monthOfBirth = 0;
    std::int64_t yearOfBirth = 0;
    std::int64_t totalReferrals = 0;
    // Amounts are binary doubles and compare exactly: a balance reached as 0.1 + 0.2 is not equal
    // to one set to 0.3. Use a tolerance when comparing amounts that were computed.
    double referralRevenue = 0;
    double referralBalance = 0;
    double totalPurchasesValue = 0;
    std::int64_t totalSales = 0;
    std::int64_t totalPurchases = 0;
    double salesRevenue = 0;
    double salesBalance = 0;
    bool authenticated = false;
    // The same spelling is the stored name in the field list and in property row 28, so renaming
    // the member does not by itself rename the property.
    std::int64_t lensoraer = 0;
    bool vendor = false;
    QString promoCode;
    std::int64_t status = 0;
    double credit = 0;
    double rating = 0;
    QString phoneType;
    std::int64_t parcelsCount = 0;
    QString currencyCode;
    QString countryCode;
    double revenue = 0;
    double balance = 0;
    // The one list of texts, with type code 30 in its row where the integer lists have 27.
    // Comparison heeds order and letter case.
    QStringList permissions;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> quarterId;
    // These lists have no separate "unknown" state: a user whose photos were never filled in looks
    // the same as one with none.
    QList<qint64> photos;
    QList<qint64> documents;
    QList<qint64> services;
    QList<qint64> addresses;
    // An integer with type code 6, unlike the bools authenticated and vendor, whose rows have 1.
    // Turning the member into a bool would put it at odds with its row.
    std::int64_t followed = 0;
    std::int64_t followsCount = 0;
    std::int64_t viewsCount = 0;
    std::int64_t followingsCount = 0;

    // Answers whether two copies hold the same data, not whether they are the same user: a
    // viewsCount going from 4 to 5 already makes them unequal. Compare uid to match users.
    bool operator==(const User &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::User>
{
    using C = objectbox::User;
    // Has to equal the first number of the entity row below, 35, and may not be taken by another
    // kind.
    static constexpr std::uint32_t entityId = 35;
    // Kept in two places, here and at the end of the entity row. A property added after
    // followingsCount gets id 52, and both become 52.
    static constexpr std::uint32_t lastPropertyId = 51;
    // The member pointers are checked by the compiler, so a removed or renamed member fails to
    // build here. The numbers and quoted names are not checked against the rows by anything in
    // this header, so compare them by hand.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::firstname>(3, "firstname"),
        field<&C::lastname>(4, "lastname"),
        field<&C::name>(5, "name"),
        field<&C::username>(6, "username"),
        field<&C::phone>(7, "phone"),
        field<&C::whatsapp>(8, "whatsapp"),
        field<&C::email>(9, "email"),
        field<&C::avatar>(10, "avatar"),
        field<&C::about>(11, "about"),
        field<&C::lang>(12, "lang"),
        field<&C::gender>(13, "gender"),
        field<&C::dateOfBirth>(14, "dateOfBirth"),
        field<&C::dob>(15, "dob"),
        field<&C::dayOfBirth>(16, "dayOfBirth"),
        field<&C::monthOfBirth>(17, "monthOfBirth"),
        field<&C::yearOfBirth>(18, "yearOfBirth"),
        field<&C::totalReferrals>(19, "totalReferrals"),
        field<&C::referralRevenue>(20, "referralRevenue"),
        field<&C::referralBalance>(21, "referralBalance"),
        field<&C::totalPurchasesValue>(22, "totalPurchasesValue"),
        field<&C::totalSales>(23, "totalSales"),
        field<&C::totalPurchases>(24, "totalPurchases"),
        field<&C::salesRevenue>(25, "salesRevenue"),
        field<&C::salesBalance>(26, "salesBalance"),
        field<&C::authenticated>(27, "authenticated"),
        field<&C::lensoraer>(28, "lensoraer"),
        field<&C::vendor>(29, "vendor"),
        field<&C::promoCode>(30, "promoCode"),
        field<&C::status>(31, "status"),
        field<&C::credit>(32, "credit"),
        field<&C::rating>(33, "rating"),
        field<&C::phoneType>(34, "phoneType"),
        field<&C::parcelsCount>(35, "parcelsCount"),
        field<&C::currencyCode>(36, "currencyCode"),
        field<&C::countryCode>(37, "countryCode"),
        field<&C::revenue>(38, "revenue"),
        field<&C::balance>(39, "balance"),
        field<&C::permissions>(40, "permissions"),
        field<&C::countryId>(41, "countryId"),
        field<&C::cityId>(42, "cityId"),
        field<&C::quarterId>(43, "quarterId"),
        field<&C::photos>(44, "photos"),
        field<&C::documents>(45, "documents"),
        field<&C::services>(46, "services"),
        field<&C::addresses>(47, "addresses"),
        field<&C::followed>(48, "followed"),
        field<&C::followsCount>(49, "followsCount"),
        field<&C::viewsCount>(50, "viewsCount"),
        field<&C::followingsCount>(51, "followingsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct User_
{
    // Filtering by another member, such as phone or username, first needs a handle added here.
    // Only uid has an index in the rows below (id 34).
    static constexpr auto uid = objectstore::queryProperty<&User::uid>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::User>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 35, 1093400408285346099u, "User", 51 };
    // The id row's flags are 129, where the id rows of Supplier and Warehouse have 1, so a row
    // copied from another kind does not fit here. Optional members take the same type code as
    // plain ones: countryId and status both have 6.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 16049380153727359632u, "id", 6, 129, 0, 0u },
        { 2, 11870989658453806653u, "uid", 9, 34848, 34, 17251504722070191068u },
        { 3, 4215637807888165514u, "firstname", 9, 0, 0, 0u },
        { 4, 13238633110170254914u, "lastname", 9, 0, 0, 0u },
        { 5, 1963544720576074646u, "name", 9, 0, 0, 0u },
        { 6, 14067169470334428585u, "username", 9, 0, 0, 0u },
        { 7, 1994356142801807167u, "phone", 9, 0, 0, 0u },
        { 8, 6206978993742699895u, "whatsapp", 9, 0, 0, 0u },
        { 9, 10790847562900869687u, "email", 9, 0, 0, 0u },
        { 10, 12002179299829537620u, "avatar", 9, 0, 0, 0u },
        { 11, 16951504098440516846u, "about", 9, 0, 0, 0u },
        { 12, 15714778136750519685u, "lang", 9, 0, 0, 0u },
        { 13, 7650752499610343984u, "gender", 9, 0, 0, 0u },
        { 14, 561356749127911301u, "dateOfBirth", 9, 0, 0, 0u },
        { 15, 4096273670628589170u, "dob", 10, 0, 0, 0u },
        { 16, 14789655579211945433u, "dayOfBirth", 6, 0, 0, 0u },
        { 17, 11685420942780143521u, "monthOfBirth", 6, 0, 0, 0u },
        { 18, 12954321385989990806u, "yearOfBirth", 6, 0, 0, 0u },
        { 19, 7229524772011777937u, "totalReferrals", 6, 0, 0, 0u },
        { 20, 4361462492628215040u, "referralRevenue", 8, 0, 0, 0u },
        { 21, 9123707337373415444u, "referralBalance", 8, 0, 0, 0u },
        { 22, 17314747151409331656u, "totalPurchasesValue", 8, 0, 0, 0u },
        { 23, 9403123015959133407u, "totalSales", 6, 0, 0, 0u },
        { 24, 7332522560934033899u, "totalPurchases", 6, 0, 0, 0u },
        { 25, 13379539045112526125u, "salesRevenue", 8, 0, 0, 0u },
        { 26, 18050431785313003525u, "salesBalance", 8, 0, 0, 0u },
        { 27, 12903645879467876872u, "authenticated", 1, 0, 0, 0u },
        { 28, 6415366760543177164u, "lensoraer", 6, 0, 0, 0u },
        { 29, 14804140079747601059u, "vendor", 1, 0, 0, 0u },
        { 30, 14035379392835117541u, "promoCode", 9, 0, 0, 0u },
        { 31, 5732961889310418079u, "status", 6, 0, 0, 0u },
        { 32, 4787025316122099572u, "credit", 8, 0, 0, 0u },
        { 33, 9673485884073825056u, "rating", 8, 0, 0, 0u },
        { 34, 17717045471330117607u, "phoneType", 9, 0, 0, 0u },
        { 35, 8367830138247756240u, "parcelsCount", 6, 0, 0, 0u },
        { 36, 9242660534123277403u, "currencyCode", 9, 0, 0, 0u },
        { 37, 5680607764157907592u, "countryCode", 9, 0, 0, 0u },
        { 38, 18262692818644498251u, "revenue", 8, 0, 0, 0u },
        { 39, 16444871468458976187u, "balance", 8, 0, 0, 0u },
        { 40, 3874000780750597811u, "permissions", 30, 0, 0, 0u },
        { 41, 1204921259363429140u, "countryId", 6, 0, 0, 0u },
        { 42, 6548645919589477023u, "cityId", 6, 0, 0, 0u },
        { 43, 11369815677529818650u, "quarterId", 6, 0, 0, 0u },
        { 44, 4152904037388225824u, "photos", 27, 0, 0, 0u },
        { 45, 16977931955838010005u, "documents", 27, 0, 0, 0u },
        { 46, 3857487778295396805u, "services", 27, 0, 0, 0u },
        { 47, 18263275691311692435u, "addresses", 27, 0, 0, 0u },
        { 48, 11147115808240328449u, "followed", 6, 0, 0, 0u },
        { 49, 15053099494260817168u, "followsCount", 6, 0, 0, 0u },
        { 50, 10483268639055429144u, "viewsCount", 6, 0, 0, 0u },
        { 51, 8546799349460053496u, "followingsCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
