#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class JsonIn;

// One user's rating (one to five stars) and comment on a product, a
// collection, a shop or any record named by a kind and an id, with the
// addresses of an optional photo and of a video with its thumbnail.
struct Review
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(double score MEMBER score)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString video MEMBER video)
    Q_PROPERTY(QString thumb MEMBER thumb)
    // Saved on the server (an id above 0).
    Q_PROPERTY(bool saved READ isSaved)
    // The reviewer's name (else first name) and picture, "" without one.
    Q_PROPERTY(QString userName READ userName)
    Q_PROPERTY(QString userAvatar READ userAvatar)

public:
    qint64 id = 0;
    QString type;
    qint64 typeId = 0;
    qint64 userId = 0;
    // Kept and sent back as it came.
    qint64 status = 0;
    double score = 5.0;
    QString description;
    QString image;
    QString video;
    QString thumb;
    // Read, kept and sent back; never made or shown here.
    QString audio;
    Nullable<User> user;
    // The reviewed record, by kind: the one of `type` is set, if any.
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Shop> shop;
    // As the server sent them.
    Json createdAt;
    Json updatedAt;

    static Review fromJson(const JsonIn &in);
    // The body of a save: "id", "status", "score" ("5.0"), "video", "audio",
    // "image", "thumb", "type", "type_id", "description".
    Json toServerJson() const;
    Json toJson() const;

    // Whether the reviewed record of the review's kind is held.
    bool hasReviewable() const;
    // The heading of the reviewed record: its title, else "#P-", "#C-" or
    // "#S-" and its id; "#kind-typeId" for other kinds.
    Q_INVOKABLE QString getTitle() const;
    // The reviewed record's picture ("" without one).
    Q_INVOKABLE QString getPhoto() const;
    // The time of the last change; now when it is missing or no date.
    Q_INVOKABLE QDateTime updatedDate() const;
    // The score's text form ("4.0").
    Q_INVOKABLE QString scoreText() const;
    // The media record the full-screen preview plays: the kind "video", the
    // review's video, and its photo as the address and the thumbnail.
    Q_INVOKABLE Photo videoPreview() const;

    bool isSaved() const { return id > 0; }
    QString userName() const;
    QString userAvatar() const;
};
