// The folded order row painted as one picture, against the items it was
// drawn with (OrderRowItems.qml), offscreen on the software scene graph.

#include "features/orders/pages/OrderTileFace.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Row
{
    const char *name;
    QString title;
    QString subtitle;
    QString status;
    QString color;
    bool dark = false;
};

void show(QmlHarness &h, const Row &row)
{
    QObject *rows = h.root();
    rows->setProperty("title", row.title);
    rows->setProperty("subtitle", row.subtitle);
    rows->setProperty("statusText", row.status);
    rows->setProperty("statusColor", row.color);
    rows->setProperty("dark", row.dark);
}

// The pixels of the painted row that differ from the items' row above it.
QString differences(const QImage &shot)
{
    const QImage frame = shot.convertToFormat(QImage::Format_ARGB32);
    const int rowHeight = frame.height() / 2;
    int pixels = 0;
    QRect where;
    for (int y = 0; y < rowHeight; ++y) {
        const auto *items = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        const auto *painted = reinterpret_cast<const QRgb *>(frame.constScanLine(y + rowHeight));
        for (int x = 0; x < frame.width(); ++x) {
            if (items[x] != painted[x]) {
                ++pixels;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (pixels == 0)
        return {};
    return u"%1 pixels differ within %2,%3 %4x%5"_s.arg(pixels)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

QmlHarness *loadRows(QmlHarness &h)
{
    const bool loaded
        = h.load(QUrl::fromLocalFile(QStringLiteral(QUORVEL_ORDER_TEST_DIR "/OrderRowItems.qml")), {},
            QSize(390, 158));
    EXPECT_TRUE(loaded) << qPrintable(h.errors());
    return loaded ? &h : nullptr;
}

} // namespace

// One painted row handed order after order, as a reused row of the list
// is, shows each as the row's items showed it, pixel for pixel: the amount,
// the reference and date over the customer (short, cut short on one line,
// right to left), the status chip in the status's colour, light and dark.
TEST(OrderTileFace, ShowsEachOrderItIsHandedAsTheRowsItemsDid)
{
    const QString date = u"#O2024131 1/8/2024 4:29 AM"_s;
    const Row rows[] = {
        { "two lines", u"3,500 FCFA"_s, date + u"\nClient 131"_s, u"Validated"_s, u"#2196F3"_s },
        { "another status", u"3,750 FCFA"_s, date + u"\nClient 132"_s, u"Processed"_s, u"#CDDC39"_s },
        { "dark", u"1,500 FCFA"_s, date + u"\nClient 7"_s, u"Canceled"_s, u"#F44336"_s, true },
        { "no subtitle", u"2,000 FCFA"_s, QString(), u"Paid"_s, u"#9C27B0"_s },
        { "one long line", u"12,500 FCFA"_s,
            u"Client with a very long name that will never fit beside its status"_s, u"Placed"_s,
            u"#616161"_s },
        { "one long right-to-left line", u"4,250 FCFA"_s,
            u"محمد بن عبد الله الطويل جدا جدا جدا في السطر الأول والثاني"_s, u"Paid"_s, u"#9C27B0"_s },
        { "a right-to-left customer", u"4,250 FCFA"_s, date + u"\nمحمد بن عبد الله"_s, u"Shipped"_s,
            u"#8BC34A"_s },
        { "more lines than shown", u"4,500 FCFA"_s, u"one\ntwo\nthree"_s, u"Unpaid"_s, u"#FF9800"_s },
    };
    QmlHarness h;
    ASSERT_TRUE(loadRows(h));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        show(h, row);
        WAIT_EQ(differences(h.window()->grabWindow()).toStdString(), std::string());
    }
}

// A subtitle of two lines is cut line by line short of the chip, where the
// row's items let a long line run on under the chip.
TEST(OrderTileFace, CutsEachLongSubtitleLineShortOfTheChip)
{
    const QString longLine = u"#O20241 1/1/2024 with a very long reference that runs on"_s;
    const QString longName = u"محمد بن عبد الله الطويل جدا جدا جدا في السطر الثاني"_s;
    QmlHarness h;
    ASSERT_TRUE(loadRows(h));
    show(h, { "long", u"4,250 FCFA"_s, longLine + u'\n' + longName, u"Delivered"_s, u"#4CAF50"_s });
    auto *face = qobject_cast<OrderTileFace *>(h.item(u"paintedRow"_s));
    ASSERT_NE(face, nullptr);
    WAIT_FOR(face->texts().size() == 4);
    const QStringList painted = face->texts();
    EXPECT_EQ(painted.first(), u"4,250 FCFA"_s);
    EXPECT_EQ(painted.last(), u"Delivered"_s);
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    const double room = h.item(u"itemsSubtitle"_s)->width();
    for (const QString &line : { painted.at(1), painted.at(2) }) {
        EXPECT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
    }
    // What stands before the ellipsis (and the joiner an Arabic letter keeps
    // before it) is the line's start.
    const auto kept = [](QString line) {
        line.chop(1);
        if (line.endsWith(QChar(0x200D)))
            line.chop(1);
        return line;
    };
    EXPECT_TRUE(longLine.startsWith(kept(painted.at(1))));
    EXPECT_TRUE(longName.startsWith(kept(painted.at(2))));
}
