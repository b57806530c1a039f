#include "core/RecordListModel.h"
#include "models/people/Feed.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "widgets/DrawnImages.h"
#include "widgets/PagerRows.h"
#include "widgets/QrCodeEncoder.h"
#include "widgets/SettledText.h"
#include "widgets/workflow/WorkflowTileFace.h"

#define ZX_USE_UTF8 1
#include <QFileInfo>
#include <ZXing/ReadBarcode.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QUrl probe(const char *name)
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/") + QString::fromLatin1(name))
            .absoluteFilePath());
}

QStringList names(const QVariant &records)
{
    QStringList out;
    for (const QVariant &r : records.toList())
        out.append(r.toMap().value(u"name"_s).toString());
    return out;
}

// Reads a QR code from a picture: what a phone pointed at the screen gets.
ZXing::Result readCode(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    return ZXing::ReadBarcode(ZXing::ImageView(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())));
}

// The symbol painted module by module, with a quiet zone, as a picture.
QImage paint(const QrCodeEncoder::Symbol &s, int scale = 4)
{
    const int side = (s.size + 8) * scale;
    QImage out(side, side, QImage::Format_Grayscale8);
    out.fill(255);
    for (int y = 0; y < s.size; ++y)
        for (int x = 0; x < s.size; ++x)
            if (s.modules.at(y * s.size + x) == u'1') {
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        out.setPixel((x + 4) * scale + dx, (y + 4) * scale + dy, 0);
            }
    return out;
}

} // namespace

TEST(FilterListViewWidget, SearchKeepsOrderAndLeavesTheSelection)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(probe("ListsProbe.qml"), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *list = h.find(u"list"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(names(list->property("visibleItems")),
        QStringList({ u"Apple"_s, u"banana"_s, u"Cherry"_s, u"Mango"_s }));
    WAIT_FOR(h.find(u"fruit_Mango"_s) != nullptr);

    // Every change of the text searches again, in the order of the items.
    ASSERT_TRUE(h.type(u"filterSearch"_s, u"an"_s));
    EXPECT_EQ(list->property("term").toString(), u"an"_s);
    EXPECT_EQ(names(list->property("visibleItems")), QStringList({ u"banana"_s, u"Mango"_s }));
    WAIT_FOR(h.find(u"fruit_Apple"_s) == nullptr);
    EXPECT_NE(h.find(u"fruit_banana"_s), nullptr);

    ASSERT_TRUE(h.type(u"filterSearch"_s, u"zz"_s));
    EXPECT_TRUE(list->property("visibleItems").toList().isEmpty());
    // The ticked record stays ticked while hidden.
    EXPECT_EQ(names(list->property("selected")), QStringList({ u"Apple"_s }));
}

TEST(FilterListViewWidget, LaterItemsOnlyShowAtTheNextSearch)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(probe("ListsProbe.qml"), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *list = h.find(u"list"_s);
    QVariantList fewer = h.root()->property("fruits").toList().mid(0, 2);
    h.root()->setProperty("fruits", fewer);
    // A caller's rebuild does not reset what is shown or ticked.
    EXPECT_EQ(list->property("visibleItems").toList().size(), 4);
    EXPECT_EQ(names(list->property("selected")), QStringList({ u"Apple"_s }));
    ASSERT_TRUE(h.type(u"filterSearch"_s, u"a"_s));
    EXPECT_EQ(names(list->property("visibleItems")), QStringList({ u"Apple"_s, u"banana"_s }));
}

TEST(BottomWidget, OpensAtItsSizeWithFreshContentEachTime)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(probe("ListsProbe.qml"), {}, QSize(390, 800))) << qPrintable(h.errors());
    QObject *trigger = h.find(u"withSheet"_s);
    ASSERT_TRUE(h.click(u"withSheet"_s));
    WAIT_FOR(trigger->property("isOpen").toBool());
    QObject *sheet = h.find(u"bottomWidgetSheet"_s);
    ASSERT_NE(sheet, nullptr);
    WAIT_FOR(sheet->property("opened").toBool());
    EXPECT_NEAR(sheet->property("height").toDouble(), 0.74 * 800, 0.5);
    EXPECT_FALSE(h.item(u"sheetHeader"_s)->isVisible()) << "the trigger's sheet has no header";

    ASSERT_TRUE(h.type(u"sheetField"_s, u"typed"_s));
    QMetaObject::invokeMethod(trigger, "close");
    WAIT_FOR(!trigger->property("isOpen").toBool());
    ASSERT_TRUE(h.click(u"withSheet"_s));
    WAIT_FOR(h.find(u"sheetField"_s) != nullptr);
    EXPECT_EQ(h.find(u"sheetField"_s)->property("text").toString(), QString());
}

TEST(BottomWidget, WithoutSheetATapOpensNothing)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(probe("ListsProbe.qml"), {}, QSize(390, 800))) << qPrintable(h.errors());
    ASSERT_TRUE(h.click(u"withoutSheet"_s));
    EXPECT_FALSE(h.find(u"withoutSheet"_s)->property("isOpen").toBool());
}

// A folded workflow row paints its four texts; a title or second line too
// long for the row is cut short before the chip and the amount beside it,
// and a tap unfolds the row.
TEST(WorkflowListTile, PaintsItsTextsCutShortOfTheChipAndUnfoldsOnATap)
{
    const QString longTitle = u"Ref: #O20241231 Client with a very long name indeed"_s;
    const QString longLine = u"Client with a long name, Douala, Akwa, rue des Palmiers"_s;
    const struct
    {
        QString title;
        QString subtitle;
        bool cut;
    } cases[] = {
        { u"Ref: #O7 7"_s, u"Client 7"_s, false },
        { longTitle, longLine, true },
        { u"Ref: #O8"_s, QString(), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/workflow/WorkflowListTile.qml"_s),
            { { u"cardKey"_s, u"7"_s }, { u"cardTitle"_s, c.title }, { u"cardSubtitle"_s, c.subtitle },
                { u"cardStatus"_s, u"Validated"_s }, { u"cardColor"_s, u"#4CAF50"_s },
                { u"cardAmount"_s, u"12,500 XAF"_s }, { u"width"_s, 300 } },
            QSize(300, 200)))
            << qPrintable(h.errors());
        auto *face = qobject_cast<WorkflowTileFace *>(h.item(u"workflowTileTop"_s));
        ASSERT_NE(face, nullptr);
        WAIT_FOR(!face->texts().isEmpty());
        const QStringList painted = face->texts();
        ASSERT_EQ(painted.size(), 4);
        EXPECT_EQ(painted.at(2), u"Validated"_s);
        EXPECT_EQ(painted.at(3), u"12,500 XAF"_s);
        if (c.cut) {
            EXPECT_TRUE(painted.at(0).endsWith(QChar(0x2026))) << painted.at(0).toStdString();
            EXPECT_TRUE(painted.at(1).endsWith(QChar(0x2026))) << painted.at(1).toStdString();
            EXPECT_LT(painted.at(0).size(), c.title.size());
        } else {
            EXPECT_EQ(painted.at(0), c.title);
            EXPECT_EQ(painted.at(1), c.subtitle);
        }
        ASSERT_TRUE(h.click(face));
        EXPECT_TRUE(h.root()->property("unfolded").toBool());
    }
}

// The pager's rows: its pages ahead and after as blank records named by
// their kind, around the records, each change passed on in place.
TEST(PagerRows, PagesAheadAndAfterTheRecordsFollowEveryChange)
{
    const auto feed = [](qint64 id, const char *type) {
        Feed f;
        f.id = id;
        f.type = QString::fromLatin1(type);
        return f;
    };
    RecordListModel<Feed> feeds([](const Feed &f) { return f.id; });
    PagerRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setRecords(&feeds);
    rows.setLead({ u"landing"_s });
    rows.setTail({ u"loading"_s });
    const int typeRole = rows.roleNames().key("type");
    const auto shown = [&rows, typeRole] {
        QStringList out;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const Feed record = rows.data(rows.index(i), RecordListModelBase::RecordRole).value<Feed>();
            out.append(rows.data(rows.index(i), typeRole).toString() + u':' + QString::number(record.id));
        }
        return out;
    };
    EXPECT_EQ(shown(), QStringList({ u"landing:0"_s, u"loading:0"_s }));

    feeds.assign({ feed(1, "shop"), feed(2, "user") });
    EXPECT_EQ(shown(), QStringList({ u"landing:0"_s, u"shop:1"_s, u"user:2"_s, u"loading:0"_s }));

    // A page added ahead comes in alone: the landing's page stays.
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    rows.setLead({ u"landing"_s, u"interests"_s });
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 1);
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(
        shown(), QStringList({ u"landing:0"_s, u"interests:0"_s, u"shop:1"_s, u"user:2"_s, u"loading:0"_s }));

    feeds.assign({ feed(2, "user"), feed(3, "promotion"), feed(1, "shop") });
    EXPECT_EQ(shown(),
        QStringList({ u"landing:0"_s, u"interests:0"_s, u"user:2"_s, u"promotion:3"_s, u"shop:1"_s,
            u"loading:0"_s }));

    rows.setRecordsShown(false);
    EXPECT_EQ(shown(), QStringList({ u"landing:0"_s, u"interests:0"_s, u"loading:0"_s }));
    feeds.assign({ feed(4, "category") });
    rows.setTail({});
    EXPECT_EQ(shown(), QStringList({ u"landing:0"_s, u"interests:0"_s }));
    rows.setRecordsShown(true);
    rows.setLead({ u"landing"_s });
    EXPECT_EQ(shown(), QStringList({ u"landing:0"_s, u"category:4"_s }));
}

// A text that follows a layout is taken once a frame, as the frame shows
// it, whatever steps it took there; without a window, at once.
TEST(SettledText, TakesTheTextAFrameShowsOnceAFrame)
{
    SettledText alone;
    alone.setText(u"a"_s);
    EXPECT_EQ(alone.settled(), u"a"_s);

    QQuickWindow window;
    window.resize(40, 40);
    window.show();
    SettledText text;
    text.setWindow(&window);
    QSignalSpy settled(&text, &SettledText::settledChanged);
    text.setText(u"first step"_s);
    text.setText(u"laid out"_s);
    EXPECT_TRUE(text.settled().isEmpty()) << "nothing drawn yet";
    window.grabWindow();
    EXPECT_EQ(text.settled(), u"laid out"_s);
    EXPECT_EQ(settled.count(), 1);
    window.grabWindow();
    EXPECT_EQ(settled.count(), 1) << "a frame without a change changes nothing";
    // Taken from its window, it takes what it holds at once.
    text.setText(u"moved"_s);
    text.setWindow(nullptr);
    EXPECT_EQ(text.settled(), u"moved"_s);
}

TEST(QrCodeEncoder, CodesReadBackAtLevelL)
{
    struct Case
    {
        QString text;
        int size;
    };
    const QList<Case> cases = {
        { u"https://quorvel.example/p/12"_s, 25 }, // version 2
        { u"https://quorvel.example/collections/1234?&shopId=8&wishId=99&uid=abc&l=fr"_s, 33 },
        { u"Boutique Ama · Yaoundé"_s, 0 }, // size not checked: non-Latin text
    };
    for (const Case &c : cases) {
        const QrCodeEncoder::Symbol s = QrCodeEncoder::symbol(c.text);
        ASSERT_GT(s.size, 0) << qPrintable(c.text);
        if (c.size) {
            EXPECT_EQ(s.size, c.size) << qPrintable(c.text);
        }
        EXPECT_EQ(s.modules.size(), s.size * s.size);
        const ZXing::Result read = readCode(paint(s));
        ASSERT_TRUE(read.isValid()) << qPrintable(c.text);
        EXPECT_EQ(QString::fromStdString(read.text()), c.text);
        EXPECT_EQ(read.ecLevel(), "L");
    }
    // Beyond the largest symbol: no code, and no failure.
    EXPECT_EQ(QrCodeEncoder::symbol(QString(4000, u'x')).size, 0);
}

// The shared pictures, asked for by the addresses the views use: an icon
// fills its outline in its colour and nothing around it, the upward arrow
// the forward one turned; a name outside
// the set is blank; the placeholder covers the asked box with rounded corners;
// a gradient runs corner to corner through its colours, and one without
// colours is blank; a box is its colour within its rounded corners; the
// large pictures are drawn once per address and size.
namespace {

// The picture a drawn-pictures address names, at the asked size.
QImage drawnPicture(QQmlEngine &engine, const QString &source, QSize asked)
{
    const QUrl url(source);
    auto *provider = static_cast<QQuickImageProvider *>(engine.imageProvider(url.host()));
    QSize size;
    return provider->requestImage(url.path().mid(1), &size, asked);
}

} // namespace

TEST(DrawnImages, IconsAndThePlaceholderDrawWhatTheirAddressNames)
{
    QQmlEngine engine;
    DrawnImages::install(engine);
    const auto draw = [&](const QString &source, QSize asked) { return drawnPicture(engine, source, asked); };

    const QImage plus = draw(DrawnImages::icon(u"plus"_s, QColor(Qt::red)), QSize(48, 48));
    ASSERT_EQ(plus.size(), QSize(48, 48));
    EXPECT_EQ(plus.pixelColor(24, 24), QColor(Qt::red)); // the cross's middle
    EXPECT_EQ(plus.pixelColor(16, 16).alpha(), 0); // beside its arms
    EXPECT_EQ(plus.pixelColor(24, 12), QColor(Qt::red)); // its upper arm

    // The upward arrow is the forward one turned a quarter to the left.
    const QImage forward = draw(DrawnImages::icon(u"forward"_s, QColor(Qt::red)), QSize(48, 48));
    const QImage upward = draw(DrawnImages::icon(u"upward"_s, QColor(Qt::red)), QSize(48, 48));
    const QImage turned = forward.transformed(QTransform().rotate(-90));
    ASSERT_EQ(upward.size(), turned.size());
    int differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            differing += qAbs(upward.pixelColor(x, y).alpha() - turned.pixelColor(x, y).alpha()) > 64;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(upward.pixelColor(24, 12), QColor(Qt::red)); // the head, up

    const QImage unknown = draw(DrawnImages::icon(u"../secret"_s, QColor(Qt::red)), QSize(24, 24));
    ASSERT_EQ(unknown.size(), QSize(24, 24));
    EXPECT_EQ(unknown.pixelColor(12, 12).alpha(), 0);

    const QImage cover = draw(DrawnImages::placeholder(), QSize(120, 60));
    ASSERT_EQ(cover.size(), QSize(120, 60));
    EXPECT_EQ(cover.pixelColor(0, 0).alpha(), 0); // a rounded corner
    EXPECT_EQ(cover.pixelColor(60, 30).alpha(), 255);
    EXPECT_EQ(cover.pixelColor(60, 0).alpha(), 255); // covered edge to edge

    const QImage gradient = draw(DrawnImages::gradient(u"#FF0000, #00FF00,#0000FF"_s), QSize(101, 201));
    ASSERT_EQ(gradient.size(), QSize(101, 201));
    EXPECT_GT(gradient.pixelColor(0, 0).red(), 250); // the first colour at the top left
    EXPECT_GT(gradient.pixelColor(50, 100).green(), 250); // the middle one half way
    EXPECT_GT(gradient.pixelColor(100, 200).blue(), 250); // the last at the bottom right
    EXPECT_FALSE(gradient.hasAlphaChannel()) << "opaque colours, an opaque picture";
    EXPECT_TRUE(draw(DrawnImages::gradient(u"#80FF0000,#0000FF"_s), QSize(10, 10)).hasAlphaChannel());

    // A box: its colour inside, its corners rounded by the radius, and no
    // rounder than half its shorter side.
    const struct
    {
        QString source;
        QSize size;
        QPoint corner, inside;
    } boxes[] = {
        { DrawnImages::box(QColor(255, 255, 255, 51), 12), QSize(350, 400), QPoint(1, 1), QPoint(12, 1) },
        { DrawnImages::box(QColor(255, 255, 255, 51), 40), QSize(350, 48), QPoint(6, 4), QPoint(24, 1) },
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.source.toStdString());
        const QImage box = draw(b.source, b.size);
        ASSERT_EQ(box.size(), b.size);
        EXPECT_EQ(box.pixelColor(b.corner).alpha(), 0);
        EXPECT_EQ(box.pixelColor(b.size.width() / 2, b.size.height() / 2), QColor(255, 255, 255, 51));
        EXPECT_EQ(box.pixelColor(b.inside), QColor(255, 255, 255, 51));
    }
    EXPECT_EQ(draw(DrawnImages::box(Qt::black, 0), QSize(10, 10)).pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(draw(u"image://box/nonsense"_s, QSize(10, 10)).pixelColor(5, 5).alpha(), 0);

    // Drawn once per address and size: a pager asks again at each page.
    EXPECT_EQ(draw(DrawnImages::gradient(u"#FF0000, #00FF00,#0000FF"_s), QSize(101, 201)).cacheKey(),
        gradient.cacheKey());
    EXPECT_EQ(draw(DrawnImages::placeholder(), QSize(120, 60)).cacheKey(), cover.cacheKey());
    EXPECT_NE(draw(DrawnImages::placeholder(), QSize(60, 120)).cacheKey(), cover.cacheKey());

    const QImage none = draw(DrawnImages::gradient(QString()), QSize(10, 10));
    ASSERT_EQ(none.size(), QSize(10, 10));
    EXPECT_EQ(none.pixelColor(5, 5).alpha(), 0);
}

// A photo on its backdrop with the corners' picture laid over it looks as the
// photo clipped to a rounded box on that backdrop: the backdrop in each
// corner, the photo elsewhere, the edges within a shade of the clip's.
TEST(DrawnImages, CornersOverAPhotoRoundItOnItsBackdrop)
{
    QQmlEngine engine;
    DrawnImages::install(engine);
    const QSize size(40, 40);
    const QColor backdrop(0xfa, 0xfa, 0xfa);
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    photo.fill(QColor(0xc0, 0x30, 0x20));
    QImage clipped(size, QImage::Format_ARGB32_Premultiplied);
    clipped.fill(backdrop);
    {
        QPainter painter(&clipped);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(QPointF(0, 0), size), 5, 5);
        painter.setClipPath(box);
        painter.drawImage(0, 0, photo);
    }
    const QImage corners = drawnPicture(engine, DrawnImages::corners(backdrop, 5), size);
    ASSERT_EQ(corners.size(), size);
    QImage laid(size, QImage::Format_ARGB32_Premultiplied);
    laid.fill(backdrop);
    {
        QPainter painter(&laid);
        painter.drawImage(0, 0, photo);
        painter.drawImage(0, 0, corners);
    }
    EXPECT_EQ(laid.pixelColor(0, 0), backdrop);
    EXPECT_EQ(laid.pixelColor(39, 39), backdrop);
    EXPECT_EQ(laid.pixelColor(20, 20), QColor(0xc0, 0x30, 0x20));
    EXPECT_EQ(laid.pixelColor(20, 0), QColor(0xc0, 0x30, 0x20)); // the edge between the corners
    int most = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = laid.pixelColor(x, y), b = clipped.pixelColor(x, y);
            most = std::max(
                { most, qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue()) });
        }
    EXPECT_LE(most, 40) << "the rounded edge drawn as the clip draws it";
    // Nothing to lay for an address that cannot be read.
    EXPECT_EQ(drawnPicture(engine, u"image://corners/nonsense"_s, size).pixelColor(0, 0).alpha(), 0);
}

// A card's boxes drawn into its gradient give the pixels the renderer gave
// laying each box's picture over the gradient; a box that cannot be read is
// left out, and the boxes' places are whole pixels.
TEST(DrawnImages, BoxesInAGradientAreTheBoxesLaidOverIt)
{
    QQmlEngine engine;
    DrawnImages::install(engine);
    const auto draw = [&](const QString &source, QSize asked) { return drawnPicture(engine, source, asked); };
    const QString colors = u"#1565C0,#5E35B1,#8E24AA"_s;
    const QSize size(120, 200);
    const QColor panel(255, 255, 255, 51);
    const QColor photo(255, 255, 255, 77);
    EXPECT_EQ(DrawnImages::boxAt(10.4, 19.6, 100, 60.2, panel, 12), u"10,20,100,60,33ffffff,12"_s);

    QImage laid = draw(DrawnImages::gradient(colors), size).copy();
    {
        QPainter painter(&laid);
        painter.drawImage(QPoint(10, 20), draw(DrawnImages::box(panel, 12), QSize(100, 60)));
        painter.drawImage(QPoint(40, 50), draw(DrawnImages::box(photo, 40), QSize(60, 30)));
    }
    const QString boxes = DrawnImages::boxAt(10, 20, 100, 60, panel, 12) + u'/'
        + DrawnImages::boxAt(40, 50, 60, 30, photo, 40);
    const QImage boxed = draw(DrawnImages::gradient(colors, boxes), size);
    EXPECT_FALSE(boxed.hasAlphaChannel()) << "still copied without blending";
    EXPECT_TRUE(boxed == laid);
    // Drawn once per address and size, and the gradient alone is not drawn over.
    EXPECT_EQ(draw(DrawnImages::gradient(colors, boxes), size).cacheKey(), boxed.cacheKey());
    EXPECT_TRUE(draw(DrawnImages::gradient(colors), size) != boxed);

    const QImage plain = draw(DrawnImages::gradient(colors), size);
    for (const QString &bad : { u"1,2,3"_s, u"a,b,c,d,ffffffff,1"_s, u"0,0,-5,10,ffffffff,0"_s,
             u"0,0,99999,10,ffffffff,0"_s, u"0,0,10,10,nothex,0"_s, QString() }) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_TRUE(draw(DrawnImages::gradient(colors, bad + u"/"_s), size) == plain);
    }
}
