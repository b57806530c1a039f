/*
 * Tests the key-value store through real files in a temporary folder, one JSON file per container.
 * Many tests close a store at the end of an inner block, which saves what is pending, and then
 * open a second one on the same folder to see what really reached the disk. Background loading is
 * made repeatable by a hook that runs before a load and can hold it at a gate; the hook has to be
 * set before the containers are opened. Other tests break things from outside, with damaged files,
 * a killed child process or a file size limit, and check that earlier data survives.
 */
#include "platform/kvstore/KvStore.h"
#include "platform/kvstore/KvContainer.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TestChild.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtConcurrentRun>

#include <functional>
#include <future>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Console lines printed while one is alive.
class MessageLog
{
public:
    // The lines are shared and cleared here, so a second log made while one is alive wipes what
    // the first has gathered. The handler is set for the whole process and catches messages from
    // code that knows nothing of the log.
    MessageLog() { s_lines.clear(), m_previous = qInstallMessageHandler(&MessageLog::handler); }
    // Puts back the handler found at construction, so nested logs must end in the reverse order of
    // their making, as they do as local variables.
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    QString all() const { return s_lines.join(u'\n'); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_lines.append(message);
    }
    // Static because Qt takes a plain function as message handler, with no object passed along to
    // store the lines in.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves this
// function but does not stop the test that called it.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

class KvStoreTest : public TempDir
{
protected:
    // The pattern also finds what lies beside a container, such as box.json.corrupt-... or
    // box.json.saving-.... Sorting by name puts box.json first when it exists, and some tests rely
    // on that by taking entry 1 as the file set aside. Folders and pipes are not listed.
    QStringList filesOf(const QString &name) const
    {
        return dir().entryList({ name + QStringLiteral(".json*") }, QDir::Files, QDir::Name);
    }
};

TEST_F(KvStoreTest, ValuesSurviveAReopenExactly)
{
    {
        KvStore store(path());
        KvContainer *box = store.open();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->write(QStringLiteral("token"), R"({"id": 3, "access_token": "abc"})"));
        EXPECT_TRUE(box->write(QStringLiteral("price"), "1500.0"));
        EXPECT_TRUE(box->write(QStringLiteral("count"), "1500"));
        EXPECT_TRUE(box->write(QStringLiteral("order"), R"({"z":1,"a":2,"m":[3,{"y":0,"b":1}]})"));
        EXPECT_TRUE(box->write(QStringLiteral("clé \"é\""), R"("café")"));
        EXPECT_TRUE(box->write(QStringLiteral("gone"), "true"));
        // Written and removed before the store closes, so neither the key nor a null in its place
        // may turn up after the reopen.
        box->remove(QStringLiteral("gone"));
        KvContainer *other = store.open(QStringLiteral("language"));
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(other->write(QStringLiteral("language"), R"("fr")"));
    }
    KvStore store(path());
    KvContainer *box = store.open();
    ASSERT_NE(box, nullptr);
    // The spaces given to write() are gone, because values are kept in compact form, but the
    // members are still in the order they were written.
    EXPECT_EQ(box->read(QStringLiteral("token")), QByteArrayLiteral(R"({"id":3,"access_token":"abc"})"));
    EXPECT_EQ(box->read(QStringLiteral("price")), QByteArrayLiteral("1500.0"));
    EXPECT_EQ(box->read(QStringLiteral("count")), QByteArrayLiteral("1500"));
    EXPECT_EQ(
        box->read(QStringLiteral("order")), QByteArrayLiteral(R"({"z":1,"a":2,"m":[3,{"y":0,"b":1}]})"));
    EXPECT_EQ(box->read(QStringLiteral("clé \"é\"")), QByteArrayLiteral(R"("café")"));
    EXPECT_FALSE(box->hasData(QStringLiteral("gone")));
    EXPECT_TRUE(box->read(QStringLiteral("gone")).isNull());
    // Keys come back in the order of their first write, not sorted, and the removed one leaves no
    // gap.
    EXPECT_EQ(box->keys(),
        (QStringList { QStringLiteral("token"), QStringLiteral("price"), QStringLiteral("count"),
            QStringLiteral("order"), QStringLiteral("clé \"é\"") }));
    EXPECT_EQ(store.open(QStringLiteral("language"))->read(QStringLiteral("language")),
        QByteArrayLiteral(R"("fr")"));

    // Containers hold tokens: owner only.
    const auto permissions = QFileInfo(box->filePath()).permissions();
    // Masks out the group and other bits and expects none of them to be set.
    EXPECT_EQ(permissions
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
}

TEST_F(KvStoreTest, EraseEmptiesTheContainerOnDiskToo)
{
    {
        KvStore store(path());
        KvContainer *box = store.open(QStringLiteral("carts"));
        box->write(QStringLiteral("carts"), "[1,2]");
        box->write(QStringLiteral("cart"), "{}");
        // Puts both keys on disk first. Without this the erase could cancel writes that were never
        // saved, and the test would not show that a file with contents gets emptied.
        ASSERT_TRUE(store.flush());
        QSignalSpy spy(box, &KvContainer::changed);
        box->erase();
        EXPECT_TRUE(box->isEmpty());
        // Erasing two keys announces two changes, one for each key, and not a single one for the
        // container.
        EXPECT_EQ(spy.count(), 2);
    }
    KvStore store(path());
    EXPECT_TRUE(store.open(QStringLiteral("carts"))->isEmpty());
}

TEST_F(KvStoreTest, ManyQuickWritesLeaveTheLastValueOnDisk)
{
    {
        KvStore store(path());
        KvContainer *box = store.open(QStringLiteral("products"));
        // Writes come far faster than files can be saved, so saves may skip states in between;
        // what counts is that the last state arrives. The big value changes every 100 rounds, with
        // letters from a (i = 0) to t (i = 1900).
        for (int i = 0; i < 2000; ++i) {
            box->write(QStringLiteral("n"), QByteArray::number(i));
            if (i % 100 == 0) // big values keep the writer busy while the rest changes
                box->write(QStringLiteral("big"), '"' + QByteArray(200000, char('a' + i / 100)) + '"');
            box->write(QStringLiteral("list"), '[' + QByteArray::number(i) + ",\"x\"]");
        }
        box->remove(QStringLiteral("big"));
        ASSERT_TRUE(store.flush());
        // Shows the last round, i = 1999, with n before list as first written, and no trace of the
        // removed big value.
        EXPECT_EQ(readFile(box->filePath()), QByteArrayLiteral(R"({"n":1999,"list":[1999,"x"]})"));
        box->write(QStringLiteral("n"), "-1");
        // No flush: the store's destructor saves what is pending.
    }
    KvStore store(path());
    EXPECT_EQ(store.open(QStringLiteral("products"))->read(QStringLiteral("n")), QByteArrayLiteral("-1"));
}

TEST_F(KvStoreTest, ChangeSignalAndWatchersSeeEachRealChange)
{
    KvStore store(path());
    KvContainer *box = store.open(QStringLiteral("nav"));
    QSignalSpy spy(box, &KvContainer::changed);
    QList<QByteArray> seen;
    QObject context;
    // The watcher is tied to one key and to a context object, so the write to the other key below
    // must not reach it.
    box->watch(QStringLiteral("tabIndex"), &context, [&](const QByteArray &value) { seen.append(value); });

    box->write(QStringLiteral("tabIndex"), "1");
    box->write(QStringLiteral("tabIndex"), " 1 "); // same value: no change
    box->write(QStringLiteral("other"), "true");
    box->write(QStringLiteral("tabIndex"), "2");
    box->remove(QStringLiteral("tabIndex"));
    box->remove(QStringLiteral("tabIndex")); // nothing to remove

    // Four changes count: tabIndex to 1, other to true, tabIndex to 2, and the removal. Writing "
    // 1 " compacts to the value already held, and the second removal finds nothing.
    EXPECT_EQ(spy.count(), 4);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QByteArrayLiteral("1"));
    EXPECT_EQ(seen[1], QByteArrayLiteral("2"));
    // A removal reaches the watcher as a null array, which no JSON value can be mistaken for,
    // since even the JSON null is four bytes of text.
    EXPECT_TRUE(seen[2].isNull());
}

TEST_F(KvStoreTest, WritesFromWorkerThreadsReachWatchersOnTheirOwnThread)
{
    KvStore store(path());
    KvContainer *box = store.open(QStringLiteral("user"));
    QList<QByteArray> seen;
    QObject context;
    box->watch(QStringLiteral("shops"), &context, [&](const QByteArray &value) {
        // The write below is made on a worker thread, yet the watcher has to run on the thread its
        // context object lives on.
        EXPECT_EQ(QThread::currentThread(), context.thread());
        seen.append(value);
    });
    auto done = QtConcurrent::run([&store] {
        // A worker opens the container by name, as the store helpers do.
        return store.open(QStringLiteral("user"))->write(QStringLiteral("shops"), R"([{"id":1}])");
    });
    done.waitForFinished();
    EXPECT_TRUE(done.result());
    // The worker's write has returned by now, but its notice has to cross to this thread and may
    // still be on its way, so the test waits for it.
    EXPECT_TRUE(waits::until([&] { return !seen.isEmpty(); }));
    EXPECT_EQ(seen.value(0), QByteArrayLiteral(R"([{"id":1}])"));
    // Opening the container by name on a worker must not move it to that thread.
    EXPECT_EQ(box->thread(), store.thread());
}

TEST_F(KvStoreTest, RefusesValuesThatAreNotJsonAndKeepsTheOldOne)
{
    KvStore store(path());
    KvContainer *box = store.open();
    ASSERT_TRUE(box->write(QStringLiteral("user"), R"({"id":1})"));
    MessageLog log;
    // The null array stands for a missing value and is refused like broken text; a caller who
    // wants a key gone has to use remove().
    for (const QByteArray &bad : { QByteArray("{\"id\":"), QByteArray(), QByteArray("not json") })
        EXPECT_FALSE(box->write(QStringLiteral("user"), bad));
    EXPECT_EQ(box->read(QStringLiteral("user")), QByteArrayLiteral(R"({"id":1})"));
    // A refusal may be reported on the console, but without repeating the text that was refused.
    EXPECT_FALSE(log.all().contains(QStringLiteral("not json")));
}

TEST_F(KvStoreTest, OpeningTwiceGivesTheSameContainerAndOpenAllStartsWithTheDefault)
{
    KvStore store(path());
    // container() is a lookup: it gives null for a name that is not open and, unlike open(), does
    // not open it.
    EXPECT_EQ(store.container(QStringLiteral("config")), nullptr);
    ASSERT_TRUE(store.openAll({ QStringLiteral("notifications_count"), QStringLiteral("config") }));
    KvContainer *config = store.container(QStringLiteral("config"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(store.open(QStringLiteral("config")), config);
    // The default container was not in the list passed to openAll(), yet it has to be open
    // afterwards.
    EXPECT_NE(store.container(), nullptr);
    EXPECT_EQ(store.container()->name(), KvStore::defaultName());
}

// Once the start's list is open, a container asked for that it did not hold
// (one its user forgot to declare) is remembered, once, by name.
TEST_F(KvStoreTest, AContainerAskedForThatTheListDidNotOpenIsNamed)
{
    KvStore store(path());
    // Asked for before the start's list was opened, so this name must not show up among the
    // forgotten ones below.
    EXPECT_EQ(store.container(QStringLiteral("early")), nullptr);
    ASSERT_TRUE(store.openAllInBackground({ QStringLiteral("config") }));
    EXPECT_NE(store.container(QStringLiteral("config")), nullptr);
    EXPECT_EQ(store.container(QStringLiteral("orderz")), nullptr);
    EXPECT_EQ(store.container(QStringLiteral("orderz")), nullptr);
    // The name was asked for twice and is listed once; config was open and early came too soon, so
    // neither appears.
    EXPECT_EQ(store.askedButNotOpen(), QStringList { QStringLiteral("orderz") });
    ASSERT_TRUE(store.flush());
}

TEST_F(KvStoreTest, RefusesNamesThatAreNotPlainFileNames)
{
    KvStore store(path());
    MessageLog log;
    for (const QString &name : { QString(), QStringLiteral("../escape"), QStringLiteral("a/b"),
             QStringLiteral("a.b"), QStringLiteral("sp ace") }) {
        EXPECT_EQ(store.open(name), nullptr) << name.toStdString();
        // One refused name is enough to make the whole openAll() call fail.
        EXPECT_FALSE(store.openAll({ name }));
    }
    // With the name ../escape the file would land in the parent of the data folder, so that is
    // where the test looks for it.
    EXPECT_TRUE(QDir(path() + QStringLiteral("/..")).entryList({ QStringLiteral("escape.json") }).isEmpty());
}

TEST_F(KvStoreTest, DamagedFileIsKeptAsideAndTheContainerStartsEmpty)
{
    // A marker that can be searched for in the console output, to show that a damaged file is
    // reported without its contents.
    const QByteArray secret = "SECRET-TOKEN-42";
    const QByteArray cases[] = {
        "{\"token\":{\"access_token\":\"" + secret + "\"", // truncated
        "[\"" + secret + "\"]", // not an object
        QByteArray("\x00\x01\x02", 3) + secret, // binary
        QByteArray(), // empty
    };
    int round = 0;
    for (const QByteArray &damaged : cases) {
        SCOPED_TRACE(round);
        // A new name for each round, since the files of earlier rounds stay in the folder and
        // would be counted with this one's.
        const QString name = QStringLiteral("box%1").arg(round++);
        const QString file = filePath(name + QStringLiteral(".json"));
        writeFile(file, damaged);
        MessageLog log;
        {
            KvStore store(path());
            KvContainer *box = store.open(name);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isEmpty());
            // The message has to give the full path of the damaged file, so that a user can find
            // it.
            EXPECT_TRUE(log.all().contains(file)) << log.all().toStdString();
            EXPECT_FALSE(log.all().contains(QString::fromLatin1(secret)));

            const QStringList files = filesOf(name);
            // Straight after opening, the kept copy is the one file there: the damaged file was
            // renamed, and no new one exists until something is written.
            ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
            EXPECT_TRUE(files[0].startsWith(name + QStringLiteral(".json.corrupt-")));
            EXPECT_EQ(readFile(filePath(files[0])), damaged);

            ASSERT_TRUE(box->write(QStringLiteral("token"), R"({"id":5})"));
            ASSERT_TRUE(store.flush());
        }
        KvStore store(path());
        EXPECT_EQ(store.open(name)->read(QStringLiteral("token")), QByteArrayLiteral(R"({"id":5})"));
        // Now there are two, the fresh file and the damaged one, so neither the save nor the
        // reopen removed the kept copy.
        EXPECT_EQ(filesOf(name).size(), 2);
    }
}

// What stands in a container file's place but is no regular file of a sane
// size (a folder, a pipe, a file of hundreds of megabytes) is set aside like
// a damaged file, unopened: a pipe would hold the start for ever, a folder
// stopped it, a huge file took several times its size in memory.
TEST_F(KvStoreTest, AFileOfTheWrongKindIsSetAsideUnopenedAndTheContainerStartsEmpty)
{
    struct Case
    {
        const char *name;
        // Creates the odd entry at the given path and returns whether that worked, so that a
        // failed setup ends the test instead of passing unnoticed.
        std::function<bool(const QString &)> make;
    };
    const QList<Case> cases {
        { "folder", [](const QString &at) { return QDir().mkdir(at); } },
#ifdef Q_OS_UNIX
        { "pipe", [](const QString &at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; } },
#endif
        { "huge",
            [](const QString &at) {
                QFile file(at);
                // Sparse: 300 MB on paper, nothing on the disk.
                return file.open(QIODevice::WriteOnly) && file.resize(qint64(300) << 20);
            } },
    };
    // Both ways of opening must treat such a file alike. The added B, as in pipeB, keeps the
    // second pass away from the entries the first one left in the folder.
    for (const bool background : { false, true }) {
        for (const Case &c : cases) {
            const QString name = QString::fromLatin1(c.name) + (background ? QStringLiteral("B") : QString());
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(c.make(filePath(name + QStringLiteral(".json"))));
            MessageLog log;
            {
                KvStore store(path());
                // The spy has to exist before the container is opened, as the signal may be sent
                // during that very call.
                QSignalSpy aside(&store, &KvStore::setAside);
                KvContainer *box = nullptr;
                if (background) {
                    ASSERT_TRUE(store.openAllInBackground({ name }));
                    box = store.container(name);
                } else {
                    box = store.open(name);
                }
                ASSERT_NE(box, nullptr);
                // In the background case the load may still be running here; isEmpty() waits for
                // it, so the answer is about the finished container.
                EXPECT_TRUE(box->isEmpty());
                ASSERT_TRUE(waits::until([&] { return aside.size() == 1; }, 5000));
                EXPECT_EQ(aside.at(0).at(0).toString(), name);
                EXPECT_TRUE(log.all().contains(filePath(name + QStringLiteral(".json"))))
                    << log.all().toStdString();
                // filesOf() lists plain files and would miss a folder or a pipe. AllEntries brings
                // in the folder, and System is needed for the pipe.
                const QStringList kept = dir().entryList({ name + QStringLiteral(".json.corrupt-*") },
                    QDir::AllEntries | QDir::System | QDir::Hidden);
                EXPECT_EQ(kept.size(), 1);
                // The name has to be free again: with the folder or pipe still in place the save
                // could not put a regular file there.
                ASSERT_TRUE(box->write(QStringLiteral("token"), R"({"id":5})"));
                ASSERT_TRUE(store.flush());
            }
            KvStore store(path());
            EXPECT_EQ(store.open(name)->read(QStringLiteral("token")), QByteArrayLiteral(R"({"id":5})"));
        }
    }
}

// The product lists of a big shop (100,000 products, about 100 MB) are the
// program's own file: read back whole at the next start, never set aside.
TEST_F(KvStoreTest, TheProgramsBiggestContainersAreReadBackWhole)
{
    // 100 << 20 is 104,857,600 bytes, well under the 300 MB file that the test above expects to be
    // set aside. A lower size limit in the store must still leave room for this.
    const QByteArray big(qint64(100) << 20, 'p');
    {
        KvStore store(path());
        ASSERT_TRUE(
            store.open(QStringLiteral("products"))->write(QStringLiteral("products"), '"' + big + '"'));
        ASSERT_TRUE(store.flush(60000));
    }
    KvStore store(path());
    QSignalSpy aside(&store, &KvStore::setAside);
    const QByteArray read = store.open(QStringLiteral("products"))->read(QStringLiteral("products"));
    // The two extra bytes are the quotation marks, which belong to the stored JSON text.
    EXPECT_EQ(read.size(), big.size() + 2);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both values on failure, about 100
    // MB each.
    EXPECT_TRUE(read == '"' + big + '"');
    EXPECT_EQ(aside.count(), 0);
    // The exact list also shows that no temporary file of the big save was left behind.
    EXPECT_EQ(filesOf(QStringLiteral("products")), QStringList { QStringLiteral("products.json") });
}

// Containers loaded in the background are there at once; what is written
// while a file loads goes over what the file holds and is saved, and a read
// of anything else waits for the file.
TEST_F(KvStoreTest, WritesMadeWhileABackgroundLoadRunsWinOverTheFileAndAreSaved)
{
    writeFile(filePath(QStringLiteral("lists.json")), R"({"a":[1],"b":[2],"c":{"x":3}})");
    writeFile(filePath(QStringLiteral("damaged.json")), R"({"a":[1)");
    // Looks like what an interrupted save leaves behind. It must neither be taken for the
    // container nor still be there at the end.
    writeFile(filePath(QStringLiteral("lists.json.saving-XYZ123")), "{\"a\":");
    {
        // Loads wait on this gate until the test opens it. The future is shared so that the hook
        // can hold a copy and several loads can wait on the same gate.
        std::promise<void> gate;
        std::shared_future<void> held = gate.get_future().share();
        KvStore store(path());
        // Set before openAllInBackground(), since a load that had already begun would slip past
        // the gate. The default container is let through.
        store.setBeforeLoad([held](const QString &name) {
            if (name != KvStore::defaultName())
                held.wait();
        });
        MessageLog log;
        ASSERT_TRUE(store.openAllInBackground({ QStringLiteral("lists"), QStringLiteral("damaged") }));
        KvContainer *lists = store.container(QStringLiteral("lists"));
        KvContainer *damaged = store.container(QStringLiteral("damaged"));
        ASSERT_NE(lists, nullptr);
        ASSERT_NE(damaged, nullptr);
        // Certain and not a matter of luck, because the load cannot pass the closed gate.
        EXPECT_FALSE(lists->isLoaded());
        QSignalSpy loadedSpy(lists, &KvContainer::loaded);

        // The key b is also in the file and d is not, which covers both replacing a value and
        // adding one before the load ends.
        ASSERT_TRUE(lists->write(QStringLiteral("b"), "[20]"));
        ASSERT_TRUE(lists->write(QStringLiteral("d"), "[4]"));
        ASSERT_TRUE(damaged->write(QStringLiteral("a"), "[10]"));
        // Answered from the value just written. If this read waited for the file the test would
        // hang, as the gate is still closed.
        EXPECT_EQ(lists->read(QStringLiteral("b")), QByteArrayLiteral("[20]"));
        EXPECT_FALSE(lists->isLoaded());
        // Nothing is saved over a file that is not in yet.
        EXPECT_EQ(readFile(filePath(QStringLiteral("lists.json"))),
            QByteArrayLiteral(R"({"a":[1],"b":[2],"c":{"x":3}})"));

        // A read of a key the file holds waits for it rather than seeing nothing.
        auto reading = QtConcurrent::run([lists] { return lists->read(QStringLiteral("a")); });
        // Gives the reader time to start and block. A read that did not wait would most likely be
        // finished after these 50 ms.
        QThread::msleep(50);
        EXPECT_FALSE(reading.isFinished());
        // From here on the loads can go ahead and the blocked read gets its answer from the file.
        gate.set_value();
        EXPECT_EQ(reading.result(), QByteArrayLiteral("[1]"));
        // Flush has to see the running loads through as well as the saves, which is why isLoaded()
        // is certain on the next line.
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(lists->isLoaded());
        // The signal may arrive later than the load itself, so it is waited for and not checked at
        // once.
        EXPECT_TRUE(waits::until([&] { return loadedSpy.count() == 1; }));
        // The file's order comes first, so b keeps its place although it was written before the
        // load, and the new key d goes to the end.
        EXPECT_EQ(lists->keys(),
            (QStringList {
                QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") }));
        EXPECT_EQ(lists->read(QStringLiteral("c")), QByteArrayLiteral(R"({"x":3})"));
        EXPECT_EQ(lists->read(QStringLiteral("b")), QByteArrayLiteral("[20]"));
        // The damaged file contributes nothing, so the container holds just what was written while
        // it loaded.
        EXPECT_EQ(damaged->keys(), QStringList { QStringLiteral("a") });
        EXPECT_TRUE(log.all().contains(filePath(QStringLiteral("damaged.json")))) << log.all().toStdString();
    }
    // Read after the store is gone: b and d are the written values, a and c come from the file.
    EXPECT_EQ(readFile(filePath(QStringLiteral("lists.json"))),
        QByteArrayLiteral(R"({"a":[1],"b":[20],"c":{"x":3},"d":[4]})"));
    EXPECT_EQ(filesOf(QStringLiteral("lists")), QStringList { QStringLiteral("lists.json") });
    KvStore again(path());
    EXPECT_EQ(again.open(QStringLiteral("damaged"))->read(QStringLiteral("a")), QByteArrayLiteral("[10]"));
    const QStringList damagedFiles = filesOf(QStringLiteral("damaged"));
    // Sorted by name, entry 0 is the fresh damaged.json and entry 1 the copy that was set aside.
    ASSERT_EQ(damagedFiles.size(), 2) << damagedFiles.join(u' ').toStdString();
    EXPECT_TRUE(damagedFiles[1].startsWith(QStringLiteral("damaged.json.corrupt-")));
}

// A container read later leaves its file alone until its first use or the
// store's startLaterLoads(): then it reads it once, and a use before the file
// is in sees it whole (a read waits for it), never an empty container.
TEST_F(KvStoreTest, AContainerReadLaterIsReadWholeAtItsFirstUse)
{
    const QByteArray file = R"({"a":[1],"b":[2]})";
    struct Case
    {
        const char *use;
        std::function<void(KvStore &, KvContainer &)> run;
    };
    // The first four uses need the contents at once and must wait for the file. The last two
    // merely start the load and return, and the flush after them waits for it to end.
    const QList<Case> cases {
        { "read", [](KvStore &, KvContainer &box) { EXPECT_EQ(box.read(QStringLiteral("b")), "[2]"); } },
        { "hasData", [](KvStore &, KvContainer &box) { EXPECT_TRUE(box.hasData(QStringLiteral("a"))); } },
        { "keys",
            [](KvStore &, KvContainer &box) {
                EXPECT_EQ(box.keys(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
            } },
        { "isEmpty", [](KvStore &, KvContainer &box) { EXPECT_FALSE(box.isEmpty()); } },
        { "startLoading", [](KvStore &, KvContainer &box) { box.startLoading(); } },
        { "startLaterLoads", [](KvStore &store, KvContainer &) { store.startLaterLoads(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.use);
        writeFile(filePath(QStringLiteral("lists.json")), file);
        // The hook can run on a loading thread, so its list needs a lock. Both are declared before
        // the store and so outlive it, which keeps a late call of the hook from touching dead
        // objects.
        QMutex mutex;
        QStringList begun;
        KvStore store(path());
        store.setBeforeLoad([&](const QString &name) {
            QMutexLocker lock(&mutex);
            begun.append(name);
        });
        // The second list names the containers to be read later; lists is in both, while small is
        // loaded right away.
        ASSERT_TRUE(store.openAllInBackground(
            { QStringLiteral("lists"), QStringLiteral("small") }, { QStringLiteral("lists") }));
        KvContainer *lists = store.container(QStringLiteral("lists"));
        ASSERT_NE(lists, nullptr);
        QSignalSpy loaded(lists, &KvContainer::loaded);
        // Waits for the loads already started but must not start the postponed one, as the next
        // check shows.
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(lists->isLoaded());
        {
            QMutexLocker lock(&mutex);
            QStringList sorted = begun;
            // Background loads may begin in any order, so the names are sorted before comparing.
            // The default container is among them although it was not asked for.
            sorted.sort();
            EXPECT_EQ(sorted, (QStringList { KvStore::defaultName(), QStringLiteral("small") }));
        }

        c.run(store, *lists);
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(lists->isLoaded());
        EXPECT_EQ(lists->read(QStringLiteral("a")), "[1]");
        EXPECT_TRUE(waits::until([&] { return loaded.count() == 1; }));
        // The container is already in, so this call must find nothing left to load; the count
        // below would otherwise be 2.
        store.startLaterLoads();
        ASSERT_TRUE(store.flush());
        QMutexLocker lock(&mutex);
        EXPECT_EQ(begun.count(QStringLiteral("lists")), 1);
        // Loading alone must not mark a container as changed.
        EXPECT_EQ(readFile(filePath(QStringLiteral("lists.json"))), file) << "nothing changed, nothing saved";
    }
}

// What is written to a container read later before its file is in wins over
// the file and is saved with the rest of it; an erase empties it; a damaged
// file is set aside at the first use, and what is written then is saved to a
// fresh one. A store that never used the container leaves its file alone.
TEST_F(KvStoreTest, ChangesBeforeAContainerReadLaterIsInKeepTheFileAroundThem)
{
    const QString listsFile = filePath(QStringLiteral("lists.json"));
    const QString damagedFile = filePath(QStringLiteral("damaged.json"));
    const QByteArray lists = R"({"a":[1],"b":[2]})";
    const QByteArray damaged = R"({"a":[1)";
    const QStringList both { QStringLiteral("lists"), QStringLiteral("damaged") };
    writeFile(listsFile, lists);
    writeFile(damagedFile, damaged);
    {
        KvStore store(path());
        // Opened for later and closed again without a use. Neither file may be read, so even the
        // damaged one keeps its name and contents.
        ASSERT_TRUE(store.openAllInBackground(both, both));
    }
    EXPECT_EQ(readFile(listsFile), lists);
    EXPECT_EQ(readFile(damagedFile), damaged);
    EXPECT_EQ(filesOf(QStringLiteral("damaged")), QStringList { QStringLiteral("damaged.json") });

    {
        std::promise<void> gate;
        std::shared_future<void> held = gate.get_future().share();
        KvStore store(path());
        // Holds back the load of lists alone, so that the writes below surely come before its file
        // is in.
        store.setBeforeLoad([held](const QString &name) {
            if (name == u"lists")
                held.wait();
        });
        QSignalSpy aside(&store, &KvStore::setAside);
        ASSERT_TRUE(store.openAllInBackground(both, both));
        KvContainer *box = store.container(QStringLiteral("lists"));
        // The first use here is a write, which must return without waiting: the gate is closed and
        // a waiting write would hang the test.
        ASSERT_TRUE(box->write(QStringLiteral("b"), "[20]"));
        ASSERT_TRUE(box->write(QStringLiteral("c"), "[3]"));
        EXPECT_EQ(box->read(QStringLiteral("b")), "[20]");
        // Saving now would replace the file with b and c alone and lose a, so the save has to wait
        // until the file is in.
        EXPECT_EQ(readFile(listsFile), lists) << "saved over a file not yet read";
        gate.set_value();
        // Nothing was written to a, so this read has to wait for the file and then finds it there.
        EXPECT_EQ(box->read(QStringLiteral("a")), "[1]");

        MessageLog log;
        KvContainer *broken = store.container(QStringLiteral("damaged"));
        // This first use triggers the load, which finds the damage. By the time it returns the
        // signal has been counted, so the next line needs no wait.
        EXPECT_TRUE(broken->isEmpty());
        EXPECT_EQ(aside.count(), 1);
        EXPECT_TRUE(log.all().contains(damagedFile)) << log.all().toStdString();
        ASSERT_TRUE(broken->write(QStringLiteral("a"), "[10]"));
        ASSERT_TRUE(store.flush());
    }
    // The result is merged: a from the file, b replaced, c added at the end.
    EXPECT_EQ(readFile(listsFile), QByteArrayLiteral(R"({"a":[1],"b":[20],"c":[3]})"));
    EXPECT_EQ(readFile(damagedFile), QByteArrayLiteral(R"({"a":[10]})"));
    const QStringList damagedFiles = filesOf(QStringLiteral("damaged"));
    ASSERT_EQ(damagedFiles.size(), 2) << damagedFiles.join(u' ').toStdString();
    EXPECT_EQ(readFile(filePath(damagedFiles[1])), damaged);

    {
        KvStore store(path());
        ASSERT_TRUE(store.openAllInBackground(both, both));
        // The container was never loaded. The erase has to beat the contents still waiting in the
        // file, and closing the store saves that.
        store.container(QStringLiteral("lists"))->erase();
    }
    // An empty container is saved as an empty object; an empty file would count as damaged at the
    // next start.
    EXPECT_EQ(readFile(listsFile), QByteArrayLiteral("{}"));
}

// The child keeps rewriting one big value and says how far it got; the
// parent kills it without warning at some point of that.
constexpr int bigSize = 12 * 1024 * 1024;

// Builds a value that proves itself whole: n stands at both ends and picks the letter between
// them, so n = 3 gives [3,"ddd...",3] and n = 27 starts over at b. A cut or a mix of two saves
// cannot equal bigValue(n).
QByteArray bigValue(int n)
{
    const QByteArray tag = QByteArray::number(n);
    return '[' + tag + ",\"" + QByteArray(bigSize, char('a' + n % 26)) + "\"," + tag + ']';
}

// Runs in a process of its own and gets the data folder as its first argument. The loop has no
// end, so the process stops when the parent kills it.
QUORVEL_TEST_CHILD(kvWriter)
{
    KvStore store(args.value(0));
    KvContainer *box = store.open(QStringLiteral("crash"));
    box->write(QStringLiteral("kept"), R"("written once")");
    for (int n = 0;; ++n) {
        box->write(QStringLiteral("big"), bigValue(n));
        // Flushed before the number is printed, so a line with n tells the parent that value n has
        // been saved.
        store.flush(60000);
        std::printf("%d\n", n);
        // Output to a pipe is buffered, and without this the parent would wait for lines that
        // still sit in the child.
        std::fflush(stdout);
    }
}

TEST_F(KvStoreTest, AWriterKilledMidWriteLeavesAWholeFile)
{
    // A save is under way when the folder holds anything but one whole file.
    auto midSave = [this] {
        const QFileInfoList files = dir().entryInfoList({ QStringLiteral("crash.json*") }, QDir::Files);
        // A lone file smaller than bigSize is an early save with the small value alone. A complete
        // big one is always larger, because the tags, quotes and brackets add to the 12,582,912
        // letters.
        return files.size() != 1 || files[0].size() < bigSize;
    };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        startTestChild(child, QStringLiteral("kvWriter"), { path() });
        ASSERT_TRUE(child.waitForStarted());
        int lines = 0;
        // The six rounds wait for 1, 2, 3, 1, 2 and 3 lines, so the kill comes at different ages
        // of the file.
        while (lines < round % 3 + 1) {
            ASSERT_TRUE(child.waitForReadyRead(30000)) << "the writer stopped talking";
            // One wake-up can bring several lines, so the count may pass the target; incomplete
            // lines are left for the next turn.
            while (child.canReadLine()) {
                child.readLine();
                ++lines;
            }
        }
        // Kill it while a save is in progress when that can be caught.
        for (int look = 0; look < 20000 && !midSave(); ++look)
            QThread::usleep(50);
        // The search for a save in progress gives up after 20,000 looks with a 50 microsecond
        // pause, at least a second in all, and then the child is killed anyway.
        child.kill(); // SIGKILL: no destructor, no flush
        // The child has to be gone before the folder is opened here, or two processes would be
        // working on the same file.
        child.waitForFinished();

        MessageLog log;
        KvStore store(path());
        KvContainer *box = store.open(QStringLiteral("crash"));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(log.all().contains(QStringLiteral("damaged"))) << log.all().toStdString();
        EXPECT_EQ(box->read(QStringLiteral("kept")), QByteArrayLiteral(R"("written once")"));
        const QByteArray big = box->read(QStringLiteral("big"));
        // Takes the digits between the bracket and the first comma: in [12,"... the comma is at 3,
        // so two characters are read from position 1.
        const int n = big.mid(1, big.indexOf(',') - 1).toInt();
        // The child counts from 0, so after three lines value 2 is known to be saved. A later one
        // may have been finished before the kill.
        EXPECT_GE(n, lines - 1);
        EXPECT_EQ(big, bigValue(n));
        // The killed save's temporary file is cleared away on opening.
        EXPECT_EQ(dir().entryList(QDir::Files), QStringList { QStringLiteral("crash.json") });
    }
}

TEST_F(KvStoreTest, AFullDiskKeepsThePreviousFileRetriesAndSaysSoOnce)
{
    KvStore store(path());
    KvContainer *box = store.open();
    ASSERT_TRUE(box->write(QStringLiteral("token"), R"({"access_token":"kept"})"));
    ASSERT_TRUE(store.flush());
    const QString file = filePath(QStringLiteral("default.json"));
    // The file's exact bytes, both for the comparison after the failed saves and for choosing a
    // limit just above its size.
    const QByteArray before = readFile(file);
    ASSERT_FALSE(before.isEmpty());

    QSignalSpy failed(&store, &KvStore::saveFailed);
    {
        MessageLog log;
        // Leaves 100 bytes more than the present file needs, so a save with a 64 KB value must
        // fail partway. The limit ends with this block.
        const FileSizeLimit full(rlim_t(before.size()) + 100);
        // Writing still succeeds, as it changes the value in memory; the failure shows in the
        // flush after it.
        ASSERT_TRUE(box->write(QStringLiteral("products"), '"' + QByteArray(64 * 1024, 'p') + '"'));
        EXPECT_FALSE(store.flush());
        ASSERT_TRUE(box->write(QStringLiteral("more"), '"' + QByteArray(64 * 1024, 'm') + '"'));
        EXPECT_FALSE(store.flush());
        // The old file is whole, nothing half-written lies beside it, and the
        // failure was said once however often the save was tried.
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(filesOf(QStringLiteral("default")), QStringList { QStringLiteral("default.json") });
        // Two flushes have failed by now, but the signal is sent once and carries the container's
        // name.
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toString(), u"default");
        EXPECT_TRUE(log.all().contains(file)) << log.all().toStdString();
        // The console names the file but must not show the token value stored in it.
        EXPECT_FALSE(log.all().contains(QStringLiteral("kept")));
        // The values stay in memory meanwhile.
        EXPECT_EQ(box->read(QStringLiteral("more")).size(), 64 * 1024 + 2);
    }
    // Room again: the next try saves everything.
    EXPECT_TRUE(store.flush());
    // The added slash must lead to the same folder. The size expected below is 65,538 bytes, 64 KB
    // of letters and two quotation marks.
    KvStore reopened(path() + QStringLiteral("/"));
    EXPECT_EQ(reopened.open()->read(QStringLiteral("more")).size(), 64 * 1024 + 2);
}

TEST_F(KvStoreTest, FilesBesideAContainerAreLeftAloneAndSavesAreTheOwnersOnly)
{
    // Shares the container's prefix but is not the store's own file, so opening and saving must
    // leave it alone.
    writeFile(filePath(QStringLiteral("user.json.backup")), "{\"a\":1}");
    writeFile(filePath(QStringLiteral("user.json.saving-Ab12Cd")), "{\"a\":");
    KvStore store(path());
    KvContainer *box = store.open(QStringLiteral("user"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->write(QStringLiteral("user"), R"({"id":1})"));
    ASSERT_TRUE(store.flush());
    // The leftover .saving- file is gone and the backup is still there, so the clearing goes by
    // the whole pattern and not by the prefix user.json alone.
    EXPECT_EQ(filesOf(QStringLiteral("user")),
        (QStringList { QStringLiteral("user.json"), QStringLiteral("user.json.backup") }));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(filePath(QStringLiteral("user.json"))).permissions() & others);
    // A data folder an earlier run made with the usual mode is closed up.
    const QString older = filePath(QStringLiteral("older"));
    ASSERT_TRUE(dir().mkdir(QStringLiteral("older")));
    // Readable and searchable by group and others, a common mode for new folders.
    QFile::setPermissions(older,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // No container is opened here, so making the store must be enough to take those rights away.
    const KvStore again(older);
    EXPECT_FALSE(QFileInfo(older).permissions() & others);
}

} // namespace
