// The small card's painted price row, title and buy row against the items
// they were drawn with (qml/SmallTileTextsProbe.qml), offscreen on the
// software scene graph; run again at a pixel ratio of 2 (QT_SCALE_FACTOR,
// tiles.cmake).

#include "widgets/tiles/SmallTileFace.h"
#include "models/catalogue/Product.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Texts
{
    const char *name;
    QString price;
    QString original;
    bool reduced = false;
    QString title;
    // The buy row: the cart shown, the product wished.
    bool buys = true;
    bool wished = false;
};

// The pixels of the painted half that differ from the items' half beside it.
QString differences(const QImage &shot)
{
    const QImage frame = shot.convertToFormat(QImage::Format_ARGB32);
    const int half = frame.width() / 2;
    int pixels = 0;
    QRect where;
    for (int y = 0; y < frame.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < half; ++x) {
            if (line[x] != line[x + half]) {
                ++pixels;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (pixels == 0)
        return {};
    return u"%1 pixels differ within %2,%3 %4x%5 (device pixels, ratio %6)"_s.arg(pixels)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .arg(shot.devicePixelRatio());
}

} // namespace

// One face handed card after card, as a cell the grid reuses is, paints each
// as the items did, pixel for pixel, and ends where they ended: a plain and a
// reduced price (and the same title reduced, its price row alone changed), a
// title of one line, of two, cut on its second, a word wider
// than the card, right to left, French, and none; a buy row with and
// without the cart, the heart empty and filled.
TEST(SmallTileFace, PaintsEachCardItIsHandedAsTheItemsDid)
{
    const QString longTitle = u"Pagne wax hollandais six yards, coton imprimé, motifs floraux bleus et or"_s;
    const Texts cards[] = {
        { "plain", u"2,000 FCFA"_s, u"2,000 FCFA"_s, false, u"Boubou brodé"_s },
        { "the same title, now reduced", u"1,800 FCFA"_s, u"2,000 FCFA"_s, true, u"Boubou brodé"_s },
        { "reduced", u"900 FCFA"_s, u"1,000 FCFA"_s, true, u"Pagne wax"_s },
        { "two lines", u"15,500 FCFA"_s, QString(), false, u"Chemise en bazin riche brodée main"_s },
        { "cut on the second line", u"1,200 FCFA"_s, u"1,500 FCFA"_s, true, longTitle },
        { "a word wider than the card", u"300 FCFA"_s, QString(), false,
            u"Supercalifragilisticexpialidocious-extraordinaire"_s },
        { "right to left", u"4,250 FCFA"_s, QString(), false, u"عباءة مطرزة باليد من القطن الناعم جدا"_s },
        { "French, wished", u"12 500 FCFA"_s, u"15 000 FCFA"_s, true,
            u"Crème hydratante à l'huile de karité, édition élégante"_s, true, true },
        { "nothing to buy", u"700 FCFA"_s, QString(), false, u"Épices grillées"_s, false },
        { "no title", u"100 FCFA"_s, QString(), false, QString() },
    };
    QmlHarness h;
    ASSERT_TRUE(h.load(
        QUrl::fromLocalFile(QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/SmallTileTextsProbe.qml"))
                                .absoluteFilePath()),
        {}, QSize(374, 110)))
        << qPrintable(h.errors());
    auto *face = qobject_cast<SmallTileFace *>(h.item(u"paintedTexts"_s));
    ASSERT_NE(face, nullptr);
    QObject *probe = h.root();
    for (const Texts &card : cards) {
        SCOPED_TRACE(card.name);
        probe->setProperty("priceText", card.price);
        probe->setProperty("originalText", card.original);
        probe->setProperty("reduced", card.reduced);
        probe->setProperty("title", card.title);
        probe->setProperty("buys", card.buys);
        // Another product each time, as a reused cell is handed.
        Product product;
        product.id = qint64(&card - cards) + 1;
        product.wish = card.wished ? 1 : 0;
        probe->setProperty("record", QVariant::fromValue(product));
        WAIT_EQ(differences(h.window()->grabWindow()).toStdString(), std::string());
        EXPECT_DOUBLE_EQ(face->implicitHeight(), probe->property("itemsBottom").toDouble());
        EXPECT_EQ(face->shownOriginal(), card.reduced ? card.original : QString());
        EXPECT_LE(face->titleLines().size(), 2);
        EXPECT_EQ(face->titleLines().join(QString()).isEmpty(), card.title.isEmpty());
        EXPECT_EQ(face->property("wished").toBool(), card.wished);
    }
    // The run asked for another pixel ratio compared at it.
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(h.window()->devicePixelRatio(), asked.isEmpty() ? 1.0 : asked.toDouble());
}
