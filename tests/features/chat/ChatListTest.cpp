// The conversations held newest first: placed as they come and as their
// dates move, equal dates keeping their order, and a snapshot that keeps
// what it saw.

#include "features/chat/controllers/ChatList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Chat dated(qint64 id, const QString &at)
{
    Chat c;
    c.id = id;
    c.updatedAt = Json(at);
    return c;
}

QString order(const ChatList &list)
{
    QStringList ids;
    for (const Chat &c : list)
        ids << QString::number(c.id);
    return ids.join(u' ');
}

TEST(ChatListTest, ConversationsStandNewestFirstAsTheyComeAndAsTheirDatesMove)
{
    ChatList list;
    list.assign({ dated(1, u"2024-03-01 10:00:00"_s), dated(2, u"2024-03-03 10:00:00"_s),
        dated(3, u"2024-03-02 10:00:00"_s), dated(4, u"2024-03-02 10:00:00"_s) });
    EXPECT_EQ(order(list), u"2 3 4 1"_s) << "the same date keeps the order given";
    list.insert(dated(5, u"2024-03-02 10:00:00"_s));
    EXPECT_EQ(order(list), u"2 3 4 5 1"_s) << "a new one goes behind those of its date";

    struct Move
    {
        qint64 id;
        QString at;
        QString expected;
    };
    const QList<Move> moves = {
        { 1, u"2024-03-04 10:00:00"_s, u"1 2 3 4 5"_s }, // the oldest becomes the newest
        { 5, u"2024-03-03 10:00:00"_s, u"1 2 5 3 4"_s }, // forward, behind the one of its date
        { 1, u"2024-03-02 10:00:00"_s, u"2 5 1 3 4"_s }, // back, ahead of those of its date
        { 3, u"2024-03-02 10:00:00"_s, u"2 5 1 3 4"_s }, // the same date: it stays
        { 2, u"2024-03-01 09:00:00"_s, u"5 1 3 4 2"_s }, // the newest becomes the oldest
    };
    QString failures;
    for (const Move &m : moves) {
        const qsizetype at = list.indexOfId(m.id);
        const qsizetype now = list.edit(at, [&m](Chat &c) { c.updatedAt = Json(m.at); });
        if (order(list) != m.expected || list.at(now).id != m.id)
            failures += u"%1 to %2: %3\n"_s.arg(m.id).arg(m.at, order(list));
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

TEST(ChatListTest, ASnapshotKeepsTheConversationsItSawWhileTheListChanges)
{
    ChatList list;
    list.assign({ dated(1, u"2024-03-01 10:00:00"_s), dated(2, u"2024-03-02 10:00:00"_s) });
    const ChatList::Snapshot seen = list.snapshot();
    list.edit(list.indexOfId(1), [](Chat &c) {
        c.description = u"changed"_s;
        c.updatedAt = Json(u"2024-03-05 10:00:00"_s);
    });
    list.removeIf([](const Chat &c) { return c.id == 2; });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]->id, 2);
    EXPECT_TRUE(seen[1]->description.isEmpty()) << "the snapshot's copy is not the one edited";
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().description, u"changed"_s);
}

} // namespace
