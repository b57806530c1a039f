#include "platform/notify/LocalNotifier.h"
#ifdef QUORVEL_HAVE_DBUS
#include "platform/notify/DesktopNotifier.h"
#endif

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
LocalNotification sample()
{
    LocalNotification n;
    n.id = 7;
    n.title = QStringLiteral("Order paid");
    n.body = QStringLiteral("Order O-12 was paid");
    n.channelId = QStringLiteral("quorvel_order");
    n.channelName = QStringLiteral("Quorvel order");
    n.sound = QStringLiteral("default");
    n.soundFile = QStringLiteral("default.caf");
    n.actions = { { QStringLiteral("close"), QStringLiteral("Fermer") },
        { QStringLiteral("view"), QStringLiteral("Voir") } };
    n.category = QStringLiteral("plainCategory");
    n.payload = QStringLiteral("/orders/12");
    return n;
}
} // namespace

TEST(LocalNotifierTest, TheRecorderKeepsWhatWasShownAndReportsTaps)
{
    RecordingNotifier notifier;
    QSignalSpy taps(&notifier, &LocalNotifier::tapped);
    EXPECT_TRUE(notifier.show(sample()));
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown.first(), sample());

    notifier.tap(notifier.shown.first(), QStringLiteral("close"));
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.at(0).at(0).toString(), u"close");
    EXPECT_EQ(taps.at(0).at(1).toString(), u"/orders/12");

    notifier.failing = true;
    EXPECT_FALSE(notifier.show(sample()));
    EXPECT_EQ(notifier.shown.size(), 1);
}

TEST(LocalNotifierTest, TheDefaultServiceAlwaysTakesANotification)
{
    // With or without a desktop service here, something answers.
    auto notifier = LocalNotifier::createDefault();
    ASSERT_NE(notifier, nullptr);
    ConsoleNotifier console;
    EXPECT_TRUE(console.show(sample()));
}

#ifdef QUORVEL_HAVE_DBUS
TEST(LocalNotifierTest, TheDesktopServiceGetsTitleBodyActionsAndHints)
{
    const QVariantList args = DesktopNotifier::notifyArguments(sample(), false);
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args.at(0).toString(), u"Quorvel");
    EXPECT_EQ(args.at(1).toUInt(), 0u); // never replaces another notification
    EXPECT_EQ(args.at(3).toString(), u"Order paid");
    EXPECT_EQ(args.at(4).toString(), u"Order O-12 was paid");
    // key/label pairs; "default" makes the body itself clickable
    EXPECT_EQ(args.at(5).toStringList(),
        (QStringList { QStringLiteral("default"), QString(), QStringLiteral("close"),
            QStringLiteral("Fermer"), QStringLiteral("view"), QStringLiteral("Voir") }));
    const QVariantMap hints = args.at(6).toMap();
    EXPECT_EQ(hints.value(QStringLiteral("category")).toString(), u"plainCategory");
    // the desktop's own sound for "default", a named one otherwise
    EXPECT_FALSE(hints.contains(QStringLiteral("sound-name")));
    LocalNotification chime = sample();
    chime.sound = QStringLiteral("message-new-instant");
    EXPECT_EQ(
        DesktopNotifier::notifyArguments(chime, false).at(6).toMap().value(QStringLiteral("sound-name")),
        QStringLiteral("message-new-instant"));
}

TEST(LocalNotifierTest, AServiceThatReadsMarkupGetsTheBodyAsText)
{
    // A chat message or a name from the server, carrying markup the service
    // would draw: bold, a link, a picture fetched from a host of its choice.
    LocalNotification hostile = sample();
    hostile.title = QStringLiteral("<b>Awa</b> & co");
    hostile.body = QStringLiteral(
        "<img src=\"https://tracker.example/p.png\"/><a href=\"https://x.example\">Pay</a> & go");
    const QVariantList marked = DesktopNotifier::notifyArguments(hostile, true);
    EXPECT_EQ(marked.at(4).toString(),
        u"&lt;img src=&quot;https://tracker.example/p.png&quot;/&gt;&lt;a "
        u"href=&quot;https://x.example&quot;&gt;Pay&lt;/a&gt; &amp; go");
    // The summary is never markup; a plain service shows the body as it is.
    EXPECT_EQ(marked.at(3).toString(), hostile.title);
    const QVariantList plain = DesktopNotifier::notifyArguments(hostile, false);
    EXPECT_EQ(plain.at(4).toString(), hostile.body);
    EXPECT_EQ(plain.at(3).toString(), hostile.title);
    // Until the service has said, it is taken to read markup.
    EXPECT_TRUE(DesktopNotifier().bodyMarkup());
}

TEST(LocalNotifierTest, DesktopTapsCarryTheActionAndPayloadOfOurNotificationsOnly)
{
    DesktopNotifier notifier;
    QSignalSpy taps(&notifier, &LocalNotifier::tapped);
    notifier.remember(41, QStringLiteral("/orders/12"));

    notifier.onActionInvoked(41, QStringLiteral("default"));
    notifier.onActionInvoked(41, QStringLiteral("view"));
    notifier.onActionInvoked(99, QStringLiteral("view")); // another program's
    ASSERT_EQ(taps.size(), 2);
    EXPECT_EQ(taps.at(0).at(0).toString(), QString()); // the body
    EXPECT_EQ(taps.at(0).at(1).toString(), u"/orders/12");
    EXPECT_EQ(taps.at(1).at(0).toString(), u"view");

    notifier.onNotificationClosed(41, 2);
    EXPECT_EQ(notifier.pendingTaps(), 0);
    notifier.onActionInvoked(41, QStringLiteral("view"));
    EXPECT_EQ(taps.size(), 2);
}
#endif
