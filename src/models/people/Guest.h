#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Guest;
}
namespace objectstore {
class Store;
}

// A buyer using the program without an account: the device registered as a guest, with the name
// and contacts the guest chose to leave.
struct Guest
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)

public:
    qint64 id = 0;
    QString token;
    QString name = QStringLiteral("Wisher");
    QString username = QStringLiteral("wisher");
    QString tel;
    QString whatsapp;
    QString email;

    static Guest fromJson(const JsonIn &in);
    // Also the body posted to "/guests".
    Json toJson() const;

    // Stored under its id, without its token, which lives in the credential store.
    objectbox::Guest toObjectBox(objectstore::Store &store) const;
    static Guest fromObjectBox(const objectbox::Guest &entity);

    bool operator==(const Guest &) const = default;
};
