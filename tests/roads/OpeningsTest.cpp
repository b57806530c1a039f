// What the walk one level in finds on a page made for it: a card menu with a
// dead entry, a dialog whose "Confirm" only closes, and their wired twins.
#include "roads/Openings.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QFile>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The page under test, made afresh by a loader at each opening.
const char plantedPage[] = R"(import QtQuick
import QtQuick.Controls
import Quorvel.Widgets
Column {
    id: page
    property int done: 0
    Label { text: "done " + page.done }
    Button {
        objectName: "cardMore"
        text: "More"
        onClicked: cardMenu.open()
        Menu {
            id: cardMenu
            MenuItem { text: "Share"; onTriggered: page.done++ }
            MenuItem { text: "Archive" }
        }
    }
    Button { text: "Remove"; onClicked: inert.open() }
    ConfirmDialog { id: inert; question: "Remove it?" }
    Button { text: "Clear"; onClicked: wired.open() }
    ConfirmDialog { id: wired; question: "Clear it?"; onAccepted: page.done++ }
    Button { text: "Count"; onClicked: page.done++ }
}
)";

const char wrapper[] = R"(import QtQuick
Item {
    property bool shown: true
    Loader { objectName: "copy"; anchors.fill: parent; active: parent.shown; source: "Planted.qml" }
}
)";

class OpeningsWalk : public TempDir
{
};

} // namespace

TEST_F(OpeningsWalk, FindsADeadCardMenuEntryAndAConfirmThatOnlyCloses)
{
    QFile planted(path() + u"/Planted.qml"_s);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write(plantedPage);
    planted.close();
    QmlHarness harness;
    ASSERT_TRUE(harness.load(writeQmlPage(dir(), wrapper), {}, QSize(390, 844)))
        << harness.errors().toStdString();
    QQuickWindow *window = harness.window();
    window->show();

    openings::Page page;
    page.window = window;
    page.open = [&] {
        harness.root()->setProperty("shown", false);
        harness.root()->setProperty("shown", true);
        return waits::until([&] {
            QObject *copy = harness.find(u"copy"_s);
            return copy && copy->property("status").toInt() == 1;
        });
    };
    page.settle = [&] { EXPECT_TRUE(nextFrame(window)); };
    page.location = [] { return u"/planted"_s; };
    page.requests = [] { return qsizetype(0); };

    QSet<QString> pressed;
    const openings::Walk walk = openings::walk(page, pressed);
    EXPECT_EQ(walk.pressed, 4);
    EXPECT_EQ(walk.opened, 3);
    EXPECT_EQ(walk.confirms, 2);
    ASSERT_EQ(walk.findings.size(), 2) << walk.findings.join(u"\n"_s).toStdString();
    EXPECT_TRUE(
        walk.findings[0].contains(u"More opens"_s) && walk.findings[0].contains(u"MenuItem \"Archive\""_s))
        << walk.findings[0].toStdString();
    EXPECT_TRUE(walk.findings[1].contains(u"Remove opens a dialog whose \"Confirm\""_s))
        << walk.findings[1].toStdString();

    // A second walk over the same sites presses nothing again.
    EXPECT_EQ(openings::walk(page, pressed).pressed, 0);
}
