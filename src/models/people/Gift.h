#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/shop/AgeRange.h"
#include "models/shop/Interest.h"
#include "models/shop/Occasion.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
struct Guest;
struct Sell;
struct Shop;
struct User;

// One idea the server suggests for a gift request, with the listings and shops that match it.
struct GiftIdea
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString term MEMBER term)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 loaded MEMBER loaded)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 sellsCount MEMBER sellsCount)

public:
    std::optional<qint64> id;
    // Missing texts read as the text "null", as the server's own forms do.
    QString name;
    QString term; // the search term of the idea
    QString photo;
    QString description;
    qint64 loaded = 0;
    qint64 status = 0;
    qint64 sellsCount = 0;
    QList<Sell> sells;
    QList<Shop> shops;

    RECORD_VALUE_MEMBERS(GiftIdea);

    static GiftIdea fromJson(const JsonIn &in);
    Json toJson() const;
};

// A present a buyer is looking for: in their own words, by occasion, by the receiver's interests
// and age range, with a budget, wrapping and a duration. The full form is posted to "/gifts";
// the server form travels as the query parameter "gift" of the listing search.
struct Gift
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 receiverId MEMBER receiverId)
    Q_PROPERTY(qint64 productsCount MEMBER productsCount)
    Q_PROPERTY(qint64 wrapping MEMBER wrapping)
    Q_PROPERTY(QString info MEMBER info)
    Q_PROPERTY(qint64 duration MEMBER duration)
    Q_PROPERTY(QString durationUnit MEMBER durationUnit)
    Q_PROPERTY(QString gender MEMBER gender)
    Q_PROPERTY(QString age MEMBER age)
    Q_PROPERTY(QString preferences MEMBER preferences)
    Q_PROPERTY(double budget MEMBER budget)

public:
    // A request made with no arguments is how the gift finder starts; the reader's defaults for
    // missing keys differ (id 1, duration 24 hours).
    qint64 id = 0;
    qint64 status = 1;
    qint64 userId = 0; // the requesting user
    qint64 receiverId = 0; // the user the present is for
    qint64 productsCount = 0;
    qint64 wrapping = 0; // gift wrapping wanted
    QString info; // the request in the buyer's words
    qint64 duration = 0; // counted in durationUnit
    QString durationUnit;
    QString gender;
    QString age;
    QString preferences;
    double budget = 0;
    QList<Occasion> occasions;
    QList<Interest> interests;
    QList<AgeRange> ageranges;
    QList<GiftIdea> ideas;
    Nullable<User> user;
    Nullable<User> receiver;
    Nullable<Guest> guest;
    // "user" or "guest": which requester "giftable" carries.
    QString type;
    qint64 typeId = 0;

    RECORD_VALUE_MEMBERS(Gift);

    static Gift fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;
};
