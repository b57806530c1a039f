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
    const QVariantList args = DesktopNotifier::notifyArguments(sample());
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
    EXPECT_EQ(DesktopNotifier::notifyArguments(chime).at(6).toMap().value(QStringLiteral("sound-name")),
        QStringLiteral("message-new-instant"));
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
