/*
 * Checks password hashing, sign-in, and the lookups of shops, branches and administrators. The
 * PasswordHash tests call the hash functions alone, while the StaffStore tests each fill a fresh
 * store in a temporary folder. Members are stored through putMember, which hashes the password, so
 * sign-in is tested against the same text that hashPassword produces.
 */
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/PasswordHash.h"
#include "database/objectbox/StaffTestStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace objectbox;

namespace {

TEST(PasswordHash, ASaltedSlowHashThatOnlyTheSamePasswordVerifies)
{
    const QString a = hashPassword(u"s3cret pâté"_s);
    const QString b = hashPassword(u"s3cret pâté"_s);
    EXPECT_NE(a, b); // a fresh salt each time
    EXPECT_FALSE(a.contains(u"s3cret"_s));
    EXPECT_TRUE(a.startsWith(u"pbkdf2-sha256$"_s));
    EXPECT_TRUE(verifyPassword(u"s3cret pâté"_s, a));
    // The two texts differ yet both verify, so verification has to work from the salt kept in each
    // text, not by hashing again and comparing.
    EXPECT_TRUE(verifyPassword(u"s3cret pâté"_s, b));
    // Each entry is off by one thing: the accents, the case, a trailing blank, or no password at
    // all.
    for (const QString &wrong : { u"s3cret pate"_s, u"S3cret pâté"_s, u"s3cret pâté "_s, QString() }) {
        SCOPED_TRACE(wrong.toStdString());
        EXPECT_FALSE(verifyPassword(wrong, a));
    }
    // An empty password gives an empty text instead of a hash, which the sign-in test relies on
    // for its member without password.
    EXPECT_EQ(hashPassword(QString()), u""_s);
}

TEST(PasswordHash, TextsThatAreNotOursNeverVerify)
{
    const QString good = hashPassword(u"pw"_s);
    const QStringList parts = good.split(u'$');
    // The last five texts start from a valid hash and alter or drop a single field, so a refusal
    // can only come from that field.
    const QString texts[] = {
        QString(),
        u"pw"_s, // a password kept in the clear is not a hash
        u"md5$1$a$b"_s,
        parts[0] + u"$0$"_s + parts[2] + u'$' + parts[3],
        parts[0] + u"$99999999999$"_s + parts[2] + u'$' + parts[3],
        parts[0] + u'$' + parts[1] + u"$!!$"_s + parts[3],
        parts[0] + u'$' + parts[1] + u'$' + parts[2] + u"$QUJD"_s, // a hash too short
        parts[0] + u'$' + parts[1] + u'$' + parts[2],
    };
    for (const QString &t : texts) {
        SCOPED_TRACE(t.toStdString());
        // The password is the right one for the good hash, so only the text can cause the refusal.
        EXPECT_FALSE(verifyPassword(u"pw"_s, t));
    }
}

class StaffStore : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // Opened after the base SetUp, since the store lives in the folder that path() names.
        store = openStaffTestStore(path());
    }

    // The caller picks the id, so that a test can tell which of two members with the same name was
    // found.
    void putMember(std::int64_t id, std::int64_t shopId, const QString &username, const QString &password)
    {
        Administrator e;
        e.id = id;
        e.uid = id;
        e.shopId = shopId;
        e.username = username;
        e.password = hashPassword(password);
        store->box<Administrator>().put(e);
    }

    std::shared_ptr<objectstore::Store> store;
};

TEST_F(StaffStore, SignInNeedsTheExactNameAndAPasswordThatVerifies)
{
    // The same person in two shops, stored higher id first.
    putMember(31, 3, u"ama"_s, u"pw"_s);
    // Same name and password as member 31, so only the id can decide. Taking the first one stored
    // would give 31, not the expected 12.
    putMember(12, 2, u"ama"_s, u"pw"_s);
    putMember(40, 4, u"nopass"_s, QString());

    struct Case
    {
        const char *name;
        QString username;
        QString password;
        // No value means the sign-in is refused.
        std::optional<std::int64_t> id;
    };
    const Case cases[] = {
        { "right pair, lower id wins", u"ama"_s, u"pw"_s, 12 },
        { "wrong password", u"ama"_s, u"PW"_s, std::nullopt },
        { "name differs in case", u"Ama"_s, u"pw"_s, std::nullopt },
        { "name with a blank", u"ama "_s, u"pw"_s, std::nullopt },
        { "empty password", u"ama"_s, QString(), std::nullopt },
        { "member without password, empty typed", u"nopass"_s, QString(), std::nullopt },
        { "member without password, any typed", u"nopass"_s, u"x"_s, std::nullopt },
        { "unknown name", u"kofi"_s, u"pw"_s, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = getAdministratorUsingUserAndPassword(*store, c.username, c.password);
        EXPECT_EQ(found ? found->id : std::nullopt, c.id);
    }
}

TEST_F(StaffStore, ShopsAndBranchesByExactUidAndByShop)
{
    Shop shop;
    shop.uid = u"2"_s;
    shop.title = u"Boutique"_s;
    store->box<Shop>().put(shop);
    EXPECT_EQ(getShop(*store, u"2"_s)->title, u"Boutique"_s);
    // The uid is compared as it stands, without trimming the blank.
    EXPECT_FALSE(getShop(*store, u" 2"_s));
    EXPECT_FALSE(getShop(*store, u"0"_s));

    // Shop 3's branch sits between the two of shop 2, so the list by shop must skip it and keep 7
    // before 9.
    for (const auto &[uid, shopId] :
        { std::pair { u"7"_s, 2 }, std::pair { u"8"_s, 3 }, std::pair { u"9"_s, 2 } }) {
        Warehouse w;
        w.uid = uid;
        w.shopId = shopId;
        store->box<Warehouse>().put(w);
    }
    QStringList uids;
    for (const Warehouse &w : getShopWarehouses(*store, 2))
        uids.append(w.uid.value_or(QString()));
    EXPECT_EQ(uids, (QStringList { u"7"_s, u"9"_s }));
    EXPECT_TRUE(getWarehouse(*store, u"8"_s).has_value());

    putMember(5, 2, u"a"_s, u"p"_s);
    putMember(6, 3, u"b"_s, u"p"_s);
    // Stops the test here on a wrong size, because front() on an empty list is undefined.
    ASSERT_EQ(getShopAdministrators(*store, 3).size(), 1u);
    EXPECT_EQ(getShopAdministrators(*store, 3).front().username, u"b"_s);
}

} // namespace
