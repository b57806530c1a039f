// What the look over a shown screen finds on a page made for it: each fault
// once, and their sound twins not at all.
#include "roads/Looks.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

const char plantedPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    Column {
        Label { objectName: "summary"; text: "Purchase total: " + (undefined + 500) }
        Label { objectName: "code"; text: "B--: Rice" }
        Label { objectName: "left"; text: "%1 left" }
        Label { objectName: "unitPrice"; text: "" }
        Label { objectName: "lineTotal"; text: "1 500 XAF" }
        TextField { objectName: "quantityField"; text: "" }
        Rectangle {
            width: 200; height: 40; color: "white"
            Label { objectName: "blankBar"; text: "Order placed"; color: "#ffffff" }
        }
        Rectangle {
            width: 200; height: 40; color: "#323232"
            Label { objectName: "darkBar"; text: "Order placed"; color: "#ffffff" }
        }
        Button { objectName: "iconOnly"; icon.name: "edit"; onClicked: {} }
        Button { objectName: "named"; icon.name: "edit"; Accessible.name: "Edit"; onClicked: {} }
        Button { objectName: "worded"; text: "Save"; onClicked: {} }
        Label { text: "-- a dash of ---- lines -- is fine" }
        Label { text: "Banana, nullable, 30% off" }
        Label { objectName: "guessed"; text: "<b>Home</b> Co" }
        Label { objectName: "styled"; textFormat: Text.StyledText; text: "<b>Home</b> Co" }
        Label { objectName: "plainName"; textFormat: Text.PlainText; text: "<b>Home</b> Co" }
    }
}
)";

// Texts a person reads, or does not, once what is drawn behind them and
// their fades have settled.
const char settlingPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    Column {
        Rectangle {
            width: 200; height: 40
            gradient: Gradient {
                GradientStop { position: 0; color: "#1565C0" }
                GradientStop { position: 1; color: "#8E24AA" }
            }
            Label { objectName: "onDarkGradient"; text: "Share your wishlist"; color: "white" }
        }
        Rectangle {
            width: 200; height: 40
            gradient: Gradient {
                GradientStop { position: 0; color: "#FFFFFF" }
                GradientStop { position: 1; color: "#E3F2FD" }
            }
            Label { objectName: "onLightGradient"; text: "Share your wishlist"; color: "white" }
        }
        Item {
            width: 200; height: 40
            Image { anchors.fill: parent; source: "http://127.0.0.1:9/none.png" }
            Label { objectName: "overPicture"; text: "Beauty"; color: "white" }
        }
        Label {
            objectName: "fadingIn"; text: "Welcome"; color: "#212121"; opacity: 0.2
            Behavior on opacity { NumberAnimation { duration: 400 } }
        }
        Label {
            objectName: "faintFadingIn"; text: "Welcome"; color: "#EEEEEE"; opacity: 0.2
            Behavior on opacity { NumberAnimation { duration: 400 } }
        }
    }
}
)";

// Texts a person sees, or does not: on a label's own box, at the dark end
// of a gradient running down, over a copy of the scene, below a clipping
// view whose rows run on past its end, and beyond what a clipping view or
// the window shows.
const char framedPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "#fafafa"
    Column {
        Label {
            objectName: "onOwnBox"; text: "B1"; color: "white"
            background: Rectangle { color: "#1565C0" }
        }
        Label {
            objectName: "onOwnPaleBox"; text: "B2"; color: "white"
            background: Rectangle { color: "#E3F2FD" }
        }
        Item {
            width: 200; height: 40; clip: true
            Label { objectName: "clippedAway"; x: 300; text: "Stock History"; color: "white" }
            Label { objectName: "inTheClip"; text: "Withdraws"; color: "white" }
        }
    }
    Rectangle {
        y: 200; width: 200; height: 80
        gradient: Gradient {
            GradientStop { position: 0; color: "#E3F2FD" }
            GradientStop { position: 1; color: "#0D47A1" }
        }
        Label { objectName: "atTheDarkEnd"; y: 60; text: "English"; color: "white" }
    }
    Item {
        y: 350; width: 200; height: 40
        Rectangle { id: page; width: 200; height: 40; color: "white" }
        ShaderEffectSource { anchors.fill: parent; sourceItem: page }
        Label { objectName: "overACopy"; text: "Demo Market"; color: "white" }
    }
    Item {
        y: 450; width: 200; height: 100
        Item {
            width: 200; height: 40; clip: true
            Rectangle { y: 50; width: 200; height: 50; color: "black" }
        }
        Label { objectName: "belowAClippedList"; y: 60; text: "Share"; color: "#212121" }
    }
    Label { objectName: "belowTheWindow"; y: 900; text: "Version"; color: "white" }
}
)";

// A menu whose items draw their own content, a text in a row of it, one
// faint and one that reads; and press areas a screen reader names, or not:
// one named itself, one named by its holder, which a screen reader presses
// to no effect, and one whose holder answers that press.
const char menuPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    Menu {
        id: menu
        objectName: "rowMenu"
        MenuItem {
            text: "Cancel"
            contentItem: Row {
                spacing: 12
                Label { text: "x"; color: "#212121" }
                Label { objectName: "faintEntry"; text: "Cancel"; color: "#E0E0E0" }
            }
        }
        MenuItem {
            text: "Print"
            contentItem: Label { objectName: "readableEntry"; text: "Print"; color: "#212121" }
        }
    }
    Item {
        y: 100; width: 100; height: 100
        Accessible.role: Accessible.Button
        Accessible.name: "Kente cloth"
        MouseArea { objectName: "heldArea"; anchors.fill: parent; onClicked: menu.open() }
    }
    Item {
        y: 200; width: 100; height: 100
        MouseArea {
            objectName: "namedArea"; anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: "Kente cloth"
            onClicked: menu.open()
        }
    }
    Item {
        y: 300; width: 100; height: 100
        Accessible.role: Accessible.Button
        Accessible.name: "Kente cloth"
        Accessible.onPressAction: menu.open()
        MouseArea { objectName: "answeredArea"; anchors.fill: parent; onClicked: menu.open() }
    }
}
)";

// Values a script or a sum writes where a figure belongs, keys in place of
// their texts, a sign no font draws, symbols, fields and disabled items
// too faint to see, and buttons showing a bare symbol; each beside its
// sound twin.
const char valuesPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    Column {
        Label { objectName: "ratio"; text: "Margin " + (1 / 0) }
        Label { objectName: "cRatio"; text: "Margin inf %" }
        Label { objectName: "negativeZero"; text: "Balance -0 FC" }
        Label { objectName: "signedSums"; text: "2026-01-05 -0.5 -10 -0.05 -0,50" }
        Label { objectName: "role"; text: "Role: stock_keeper" }
        Label { objectName: "handles"; text: "@demo_owner a_b@x.com /printer_settings/order" }
        Label { objectName: "printer"; text: "\u2399 Print" }
        Label { objectName: "drawn"; text: "Caf\u00e9 \u2713" }
        Rectangle {
            width: 40; height: 40; color: "#E0E0E0"
            Label { objectName: "paleCross"; text: "\u2715"; color: "white" }
        }
        Rectangle {
            width: 40; height: 40; color: "#424242"
            Label { objectName: "darkCross"; text: "\u2715"; color: "white" }
        }
        Rectangle {
            width: 80; height: 40; color: "#80000000"
            Label { objectName: "veiledWords"; text: "Saving"; color: "white" }
        }
        Rectangle {
            width: 80; height: 40; color: "#1A000000"
            Label { objectName: "thinVeilWords"; text: "Saving"; color: "white" }
        }
        TextField { objectName: "whiteField"; text: "Rice"; color: "white" }
        Label { objectName: "vanishedDisabled"; text: "Validate"; color: "#FAFAFA"; enabled: false }
        Label { objectName: "dimmedDisabled"; text: "Validate"; color: "#9E9E9E"; enabled: false }
        Label { objectName: "bareReference"; text: "Ref: #1" }
        Label { objectName: "givenReference"; text: "Ref: #PU00001  Réf : #W000012" }
        Label { objectName: "roleKey"; text: "shop_admin" }
        Button { objectName: "bareSymbol"; text: "\u2637"; onClicked: {} }
        Button { objectName: "namedSymbol"; text: "\u2699"; Accessible.name: "Printer settings"; onClicked: {} }
    }
}
)";

// What a page holds beyond its first screen: a row far down a list, a row
// of a list across, the second tab, and a folded card, each showing a
// value never filled.
const char hiddenPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    Column {
        ListView {
            objectName: "longList"; width: 390; height: 300; clip: true
            model: 40
            delegate: Label {
                required property int index
                height: 40
                objectName: "row" + index
                text: index === 35 ? "Rice " + NaN + " XAF" : "Rice " + index
            }
        }
        ListView {
            width: 390; height: 40; clip: true; orientation: ListView.Horizontal
            model: 30
            delegate: Label {
                required property int index
                width: 100
                objectName: "tile" + index
                text: index === 25 ? "Ref: #" + index : "W0000" + index
            }
        }
        TabBar {
            id: bar
            width: 390
            TabButton { text: "Today" }
            TabButton { text: "Week" }
        }
        Label { objectName: "weekFigure"; visible: bar.currentIndex === 1; text: "Week " + undefined }
        Rectangle {
            objectName: "card"; width: 390; height: unfolded ? 80 : 40; color: "white"
            property bool unfolded: false
            Label { objectName: "foldedLine"; y: 40; visible: parent.unfolded; text: "%1 items" }
        }
    }
}
)";

// A list shown only while the one above it stands at its top: moving the
// first through takes the second away (and makes a new one once it is back).
const char vanishingPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    Column {
        ListView {
            id: first
            objectName: "firstList"; width: 390; height: 200; clip: true
            model: 40
            delegate: Label { required property int index; height: 40; text: "Rice " + index }
        }
        Loader {
            active: first.contentY <= first.originY
            sourceComponent: ListView {
                objectName: "secondList"; width: 390; height: 200; clip: true
                model: 40
                delegate: Label { required property int index; height: 40; text: "Beans " + index }
            }
        }
    }
}
)";

// A tab bar whose second tab lies under a button drawn over it, as a list's
// tabs scrolled under the page's top bar lie under its filter button.
const char coveredTabPage[] = R"(import QtQuick
import QtQuick.Controls
Rectangle {
    color: "white"
    TabBar {
        objectName: "bar"; width: 390
        TabButton { text: "Today" }
        TabButton { text: "Week" }
    }
    Button {
        objectName: "cover"; x: 195; width: 195; height: 48
        property bool pressedOnce: false
        text: "Filter"
        onClicked: pressedOnce = true
    }
}
)";

class Looks : public TempDir
{
};

} // namespace

TEST_F(Looks, FindsUnfilledValuesEmptyFiguresUnreadableTextsAndNamelessControls)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), plantedPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    const QStringList found = looks::look(harness.window()->contentItem());
    const QString all = found.join(u"\n"_s);
    const auto has = [&](const QString &what, const QString &name) {
        for (const QString &f : found)
            if (f.startsWith(what) && f.contains(name))
                return true;
        return false;
    };
    EXPECT_TRUE(has(u"shows \"NaN\""_s, u"summary"_s)) << all.toStdString();
    EXPECT_TRUE(has(u"shows \"B--\""_s, u"code"_s)) << all.toStdString();
    EXPECT_TRUE(has(u"shows \"%1\""_s, u"left"_s)) << all.toStdString();
    EXPECT_TRUE(has(u"empty figure"_s, u"unitPrice"_s)) << all.toStdString();
    EXPECT_TRUE(has(u"contrast 1.0:1"_s, u"blankBar"_s)) << all.toStdString();
    EXPECT_TRUE(has(u"no name to read"_s, u"iconOnly"_s)) << all.toStdString();
    // A text guessing its format that reads as markup; not one meaning it,
    // nor one drawing it as written.
    EXPECT_TRUE(has(u"drawn as markup"_s, u"guessed"_s)) << all.toStdString();
    // An empty field of a form to fill is not a fault; of a record shown, it is.
    EXPECT_FALSE(all.contains(u"quantityField"_s)) << all.toStdString();
    EXPECT_TRUE(
        looks::look(harness.window()->contentItem(), { true }).join(u"\n"_s).contains(u"quantityField"_s));
    EXPECT_EQ(found.size(), 7) << all.toStdString();
}

TEST_F(Looks, ReadsTheTextsOfARowDrawnAsOnePicture)
{
    // A painted row holds no text items: what it draws is read from it.
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), R"(import QtQuick
import Quorvel.Widgets
Rectangle {
    color: "white"
    Column {
        WorkflowTileFace {
            objectName: "plantedRow"; width: 390; height: 72
            title: "Rice"; subtitle: "stock_keeper"; status: "Paid"; amount: NaN + " XAF"
        }
        WorkflowTileFace {
            objectName: "soundRow"; width: 390; height: 72
            title: "Rice"; subtitle: "2 items"; status: "Paid"; amount: "1 500 XAF"
        }
    }
}
)"),
        {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    QQuickItem *sound = harness.item(u"soundRow"_s);
    ASSERT_TRUE(sound);
    WAIT_FOR(!sound->property("amount").toString().isEmpty() && [&] {
        QStringList texts;
        QMetaObject::invokeMethod(sound, "texts", Q_RETURN_ARG(QStringList, texts));
        return texts.contains(u"1 500 XAF"_s);
    }());
    const QString all = looks::look(harness.window()->contentItem()).join(u"\n"_s);
    EXPECT_TRUE(all.contains(u"shows \"NaN\""_s) && all.contains(u"plantedRow"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"shows the key \"stock_keeper\""_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"soundRow"_s)) << all.toStdString();
}

TEST_F(Looks, FindsSignedZerosInfinitiesKeysUndrawnSignsFaintSymbolsAndBareSymbolButtons)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), valuesPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    const QStringList found = looks::look(harness.window()->contentItem());
    const QString all = found.join(u"\n"_s);
    const auto has = [&](const QString &what, const QString &name) {
        return std::any_of(found.begin(), found.end(),
            [&](const QString &f) { return f.startsWith(what) && f.contains(name); });
    };
    const struct
    {
        const char *what;
        const char *name;
    } faults[] = {
        { "shows \"Infinity\"", " ratio " },
        { "shows \"inf\"", " cRatio " },
        { "shows \"-0\"", " negativeZero " },
        { "shows the key \"stock_keeper\"", " role " },
        { "shows the key \"shop_admin\"", " roleKey " },
        { "shows an id for a reference \"Ref: #1\"", " bareReference " },
        { "no font draws U+2399", " printer " },
        { "contrast", " paleCross " },
        { "contrast", " whiteField " },
        { "contrast", " vanishedDisabled " },
        { "contrast", " thinVeilWords " },
        { "no name to read", "\"\u2637\"" },
    };
    for (const auto &f : faults)
        EXPECT_TRUE(has(QString::fromUtf8(f.what), QString::fromUtf8(f.name))) << f.name << "\n"
                                                                               << all.toStdString();
    for (const char *sound :
        { "signedSums", "handles", "drawn", "darkCross", "veiledWords", "dimmedDisabled", "givenReference" })
        EXPECT_FALSE(all.contains(u' ' + QString::fromLatin1(sound) + u' ')) << sound << "\n"
                                                                             << all.toStdString();
    EXPECT_FALSE(all.contains(u"\u2699"_s)) << all.toStdString();
    EXPECT_EQ(found.size(), std::size(faults)) << all.toStdString();
}

// A text over a gradient is read against the gradient's colour there, one
// over a picture (loaded or not) is left to the picture, and a fading one is
// judged once its fade is done: a faint text is still found then.
TEST_F(Looks, JudgesATextAgainstWhatIsDrawnBehindItOnceItsFadeIsDone)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), settlingPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    QQuickItem *root = harness.window()->contentItem();
    const auto found = [&] { return looks::look(root).join(u"\n"_s); };
    // Part-way, the dark text reads faint; then both fade in.
    EXPECT_TRUE(found().contains(u"fadingIn"_s)) << found().toStdString();
    for (const char *name : { "fadingIn", "faintFadingIn" })
        harness.find(QString::fromLatin1(name))->setProperty("opacity", 1.0);
    ASSERT_TRUE(looks::fadesSettle(root));
    const QString settled = found();
    EXPECT_TRUE(settled.contains(u"onLightGradient"_s)) << settled.toStdString();
    EXPECT_TRUE(settled.contains(u"faintFadingIn"_s)) << settled.toStdString();
    EXPECT_FALSE(settled.contains(u"onDarkGradient"_s)) << settled.toStdString();
    EXPECT_FALSE(settled.contains(u"overPicture"_s)) << settled.toStdString();
    EXPECT_FALSE(settled.contains(u"fadingIn"_s)) << settled.toStdString();
    EXPECT_EQ(looks::look(root).size(), 2) << settled.toStdString();
}

// A label is read against its own box first, a text on a gradient where it
// stands along the gradient's direction, one over a copy of the scene as
// over a picture; a text outside a clipping view or the window is not
// judged, while one inside it still is.
TEST_F(Looks, JudgesTheTextsShownOnTheBoxTheyAreDrawnOn)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), framedPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    const QString found = looks::look(harness.window()->contentItem()).join(u"\n"_s);
    EXPECT_FALSE(found.contains(u"onOwnBox"_s)) << found.toStdString();
    EXPECT_TRUE(found.contains(u"onOwnPaleBox"_s)) << found.toStdString();
    EXPECT_FALSE(found.contains(u"clippedAway"_s)) << found.toStdString();
    EXPECT_TRUE(found.contains(u"inTheClip"_s)) << found.toStdString();
    EXPECT_FALSE(found.contains(u"belowTheWindow"_s)) << found.toStdString();
    EXPECT_FALSE(found.contains(u"atTheDarkEnd"_s)) << found.toStdString();
    EXPECT_FALSE(found.contains(u"overACopy"_s)) << found.toStdString();
    EXPECT_FALSE(found.contains(u"belowAClippedList"_s)) << found.toStdString();
}

// A faint text in a menu item's own content is found once the menu is
// open, over the menu's raised box; a press area is named by its own name,
// or by the item holding it when a screen reader's press of that item does
// what the area does.
TEST_F(Looks, ReadsAMenuItemsOwnContentAndAPressAreasOwnName)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), menuPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    QQuickItem *root = harness.window()->contentItem();
    const QString names = looks::look(root).join(u"\n"_s);
    EXPECT_TRUE(names.contains(u"no name to read"_s) && names.contains(u"heldArea"_s)) << names.toStdString();
    EXPECT_FALSE(names.contains(u"namedArea"_s)) << names.toStdString();
    EXPECT_FALSE(names.contains(u"answeredArea"_s)) << names.toStdString();

    QObject *menu = harness.find(u"rowMenu"_s);
    QMetaObject::invokeMethod(menu, "open");
    WAIT_FOR(menu->property("opened").toBool());
    ASSERT_TRUE(looks::fadesSettle(root));
    QQuickItem *popup = qvariant_cast<QQuickItem *>(menu->property("contentItem"))->parentItem();
    const QString found = looks::look(popup).join(u"\n"_s);
    EXPECT_TRUE(found.contains(u"faintEntry"_s)) << found.toStdString();
    EXPECT_FALSE(found.contains(u"readableEntry"_s)) << found.toStdString();
}

// A look over the first screen misses what a person scrolls, presses or
// unfolds to read; a look through the page finds each, the page drawn
// between its steps.
TEST_F(Looks, ReadsThroughEachListToItsEndEachTabAndEachFoldedCard)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), hiddenPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    ASSERT_TRUE(nextFrame(harness.window()));
    QQuickItem *root = harness.window()->contentItem();
    const QString first = looks::look(root).join(u"\n"_s);
    for (const char *hidden : { "row35", "tile25", "weekFigure", "foldedLine" })
        EXPECT_FALSE(first.contains(QString::fromLatin1(hidden))) << hidden << "\n" << first.toStdString();

    looks::Through through;
    const QStringList found = looks::lookThrough(
        root, {}, [&] { ASSERT_TRUE(nextFrame(harness.window())); }, &through);
    const QString all = found.join(u"\n"_s);
    const struct
    {
        const char *what;
        const char *name;
    } faults[] = {
        { "shows \"NaN\"", " row35 " },
        { "shows an id for a reference", " tile25 " },
        { "shows \"undefined\"", " weekFigure " },
        { "shows \"%1\"", " foldedLine " },
    };
    for (const auto &f : faults)
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
            [&](const QString &line) {
                return line.startsWith(QString::fromUtf8(f.what))
                    && line.contains(QString::fromLatin1(f.name));
            }))
            << f.name << "\n"
            << all.toStdString();
    EXPECT_EQ(found.size(), std::size(faults)) << all.toStdString();
    EXPECT_EQ(through.lists, 2);
    EXPECT_EQ(through.tabs, 1);
    EXPECT_EQ(through.unfolded, 1);
    // The page is left as it opened: its lists at their start, its first tab.
    EXPECT_EQ(harness.find(u"longList"_s)->property("contentY").toDouble(), 0);
    EXPECT_EQ(harness.find(u"card"_s)->property("unfolded").toBool(), false);
}

// A tab a tap would not reach is chosen as its bar would: the tap pressed
// the button drawn over it (a filter button, whose sheet opened mid-read).
TEST_F(Looks, ChoosesACoveredTabWithoutPressingWhatCoversIt)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), coveredTabPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    ASSERT_TRUE(nextFrame(harness.window()));
    looks::Through through;
    QList<int> chosen;
    looks::lookThrough(
        harness.window()->contentItem(), {},
        [&] {
            ASSERT_TRUE(nextFrame(harness.window()));
            chosen.append(harness.find(u"bar"_s)->property("currentIndex").toInt());
        },
        &through);
    EXPECT_EQ(through.tabs, 1);
    EXPECT_TRUE(chosen.contains(1));
    EXPECT_FALSE(harness.find(u"cover"_s)->property("pressedOnce").toBool());
    EXPECT_EQ(harness.find(u"bar"_s)->property("currentIndex").toInt(), 0);
}

// A list that moving another took away is not read: the read went on
// into the list's freed memory, and the walk crashed now and then.
TEST_F(Looks, ReadsThroughAPageWhoseListAnotherListsMoveTakesAway)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), vanishingPage), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    harness.window()->show();
    ASSERT_TRUE(nextFrame(harness.window()));
    looks::Through through;
    const QStringList found = looks::lookThrough(
        harness.window()->contentItem(), {}, [&] { ASSERT_TRUE(nextFrame(harness.window())); }, &through);
    EXPECT_TRUE(found.isEmpty()) << found.join(u"\n"_s).toStdString();
    EXPECT_EQ(through.lists, 1);
    EXPECT_EQ(harness.find(u"firstList"_s)->property("contentY").toDouble(), 0);
    EXPECT_NE(harness.find(u"secondList"_s), nullptr);
}

TEST(LooksContrast, IsTheRatioOfTheLuminancesLightened)
{
    EXPECT_NEAR(looks::contrast(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(looks::contrast(Qt::white, Qt::white), 1.0, 0.01);
    EXPECT_NEAR(looks::contrast(QColor(u"#767676"_s), Qt::white), 4.54, 0.01);
}
