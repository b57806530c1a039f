#include "core/RecordListModel.h"
#include "models/catalogue/Collection.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "widgets/gallery/GalleryFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString galleryFolder()
{
    return QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/gallery")).absoluteFilePath();
}

// Every warning the views print while one is alive.
class Warnings
{
public:
    Warnings() { s_lines.clear(), m_previous = qInstallMessageHandler(&Warnings::handler); }
    ~Warnings() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // A picture the gallery shows failing says so; that is no fault.
        if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(u"QQuickImage: No such picture"))
            s_lines.append(message);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Whether a picture under `item` is still loading.
bool anyPictureLoading(QQuickItem *item)
{
    constexpr int loading = 2; // Image.Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), anyPictureLoading);
}

} // namespace

TEST(Gallery, EveryPageDrawsItsFixturesWithoutAWarning)
{
    GalleryFixtures &fixtures = GalleryFixtures::shared(galleryFolder());
    const QStringList sections = fixtures.sections();
    ASSERT_GE(sections.size(), 5);
    for (const QString &section : sections) {
        SCOPED_TRACE(section.toStdString());
        Warnings warnings;
        QmlHarness h;
        fixtures.install(*h.engine());
        ASSERT_TRUE(h.load(QUrl(section), {}, QSize(390, 844))) << qPrintable(h.errors());
        // The pictures loaded (or failed), then a frame drawn with them.
        WAIT_FOR(!anyPictureLoading(h.window()->contentItem()));
        ASSERT_TRUE(nextFrame(h.window()));
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join(u"\n"_s).toStdString();
    }
    // The records come through whole.
    EXPECT_EQ(fixtures.record(u"shop"_s, u"full"_s).value<Shop>().phone, u"+237 690 11 22 33"_s);
}

// Dates written relative to the gallery's moment are filled in lists of
// records too, and a wish's item comes through with it, so that the pages'
// countdowns and wish cards show what they would on that moment.
TEST(Gallery, ListedRecordsCarryTheGallerysDatesAndWishedItems)
{
    GalleryFixtures &fixtures = GalleryFixtures::shared(galleryFolder());
    auto *sells = dynamic_cast<RecordListModel<Sell> *>(fixtures.sells(u"mixed"_s));
    ASSERT_NE(sells, nullptr);
    bool promoted = false;
    for (const Sell &sell : sells->records()) {
        if (!sell.collection || !sell.collection->promotion)
            continue;
        promoted = true;
        const QDateTime end
            = QDateTime::fromString(sell.collection->promotion->endDate.toText(), Qt::ISODate);
        EXPECT_EQ(fixtures.now().secsTo(end), 93784);
    }
    EXPECT_TRUE(promoted) << "the mixed listings hold a promoted collection";
    EXPECT_TRUE(fixtures.record(u"wish"_s, u"birthday"_s).value<Wish>().product.has_value());
}
