#include "models/catalogue/Label.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "models/shop/Search.h"
#include "models/shop/Shop.h"
#include "platform/media/PictureCache.h"
#include "platform/media/PictureFixtures.h"
#include "roads/QmlWarnings.h"
#include "support/FakeServer.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "utils/ShellHelpers.h"
#include "widgets/DisplayRules.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QUrl displayProbe(const char *name)
{
    return QUrl::fromLocalFile(
        QFileInfo(QStringLiteral(QUORVEL_WIDGETS_TEST_DIR "/qml/") + QString::fromLatin1(name))
            .absoluteFilePath());
}

QByteArray pngOf(QColor colour, int side = 40)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Reads a QR code from a picture: what a phone pointed at the screen gets.
ZXing::Result readQrCode(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    return ZXing::ReadBarcode(ZXing::ImageView(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())));
}

QObject *shellOf(QmlHarness &h)
{
    QQmlComponent component(h.engine());
    component.setData(
        "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
    std::unique_ptr<QObject> holder(component.create());
    return holder ? holder->property("shell").value<QObject *>() : nullptr;
}

// A harness whose pictures come from fixtures: "red.png" is served.
struct PictureHarness
{
    PictureFixtures fixtures;
    QmlHarness h;
    PictureHarness()
    {
        fixtures.serve(QUrl(u"https://pictures.test/red.png"_s), pngOf(Qt::red));
        fixtures.install(*h.engine());
    }
};

} // namespace

TEST(DisplayRules, CollapsedTitles)
{
    const QString title27 = u"abcdefghijklmnopqrstuvwxyz!"_s;
    const struct
    {
        QString title, subtitle;
        double indent;
        QString expected;
    } table[] = {
        { title27, {}, 0, u"abcdefghijklmno..."_s },
        { title27, {}, 12, u"abcdefghijklmnopqrst..."_s },
        { u"exactly fifteen"_s, {}, 0, u"exactly fifteen"_s },
        { title27, u"   "_s, 12, u"abcdefghijklmnopqrst..."_s },
        { title27, u"Short name"_s, 0, u"Short name"_s },
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.expected.toStdString());
        EXPECT_EQ(DisplayRules::collapsedTitle(row.title, row.subtitle, row.indent), row.expected);
    }
}

TEST(DisplayRules, CappedCountsAndPercentages)
{
    EXPECT_EQ(DisplayRules::cappedCount(99, 100), u"99"_s);
    EXPECT_EQ(DisplayRules::cappedCount(100, 100), u"99+"_s);
    EXPECT_EQ(DisplayRules::cappedCount(250, 100), u"99+"_s);
    EXPECT_EQ(DisplayRules::cappedCount(0, 100), u"0"_s);
    EXPECT_EQ(DisplayRules::cappedCount(10, 10), u"9+"_s);
    EXPECT_EQ(DisplayRules::reductionText(10), u"-10.0%"_s);
    EXPECT_EQ(DisplayRules::percentText(12.5), u"12.5%"_s);
    EXPECT_EQ(DisplayRules::percentText(0.1 + 0.2), u"0.3%"_s);
}

// A description shows as a plain text only where the description widget
// would show it the same: short of the fold, nothing it links, nothing
// styled text reads as markup or collapses.
TEST(DisplayRules, PlainDescriptions)
{
    const struct
    {
        QString text;
        bool plain;
    } rows[] = {
        { u"Pagnes et tissus, six yards."_s, true },
        { u"Tissus du marché d\u2019Akwa"_s, true },
        { QString(120, u'a'), true },
        { QString(121, u'a'), false },
        { u"Pagnes #wax"_s, false },
        { u"Ask @ama"_s, false },
        { u"See www.example.com"_s, false },
        { u"Pagnes <b>wax</b>"_s, false },
        { u"Pagnes &amp; tissus"_s, false },
        { u"Pagnes\ntissus"_s, false },
        { u"Pagnes  tissus"_s, false },
        { u" Pagnes"_s, false },
    };
    QString failures;
    for (const auto &row : rows)
        if (DisplayRules::plainDescription(row.text, 120) != row.plain)
            failures += row.text + u'\n';
    EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures);
}

// The components of a bound file read its ids when the bound loader makes
// them (Qt 6.4's Loader refuses them), and are sized, made later, and
// destroyed and made again as a Loader's are.
TEST(BoundLoader, MakesTheComponentsOfABoundFileAsALoaderDoes)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("BoundLoaderProbe.qml"))) << h.errors().toStdString();
    QQuickItem *free = h.item(u"free"_s);
    ASSERT_NE(free, nullptr);
    auto *freeItem = qobject_cast<QQuickItem *>(free->property("item").value<QObject *>());
    ASSERT_NE(freeItem, nullptr);
    EXPECT_EQ(freeItem->parentItem(), free);
    // Without a size of its own the loader takes its item's.
    EXPECT_EQ(free->implicitWidth(), 45);
    EXPECT_EQ(free->width(), 45);
    h.root()->setProperty("word", u"bounded"_s);
    EXPECT_EQ(free->width(), 47);

    // With a width of its own the item is given it.
    QQuickItem *sized = h.item(u"sized"_s);
    auto *sizedItem = qobject_cast<QQuickItem *>(sized->property("item").value<QObject *>());
    ASSERT_NE(sizedItem, nullptr);
    EXPECT_EQ(sizedItem->width(), 120);
    EXPECT_EQ(sizedItem->property("text").toString(), u"bounded 47"_s);
    EXPECT_GT(sized->height(), 0);

    QQuickItem *later = h.item(u"later"_s);
    WAIT_FOR(later->property("item").value<QObject *>() != nullptr);
    EXPECT_EQ(later->property("item").value<QObject *>()->property("text").toString(), u"bounded"_s);

    QQuickItem *switched = h.item(u"switched"_s);
    EXPECT_EQ(switched->property("item").value<QObject *>(), nullptr);
    QSignalSpy loaded(switched, SIGNAL(loaded()));
    h.root()->setProperty("shown", true);
    QPointer<QObject> first = switched->property("item").value<QObject *>();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(first->property("text").toString(), u"bounded"_s);
    h.root()->setProperty("shown", false);
    EXPECT_EQ(switched->property("item").value<QObject *>(), nullptr);
    EXPECT_EQ(switched->implicitHeight(), 0);
    WAIT_FOR(first.isNull());
    h.root()->setProperty("shown", true);
    EXPECT_NE(switched->property("item").value<QObject *>(), nullptr);
    EXPECT_EQ(loaded.count(), 2);
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
}

TEST(ViewPart, MakesABoundFilesHeaderFooterAndHighlightInAView)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("ViewPartProbe.qml"))) << h.errors().toStdString();
    QQuickItem *list = h.item(u"list"_s);
    ASSERT_NE(list, nullptr);
    const auto at = [&](const QString &name) {
        QQuickItem *item = h.item(name);
        return item ? item->mapToItem(list, QPointF()) : QPointF(-1, -1);
    };
    WAIT_FOR(h.item(u"head"_s) && h.item(u"foot"_s) && h.item(u"mark"_s) && h.item(u"row2"_s));
    // The view lays its rows out under the part's own height.
    EXPECT_EQ(h.item(u"head"_s)->property("text").toString(), u"bound head"_s);
    EXPECT_EQ(h.item(u"head"_s)->width(), list->width());
    EXPECT_EQ(at(u"row0"_s), QPointF(0, 35));
    EXPECT_EQ(at(u"foot"_s), QPointF(0, 95));
    EXPECT_EQ(h.item(u"foot"_s)->width(), list->width() / 2);
    // The highlight takes the current row's place and height from the view.
    WAIT_EQ(at(u"mark"_s), at(u"row1"_s));
    EXPECT_EQ(h.item(u"mark"_s)->height(), 20);
    EXPECT_EQ(h.item(u"mark"_s)->size(), h.item(u"mark"_s)->parentItem()->size());

    h.root()->setProperty("word", u"bounded"_s);
    EXPECT_EQ(h.item(u"head"_s)->property("text").toString(), u"bounded head"_s);
    WAIT_EQ(at(u"row0"_s), QPointF(0, 37));
    EXPECT_EQ(h.item(u"mark"_s)->property("color").value<QColor>(), QColor(Qt::blue));
    EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
}

TEST(ImageWidget, TapsZoomOrReportAndFailuresShowTheErrorWidget)
{
    PictureHarness p;
    QmlHarness &h = p.h;
    ASSERT_TRUE(h.load(displayProbe("PicturesProbe.qml"), {}, QSize(390, 844))) << qPrintable(h.errors());
    WAIT_FOR(h.find(u"zoomable"_s)->property("ready").toBool());
    WAIT_FOR(h.find(u"missingError"_s) != nullptr);
    EXPECT_TRUE(h.find(u"missing"_s)->property("failed").toBool());

    // The picture shows as read over what lies below it, at most one level
    // off in a channel.
    QImage shot;
    WAIT_FOR(
        (shot = h.window()->grabWindow(), !shot.isNull() && QColor(shot.pixel(50, 50)) != QColor(Qt::white)));
    const QColor drawn(shot.pixel(50, 50));
    EXPECT_LE(std::max({ 255 - drawn.red(), drawn.green(), drawn.blue() }), 1) << qPrintable(drawn.name());
    EXPECT_EQ(QColor(shot.pixel(105, 50)), QColor(Qt::white));

    // Zoomable: the picture view opens and the tap handler is not called.
    ASSERT_TRUE(h.click(u"zoomable"_s));
    WAIT_FOR(h.find(u"photoView"_s) != nullptr);
    EXPECT_EQ(h.find(u"photoView"_s)->property("photo").toString(), u"https://pictures.test/red.png"_s);
    EXPECT_EQ(h.root()->property("zoomTaps").toInt(), 0);
    QMetaObject::invokeMethod(h.find(u"photoView"_s), "close");
    WAIT_FOR(h.find(u"photoView"_s) == nullptr);

    // Not zoomable: the handler gets the address.
    ASSERT_TRUE(h.click(u"plain"_s));
    EXPECT_EQ(h.root()->property("plainTap").toString(), u"https://pictures.test/red.png"_s);

    // An empty address fails at once, without a request, and still opens
    // the view when zoomable.
    EXPECT_NE(h.find(u"emptyError"_s), nullptr);
    ASSERT_TRUE(h.click(u"empty"_s));
    WAIT_FOR(h.find(u"photoView"_s) != nullptr);
    EXPECT_EQ(h.find(u"photoView"_s)->property("photo").toString(), QString());
    EXPECT_EQ(p.fixtures.requests(QUrl()), 0);
}

// A record gives its stand-in texts where it has no picture: "null", and
// "#kind-id" for an item of a kind without one. Neither is read as an
// address (resolved against the widget's own file, "#stock-3" was read as a
// picture and failed with a warning).
TEST(ImageWidget, AStandInTextIsNoAddress)
{
    for (const QString &file : { u"Widgets/ImageWidget.qml"_s, u"Widgets/ImageWidgetNoEvent.qml"_s }) {
        for (const QString &text : { u"#stock-3"_s, u" #P-12 "_s, u"null"_s }) {
            SCOPED_TRACE(qPrintable(file + u' ' + text));
            QmlHarness h;
            ASSERT_TRUE(h.load(QmlHarness::module(file), { { u"url"_s, text } }, QSize(100, 100)))
                << qPrintable(h.errors());
            EXPECT_TRUE(h.root()->property("failed").toBool());
            EXPECT_EQ(h.root()->property("address").toString(), QString());
        }
    }
}

// Through the program's picture cache: a picture larger than its bound is
// given up and shows the missing-picture placeholder, printing nothing but
// the cache's own reason; one within it shows; one that is no picture is
// still told.
TEST(ImageWidget, APictureLargerThanItsBoundShowsTheMissingPicture)
{
    const QmlWarnings warnings;
    QTemporaryDir folder;
    FakeServer server;
    ASSERT_TRUE(server.isListening());
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x + y * 31) % 255));
    QByteArray large;
    QBuffer buffer(&large);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    const QByteArray small = pngOf(Qt::red);
    constexpr qint64 bound = 64 * 1024;
    ASSERT_GT(large.size(), 2 * bound);
    server.on("GET", u"/p/small.png"_s, FakeReply::text(small).withHeader("Content-Type", "image/png"));
    server.on("GET", u"/p/large.png"_s, FakeReply::text(large).withHeader("Content-Type", "image/png"));
    server.on(
        "GET", u"/p/broken.png"_s, FakeReply::text("no picture").withHeader("Content-Type", "image/png"));

    PictureCache cache(
        folder.path() + u"/pictures"_s, PictureCache::kDefaultMaxBytes, PictureLimits { .maxBytes = bound });
    QmlHarness h;
    cache.install(*h.engine());
    ASSERT_TRUE(h.load(displayProbe("CappedPicturesProbe.qml"),
        { { u"smallUrl"_s, server.url(u"/p/small.png"_s).toString() },
            { u"largeUrl"_s, server.url(u"/p/large.png"_s).toString() },
            { u"brokenUrl"_s, server.url(u"/p/broken.png"_s).toString() } },
        QSize(390, 844)))
        << qPrintable(h.errors());
    WAIT_FOR(h.find(u"small"_s)->property("ready").toBool());
    WAIT_FOR(h.find(u"large"_s)->property("failed").toBool());
    WAIT_FOR(h.find(u"broken"_s)->property("failed").toBool());
    const QStringList printed = QmlWarnings::take();
    EXPECT_EQ(printed.filter(u"/p/broken.png"_s).size(), 1) << qPrintable(printed.join(u'\n'));
    EXPECT_EQ(printed.size(), 1) << qPrintable(printed.join(u'\n'));
    const QList<QQuickItem *> missing = QmlHarness::itemsNamed(h.item(u"large"_s), u"notFoundWidget"_s);
    EXPECT_EQ(missing.size(), 1);
    EXPECT_TRUE(QmlHarness::itemsNamed(h.item(u"small"_s), u"notFoundWidget"_s).isEmpty());
}

TEST(ImageWidgetNoEvent, NoDownloadWhenOffAndCutToACircle)
{
    PictureHarness p;
    QmlHarness &h = p.h;
    ASSERT_TRUE(h.load(displayProbe("PicturesProbe.qml"), {}, QSize(390, 844))) << qPrintable(h.errors());
    WAIT_FOR(h.find(u"circle"_s)->property("ready").toBool());
    EXPECT_NE(h.find(u"noLoadError"_s), nullptr);
    // The two widgets that load red.png asked once each (two engines'
    // memory caches aside, the disk cache serves repeats); the switched-off
    // one asked nothing.
    EXPECT_EQ(p.fixtures.requests(QUrl(u"https://pictures.test/red.png"_s)),
        p.fixtures.totalRequests() - p.fixtures.requests(QUrl(u"https://pictures.test/gone.png"_s)));

    // The circle ignores the corner radius: its corners show what lies behind.
    QImage shot;
    WAIT_FOR(
        (shot = h.window()->grabWindow(), !shot.isNull() && QColor(shot.pixel(50, 270)) == QColor(Qt::red)));
    EXPECT_EQ(QColor(shot.pixel(3, 223)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(96, 316)), QColor(Qt::white));
    // A mosaic's outer corner is cut wider than its other corners.
    WAIT_FOR(h.find(u"mosaicCorner"_s)->property("ready").toBool());
    WAIT_FOR(
        (shot = h.window()->grabWindow(), !shot.isNull() && QColor(shot.pixel(160, 270)) == QColor(Qt::red)));
    EXPECT_EQ(QColor(shot.pixel(113, 223)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(206, 224)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(114, 316)), QColor(Qt::red));

    // The ring has a value only while the total is known and not passed.
    QObject *circle = h.find(u"circle"_s);
    for (const auto &[progress, ring] :
        { std::pair { 0.0, -1.0 }, { 0.5, 0.5 }, { 1.0, 1.0 }, { 1.3, -1.0 } }) {
        double out = 0;
        QMetaObject::invokeMethod(circle, "ringValue", Q_RETURN_ARG(double, out), Q_ARG(double, progress));
        EXPECT_DOUBLE_EQ(out, ring) << progress;
    }
}

// Cropped to cover its box, a picture is drawn from a part that lies within
// it, for every box width: where the division gives a hair more than the
// picture's side, the canvas refused to draw and the box stayed empty.
TEST(ImageWidgetNoEvent, ACroppedPictureIsDrawnInEveryBoxWidth)
{
    QTemporaryDir dir;
    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = dir.filePath(u"red.png"_s);
    ASSERT_TRUE(red.save(file));
    // 300 / (79 / 300) is a hair above 300; 80 is not.
    for (const int width : { 79, 80 }) {
        SCOPED_TRACE(width);
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ImageWidgetNoEvent.qml"_s),
            { { u"url"_s, QUrl::fromLocalFile(file).toString() }, { u"borderRadius"_s, 0 } },
            QSize(width, 40)))
            << qPrintable(h.errors());
        WAIT_FOR(h.root()->property("ready").toBool());
        QImage shot;
        WAIT_FOR((shot = h.window()->grabWindow(),
            !shot.isNull() && QColor(shot.pixel(width / 2, 20)) == QColor(Qt::red)));
        EXPECT_TRUE(h.warnings().isEmpty()) << h.warnings().join(u'\n').toStdString();
    }
}

TEST(LoadingWidget, TakesTheCardColourOfTheTheme)
{
    for (const auto &[dark, card] : { std::pair { false, "#ffffff" }, { true, "#424242" } }) {
        QmlHarness h;
        QQmlComponent probe(h.engine());
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls.Material\nimport Quorvel.Widgets\n"
                               "Item { Material.theme: "
            + QByteArray(dark ? "Material.Dark" : "Material.Light")
            + "\n LoadingWidget { objectName: \"w\" } }";
        probe.setData(qml, QUrl());
        std::unique_ptr<QObject> root(probe.create());
        ASSERT_TRUE(root) << qPrintable(probe.errorString());
        QObject *w = root->findChild<QObject *>(u"w"_s);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->property("cardColor").value<QColor>().name(), QString::fromLatin1(card));
        EXPECT_DOUBLE_EQ(w->property("implicitWidth").toDouble(), 30);
    }
}

// A status's colour reaches the inks by its name, as the records give it,
// and comes back as that hue made to read on the look (no colour, an empty
// name, as the look's text); a dialog's row of buttons reads on the dialog
// in either look.
TEST(Themes, InksNamedColoursAndDialogButtonsToReadInEitherLook)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QmlHarness h;
        QQmlComponent probe(h.engine());
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Material\n"
                               "import Quorvel.Widgets\nItem {\n Material.theme: "
            + QByteArray(dark ? "Material.Dark" : "Material.Light")
            + "\n readonly property bool dark: Material.theme === Material.Dark"
              "\n property color orange: Themes.ink(\"orange\", dark)"
              "\n property color onYellow: Themes.inkOn(\"#FFEB3B\")"
              "\n property color none: Themes.ink(\"\", dark)"
              "\n property real orangeReads: Themes.contrast(orange, Themes.look(dark).card)"
              "\n property real buttonsRead: Themes.contrast(box.Material.foreground, "
              "box.Material.dialogColor)"
              "\n DialogButtons { id: box; Button { text: \"Cancel\"; flat: true } } }";
        probe.setData(qml, QUrl());
        std::unique_ptr<QObject> root(probe.create());
        ASSERT_TRUE(root) << qPrintable(probe.errorString());
        const QColor orange = root->property("orange").value<QColor>();
        EXPECT_GT(orange.red(), orange.blue()) << qPrintable(orange.name());
        EXPECT_GE(root->property("orangeReads").toDouble(), 4.5);
        EXPECT_EQ(root->property("onYellow").value<QColor>().name(), u"#212121"_s);
        EXPECT_EQ(root->property("none").value<QColor>().name(), dark ? u"#ffffff"_s : u"#000000"_s);
        EXPECT_GE(root->property("buttonsRead").toDouble(), 4.5);
    }
}

// The words each look colours on its own (a red action, a green gain, an
// orange warning, a grey secondary line) keep their hue and read at 4.5:1
// on the look's cards and background; the red also on a raised button's
// grey in the light look, where its actions stand.
TEST(Themes, ColoursWordsToReadOnTheLooksCardsAndButtons)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QmlHarness h;
        QQmlComponent probe(h.engine());
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Material\n"
                               "import Quorvel.Widgets\nItem {\n Material.theme: "
            + QByteArray(dark ? "Material.Dark" : "Material.Light")
            + "\n readonly property var look: Themes.look(Material.theme === Material.Dark)"
              "\n readonly property var ratios: {"
              "\n  const out = {}"
              "\n  for (const ink of [\"danger\", \"success\", \"warning\", \"hint\"])"
              "\n   for (const on of [\"card\", \"background\"])"
              "\n    out[ink + \" on the \" + on] = Themes.contrast(look[ink], look[on])"
              // The dark look's raised grey is see-through: read over the card.
              "\n  if (Material.theme === Material.Light)"
              "\n   out[\"danger on a raised button\"] = Themes.contrast(look.danger, "
              "raised.background.color)"
              "\n  return out"
              "\n }"
              "\n Button { id: raised; text: \"Cancel\" } }";
        probe.setData(qml, QUrl());
        std::unique_ptr<QObject> root(probe.create());
        ASSERT_TRUE(root) << qPrintable(probe.errorString());
        QObject *look = root->property("look").value<QObject *>();
        ASSERT_NE(look, nullptr);
        QString faults;
        const QVariantMap ratios = root->property("ratios").toMap();
        for (auto it = ratios.cbegin(); it != ratios.cend(); ++it) {
            if (it.value().toDouble() < 4.5)
                faults += u"%1 reads %2:1\n"_s.arg(it.key()).arg(it.value().toDouble(), 0, 'f', 2);
        }
        const auto colour = [&](const char *name) { return look->property(name).value<QColor>(); };
        const QColor danger = colour("danger");
        const QColor success = colour("success");
        const QColor warning = colour("warning");
        const QColor hint = colour("hint");
        if (!(danger.red() > danger.green() && danger.red() > danger.blue()))
            faults += u"the danger is no red: "_s + danger.name() + u'\n';
        if (!(success.green() > success.red() && success.green() > success.blue()))
            faults += u"the success is no green: "_s + success.name() + u'\n';
        if (!(warning.red() > warning.green() && warning.green() > warning.blue()))
            faults += u"the warning is no orange: "_s + warning.name() + u'\n';
        if (!(hint.red() == hint.green() && hint.green() == hint.blue()))
            faults += u"the hint is no grey: "_s + hint.name() + u'\n';
        EXPECT_EQ(ratios.size(), dark ? 8 : 9);
        EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    }
}

// The waiting page's four arrows each turn in a strip of their own, towards
// the spinner: down from above, right from the left, and back the other way.
TEST(LoadingPage, TurnsEachArrowInAStripOfItsOwn)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/LoadingPage.qml"_s), {}, QSize(390, 844)))
        << qPrintable(h.errors());
    struct Strip
    {
        const char16_t *name;
        Qt::Orientation direction;
        bool reverse;
    };
    for (const Strip &s :
        { Strip { u"loadingUp", Qt::Vertical, false }, Strip { u"loadingLeft", Qt::Horizontal, false },
            Strip { u"loadingRight", Qt::Horizontal, true }, Strip { u"loadingDown", Qt::Vertical, true } }) {
        SCOPED_TRACE(QString::fromUtf16(s.name).toStdString());
        QQuickItem *strip = h.item(QString::fromUtf16(s.name));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->property("direction").toInt(), int(s.direction));
        EXPECT_EQ(strip->property("reverse").toBool(), s.reverse);
        EXPECT_TRUE(strip->property("disableScroll").toBool());
        EXPECT_EQ(strip->height(), 80);
        WAIT_FOR(strip->property("turns").toInt() >= 1);
    }
}

TEST(PageHead, MovesAndShrinksAsTheBarCollapses)
{
    QmlHarness h;
    const QString title = u"A rather long page title here"_s;
    ASSERT_TRUE(
        h.load(QmlHarness::module(u"Widgets/PageHead.qml"_s), { { u"title"_s, title } }, QSize(390, 100)))
        << qPrintable(h.errors());
    QObject *head = h.root();
    QObject *text = h.find(u"pageHeadText"_s);
    EXPECT_DOUBLE_EQ(head->property("leftPadding").toDouble(), 0);
    EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 40);
    EXPECT_EQ(text->property("text").toString(), title);
    head->setProperty("t", 1.0);
    EXPECT_DOUBLE_EQ(head->property("leftPadding").toDouble(), 52);
    EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 28);
    EXPECT_EQ(text->property("text").toString(), u"A rather long p..."_s);
}

TEST(ShopAndUserHeads, OpenTheirRecordAndIgnoreTapsWithout)
{
    Shop shop;
    shop.id = 7;
    User user;
    user.id = 9;
    const struct
    {
        const char *file;
        const char *property;
        QVariant record;
        QVariant blank;
        const char *area;
        QString route;
    } table[] = {
        { "Widgets/ShopHead.qml", "shop", QVariant::fromValue(shop), QVariant::fromValue(Shop {}),
            "shopHeadPicture", u"/shops/7"_s },
        // A user's head opens their wish lists over the window, not a route: tested with the user
        // pages (CollectionPagesTest); here only that a head without a user takes no tap.
        { "Widgets/UserHead.qml", "user", QVariant::fromValue(user), QVariant::fromValue(User {}),
            "userHeadArea", QString() },
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.file);
        for (bool withRecord : { false, true }) {
            if (withRecord && row.route.isEmpty())
                continue;
            PictureHarness p;
            ASSERT_TRUE(p.h.load(QmlHarness::module(QString::fromLatin1(row.file)),
                { { QString::fromLatin1(row.property), withRecord ? row.record : row.blank } },
                QSize(40, 40)))
                << qPrintable(p.h.errors());
            QSignalSpy nav(shellOf(p.h), SIGNAL(navigationRequested(QString, int)));
            QTest::mouseClick(p.h.window(), Qt::LeftButton, {}, QPoint(20, 20));
            if (withRecord) {
                ASSERT_EQ(nav.size(), 1);
                EXPECT_EQ(nav.at(0).at(0).toString(), row.route);
            } else {
                EXPECT_EQ(nav.size(), 0);
            }
        }
    }
}

TEST(ViewsWidget, ShowsTheCountFromOneViewOn)
{
    QmlHarness h;
    ASSERT_TRUE(
        h.load(QmlHarness::module(u"Widgets/ViewsWidget.qml"_s), { { u"count"_s, 0 } }, QSize(40, 60)))
        << qPrintable(h.errors());
    EXPECT_DOUBLE_EQ(h.root()->property("verticalPadding").toDouble(), 6);
    EXPECT_FALSE(h.item(u"viewsDivider"_s)->isVisible());
    EXPECT_FALSE(h.item(u"viewsCount"_s)->isVisible());
    h.root()->setProperty("count", 1500);
    EXPECT_DOUBLE_EQ(h.root()->property("verticalPadding").toDouble(), 2);
    EXPECT_TRUE(h.item(u"viewsDivider"_s)->isVisible());
    EXPECT_EQ(h.item(u"viewsCount"_s)->property("text").toString(), ShellHelpers().shortNumber(1500, 0));
}

// The "Version" row shows the version the build declares, not a number
// written into the view.
TEST(VersionWidget, ShowsTheVersionTheBuildDeclares)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/VersionWidget.qml"_s), {}, QSize(360, 60)))
        << qPrintable(h.errors());
    const QString shown = h.item(u"versionText"_s)->property("text").toString();
    EXPECT_EQ(shown, QStringLiteral(QUORVEL_PROJECT_VERSION));
    EXPECT_FALSE(shown.isEmpty());
}

TEST(BottomWidget, RunsTheCallbackRightAfterOpeningEitherSheet)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("PiecesProbe.qml"), {}, QSize(390, 844))) << qPrintable(h.errors());
    ASSERT_TRUE(h.click(u"both"_s));
    // The callback runs at once, before the sheet has even finished opening.
    EXPECT_EQ(h.root()->property("taps").toInt(), 1);
    WAIT_FOR(h.find(u"bothContent"_s) != nullptr);
    QMetaObject::invokeMethod(h.find(u"both"_s), "close");
    WAIT_FOR(!h.find(u"both"_s)->property("isOpen").toBool());
    ASSERT_TRUE(h.click(u"both"_s));
    EXPECT_EQ(h.root()->property("taps").toInt(), 2);
    QMetaObject::invokeMethod(h.find(u"both"_s), "close");
    WAIT_FOR(!h.find(u"both"_s)->property("isOpen").toBool());

    // The plain sheet: a handle above the content, across the width.
    ASSERT_TRUE(h.click(u"plainSheet"_s));
    WAIT_FOR(h.find(u"plainContent"_s) != nullptr);
    EXPECT_NE(h.find(u"plainSheetHandle"_s), nullptr);
    QMetaObject::invokeMethod(h.find(u"plainSheet"_s), "close");
    WAIT_FOR(!h.find(u"plainSheet"_s)->property("isOpen").toBool());

    ASSERT_TRUE(h.click(u"nothing"_s));
    EXPECT_FALSE(h.find(u"nothing"_s)->property("isOpen").toBool());
}

TEST(MenuWidget, TakesTheMiddleOfWiderScreens)
{
    for (const auto &[width, sheetWidth] : { std::pair { 390, 390.0 }, { 820, 410.0 }, { 1440, 480.0 } }) {
        SCOPED_TRACE(width);
        QmlHarness h;
        ASSERT_TRUE(h.load(displayProbe("PiecesProbe.qml"), {}, QSize(width, 900))) << qPrintable(h.errors());
        ASSERT_TRUE(h.click(u"menu"_s));
        WAIT_FOR(h.find(u"menuEntry"_s) != nullptr);
        QObject *sheet = h.find(u"menuSheet"_s);
        EXPECT_DOUBLE_EQ(sheet->property("width").toDouble(), sheetWidth);
        EXPECT_DOUBLE_EQ(sheet->property("x").toDouble(), (width - sheetWidth) / 2);
    }
}

TEST(SharePage, ItsCodeReadsBackAsTheLink)
{
    // Characters that mean something in a picture address travel whole.
    for (const QString &link : { u"https://quorvel.example/profile/5?&l=en"_s,
             u"https://quorvel.example/collections/12?&l=fr#top"_s, u"a/b%2Fc d+e"_s }) {
        SCOPED_TRACE(link.toStdString());
        QmlHarness h;
        ASSERT_TRUE(
            h.load(QmlHarness::module(u"Widgets/SharePage.qml"_s), { { u"link"_s, link } }, QSize(390, 800)))
            << qPrintable(h.errors());
        EXPECT_EQ(h.find(u"shareTitle"_s)->property("text").toString(), u"Share"_s);
        // No action given: the title and the code only.
        EXPECT_FALSE(h.item(u"shareButton"_s)->isVisible());
        EXPECT_DOUBLE_EQ(h.item(u"shareCodeBox"_s)->width(), 340);

        QImage shot;
        WAIT_FOR((shot = h.window()->grabWindow(), !shot.isNull() && readQrCode(shot).isValid()));
        const ZXing::Result read = readQrCode(shot);
        EXPECT_EQ(QString::fromStdString(read.text()), link);
        EXPECT_EQ(read.ecLevel(), "L");
    }
}

TEST(SharePage, EachPressOfShareRunsTheAction)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("SharePageProbe.qml"), {}, QSize(390, 800))) << qPrintable(h.errors());
    ASSERT_TRUE(h.item(u"shareButton"_s)->isVisible());
    ASSERT_TRUE(h.click(u"shareButton"_s));
    ASSERT_TRUE(h.click(u"shareButton"_s));
    EXPECT_EQ(h.root()->property("shares").toInt(), 2);
}

TEST(GridContainer, ShowsFourCellsOrThreeAndAMosaicOfTheRest)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("ContainersProbe.qml"), {}, QSize(390, 844))) << qPrintable(h.errors());
    QObject *tile = h.find(u"tile"_s);
    const struct
    {
        int cells, grid, mosaic;
    } table[] = { { 4, 4, 0 }, { 5, 4, 2 }, { 9, 4, 6 } };
    for (const auto &row : table) {
        SCOPED_TRACE(row.cells);
        h.root()->setProperty("cellCount", row.cells);
        EXPECT_EQ(tile->property("gridCount").toInt(), row.grid);
        EXPECT_EQ(tile->property("mosaicCount").toInt(), row.mosaic);
        // Every cell is drawn once, in the grid or in the mosaic.
        WAIT_FOR(QmlHarness::itemsNamed(h.item(u"tile"_s), u"cell"_s).size() == row.cells);
    }
    // Content takes the panel's place: no cell of its own shows.
    EXPECT_NE(h.find(u"tileContent"_s), nullptr);
    EXPECT_TRUE(QmlHarness::itemsNamed(h.item(u"withContent"_s), u"cell"_s).isEmpty());

    // The mosaic and the rest of the tile tap once each.
    QQuickItem *mosaic = nullptr;
    for (QQuickItem *m : QmlHarness::itemsNamed(h.item(u"tile"_s), u"gridContainerMosaicTap"_s))
        if (m->isVisible())
            mosaic = m;
    ASSERT_NE(mosaic, nullptr);
    ASSERT_TRUE(h.click(mosaic));
    EXPECT_EQ(h.root()->property("taps").toInt(), 1);
    ASSERT_TRUE(h.click(u"gridContainerCaption"_s));
    EXPECT_EQ(h.root()->property("taps").toInt(), 2);
    EXPECT_EQ(h.find(u"gridContainerCaption"_s)->property("lineCount").toInt(), 1);
    EXPECT_TRUE(h.find(u"gridContainerCaption"_s)->property("truncated").toBool());
}

// A page the build does not hold is a titled empty page in its place.
TEST(PageSlot, WithoutThePageOrAStandInShowsATitledEmptyPage)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("ContainersProbe.qml"), {}, QSize(390, 844))) << qPrintable(h.errors());
    QQuickItem *slot = h.item(u"missingPageSlot"_s);
    EXPECT_FALSE(slot->property("available").toBool());
    WAIT_FOR(!QmlHarness::itemsNamed(slot, u"standInPage"_s).isEmpty());
    QQuickItem *page = QmlHarness::itemsNamed(slot, u"standInPage"_s).first();
    EXPECT_EQ(slot->property("page").value<QQuickItem *>(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_DOUBLE_EQ(page->width(), 390);
    const auto shows = [](const auto &self, QQuickItem *item, const QString &text) -> bool {
        if (item->isVisible() && item->property("text").toString() == text)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(
            children.begin(), children.end(), [&](QQuickItem *c) { return self(self, c, text); });
    };
    EXPECT_TRUE(shows(shows, page, u"Not here"_s));
    EXPECT_TRUE(h.warnings().filter(u"bound component"_s).isEmpty()) << qPrintable(h.warnings().join(u'\n'));
}

TEST(HorizontalListWidget, TakesNoSpaceEmptyAndEasesItsHeightOver300Ms)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("ContainersProbe.qml"), {}, QSize(390, 844))) << qPrintable(h.errors());
    QQuickItem *empty = h.item(u"emptyStrip"_s);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_DOUBLE_EQ(empty->implicitHeight(), 0);
    QQuickItem *one = h.item(u"oneStrip"_s);
    EXPECT_TRUE(one->isVisible());
    EXPECT_GT(one->implicitHeight(), 120);
    EXPECT_EQ(QmlHarness::itemsNamed(one, u"cell"_s).size(), 1);
    const QList<QQuickItem *> strips = QmlHarness::itemsNamed(one, u"horizontalListStrip"_s);
    ASSERT_EQ(strips.size(), 1);
    // A new height is eased into, and reached well within a second.
    one->setProperty("stripHeight", 200);
    EXPECT_LT(strips[0]->height(), 200);
    ASSERT_TRUE(waits::until([&] { return strips[0]->height() == 200; }, 1000));
    // The action button is there without a label too, taking its place in
    // the title row, but offers no press.
    const QList<QQuickItem *> actions
        = QmlHarness::itemsNamed(h.item(u"unlabelledStrip"_s), u"horizontalListAction"_s);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_TRUE(actions[0]->isVisible());
    EXPECT_FALSE(actions[0]->isEnabled());
}

// The labels a photo search recognised: shown only for a stored search with
// a photo; its labels joined in the title, each score in whole percent.
TEST(PhotoLabels, OnlyAPhotoSearchShowsItsLabelsWithTheirScores)
{
    Search text;
    text.query = u"shoe"_s;
    Search photo;
    Photo picture;
    picture.url = u"https://pictures.test/red.png"_s;
    photo.photo = picture;
    Label shoe;
    shoe.label = u"Shoe"_s;
    shoe.labelScore = 0.849;
    Label boot;
    boot.label = u"Boot"_s;
    boot.labelScore = 0.5;
    photo.labels = { shoe, boot };

    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/frames/PhotoLabels.qml"_s),
        { { u"search"_s, QVariant::fromValue(text) } }, QSize(390, 400)))
        << qPrintable(h.errors());
    EXPECT_FALSE(h.item(u"photoLabels"_s)->isVisible());
    h.item(u"photoLabels"_s)->setProperty("search", QVariant::fromValue(photo));
    EXPECT_TRUE(h.item(u"photoLabels"_s)->isVisible());
    EXPECT_EQ(h.item(u"photoLabelsTitle"_s)->property("text").toString(), u"Shoe, Boot"_s);
    ASSERT_TRUE(h.click(h.item(u"photoLabelsHead"_s)));
    WAIT_FOR(h.item(u"photoLabelScore0"_s) != nullptr);
    EXPECT_EQ(h.item(u"photoLabelScore0"_s)->property("text").toString(), u"85%"_s);
    EXPECT_EQ(h.item(u"photoLabelScore1"_s)->property("text").toString(), u"50%"_s);
}

// How wide a control draws its text: the width of its label.
qreal drawnWidth(QQuickItem *control)
{
    for (QQuickItem *item : control->findChildren<QQuickItem *>())
        if (item->inherits("QQuickText"))
            return item->implicitWidth();
    return 0;
}

// A control takes a lone "&" of its text for a shortcut's mark and does not
// draw it ("Home & Co" read "Home _Co" on the supply form's purchases): a
// record's text handed through Helpers.asLabel is drawn whole.
TEST(Ampersand, ARecordsTextOnAControlIsDrawnWhole)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("AmpersandProbe.qml"), {}, QSize(390, 300))) << qPrintable(h.errors());
    const qreal whole = h.item(u"plain"_s)->implicitWidth();
    ASSERT_GT(whole, 0);
    EXPECT_LT(drawnWidth(h.item(u"raw"_s)), whole - 1) << "the plain control leaves the mark out";
    EXPECT_NEAR(drawnWidth(h.item(u"handed"_s)), whole, 0.5);
}

// A record's text that looks like markup, handed to a control's label or to
// a text the style guesses the format of, is drawn as written: not bold, no
// image, no entity read; any other text is handed on as it is.
TEST(Markup, ARecordsMarkupOnAControlOrAGuessingTextIsDrawnAsWritten)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("MarkupProbe.qml"), {}, QSize(390, 400))) << qPrintable(h.errors());
    const qreal whole = h.item(u"plain"_s)->implicitWidth();
    ASSERT_GT(whole, 0);
    EXPECT_LT(drawnWidth(h.item(u"raw"_s)), h.item(u"plainBold"_s)->implicitWidth() - 10)
        << "the control reads the markup";
    EXPECT_LT(h.item(u"guessedRaw"_s)->implicitWidth(), whole - 20) << "the text reads the markup";
    EXPECT_NEAR(drawnWidth(h.item(u"handed"_s)), whole, 0.5);
    EXPECT_NEAR(h.item(u"guessedHanded"_s)->implicitWidth(), whole, 0.5);
    EXPECT_EQ(h.item(u"ordinary"_s)->property("text").toString(), u"Home & Co"_s);
}

// What a text item draws, as a person reads it: its text when it is drawn
// plain (the invisible word joiners left out), the text its markup comes to
// when it reads as markup.
QString drawnText(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    const int format = item->property("textFormat").toInt();
    if (format == Qt::RichText || format == 3 /* StyledText */
        || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return u"(markup) "_s + doc.toPlainText();
    }
    return QString(text).remove(QChar(0x2060));
}

// The drawn texts under `root`, in its visual tree (a view's delegates are
// not its QObject children), that hold `part`.
QStringList drawnHolding(const QQuickItem *root, const QString &part)
{
    QStringList out;
    if (!root)
        return out;
    if (root->inherits("QQuickText") && root->property("text").toString().contains(part))
        out.append(drawnText(root));
    for (const QQuickItem *child : root->childItems())
        out += drawnHolding(child, part);
    return out;
}

// A branch named in markup is drawn as its name where the style draws it:
// a combo box's option, a statistics tab's and a tab bar's title, a picker's
// row joining it after our own words; the picture's host is asked nothing.
TEST(Markup, AnOutsideNameIsDrawnAsWrittenInOptionsTabsAndJoinedRows)
{
    QTcpServer pictures;
    ASSERT_TRUE(pictures.listen(QHostAddress::LocalHost));
    QStringList asked;
    QObject::connect(&pictures, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = pictures.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &asked] {
                asked.append(QString::fromLatin1(s->readLine()).trimmed());
                s->close();
            });
    });
    QmlHarness h;
    ASSERT_TRUE(h.load(displayProbe("OutsideOptionsProbe.qml"), { { u"port"_s, int(pictures.serverPort()) } },
        QSize(390, 600)))
        << qPrintable(h.errors());
    const QString name = h.root()->property("name").toString();
    const QString beacon = u"beacon.png"_s;

    QQuickItem *combo = h.item(u"combo"_s);
    ASSERT_NE(combo, nullptr);
    QObject *popup = combo->property("popup").value<QObject *>();
    ASSERT_NE(popup, nullptr);
    QMetaObject::invokeMethod(popup, "open");
    const auto options
        = [&] { return drawnHolding(popup->property("contentItem").value<QQuickItem *>(), beacon); };
    WAIT_FOR(!options().isEmpty());
    EXPECT_EQ(options(), QStringList { name }) << "the combo box's option";
    for (const auto &[objectName, shown] : { std::pair { u"statistics"_s, name },
             std::pair { u"tabs"_s, name }, std::pair { u"joined"_s, u"Ref: #"_s + name } }) {
        const QQuickItem *control = h.item(objectName);
        ASSERT_NE(control, nullptr) << qPrintable(objectName);
        EXPECT_EQ(drawnHolding(control, beacon), QStringList { shown }) << qPrintable(objectName);
    }

    // A picture asked for afterwards reaches the host; nothing came before it.
    h.item(u"after"_s)->setProperty("source", u"http://127.0.0.1:%1/after.png"_s.arg(pictures.serverPort()));
    WAIT_FOR(!asked.isEmpty());
    EXPECT_EQ(asked, QStringList { u"GET /after.png HTTP/1.1"_s });
}
