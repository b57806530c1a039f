/*
 * Drives a MessageService directly, without a user interface, and checks its two halves. The
 * message bars are a list model, read row by row through its roles, and rows follow the order of
 * the show calls. Loaders are opened by the service but closed through the handle that each
 * opening returns, so the loader tests open several and check that a handle acts on its own loader
 * alone. The last tests cover a handle that outlives its service and the cutting of long messages.
 */
#include "core/messages/MessageService.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

// Reads a row through index() and data(), the way a view does, so the tests see what a view would
// see.
QVariant role(const MessageService &s, int row, int role)
{
    return s.data(s.index(row), role);
}

} // namespace

TEST(MessageService, BarsCarryTitleKeyColourAndPosition)
{
    MessageService s;
    // The tester follows the model's signals, so it must be attached before the first show call;
    // in Fatal mode an inconsistent insertion stops the run at once.
    const QAbstractItemModelTester tester(&s, QAbstractItemModelTester::FailureReportingMode::Fatal);
    s.showSuccess(QStringLiteral("Saved"));
    s.showSuccess(QStringLiteral("Product added to cart successfully"), MessageService::Top);
    s.showError(QStringLiteral("Server said no"));
    s.showInfo(QStringLiteral("Heads up"));
    // An ASSERT, because the loop below reads rows 0 to 3.
    ASSERT_EQ(s.rowCount(), 4);

    struct Row
    {
        const char *titleKey, *color, *message;
        MessageService::Position position;
    };
    const Row rows[] = {
        { "Success", "#4CAF50", "Saved", MessageService::Bottom },
        { "Success", "#4CAF50", "Product added to cart successfully", MessageService::Top },
        { "Error", "#FF5252", "Server said no", MessageService::Bottom },
        { "Info!", "#03A9F4", "Heads up", MessageService::Bottom },
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(role(s, i, MessageService::TitleKeyRole).toString(), QString::fromUtf8(rows[i].titleKey));
        EXPECT_EQ(role(s, i, MessageService::ColorRole).toString(), QString::fromUtf8(rows[i].color));
        // The message is shown exactly as given, never looked up.
        EXPECT_EQ(role(s, i, MessageService::MessageRole).toString(), QString::fromUtf8(rows[i].message));
        EXPECT_EQ(role(s, i, MessageService::PositionRole).toInt(), rows[i].position);
        EXPECT_EQ(role(s, i, Qt::DisplayRole).toString(), QString::fromUtf8(rows[i].message));
        EXPECT_EQ(role(s, i, MessageService::RecordRole).value<MessageBar>().titleKey(),
            QString::fromUtf8(rows[i].titleKey));
    }
    EXPECT_EQ(s.roleNames().value(MessageService::IdRole), "barId");
    EXPECT_EQ(s.barLifetimeMs(), 4000);
}

TEST(MessageService, ExpireRemovesOnlyThatBar)
{
    MessageService s;
    s.showInfo(QStringLiteral("a"));
    s.showInfo(QStringLiteral("b"));
    // The id has to be read before the removal: afterwards row 0 is bar "b", which has another id.
    const int first = role(s, 0, MessageService::IdRole).toInt();
    s.expire(first);
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_EQ(role(s, 0, MessageService::MessageRole).toString(), QStringLiteral("b"));
    s.expire(first); // already gone: nothing happens
    EXPECT_EQ(s.rowCount(), 1);
}

TEST(MessageService, LoaderClosesThroughItsOwnHandleOnly)
{
    MessageService s;
    LoaderHandle request = s.showLoader();
    EXPECT_TRUE(s.loaderOpen());
    EXPECT_TRUE(s.loaderDismissible());

    // The user taps the barrier of the dismissible loader, then another
    // operation opens its own loader before the first reply arrives.
    EXPECT_TRUE(s.dismissLoader());
    LoaderHandle other = s.showLoader(false, QStringLiteral("Saving"));

    // The first reply's close must not take the other loader with it.
    EXPECT_FALSE(request.close());
    EXPECT_TRUE(other.isOpen());
    EXPECT_EQ(s.loaderTitle(), QStringLiteral("Saving"));

    EXPECT_TRUE(other.close());
    // A second close reports false, so true means that this very call closed the loader.
    EXPECT_FALSE(other.close());
    EXPECT_FALSE(s.loaderOpen());
}

TEST(MessageService, NonDismissibleLoaderIgnoresBarrierAndBack)
{
    MessageService s;
    LoaderHandle below = s.showLoader(true);
    LoaderHandle top = s.showLoader(false);
    // The top loader decides: the dismissible one underneath does not let the request through, and
    // both stay open.
    EXPECT_FALSE(s.dismissLoader());
    EXPECT_EQ(s.loaderCount(), 2);

    // Closing the lower one out of order leaves the top one on screen.
    EXPECT_TRUE(below.close());
    EXPECT_TRUE(top.isOpen());
    EXPECT_FALSE(s.loaderDismissible());
    EXPECT_TRUE(top.close());
    // A default-constructed handle belongs to no loader, so there is nothing to close.
    EXPECT_FALSE(LoaderHandle().close());
}

TEST(MessageService, HandleOutlivingTheServiceIsHarmless)
{
    // Declared outside the inner block so that it is still alive once the service has been
    // destroyed.
    LoaderHandle handle;
    {
        MessageService s;
        handle = s.showLoader();
    }
    EXPECT_FALSE(handle.isOpen());
    EXPECT_FALSE(handle.close());
}

TEST(MessageService, AHugeMessageIsCutToOneBarsWorth)
{
    MessageService s;
    s.showError(QString(400 * 1024, u'x'));
    const QString shown = role(s, 0, MessageService::MessageRole).toString();
    // The one extra unit is the ellipsis, U+2026, that follows the kept text.
    EXPECT_EQ(shown.size(), MessageService::maxBarLength + 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));

    // A cut never splits a character that takes two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The first emoji's high surrogate lands on index maxBarLength - 1, the last unit a plain cut
    // would keep. In the result, size() - 2 is the unit just before the ellipsis.
    const QString text = QString(MessageService::maxBarLength - 1, u'a') + emoji + emoji;
    const QString cut = MessageService::barText(text);
    EXPECT_FALSE(cut.at(cut.size() - 2).isHighSurrogate());
    EXPECT_EQ(MessageService::barText(QStringLiteral("short")), u"short");
}
