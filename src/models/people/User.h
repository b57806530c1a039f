#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class JsonIn;
namespace objectbox {
struct User;
}
namespace objectstore {
class Store;
}
struct Service;
struct Wish;

// A person's account as the server describes it. It is the signed-in user of the session and the
// person nested in most records that name one (owners, publishers, wishers, customers...).
struct User
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    // The id as a number the views can type.
    Q_PROPERTY(double idValue READ idValue)
    Q_PROPERTY(QString firstname MEMBER firstname)
    Q_PROPERTY(QString lastname MEMBER lastname)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString about MEMBER about)
    Q_PROPERTY(QString lang MEMBER lang)
    Q_PROPERTY(QString gender MEMBER gender)
    Q_PROPERTY(qint64 dayOfBirth MEMBER dayOfBirth)
    Q_PROPERTY(qint64 monthOfBirth MEMBER monthOfBirth)
    Q_PROPERTY(qint64 yearOfBirth MEMBER yearOfBirth)
    Q_PROPERTY(QString dateOfBirth MEMBER dateOfBirth)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(bool authenticated MEMBER authenticated)
    Q_PROPERTY(bool vendor MEMBER vendor)
    Q_PROPERTY(qint64 lensoraer MEMBER lensoraer)
    Q_PROPERTY(QString promoCode MEMBER promoCode)
    Q_PROPERTY(qint64 followed MEMBER followed)
    Q_PROPERTY(qint64 followsCount MEMBER followsCount)
    Q_PROPERTY(qint64 followingsCount MEMBER followingsCount)
    Q_PROPERTY(qint64 viewsCount MEMBER viewsCount)
    Q_PROPERTY(qint64 parcelsCount MEMBER parcelsCount)
    Q_PROPERTY(qint64 totalReferrals MEMBER totalReferrals)
    Q_PROPERTY(qint64 totalPurchases MEMBER totalPurchases)
    Q_PROPERTY(double referralRevenue MEMBER referralRevenue)
    Q_PROPERTY(double referralBalance MEMBER referralBalance)
    Q_PROPERTY(double totalPurchasesValue MEMBER totalPurchasesValue)
    Q_PROPERTY(double salesBalance MEMBER salesBalance)
    Q_PROPERTY(double revenue MEMBER revenue)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(qint64 countryId MEMBER countryId)
    Q_PROPERTY(QStringList permissions MEMBER permissions)

public:
    qint64 id = 0;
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
    qint64 dayOfBirth = 0;
    qint64 monthOfBirth = 0;
    qint64 yearOfBirth = 0;
    // Day/month/year without leading zeros, derived from the three numbers; written, never read.
    QString dateOfBirth;
    // The birth date, in memory only.
    std::optional<QDate> dob;
    qint64 status = 0;
    bool authenticated = false;
    bool vendor = false;
    // Photo-search access level.
    qint64 lensoraer = 0;
    // The user's own referral code.
    QString promoCode;
    qint64 followed = 0;
    qint64 followsCount = 0;
    qint64 followingsCount = 0;
    qint64 viewsCount = 0;
    qint64 parcelsCount = 0;
    qint64 totalReferrals = 0;
    qint64 totalPurchases = 0;
    double referralRevenue = 0;
    double referralBalance = 0;
    double totalPurchasesValue = 0;
    double salesBalance = 0;
    double revenue = 0;
    double balance = 0;
    double rating = 5.0;
    double credit = 0;
    QString currencyCode;
    QString countryCode;
    qint64 countryId = 0;
    Nullable<Country> country;
    // None on a user built here; 0 on a user read without the key.
    std::optional<qint64> cityId;
    Nullable<City> city;
    std::optional<qint64> quarterId;
    Nullable<Quarter> quarter;
    QList<Service> services;
    QStringList permissions;
    // Read, never written.
    QList<Wish> wishes;

    User();
    // The sign-in screens know only who signed in until the profile arrives.
    User(qint64 id, const QString &name);
    User(const User &);
    User(User &&) noexcept;
    User &operator=(const User &);
    User &operator=(User &&) noexcept;
    ~User();

    static User fromJson(const JsonIn &in);
    // The full form: stored as the session user, posted to "/users", nested in other records.
    Json toJson() const;

    // Stored under its id with its city (without the city's own places), quarter and country.
    objectbox::User toObjectBox(objectstore::Store &store) const;
    static User fromObjectBox(objectstore::Store &store, const objectbox::User &entity);

    // Sets dob and dateOfBirth from the three birth numbers when none of them is 0.
    void deriveBirthDate();

    // True when this is the signed-in user's record.
    Q_INVOKABLE bool canEdit() const;
    double idValue() const { return double(id); }

    bool operator==(const User &) const;
};
