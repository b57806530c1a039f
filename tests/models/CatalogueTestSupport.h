#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

// Shared by the catalogue record tests: JSON from literals, fixtures, and a record context the test
// controls.

inline Json json(const char *utf8)
{
    return Json::parse(QByteArray(utf8));
}

template<class T> T readText(const char *utf8)
{
    return readJson<T>(QByteArray(utf8));
}

// Writes the record's full form as text and reads it back: what a cache keeps.
template<class T> T throughCache(const T &record)
{
    return readJson<T>(record.toJson().dump());
}

inline QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/catalogue/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

inline QString lang(const Json &map, const char *code)
{
    return map.value(QString::fromLatin1(code)).toText();
}

// How a read ended: no error, a type error or a format error, and the key the error named.
enum class Outcome { Reads, TypeError, FormatError };

struct ReadResult
{
    Outcome outcome = Outcome::Reads;
    QString key;
};

template<class T> ReadResult tryRead(const QByteArray &utf8)
{
    try {
        (void)readJson<T>(utf8);
        return {};
    } catch (const JsonTypeError &e) {
        return { Outcome::TypeError, e.key() };
    } catch (const JsonFormatError &e) {
        return { Outcome::FormatError, e.key() };
    }
}

inline const char *outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Reads:
        return "reads";
    case Outcome::TypeError:
        return "type error";
    case Outcome::FormatError:
        return "format error";
    }
    return "?";
}

// A signed-in session, a current shop and administrator grants that a test sets; installed for
// the life of the object.
class FakeContext : public RecordContext
{
public:
    FakeContext() { RecordContext::install(this); }
    ~FakeContext() override { RecordContext::install(nullptr); }
    FakeContext(const FakeContext &) = delete;
    FakeContext &operator=(const FakeContext &) = delete;

    double remoteDouble(const QString &key) const override
    {
        if (key == u"product_commission" && commission)
            return *commission;
        return RecordContext::remoteDouble(key);
    }
    bool isSignedIn() const override { return signedIn; }
    qint64 signedInUserId() const override { return userId; }
    QList<Shop> signedInUserShops() const override { return userShops; }
    std::optional<qint64> currentShopId() const override { return currentShop; }
    std::optional<qint64> currentAdministratorShopId() const override { return adminShop; }
    QList<AdministratorGrant> administrators() const override { return grants; }
    QList<Shop> cachedShops() const override { return dashboardShops; }
    qint64 currentStaffWarehouseId() const override
    {
        return staffWarehouse ? staffWarehouse->id.value_or(0) : 0;
    }
    Nullable<Warehouse> currentStaffWarehouse() const override { return staffWarehouse; }

    // Signs in `user` as an administrator of `shop` holding `permissions`.
    void signInAsAdmin(qint64 user, qint64 shop, QStringList permissions)
    {
        signedIn = true;
        userId = user;
        adminShop = shop;
        grants = { AdministratorGrant { user, shop, std::move(permissions), {} } };
    }

    std::optional<double> commission;
    bool signedIn = false;
    qint64 userId = 0;
    QList<Shop> userShops;
    std::optional<qint64> currentShop;
    std::optional<qint64> adminShop;
    QList<AdministratorGrant> grants;
    QList<Shop> dashboardShops;
    Nullable<Warehouse> staffWarehouse; // the signed-in staff member's branch
};
