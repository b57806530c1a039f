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
