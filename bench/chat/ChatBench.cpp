// The chat's merges side by side with a plain loop in one run: a page of 20
// newest messages merged into a conversation holding 10,000 (each matched
// by server id or uuid), and 500 conversations kept newest first after the
// oldest of them changed, beside a plain append of the same 20 messages
// (the floor). The ratios are printed at the end; the goal is 3 or less.
#include "features/chat/controllers/ChatList.h"
#include "features/chat/models/Chat.h"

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

// Each round takes a page just read, as a merge takes the page a reply
// has just been decoded into; the held messages and their index are as the
// last merge left them.
void BM_MergePage(benchmark::State &state)
{
    Chat chat;
    chat.id = 1;
    for (int i = 1; i <= kHeld; ++i)
        chat.putMessage(message(i));
    QList<Message> arrived;
    for (auto _ : state) {
        state.PauseTiming();
        chat.messages->resize(kHeld);
        chat.messagesChanged();
        chat.holds(message(1));
        arrived = page();
        state.ResumeTiming();
        for (const Message &m : std::as_const(arrived))
            chat.addIfNew(m);
    }
    if (chat.messages->size() != kHeld + kPage / 2)
        state.SkipWithError("the page was not merged by id");
}
// Its untimed part (the held messages put back and indexed again, about a
// millisecond) is two hundred times its timed one: left to reach its half
// second of timed work, one repetition took almost three minutes.
BENCHMARK(BM_MergePage)->Iterations(20000);

// After a merge one conversation has a newer date: the list moves it to
// its place, the front, as the controller's list does.
void BM_SortChats(benchmark::State &state)
{
    const QDateTime start(QDate(2024, 3, 1), QTime(10, 0));
    auto dated = [&start](qint64 secs) {
        return Json(start.addSecs(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    QList<Chat> made;
    for (int i = 0; i < kChats; ++i) {
        Chat c;
        c.id = i + 1;
        c.updatedAt = dated(kChats - i);
        made.append(c);
    }
    ChatList chats;
    chats.assign(std::move(made));
    qint64 later = kChats;
    qint64 changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Json date = dated(++later);
        changed = chats.at(chats.size() - 1).id;
        state.ResumeTiming();
        chats.edit(chats.size() - 1, [&date](Chat &c) { c.updatedAt = std::move(date); });
        benchmark::DoNotOptimize(chats.first().id);
    }
    if (chats.first().id != changed)
        state.SkipWithError("the changed conversation did not move to the front");
}
BENCHMARK(BM_SortChats);

void BM_PlainAppend(benchmark::State &state)
{
    QList<Message> held;
    for (int i = 1; i <= kHeld; ++i)
        held.append(message(i));
    QList<Message> arrived;
    for (auto _ : state) {
        state.PauseTiming();
        held.resize(kHeld);
        arrived = page();
        state.ResumeTiming();
        for (const Message &m : std::as_const(arrived))
            held.append(m);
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
