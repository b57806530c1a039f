// What the check of pressable controls finds on a page made for it: each kind
// of control, once wired and once pressed into nothing.
#include "roads/Pressables.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/TempDir.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PressablesCheck : public TempDir
{
protected:
    QUrl page(const QByteArray &qml) { return writeQmlPage(dir(), qml); }

    QStringList deadOf(QmlHarness &harness)
    {
        const pressables::Scan scan = pressables::scan(harness.window()->contentItem());
        QStringList dead;
        for (const pressables::Control &c : scan.dead)
            dead.append((c.label.isEmpty() ? c.kind : c.label) + u" at line "_s + c.where.section(u':', -1));
        pressable = scan.pressable;
        return dead;
    }

    int pressable = 0;
};

} // namespace

TEST_F(PressablesCheck, ReportsAPlantedDeadButton)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(page("import QtQuick\nimport QtQuick.Controls\n"
                                  "Column {\n"
                                  "    Button { text: \"Dead\" }\n"
                                  "}\n")))
        << harness.errors().toStdString();
    EXPECT_EQ(deadOf(harness), QStringList { u"Dead at line 4"_s });
    EXPECT_EQ(pressable, 1);
}

TEST_F(PressablesCheck, TellsWiredControlsFromDeadOnesOfEveryKind)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(page(R"(import QtQuick
import QtQuick.Controls
Column {
    id: root
    property int presses: 0
    Action { id: act; onTriggered: root.presses++ }
    Button { text: "Handled"; onClicked: root.presses++ }
    Button { text: "By action"; action: act }
    Button { text: "Connected later"; objectName: "later" }
    Button { text: "Dead button" }
    Button { text: "Hidden and dead"; visible: false }
    Button { text: "Disabled and dead"; enabled: false }
    CheckBox { text: "A state the view reads" }
    MouseArea { objectName: "live area"; width: 10; height: 10; onPressed: root.presses++ }
    MouseArea { objectName: "dead area"; width: 10; height: 10 }
    MouseArea { objectName: "hover only"; width: 10; height: 10; acceptedButtons: Qt.NoButton; hoverEnabled: true }
    MouseArea { objectName: "shield"; width: 10; height: 10; preventStealing: true }
    Rectangle {
        objectName: "dead tap"; width: 10; height: 10
        TapHandler { }
    }
    Rectangle {
        objectName: "live tap"; width: 10; height: 10
        TapHandler { onTapped: root.presses++ }
    }
    Item {
        objectName: "dead tile"; width: 10; height: 10
        signal clicked()
    }
    Item {
        objectName: "live tile"; width: 10; height: 10
        signal clicked()
        onClicked: root.presses++
    }
    Item {
        objectName: "figures only"; width: 10; height: 10
        property bool tappable: false
        signal tapped()
    }
}
)"))) << harness.errors().toStdString();
    QObject *later = harness.find(u"later"_s);
    ASSERT_NE(later, nullptr);
    QObject::connect(later, SIGNAL(clicked()), later, SLOT(deleteLater()));

    EXPECT_EQ(deadOf(harness),
        (QStringList { u"Dead button at line 10"_s, u"dead area at line 15"_s, u"TapHandler at line 20"_s,
            u"dead tile at line 26"_s }));
    // The hidden, the disabled, the one that only hovers, the shield and
    // the tile that is not tappable are not counted.
    EXPECT_EQ(pressable, 11);
}

// A handler that only passes the press on to a signal, which nobody hears
// in the end, does nothing: the control is dead, however long the chain.
TEST_F(PressablesCheck, AHandlerThatOnlyReEmitsToNobodyIsDead)
{
    QmlHarness harness;
    ASSERT_TRUE(harness.load(page(R"(import QtQuick
import QtQuick.Controls
Column {
    id: root
    property int presses: 0
    signal unheard()
    signal heard()
    onHeard: root.presses++
    Item {
        id: chain
        objectName: "chain"; width: 10; height: 10
        signal tapped(int row)
        onTapped: row => root.unheard()
        TapHandler { onTapped: { chain.tapped(3); } }
    }
    Item {
        id: card
        objectName: "card"; width: 10; height: 10
        signal tapped()
        onTapped: root.heard()
        TapHandler { onTapped: card.tapped() }
    }
    Button { text: "To nobody"; onClicked: root.unheard() }
    Button { text: "Heard"; onClicked: root.heard() }
    Button { text: "A method"; onClicked: root.forceActiveFocus() }
}
)"))) << harness.errors().toStdString();
    EXPECT_EQ(deadOf(harness),
        (QStringList { u"chain at line 9"_s, u"TapHandler at line 14"_s, u"To nobody at line 23"_s }));
    EXPECT_EQ(pressable, 7);
}

// Shared widgets that take no press where their caller gives them nothing to
// do are drawn as no control: not one pressable part is left on them.
TEST_F(PressablesCheck, WidgetsGivenNothingToDoOfferNoPress)
{
    const struct
    {
        const char *name;
        QByteArray qml;
    } cases[] = {
        { "a sender's picture", "import QtQuick\nimport Quorvel.Chat\nProfileCircle { url: \"\" }\n" },
        { "a price tag",
            "import QtQuick\nimport Quorvel.Widgets\nPriceTag { price: 500; showCartIcon: true }\n" },
        { "the stock row",
            "import QtQuick\nimport Quorvel.Tiles\nStockWidget { level: 12; buttonType: \"list\" }\n" },
    };
    QString failures;
    for (const auto &c : cases) {
        QmlHarness harness;
        if (!harness.load(page(c.qml))) {
            failures += QString::fromLatin1(c.name) + u": "_s + harness.errors() + u'\n';
            continue;
        }
        const QStringList dead = deadOf(harness);
        if (pressable != 0)
            failures += QString::fromLatin1(c.name) + u": %1 pressable, dead: "_s.arg(pressable)
                + dead.join(u", ") + u'\n';
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// A widget that does its own work when pressed (the buy button opens its
// sheet) is live with nobody hearing it; a picture that takes no tap is no
// control; one that takes taps nobody hears is dead.
TEST_F(PressablesCheck, TellsWidgetsThatWorkOnTheirOwnAndPicturesThatTakeNoTap)
{
    const struct
    {
        const char *name;
        QByteArray qml;
        int pressable;
        int dead;
    } cases[] = {
        { "a buy button", "import QtQuick\nimport Quorvel.Tiles\nAddToCartButton { width: 80; height: 30 }\n",
            2, 0 },
        { "a picture that takes no tap",
            "import QtQuick\nimport Quorvel.Widgets\nImageWidget { width: 40; height: 40; tappable: false "
            "}\n",
            0, 0 },
        { "a picture that names no tap",
            "import QtQuick\nimport Quorvel.Widgets\nImageWidget { width: 40; height: 40 }\n", 0, 0 },
        { "a picture whose tap nobody hears",
            "import QtQuick\nimport Quorvel.Widgets\nImageWidget { width: 40; height: 40; name: \"Pick\" }\n",
            2, 1 },
    };
    QString failures;
    for (const auto &c : cases) {
        QmlHarness harness;
        if (!harness.load(page(c.qml))) {
            failures += QString::fromLatin1(c.name) + u": "_s + harness.errors() + u'\n';
            continue;
        }
        const QStringList dead = deadOf(harness);
        if (pressable != c.pressable || dead.size() != c.dead)
            failures += QString::fromLatin1(c.name) + u": %1 pressable, dead: "_s.arg(pressable)
                + dead.join(u", ") + u'\n';
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}
