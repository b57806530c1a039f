// The feed's record cards loaded alone.
#include "models/Product.h"
#include "models/User.h"
#include "models/Wish.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Wish productWish(qint64 id)
{
    Product p;
    p.id = id;
    p.title = u"Pagne %1"_s.arg(id);
    Wish w;
    w.id = id;
    w.type = u"product"_s;
    w.product = p;
    return w;
}

// A person's card lists their product wishes below the panel, and a person
// with none shows no list.
TEST(FeedCardsTest, APersonsCardListsTheirProductWishes)
{
    struct Case
    {
        QList<Wish> wishes;
        int count;
    };
    for (const Case &c : { Case { { productWish(1), productWish(2) }, 2 }, Case { {}, 0 } }) {
        SCOPED_TRACE(c.count);
        User u(7, u"Ama"_s);
        u.wishes = c.wishes;
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Feeds/widgets/BuildUser.qml"_s), { { u"user"_s, QVariant::fromValue(u) } },
            { 390, 844 }))
            << h.errors().toStdString();
        WAIT_FOR(h.find(u"userWishes"_s) != nullptr);
        QQuickItem *list = h.item(u"userWishes"_s);
        EXPECT_EQ(list->property("count").toInt(), c.count);
        EXPECT_EQ(list->height() > 0, c.count > 0);
    }
}

} // namespace
