/*
 * Fills one Feed, one Notification and one Gift in C++, hands them to a QML probe as initial
 * properties, and reads back what the probe made of their fields, so a record that QML cannot read
 * shows up as a wrong or empty value.
 */
#include "models/people/Feed.h"
#include "models/people/Gift.h"
#include "models/people/Notification.h"
#include "models/shop/Shop.h"
#include "support/QmlHarness.h"

#include <QFileInfo>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl recordProbe()
{
    // The directory macro is joined to the file name as one literal at compile time; the absolute
    // path keeps the URL independent of the working directory.
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_SCREENS_TEST_DIR "/qml/RecordTypesProbe.qml")).absoluteFilePath());
}

} // namespace

TEST(RecordTypesTest, ViewsReadTheFeedNotificationAndGiftRecordsTheyAreGiven)
{
    Feed item;
    item.type = u"shop"_s;
    Shop shop;
    shop.title = u"Boutique Awa"_s;
    item.shop = shop;
    item.price = 2000;
    item.reduction = 500;
    Notification note;
    note.to = u"/orders/3"_s;
    Gift gift;
    gift.info = u"Un cadeau pour ma mère"_s;

    QmlHarness h;
    ASSERT_TRUE(h.load(recordProbe(),
        { { u"feedItem"_s, QVariant::fromValue(item) }, { u"note"_s, QVariant::fromValue(note) },
            { u"giftRecord"_s, QVariant::fromValue(gift) } }))
        << qPrintable(h.errors());
    EXPECT_EQ(h.root()->property("feedTitle").toString(), u"Boutique Awa");
    EXPECT_DOUBLE_EQ(h.root()->property("feedPercentage").toDouble(), 100);
    EXPECT_EQ(h.root()->property("noteRoute").toString(), u"/orders/3");
    EXPECT_EQ(h.root()->property("giftInfo").toString(), u"Un cadeau pour ma mère");
}
