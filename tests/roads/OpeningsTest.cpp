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
    property string at: "/planted"
    property int writes: 0
    Loader { objectName: "copy"; anchors.fill: parent; active: parent.shown; source: "Planted.qml" }
}
)";

// A page with what its presses leave behind: a menu that changes nothing,
// one whose closing changes a text, a press that changes it, and presses
// that go to other pages (where its wrapper says the program is), one of
// them having written first. The walk opens a copy again after the second
// menu, the count and the payment; after the others it keeps the copy, or
// comes back to it.
const char leavingPage[] = R"(import QtQuick
import QtQuick.Controls
Column {
    id: page
    readonly property Item program: parent ? parent.parent : null
    property int closings: 0
    property bool sorted: false
    Label { text: "closed " + page.closings }
    Button {
        text: "Sort"
        onClicked: sortMenu.open()
        Menu { id: sortMenu; MenuItem { text: "By name"; onTriggered: page.sorted = true } }
    }
    Button {
        text: "Filter"
        onClicked: filterMenu.open()
        Menu { id: filterMenu; onClosed: page.closings++; MenuItem { text: "Paid"; onTriggered: page.sorted = false } }
    }
    Button { text: "Count"; onClicked: page.closings++ }
    Button { text: "Details"; onClicked: page.program.at = "/details" }
    Button { text: "Pay"; onClicked: { page.program.writes++; page.program.at = "/paid" } }
    Button { text: "Help"; onClicked: page.program.at = "/help" }
}
)";

// A press that takes a later control away.
const char hidingPage[] = R"(import QtQuick
import QtQuick.Controls
Column {
    id: page
    property bool hidden: false
    Button { text: "Hide"; onClicked: page.hidden = true }
    Button { text: "Later"; visible: !page.hidden; onClicked: page.hidden = false }
}
)";

// Rows of a list, each going to its record's page.
const char rowsPage[] = R"(import QtQuick
import QtQuick.Controls
Column {
    id: page
    readonly property Item program: parent ? parent.parent : null
    Repeater {
        model: ["Rice", "Beans", "Oil"]
        Button { required property string modelData; text: modelData; onClicked: page.program.at = "/item" }
    }
}
)";

class OpeningsWalk : public TempDir
{
protected:
    // The walk over `source`, written as the page the wrapper loads; a
    // copy opened again makes it afresh.
    void walkOver(const char *source, openings::Walk &walk)
    {
        QFile planted(path() + u"/Planted.qml"_s);
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write(source);
        planted.close();
        ASSERT_TRUE(harness.load(writeQmlPage(dir(), wrapper), {}, QSize(390, 844)))
            << harness.errors().toStdString();
        QQuickWindow *window = harness.window();
        window->show();
        page.window = window;
        page.open = [this] {
            harness.root()->setProperty("at", u"/planted"_s);
            harness.root()->setProperty("shown", false);
            harness.root()->setProperty("shown", true);
            return waits::until([&] {
                QObject *copy = harness.find(u"copy"_s);
                return copy && copy->property("status").toInt() == 1;
            });
        };
        page.settle = [window] { EXPECT_TRUE(nextFrame(window)); };
        page.location = [this] { return harness.root()->property("at").toString(); };
        page.requests = [this] { return qsizetype(harness.root()->property("writes").toInt()); };
        walk = openings::walk(page, pressed);
    }
    QmlHarness harness;
    openings::Page page;
    QSet<QString> pressed;
};

} // namespace

TEST_F(OpeningsWalk, FindsADeadCardMenuEntryAndAConfirmThatOnlyCloses)
{
    openings::Walk walk;
    ASSERT_NO_FATAL_FAILURE(walkOver(plantedPage, walk));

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

// A copy of the page is opened again only after a press that changed it
// or wrote: a menu closed unconfirmed, or a page gone to and come back from,
// that left it as it was leaves it for the next press.
TEST_F(OpeningsWalk, OpensTheCopyAgainOnlyAfterAPressThatChangedIt)
{
    page.back = [this] {
        harness.root()->setProperty("at", u"/planted"_s);
        return true;
    };
    page.writes = [this] { return qsizetype(harness.root()->property("writes").toInt()); };
    openings::Walk walk;
    ASSERT_NO_FATAL_FAILURE(walkOver(leavingPage, walk));
    EXPECT_EQ(walk.pressed, 6);
    EXPECT_EQ(walk.opened, 2);
    EXPECT_EQ(walk.reopened, 3);
    EXPECT_TRUE(walk.findings.isEmpty()) << walk.findings.join(u"\n"_s).toStdString();
}

// A press that changes the page in place (no popup opened, no other page)
// hands the page so changed to be looked at, its findings the walk's.
TEST_F(OpeningsWalk, HandsAPageAPressChangedInPlaceToBeLookedAt)
{
    QStringList changedBy;
    page.inspectInPlace = [&](const QString &site) {
        changedBy.append(site);
        return QStringList { u"looked"_s };
    };
    openings::Walk walk;
    ASSERT_NO_FATAL_FAILURE(walkOver(plantedPage, walk));
    ASSERT_EQ(changedBy.size(), 1) << changedBy.join(u"\n"_s).toStdString();
    EXPECT_TRUE(changedBy[0].contains(u"Count"_s)) << changedBy[0].toStdString();
    EXPECT_TRUE(walk.findings.contains(changedBy[0] + u" changes the page: looked"_s))
        << walk.findings.join(u"\n"_s).toStdString();
}

// A copy a press changed in place, or came back to changed, without
// writing is used by the next press as it stands; one that wrote, or that
// took the next control away, is opened afresh.
TEST_F(OpeningsWalk, UsesACopyAPressChangedWithoutWritingWhenAsked)
{
    page.back = [this] {
        harness.root()->setProperty("at", u"/planted"_s);
        return true;
    };
    page.writes = [this] { return qsizetype(harness.root()->property("writes").toInt()); };
    page.reuseChangedCopy = true;
    openings::Walk walk;
    ASSERT_NO_FATAL_FAILURE(walkOver(leavingPage, walk));
    EXPECT_EQ(walk.pressed, 6);
    // Only after "Pay", which wrote.
    EXPECT_EQ(walk.reopened, 1);
}

TEST_F(OpeningsWalk, OpensTheCopyAgainForAControlAnEarlierPressTookAway)
{
    page.writes = [this] { return qsizetype(harness.root()->property("writes").toInt()); };
    page.reuseChangedCopy = true;
    openings::Walk walk;
    ASSERT_NO_FATAL_FAILURE(walkOver(hidingPage, walk));
    EXPECT_EQ(walk.pressed, 2);
    EXPECT_EQ(walk.reopened, 1);
}

// Rows that go to their records' pages are taken to go alike once one has.
TEST_F(OpeningsWalk, PressesOneOfTheRowsThatGoToAnotherPageWhenAsked)
{
    page.back = [this] {
        harness.root()->setProperty("at", u"/planted"_s);
        return true;
    };
    page.writes = [this] { return qsizetype(harness.root()->property("writes").toInt()); };
    page.oneRowGoesForAll = true;
    openings::Walk walk;
    ASSERT_NO_FATAL_FAILURE(walkOver(rowsPage, walk));
    EXPECT_EQ(walk.pressed, 1);
    EXPECT_EQ(walk.skipped, 2);
}
