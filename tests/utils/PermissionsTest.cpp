/*
 * Checks the permission functions against an in-memory context whose fields each case sets. Both
 * functions look for a grant that matches the user and a shop, but can uses the current
 * administrator shop and needs a signed-in user, while hasRole uses the current shop and ignores
 * the signed-in flag. The last test goes through the installed context instead of passing one.
 */
#include "utils/Permissions.h"
#include "models/support/RecordContext.h"

#include <gtest/gtest.h>

namespace {

// By default user 7 is signed in and both shop ids are 3, so grant(7, 3, ...) is the one that
// matches. The fields are public so that a test can change one answer at a time.
class FakeContext : public RecordContext
{
public:
    bool isSignedIn() const override { return signedIn; }
    qint64 signedInUserId() const override { return userId; }
    std::optional<qint64> currentShopId() const override { return shopId; }
    std::optional<qint64> currentAdministratorShopId() const override { return adminShopId; }
    QList<AdministratorGrant> administrators() const override { return grants; }

    bool signedIn = true;
    qint64 userId = 7;
    std::optional<qint64> shopId = 3;
    std::optional<qint64> adminShopId = 3;
    QList<AdministratorGrant> grants;
};

// User comes before shop. Both are plain integers, so swapping them compiles and simply matches
// nothing.
AdministratorGrant grant(qint64 user, qint64 shop, QStringList permissions, QStringList roles = {})
{
    return AdministratorGrant { user, shop, std::move(permissions), std::move(roles) };
}

} // namespace

TEST(Permissions, CanAndHasRoleTable)
{
    struct Case
    {
        const char *name;
        bool signedIn;
        QList<AdministratorGrant> grants;
        const char *action;
        const char *resource;
        bool can;
        bool hasRole;
    };
    // A permission is the action and the resource joined by a hyphen, compared with case. The
    // shop_admin role and the manage-all permission both allow actions that are not listed, but
    // only the role makes hasRole true. In the last row the search stops at the first grant for
    // user 7 and shop 3, which holds just view-Order, so the role in the second grant counts for
    // neither function.
    const Case cases[] = {
        { "signed out, manage-all", false, { grant(7, 3, { QStringLiteral("manage-all") }) }, "edit", "Shop",
            false, false },
        { "shop_admin role, no permissions", true, { grant(7, 3, {}, { QStringLiteral("shop_admin") }) },
            "view", "Report", true, true },
        { "manage-all without the role", true, { grant(7, 3, { QStringLiteral("manage-all") }) }, "process",
            "Batch", true, false },
        { "exact permission", true, { grant(7, 3, { QStringLiteral("edit-Shop") }) }, "edit", "Shop", true,
            false },
        { "case matters", true, { grant(7, 3, { QStringLiteral("edit-Shop") }) }, "edit", "shop", false,
            false },
        { "other action", true, { grant(7, 3, { QStringLiteral("edit-Shop") }) }, "view", "Shop", false,
            false },
        { "record of another shop only", true, { grant(7, 4, {}, { QStringLiteral("shop_admin") }) }, "view",
            "Order", false, false },
        { "record of another user only", true, { grant(8, 3, {}, { QStringLiteral("shop_admin") }) }, "view",
            "Order", false, false },
        { "first record decides", true,
            { grant(7, 3, { QStringLiteral("view-Order") }),
                grant(7, 3, {}, { QStringLiteral("shop_admin") }) },
            "edit", "Order", false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeContext ctx;
        ctx.signedIn = c.signedIn;
        ctx.grants = c.grants;
        EXPECT_EQ(can(ctx, QString::fromLatin1(c.action), QString::fromLatin1(c.resource)), c.can);
        EXPECT_EQ(hasRole(ctx), c.hasRole);
    }
}

TEST(Permissions, TheTwoChecksFindTheRecordByDifferentShops)
{
    FakeContext ctx;
    ctx.grants = { grant(7, 3, {}, { QStringLiteral("shop_admin") }) };
    // the staff of the current shop is not loaded yet: no current admin record
    ctx.adminShopId.reset();
    // The grant is for shop 3, but without an administrator shop there is nothing to match it
    // with. The next check compares with shopId, which is still 3.
    EXPECT_FALSE(can(ctx, QStringLiteral("edit"), QStringLiteral("Shop")));
    EXPECT_TRUE(hasRole(ctx));
    // hasRole ignores the signed-in flag
    ctx.signedIn = false;
    EXPECT_TRUE(hasRole(ctx));
}

TEST(Permissions, TheInstalledContextAnswers)
{
    EXPECT_FALSE(can(QStringLiteral("edit"), QStringLiteral("Shop"))); // built-in: nobody signed in
    FakeContext ctx;
    ctx.grants = { grant(7, 3, { QStringLiteral("edit-Shop") }) };
    // A pointer to a local is installed, so it has to be replaced before ctx goes out of scope.
    RecordContext::install(&ctx);
    EXPECT_TRUE(can(QStringLiteral("edit"), QStringLiteral("Shop")));
    RecordContext::install(nullptr);
}
