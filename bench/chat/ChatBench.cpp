// The chat's merges side by side with a plain loop in one run: a page of 20
// newest messages merged into a conversation holding 10,000 (each matched
// by server id or uuid), and 500 conversations sorted newest first again
// after one of them changed, beside a plain append of the same 20 messages
// (the floor). The ratios are printed at the end; the goal is 3 or less.
#include "apps/chat/controllers/ChatController.h"
#include "apps/chat/models/Chat.h"

#include "common/RatioBench.h"

namespace {

constexpr int kHeld = 10000;
constexpr int kPage = 20;
constexpr int kChats = 500;

Message message(qint64 id)
{
    Message m;
    m.id = id;
    m.chatId = 1;
    m.type = QStringLiteral("text");
    m.uuid = QStringLiteral("9-1-") + QString::number(1700000000000000 + id);
    Text t;
    t.content = QStringLiteral("message ") + QString::number(id);
    m.text = t;
    m.updatedAt = Json(QStringLiteral("2024-03-01 10:00:00"));
    return m;
}

// Half of the page is held already (replaced), half is new (appended).
QList<Message> page()
{
    QList<Message> out;
    for (int i = 0; i < kPage; ++i)
        out.append(message(i % 2 ? kHeld - i : kHeld + 1 + i));
    return out;
}

void BM_MergePage(benchmark::State &state)
{
    Chat chat;
    chat.id = 1;
    for (int i = 1; i <= kHeld; ++i)
        chat.putMessage(message(i));
    const QList<Message> incoming = page();
    for (auto _ : state) {
        for (const Message &m : incoming)
            chat.addIfNew(m);
        state.PauseTiming();
        chat.messages->resize(kHeld);
        chat.messagesChanged();
        chat.holds(incoming.first());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergePage);

// After a merge one conversation has a newer date: the list is sorted
// again, that one moving to the front.
void BM_SortChats(benchmark::State &state)
{
    QList<Chat> chats;
    const QDateTime start(QDate(2024, 3, 1), QTime(10, 0));
    for (int i = 0; i < kChats; ++i) {
        Chat c;
        c.id = i + 1;
        c.updatedAt = Json(start.addSecs(kChats - i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        chats.append(c);
    }
    ChatController::sortNewestFirst(chats);
    qint64 later = kChats;
    for (auto _ : state) {
        state.PauseTiming();
        chats.last().updatedAt = Json(start.addSecs(++later).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        state.ResumeTiming();
        ChatController::sortNewestFirst(chats);
        benchmark::DoNotOptimize(chats);
    }
}
BENCHMARK(BM_SortChats);

void BM_PlainAppend(benchmark::State &state)
{
    QList<Message> held;
    for (int i = 1; i <= kHeld; ++i)
        held.append(message(i));
    const QList<Message> incoming = page();
    for (auto _ : state) {
        for (const Message &m : incoming)
            held.append(m);
        state.PauseTiming();
        held.resize(kHeld);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainAppend);

} // namespace

int main(int argc, char **argv)
{
    return ratiobench::run(argc, argv, "chat merges beside a plain append of the page",
        { { "merge 20 into 10,000 messages", "BM_MergePage", "BM_PlainAppend", 3 },
            { "re-sort 500 conversations, one changed", "BM_SortChats", "BM_PlainAppend", 3 } });
}
