#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/staff/Role.h"
#include "models/support/RecordContext.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class JsonIn;
struct User;
struct Warehouse;

namespace objectbox {
struct Administrator;
}
namespace objectstore {
class Store;
}

// A staff member of a shop: the link between a user and a shop, the branch the
// member works in, the member's roles and permissions, and the user name and
// password for signing in on the shop's machine without the server.
//
// `password` is the text typed or received for a save to the server; the store
// keeps only a salted hash of it, and a member rebuilt from the store carries
// the empty text.
struct Administrator
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)
    Q_PROPERTY(qint64 productsCount MEMBER productsCount)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QStringList userRolesNames MEMBER userRolesNames)
    Q_PROPERTY(QStringList permissions MEMBER permissions)
    Q_PROPERTY(QString userName READ getTitle)
    Q_PROPERTY(QString avatar READ getPhoto)
    Q_PROPERTY(QString roleLabels READ roleLabels)
    Q_PROPERTY(QString branchCode READ branchCode)
    Q_PROPERTY(QString branchName READ branchName)

public:
    qint64 id = 0;
    qint64 status = 1;
    qint64 userId = 0;
    qint64 shopId = 0;
    qint64 warehouseId = 0;
    qint64 productsCount = 0;
    QString username;
    QString password;
    QStringList userRolesNames;
    QStringList permissions;
    QList<Role> roles;
    Nullable<User> user;
    // The member's branch; read, never written back.
    Nullable<Warehouse> warehouse;

    RECORD_VALUE_MEMBERS(Administrator);

    static Administrator fromJson(const JsonIn &in);
    // The full form; also the body of a member saved to the server.
    Json toJson() const;

    // Stores the member under its server id (replacing an earlier copy), its
    // password as a salted hash only, then its user and branch. Returns the
    // stored entity.
    objectbox::Administrator toObjectBox(objectstore::Store &store) const;
    // Rebuilds a member with its stored user and branch; its roles are those of
    // `staffRoles` (the settings' roles list, in that order) whose id the entity
    // holds.
    static Administrator fromObjectBox(objectstore::Store &store, const objectbox::Administrator &entity,
        const QList<Role> &staffRoles = {});

    // The names of the member's roles joined with ", ".
    Q_INVOKABLE QString getRole() const;
    // The member's user's name and avatar; empty without a user.
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    // The display names of the member's roles joined with ", "; without
    // roles, its role names.
    QString roleLabels() const;
    // The names of the member's roles; without role records (a member the
    // server sent with its role names only), those names.
    QStringList roleNames() const;
    // The code and name of the member's branch record; empty without one.
    QString branchCode() const;
    QString branchName() const;

    // What the permission checks read of this member.
    AdministratorGrant grant() const;
};
