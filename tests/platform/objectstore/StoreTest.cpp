/*
 * Checks what a store keeps and refuses across puts, reopenings, batches, a second process and
 * damaged files. Each test starts with an open store on a folder of its own and works through the
 * box of one kind, mostly comparing returned ids and counts with worked-out values. One process
 * may hold a folder open only once, so tests close the store before opening it anew and then fetch
 * the box again. A child process, started from the writer defined here, opens the same folder to
 * show what is shared and what outlives a kill.
 */
#include "TestKinds.h"

#include "support/TempDir.h"
#include "support/TestChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <map>
#include <thread>

using namespace objectstore;
using testkinds::item;

namespace {

class StoreTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = testkinds::open(path());
    }
    // The store again, its map starting small enough to fill.
    void reopenWithASmallMap()
    {
        // Closing comes first because a second open of the same folder in this process throws. Box
        // references taken before this call belong to the closed store, so tests fetch theirs
        // afterwards.
        store->close();
        StoreOptions options;
        // That is 262,144 bytes. The tests that use it store 2000 names of 300 ASCII letters,
        // 600,000 bytes before any other field, so the map cannot hold them without growing.
        options.initialMapSize = 256 * 1024;
        store = testkinds::open(path(), false, options);
    }
    std::shared_ptr<Store> store;
};

} // namespace

TEST_F(StoreTest, PutAssignsIdsAndWritesThemIntoTheRecord)
{
    auto &box = store->box<Item>();
    EXPECT_EQ(&box, &store->box<Item>()); // one box per kind
    Item a = item("a", "first");
    EXPECT_EQ(box.put(a), 1);
    EXPECT_EQ(a.id, std::optional<std::int64_t>(1));
    const auto back = box.get(1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, std::optional<std::int64_t>(1)); // the stored bytes carry the id
    EXPECT_EQ(*back, a);

    a.name = QStringLiteral("renamed");
    // The first put wrote id 1 back into the object, and that id is what makes this put an
    // overwrite and not a second record.
    EXPECT_EQ(box.put(a), 1); // a second put overwrites
    EXPECT_EQ(box.count(), 1u);
    EXPECT_EQ(box.get(1)->name, QStringLiteral("renamed"));
    EXPECT_FALSE(box.get(99));
}

TEST_F(StoreTest, IdsAreNeverReused)
{
    auto &box = store->box<Item>();
    Item a = item(nullptr, "a"), b = item(nullptr, "b");
    box.put(a);
    box.put(b);
    EXPECT_TRUE(box.remove(*b.id));
    EXPECT_FALSE(box.remove(*b.id));
    Item c = item(nullptr, "c");
    // Ids 1 and 2 were given out; 2 is free again after the removal, but the next id is still 3.
    EXPECT_EQ(box.put(c), 3);
    EXPECT_EQ(box.removeAll(), 2u);
    Item d = item(nullptr, "d");
    // Even an emptied store goes on counting, so the next id does not come from the highest one
    // still present.
    EXPECT_EQ(box.put(d), 4);
    store->close();
    store = testkinds::open(path());
    Item e = item(nullptr, "e");
    EXPECT_EQ(store->box<Item>().put(e), 5); // the sequence survives a reopen
}

TEST_F(StoreTest, SelfAssignedIdsAreKeptAndTheSequenceStaysAbove)
{
    auto &tags = store->box<Tag>();
    // The second field is the tag's unique integer key. The four tags here use 1 to 4 so that none
    // replaces another.
    Tag given { 100, 1, QStringLiteral("given") };
    EXPECT_EQ(tags.put(given), 100);
    // For this kind, id 0 asks the store to assign one. The stored 100 has raised the sequence,
    // hence 101.
    Tag fresh { 0, 2, QStringLiteral("fresh") };
    EXPECT_EQ(tags.put(fresh), 101);
    EXPECT_EQ(fresh.id, 101);
    Tag lower { 50, 3, QStringLiteral("lower") };
    EXPECT_EQ(tags.put(lower), 50);
    Tag next { 0, 4, QStringLiteral("next") };
    // Storing 50 did not pull the sequence back: the next id follows 101.
    EXPECT_EQ(tags.put(next), 102);
    EXPECT_EQ(tags.get(50)->label, QStringLiteral("lower"));

    // Other kinds take only ids the store gave.
    Item stray = item("s", "stray");
    stray.id = 77;
    EXPECT_THROW(store->box<Item>().put(stray), StoreError);
    EXPECT_EQ(store->box<Item>().count(), 0u);
}

TEST_F(StoreTest, UniqueKeysReplaceAcrossIds)
{
    auto &box = store->box<Item>();
    Item first = item("same", "first");
    Item second = item("same", "second");
    box.put(first);
    box.put(second);
    EXPECT_NE(*first.id, *second.id);
    EXPECT_EQ(box.count(), 1u);
    EXPECT_FALSE(box.get(*first.id));
    EXPECT_EQ(
        box.query(Item_::key.equals(QStringLiteral("same"))).findFirst()->name, QStringLiteral("second"));

    // The empty text is a key like any other; null keys never conflict.
    Item e1 = item("", "e1"), e2 = item("", "e2");
    box.put(e1);
    box.put(e2);
    Item n1 = item(nullptr, "n1"), n2 = item(nullptr, "n2");
    box.put(n1);
    box.put(n2);
    // One record remains under "same", one under the empty key, and both null-keyed items stay,
    // which makes four.
    EXPECT_EQ(box.count(), 4u);

    // Changing an object's key frees the old one.
    second.key = QStringLiteral("moved");
    box.put(second);
    Item reuse = item("same", "reuse");
    box.put(reuse);
    // Had the index still tied "same" to the second item, storing the reuse would have deleted
    // that item.
    EXPECT_TRUE(box.get(*second.id));
    EXPECT_EQ(box.count(), 5u);

    // Long keys (hashed in the index) and integer keys behave alike.
    const QString longKey(2000, QLatin1Char('x'));
    Item l1 = item(nullptr, "l1"), l2 = item(nullptr, "l2");
    l1.key = longKey;
    l2.key = longKey;
    box.put(l1);
    box.put(l2);
    EXPECT_FALSE(box.get(*l1.id));
    EXPECT_EQ(box.query(Item_::key.equals(longKey)).findFirst()->name, QStringLiteral("l2"));
    Tag t1 { 10, -5, QStringLiteral("t1") }, t2 { 11, -5, QStringLiteral("t2") };
    store->box<Tag>().put(t1);
    store->box<Tag>().put(t2);
    // The negative key -5 is replaced like a text key: only the later tag is left, although the
    // two ids differ.
    EXPECT_EQ(store->box<Tag>().getAll(), std::vector<Tag> { t2 });
}

TEST_F(StoreTest, ReopensWithTheSameAndAnExtendedModel)
{
    Item a = item("a", "kept", 3);
    store->box<Item>().put(a);
    store->close();
    EXPECT_THROW(store->box<Item>().count(), StoreClosedError);

    store = testkinds::open(path());
    EXPECT_EQ(store->box<Item>().get(1)->name, QStringLiteral("kept"));
    store->close();

    store = testkinds::open(path(), true);
    // A record written under the smaller model reads unchanged under the extended one. Nothing is
    // put while that model is open, so opening alone is enough to make the older model
    // unacceptable afterwards.
    EXPECT_EQ(store->box<Item>().get(1)->count, 3);
    store->close();
    // Going back to the older model would drop what the newer one wrote.
    EXPECT_THROW(testkinds::open(path()), ModelMismatchError);
}

TEST_F(StoreTest, ClashingModelsAreRefused)
{
    // The folder must be free, so that each refusal below comes from the model and not from a
    // store already open.
    store->close();
    struct Case
    {
        const char *what;
        void (*change)(std::vector<ModelEntity> &);
    };
    const Case cases[] = {
        { "entity uid", [](std::vector<ModelEntity> &e) { e[0].id.uid = 77; } },
        { "property uid", [](std::vector<ModelEntity> &e) { e[0].properties[2].id.uid = 77; } },
        { "property type",
            [](std::vector<ModelEntity> &e) { e[0].properties[2].type = PropertyType::Long; } },
        { "uniqueness",
            [](std::vector<ModelEntity> &e) { e[0].properties[2].flags = PropertyFlags::Unique; } },
        { "shared uid",
            [](std::vector<ModelEntity> &e) { e[1].properties[2].id.uid = e[0].properties[2].id.uid; } },
        { "reused retired id",
            [](std::vector<ModelEntity> &e) {
                // Drop "created" (12) and give its id to a new property.
                e[0].properties.back() = testkinds::prop(1, 12, "other", PropertyType::Long);
                e[0].properties.back().id.uid = 5555;
            } },
    };
    for (const auto &c : cases) {
        ModelDefinition d = testkinds::definition();
        // The definition holds its entities as a shared constant list, so each case changes a copy
        // and installs that. Starting from a fresh definition keeps the changes of one case out of
        // the next.
        auto entities = *d.model.entities;
        c.change(entities);
        d.model.entities = std::make_shared<const std::vector<ModelEntity>>(std::move(entities));
        EXPECT_THROW(Store::open(path(), d), ModelMismatchError) << c.what;
    }
    // A refused open leaves nothing open behind.
    store = testkinds::open(path());
    // Since a second open in one process throws, this success shows that none of the refused opens
    // still holds the folder.
    EXPECT_TRUE(store->isOpen());
}

TEST_F(StoreTest, RefusesUnboundKindsAndASecondOpenInOneProcess)
{
    // A local type that no model mentions, so the store has no box to give for it.
    struct Unbound
    {
    };
    EXPECT_THROW(store->box<Unbound>(), StoreError);
    EXPECT_THROW(testkinds::open(path()), StoreError);
}

TEST_F(StoreTest, MapGrowsWhenFull)
{
    reopenWithASmallMap();
    // Read after the reopening, so the comparison is with the small starting map and not with the
    // fixture's default one.
    const std::size_t before = store->mapSize();
    auto &box = store->box<Item>();
    for (int i = 0; i < 2000; ++i) {
        Item it = item(nullptr, "");
        it.name = QString(300, QLatin1Char('a' + i % 26));
        box.put(it);
    }
    EXPECT_GT(store->mapSize(), before);
    EXPECT_EQ(box.count(), 2000u);
}

// A batch is one transaction: another thread sees none of it before its end;
// its own reads see its writes; a put that fails inside it leaves nothing of
// itself and the batch goes on; an exception out of it keeps nothing.
TEST_F(StoreTest, ABatchIsOneTransactionWhoseFailedPutsLeaveNothingOfThemselves)
{
    auto &box = store->box<Item>();
    Item kept = item("kept", "before");
    box.put(kept);
    // Counts from another thread, because the batch's own thread would see its unfinished writes.
    // The join happens while the batch is still open, so a read that waited for the batch to end
    // would hang the test.
    const auto countElsewhere = [&] {
        std::uint64_t n = 0;
        std::thread reader([&] { n = box.count(); });
        reader.join();
        return n;
    };
    std::uint64_t seenInside = 0, seenElsewhere = 0;
    store->inOneTransaction([&] {
        Item a = item("a", "first");
        box.put(a);
        // The first item is valid and is put before the second one fails. Its record and key must
        // be undone while "a", put earlier in the same batch, stays.
        std::vector<Item> failing { item("c", "half"), item("d", "bad") };
        failing[1].id = 999; // not stored, and Item ids are the store's
        EXPECT_THROW(box.putMany(failing), StoreError);
        Item b = item("b", "second");
        box.put(b);
        seenInside
            = box.query(Item_::key.oneOf({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }))
                  .count();
        seenElsewhere = countElsewhere();
    });
    // Inside the batch "a" and "b" are found but "c" is not; the other thread sees just the item
    // stored beforehand. Afterwards that item, "a" and "b" make three.
    EXPECT_EQ(seenInside, 2u);
    EXPECT_EQ(seenElsewhere, 1u);
    EXPECT_EQ(box.count(), 3u);
    EXPECT_FALSE(box.query(Item_::key.equals(QStringLiteral("c"))).findFirst())
        << "a failed put left its key";

    EXPECT_THROW(store->inOneTransaction([&] {
        Item lost = item("lost", "x");
        box.put(lost);
        kept.name = QStringLiteral("changed");
        box.put(kept);
        throw std::runtime_error("given up");
    }),
        std::runtime_error);
    EXPECT_EQ(box.count(), 3u);
    // The object in memory still says "changed", so the name is read back from the store to show
    // that the overwrite was undone too.
    EXPECT_EQ(box.get(*kept.id)->name, QStringLiteral("before"));
    EXPECT_FALSE(box.query(Item_::key.equals(QStringLiteral("lost"))).findFirst());
}

// A batch that finds the map full is dropped and run again once it grew:
// every record lands once.
TEST_F(StoreTest, ABatchThatFillsTheMapRunsAgainAfterItGrew)
{
    reopenWithASmallMap();
    const std::size_t before = store->mapSize();
    auto &box = store->box<Item>();
    // Counted outside the batch, since the body starts over from its first line after the map has
    // grown. Whatever such a body changes outside the store happens once per run.
    int runs = 0;
    store->inOneTransaction([&] {
        ++runs;
        for (int i = 0; i < 2000; ++i) {
            // Each item is built inside the body, so a repeated run starts with objects that carry
            // no id from the dropped one.
            Item it = item(QByteArray::number(i).constData(), "");
            it.name = QString(300, QLatin1Char('a' + i % 26));
            box.put(it);
        }
    });
    EXPECT_GT(runs, 1);
    EXPECT_GT(store->mapSize(), before);
    EXPECT_EQ(box.count(), 2000u);
    EXPECT_EQ(box.query(Item_::key.equals(QStringLiteral("1999"))).count(), 1u);
}

// --- Other processes -------------------------------------------------------

// Puts items one by one and reports each committed id on stdout.
QUORVEL_TEST_CHILD(objectstore_writer)
{
    StoreOptions options;
    options.durability = StoreOptions::Durability::OneSync;
    auto store = Store::open(args.value(0), testkinds::definition(), options);
    auto &box = store->box<Item>();
    const int count = args.value(1).toInt();
    for (int i = 0; count == 0 || i < count; ++i) {
        Item it = item(nullptr, "child", i);
        box.put(it);
        // Printed only after put has returned, so each id on the pipe belongs to a finished put.
        // The flush is needed because output to a pipe is buffered, and a kill would lose the ids
        // still waiting there.
        std::printf("%lld\n", static_cast<long long>(*it.id));
        std::fflush(stdout);
    }
    return 0;
}

TEST_F(StoreTest, CommittedPutsSurviveAKilledProcess)
{
    store->close();
    QProcess child;
    startTestChild(child, QStringLiteral("objectstore_writer"), { path(), QStringLiteral("0") });
    ASSERT_TRUE(child.waitForStarted());
    QList<std::int64_t> committed;
    // Ends once at least 200 ids have arrived, or when the child has been silent for ten seconds;
    // the size check after the kill tells the two apart.
    while (committed.size() < 200 && child.waitForReadyRead(10000))
        while (child.canReadLine())
            committed.append(child.readLine().trimmed().toLongLong());
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    // Picks up ids printed between the last read and the kill. canReadLine passes over an
    // unfinished last line, so a number cut short is not taken for an id.
    while (child.canReadLine())
        committed.append(child.readLine().trimmed().toLongLong());
    ASSERT_GE(committed.size(), 200);

    store = testkinds::open(path());
    auto &box = store->box<Item>();
    for (std::int64_t id : committed)
        ASSERT_TRUE(box.get(id)) << id;
    // The child may have been killed after a put but before printing its id, so the store can hold
    // more items than were reported.
    EXPECT_GE(box.count(), std::uint64_t(committed.size()));
}

TEST_F(StoreTest, ASecondProcessSharesTheFolder)
{
    Item mine = item("parent", "parent");
    store->box<Item>().put(mine);
    QProcess child;
    // The parent's store stays open meanwhile: the ban on a second open applies within one
    // process, not between two.
    startTestChild(child, QStringLiteral("objectstore_writer"), { path(), QStringLiteral("3") });
    ASSERT_TRUE(child.waitForFinished(30000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    auto &box = store->box<Item>();
    EXPECT_EQ(box.count(), 4u);
    EXPECT_EQ(box.get(*mine.id)->name, QStringLiteral("parent"));
    Item after = item(nullptr, "after");
    // The parent's item took 1 and the child's three took 2 to 4. The parent has to follow the
    // sequence kept in the folder, as one remembered from its own last put would give 2.
    EXPECT_EQ(box.put(after), 5); // ids continue past the other process's
}

TEST_F(StoreTest, PutManyIsOneTransaction)
{
    auto &box = store->box<Item>();
    std::vector<Item> batch { item("a", "1"), item("b", "2"), item("a", "3") };
    EXPECT_EQ(box.putMany(batch), (std::vector<std::int64_t> { 1, 2, 3 }));
    EXPECT_EQ(batch[2].id, std::optional<std::int64_t>(3));
    EXPECT_EQ(box.count(), 2u); // the third replaced the first inside the batch

    std::vector<Item> failing { item("c", "4"), item("d", "5") };
    failing[1].id = 999; // not stored, and Item ids are the store's
    EXPECT_THROW(box.putMany(failing), StoreError);
    // The first item was valid, but its put was undone with the batch, so the caller's object must
    // not keep an id that names no record.
    EXPECT_FALSE(failing[0].id);
    EXPECT_EQ(box.count(), 2u);
    Item next = item(nullptr, "next");
    // The failed batch also gave back the id it had drawn: after 1, 2 and 3 the next is 4.
    EXPECT_EQ(box.put(next), 4);
}

// A batch large enough to fill many pages, whose later records take the keys
// of earlier ones: each replacement removes a record already written in the
// same transaction, and the records after it are appended again.
TEST_F(StoreTest, ABigBatchWithReplacementsInsideItKeepsEveryRecordAndKey)
{
    auto &box = store->box<Item>();
    const QString padding(300, QLatin1Char('x'));
    std::vector<Item> batch;
    std::map<QString, std::size_t> holder; // key -> the batch's last record with it
    for (int i = 0; i < 3000; ++i) {
        // Every fifth record reuses the key of one a hundred or so before it.
        const int k = i % 5 == 4 && i > 150 ? i - 137 : i;
        // For example, record 154 takes key k00017 from record 17. A reusing index ends in 4 or 9,
        // so subtracting 137 lands on one ending in 7 or 2, a record that kept its own key. Each
        // key is thus reused at most once: 570 replacements leave 2430 of the 3000 records.
        const QString key = QStringLiteral("k%1").arg(k, 5, 10, QLatin1Char('0'));
        batch.push_back(item(key.toUtf8().constData(), "r"));
        // The index in front makes each name different, so the comparison below can tell the
        // replacing record from the one it replaced.
        batch.back().name = QString::number(i) + padding;
        holder[key] = batch.size() - 1;
    }
    // putMany also writes the ids into the batch, and the comparisons below depend on them.
    box.putMany(batch);
    EXPECT_EQ(box.count(), holder.size());
    std::int64_t last = 0;
    std::size_t seen = 0;
    for (const Item &stored : box.getAll()) {
        EXPECT_GT(*stored.id, last) << "records in id order";
        last = *stored.id;
        // A stored key that the batch never used would make at() throw and so fail the test.
        const std::size_t at = holder.at(*stored.key);
        EXPECT_EQ(stored, batch[at]);
        ++seen;
    }
    EXPECT_EQ(seen, holder.size());
    // The scan above went from records to keys; this goes the other way, through the key lookup,
    // and catches an entry that is missing or still points to a replaced record.
    for (const auto &[key, at] : holder) {
        const auto found = box.query(Item_::key.equals(key)).findFirst();
        ASSERT_TRUE(found) << key.toStdString();
        EXPECT_EQ(found->id, batch[at].id);
    }
    // Appends after the batch still land past its end.
    Item next = item("z-after", "next");
    // Replaced records used up their ids as well, so the next one follows 3000 and not the number
    // of records left.
    EXPECT_EQ(box.put(next), 3001);
    EXPECT_EQ(box.get(3001)->name, QStringLiteral("next"));
}

TEST_F(StoreTest, ADamagedStoredRecordFailsReadsAndQueriesWithARangeError)
{
    auto &box = store->box<Item>();
    Item good = item("g", "good");
    box.put(good);
    // A table whose name offset points far past the end of the record.
    RecordBuilder b;
    // The strings are written before the table starts, and its slots then hold the offsets to
    // them. Slot 0 is the id, 1 the key and 2 the name.
    const auto key = b.writeString(std::string_view("key"));
    const auto name = b.writeString(std::string_view("name"));
    b.startTable(13);
    b.addInt64(0, 0);
    b.addOffset(1, key);
    b.addOffset(2, name);
    b.finish(b.endTable());
    std::vector<std::uint8_t> broken(b.data().begin(), b.data().end());
    const std::uint32_t far = 0x7FFFFFF0u;
    std::memcpy(broken.data() + RecordView(broken).fieldPosition(2), &far, 4);
    // The raw put accepts these bytes because the key is still readable. The bad name offset is
    // noticed only when something reads the name.
    const std::int64_t id = box.raw().put(broken, 0);

    EXPECT_THROW(box.get(id), RecordRangeError);
    EXPECT_THROW(box.query(Item_::name.contains(QStringLiteral("x"))).find(), RecordRangeError);
    // One unreadable record fails the whole listing; it is not skipped silently.
    EXPECT_THROW(box.getAll(), RecordRangeError);
    EXPECT_EQ(box.get(*good.id)->name, QStringLiteral("good")); // the rest stays readable
    EXPECT_TRUE(box.remove(id));
    EXPECT_EQ(box.count(), 1u);

    // A record whose key cannot be read is refused at put.
    std::memcpy(broken.data() + RecordView(broken).fieldPosition(1), &far, 4);
    // The buffer is the one used above, now with its key offset broken too. Without a readable key
    // the record cannot be entered under its unique key.
    EXPECT_THROW(box.raw().put(broken, 0), RecordRangeError);
}

TEST_F(StoreTest, DamagedFilesAreSetAsideNeverWrittenOver)
{
    for (int i = 0; i < 3000; ++i) {
        Item it = item("k", "a name long enough to fill a few pages of the store's file");
        it.key = QStringLiteral("k%1").arg(i);
        store->box<Item>().put(it);
    }
    store->close();
    const QString data = filePath(QStringLiteral("data.mdb"));
    QFile sound(data);
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray whole = sound.readAll();
    sound.close();
    // Makes sure the file is large enough for the cases below: half of it still holds many pages,
    // and overwriting the first 8192 bytes leaves most of it intact.
    ASSERT_GT(whole.size(), 200 * 1024);
    // The file must give no read or write permission to the group or to others.
    EXPECT_FALSE(QFileInfo(data).permissions()
        & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther));

    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    // LMDB keeps two meta pages at the start of its file, and with pages of 4096 bytes the third
    // case overwrites both. An existing file of zero length counts as damaged too and is not
    // simply taken for a new store.
    const Case cases[] = {
        { "cut in half", whole.left(whole.size() / 2) },
        { "empty", QByteArray() },
        { "meta pages overwritten", QByteArray(8192, '\x5a') + whole.mid(8192) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the folder of what the previous case left, so that each case starts with nothing
        // but its own damaged file.
        for (const QString &name : QDir(path()).entryList(QDir::Files))
            QFile::remove(filePath(name));
        QFile damaged(data);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(c.bytes);
        // Closing writes out the buffered bytes before the store looks at the file.
        damaged.close();

        auto reopened = testkinds::open(path());
        ASSERT_FALSE(reopened->damagedFile().isEmpty());
        EXPECT_EQ(reopened->box<Item>().count(), 0u);
        QFile kept(reopened->damagedFile());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The file set aside must match the damaged one byte for byte, even when it is empty.
        EXPECT_EQ(kept.readAll(), c.bytes);
        Item fresh = item("n", "new");
        reopened->box<Item>().put(fresh);
        reopened->close();
        // The fresh store opens soundly next time.
        auto again = testkinds::open(path());
        // damagedFile() speaks of the current opening only: the file set aside by the previous one
        // is not reported again.
        EXPECT_TRUE(again->damagedFile().isEmpty());
        EXPECT_EQ(again->box<Item>().count(), 1u);
        again->close();
    }
}
