#pragma once

// The stored form of a user. Its ids may be chosen by the program.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct User
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString firstname;
    QString lastname;
    QString name;
    QString username;
    QString phone;
    QString whatsapp;
    QString email;
    QString avatar;
    QString about;
    QString lang;
    QString gender;
    QString dateOfBirth;
    std::optional<QDateTime> dob;
    std::int64_t dayOfBirth = 0;
    std::int64_t monthOfBirth = 0;
    std::int64_t yearOfBirth = 0;
    std::int64_t totalReferrals = 0;
    double referralRevenue = 0;
    double referralBalance = 0;
    double totalPurchasesValue = 0;
    std::int64_t totalSales = 0;
    std::int64_t totalPurchases = 0;
    double salesRevenue = 0;
    double salesBalance = 0;
    bool authenticated = false;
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
    QStringList permissions;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> quarterId;
    QList<qint64> photos;
    QList<qint64> documents;
    QList<qint64> services;
    QList<qint64> addresses;
    std::int64_t followed = 0;
    std::int64_t followsCount = 0;
    std::int64_t viewsCount = 0;
    std::int64_t followingsCount = 0;

    bool operator==(const User &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::User>
{
    using C = objectbox::User;
    static constexpr std::uint32_t entityId = 35;
    static constexpr std::uint32_t lastPropertyId = 51;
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
    static constexpr auto uid = objectstore::queryProperty<&User::uid>();
};

} // namespace objectbox
