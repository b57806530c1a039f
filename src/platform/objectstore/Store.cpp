/*
 * Opens a folder as an LMDB environment and gives access to its entities and type bindings.
 * Store::open checks the definition, then openCore claims the path, opens the environment,
 * compares the file's size with its last page, and brings format, model and value indexes up to
 * date in one write transaction. Damaged files surface as Damaged, on which open renames them and
 * tries once more with an empty store; other errors go to the caller. The Store and the boxes it
 * hands out work on one shared StoreCore, so close() ends the use of the core, not just of this
 * object.
 */
#include "platform/objectstore/Store.h"

#include "platform/Log.h"
#include "platform/objectstore/StoreCore.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <lmdb.h>

#include <cstring>
#include <variant>

namespace objectstore {

using namespace detail;

namespace {

// Format 2 adds the value indexes; a format 1 store is read and has its
// indexes built at open.
constexpr std::uint32_t formatVersion = 2;
constexpr std::uint32_t oldestReadableFormat = 1;

} // namespace

namespace detail {

// Runs the work on Qt's thread pool and hands its result or exception to the awaiting coroutine.
// The exception travels as a value in the variant because QtConcurrent would deliver one not
// derived from QException as QUnhandledException, and callers could no longer catch it by its
// type.
QCoro::Task<std::any> runOnWorker(std::function<std::any()> work)
{
    using Outcome = std::variant<std::any, std::exception_ptr>;
    QFuture<Outcome> future = QtConcurrent::run([work = std::move(work)]() -> Outcome {
        try {
            return work();
        } catch (...) {
            return std::current_exception();
        }
    });
    Outcome outcome = co_await future;
    if (auto *error = std::get_if<std::exception_ptr>(&outcome))
        std::rethrow_exception(*error);
    co_return std::get<std::any>(std::move(outcome));
}

} // namespace detail

void Store::inOneTransaction(const std::function<void()> &work)
{
    m_core->batch(work);
}

Store::Store(std::shared_ptr<detail::StoreCore> core, ModelDefinition definition)
    : m_core(std::move(core))
    , m_definition(std::move(definition))
{
}

Store::~Store()
{
    // Runs again after an explicit close(), so the core's close() has to bear a second call.
    close();
}

namespace {

// The store's files are damaged: cut short, overwritten, not LMDB at all.
// Unlike other failures (a newer format, a model that does not fit, a
// folder already open) these are set aside and the store starts afresh.
struct Damaged
{
    // Ends up in the warning that open() logs or, if the second try fails as well, in the
    // StoreError it throws.
    std::string why;
};

// Throws Damaged where LMDB's answer says the files themselves are bad.
void throwIfDamaged(int rc)
{
    // Other codes, success included, pass through silently, so callers still have to check rc
    // afterwards.
    if (rc == MDB_INVALID || rc == MDB_CORRUPTED || rc == MDB_PAGE_NOTFOUND || rc == MDB_BAD_TXN)
        throw Damaged { std::string("LMDB: ") + mdb_strerror(rc) };
}

// LMDB takes a file of zero bytes for a new store and writes a fresh one over
// it; any real store holds at least its two meta pages.
constexpr qint64 smallestStore = 2 * 4096;

// LMDB itself chooses these two names inside the folder it is given, so they cannot be changed
// here alone.
const QString dataFile = QStringLiteral("data.mdb");
const QString lockFile = QStringLiteral("lock.mdb");

// Opens the environment and returns a core ready for use, or throws with the environment closed
// again. The folder must exist already, since canonicalFilePath gives an empty path for a missing
// one.
std::shared_ptr<detail::StoreCore> openCore(
    const QString &directory, const ModelDefinition &definition, const StoreOptions &options)
{
    const QFileInfo data(QDir(directory).filePath(dataFile));
    // A missing file is a new store and passes; one of 4096 bytes is below 8192 and counts as
    // damaged. This runs before the path is claimed, so there is nothing to undo.
    if (data.exists() && data.size() < smallestStore)
        throw Damaged { "data.mdb holds " + std::to_string(data.size()) + " bytes" };
    // Symbolic links are resolved so that two names of one folder compare equal below.
    const QString path = QFileInfo(directory).canonicalFilePath();
    {
        std::lock_guard guard(openPathsMutex);
        // LMDB must not have the same environment open twice in one process, because closing one
        // would drop the file locks of the other.
        if (!openPaths.insert(path).second)
            throw StoreError("store: " + path.toStdString() + " is already open in this process");
    }
    auto core = std::make_shared<detail::StoreCore>();
    core->path = path;
    core->model = definition.model;
    try {
        check(mdb_env_create(&core->env), "creating the environment");
        // Has to be set before mdb_env_open. The transaction below opens four named databases, and
        // a new one added there counts against this limit.
        check(mdb_env_set_maxdbs(core->env, 5), "configuring the environment");
        check(mdb_env_set_mapsize(core->env, options.initialMapSize), "setting the map size");
        // MDB_NOTLS ties a reader slot to its transaction instead of its thread, so a thread may
        // hold several read transactions at once.
        unsigned flags = MDB_NOTLS;
        // OneSync skips the separate flush of the meta page: a system crash may undo the last
        // commit but leaves the file consistent. NoSync flushes nothing at commit, so such a crash
        // can lose commits or damage the file.
        if (options.durability == StoreOptions::Durability::OneSync)
            flags |= MDB_NOMETASYNC;
        else if (options.durability == StoreOptions::Durability::NoSync)
            flags |= MDB_NOSYNC;
        const QByteArray native = QFile::encodeName(path);
        // The store holds staff password hashes: its files are the user's alone.
        const int rc = mdb_env_open(core->env, native.constData(), flags, 0600);
        if (rc != MDB_SUCCESS) {
            // LMDB wants the handle closed even when opening failed. Clearing the pointer keeps
            // core->close() in the handler below from closing it a second time.
            mdb_env_close(core->env);
            core->env = nullptr;
            throwIfDamaged(rc);
            lmdbFailure(("opening " + path.toStdString()).c_str(), rc);
        }
        // A file cut short below its last page would fault (SIGBUS) on the
        // first read of a missing page: compare before anything is read.
        MDB_envinfo info;
        MDB_stat stat;
        mdb_env_info(core->env, &info);
        mdb_env_stat(core->env, &stat);
        core->pageSize = stat.ms_psize;
        // Page numbers start at 0: with last page 9 and pages of 4096 bytes the file must hold 10
        // * 4096 = 40960 bytes. A longer file is fine.
        const qint64 needed = (qint64(info.me_last_pgno) + 1) * qint64(stat.ms_psize);
        const qint64 size = QFileInfo(QDir(path).filePath(dataFile)).size();
        if (size < needed)
            throw Damaged { "data.mdb holds " + std::to_string(size) + " of " + std::to_string(needed)
                + " bytes" };
        // One transaction covers all of the set-up, so it takes effect as a whole or not at all.
        // The database handles become usable by later transactions once it commits.
        core->write([&](MDB_txn *txn) {
            const auto open = [&](const char *name, MDB_dbi *dbi, const char *what) {
                const int orc = mdb_dbi_open(txn, name, MDB_CREATE, dbi);
                throwIfDamaged(orc);
                check(orc, what);
            };
            open("objects", &core->objects, "opening the records");
            open("unique", &core->uniques, "opening the unique index");
            // One key may hold many sorted values here, and MDB_DUPFIXED requires the values under
            // a key to have the same size.
            const int irc
                = mdb_dbi_open(txn, "index", MDB_CREATE | MDB_DUPSORT | MDB_DUPFIXED, &core->values);
            throwIfDamaged(irc);
            check(irc, "opening the value indexes");
            open("meta", &core->meta, "opening the store's meta data");
            std::string formatKey = "format", modelKey = "model";
            MDB_val fk = val(formatKey), fv;
            int frc = mdb_get(txn, core->meta, &fk, &fv);
            if (frc == MDB_SUCCESS || frc == MDB_NOTFOUND) {
                // A new store has no entry and starts from the current version, so it passes the
                // range check. An entry that is not 4 bytes long stays 0 and is refused.
                std::uint32_t stored = formatVersion;
                if (frc == MDB_SUCCESS) {
                    stored = 0;
                    if (fv.mv_size == 4)
                        std::memcpy(&stored, fv.mv_data, 4);
                }
                if (stored < oldestReadableFormat || stored > formatVersion)
                    throw StoreError("store: " + path.toStdString() + " has format " + std::to_string(stored)
                        + "; this program reads formats " + std::to_string(oldestReadableFormat) + " to "
                        + std::to_string(formatVersion));
                // Format 1 is accepted and overwritten with 2. Format 3 has already been refused
                // with a StoreError, not Damaged, so its files stay in place.
                if (frc == MDB_NOTFOUND || stored != formatVersion) {
                    // Written before the model check below: a refused model
                    // aborts this transaction and leaves the old format.
                    std::uint32_t version = formatVersion;
                    MDB_val v { 4, &version };
                    check(mdb_put(txn, core->meta, &fk, &v, 0), "writing the format");
                }
            } else {
                throwIfDamaged(frc);
                check(frc, "reading the format");
            }
            std::string given = serializeModel(definition.model);
            MDB_val mk = val(modelKey), mv;
            const int mrc = mdb_get(txn, core->meta, &mk, &mv);
            // Stays true for a new store, whose model has yet to be written. If the stored text
            // equals the given one, both the compatibility check and the write are skipped.
            bool modelChanged = true;
            if (mrc == MDB_SUCCESS) {
                // Points into LMDB's page and holds only until the next write in this transaction,
                // so it is compared and parsed before the mdb_put below.
                const std::string_view stored(static_cast<const char *>(mv.mv_data), mv.mv_size);
                modelChanged = stored != given;
                if (modelChanged)
                    checkCompatible(parseModel(stored), definition.model);
            } else if (mrc != MDB_NOTFOUND) {
                throwIfDamaged(mrc);
                check(mrc, "reading the model");
            }
            if (modelChanged) {
                MDB_val v = val(given);
                check(mdb_put(txn, core->meta, &mk, &v, 0), "writing the model");
            }
            // Shares the transaction with the format entry, so a store cannot end up marked as
            // format 2 with its indexes only partly built.
            syncValueIndexes(*core, txn);
            return 0;
        });
    } catch (...) {
        // Must also release the claim on the path, or the second attempt in Store::open would find
        // the folder already open. The bare throw keeps the type, by which open() recognises
        // Damaged.
        core->close();
        throw;
    }
    return core;
}

// Renames the store's files to "<file>.damaged-<time>" beside them. Gives the
// new name of the data file.
QString setAside(const QString &directory)
{
    QDir dir(directory);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString suffix = QStringLiteral(".damaged-") + stamp;
    // The stamp counts whole seconds, so a second incident within one second gets -1, the next -2.
    // Both names are tested so that the pair can share a suffix.
    for (int n = 1; dir.exists(dataFile + suffix) || dir.exists(lockFile + suffix); ++n)
        suffix = QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    const QString kept = dir.filePath(dataFile + suffix);
    // QFile::rename does not overwrite an existing file. A failure has to stop here, since a
    // second try would meet the same damaged file.
    if (!QFile::rename(dir.filePath(dataFile), kept))
        throw StoreError(
            "store: the damaged " + dir.filePath(dataFile).toStdString() + " cannot be set aside");
    // The lock file only holds readers of this run; it goes with its store.
    if (dir.exists(lockFile) && !QFile::rename(dir.filePath(lockFile), dir.filePath(lockFile + suffix)))
        dir.remove(lockFile);
    return kept;
}

} // namespace

std::shared_ptr<Store> Store::open(const QString &directory, ModelDefinition definition, StoreOptions options)
{
    // The definition is checked before the disk is touched, so a bad one leaves no folder behind.
    validateModel(definition.model);
    for (const auto &[type, binding] : definition.bindings)
        if (!binding)
            throw StoreError("store: an empty binding");
    if (!QDir().mkpath(directory))
        throw StoreError("store: cannot create the folder " + directory.toStdString());
    QFile::setPermissions(
        directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::shared_ptr<detail::StoreCore> core;
    QString damagedFile;
    try {
        core = openCore(directory, definition, options);
    } catch (const Damaged &damage) {
        // Never written over: the old files stay for whoever can mend them.
        damagedFile = setAside(directory);
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("Object store: %1 is damaged (%2); its files were kept as %3 and "
                              "the store starts empty")
                   .arg(QDir::toNativeSeparators(directory), QString::fromStdString(damage.why),
                       QDir::toNativeSeparators(damagedFile));
        // With data.mdb out of the way LMDB creates a new one. There is no third try, and Damaged
        // is turned into a StoreError because callers cannot name a type local to this file.
        try {
            core = openCore(directory, definition, options);
        } catch (const Damaged &again) {
            throw StoreError("store: " + directory.toStdString() + " cannot be opened: " + again.why);
        }
    }
    // The definition is moved only now, as both attempts above need it intact.
    auto store = std::shared_ptr<Store>(new Store(std::move(core), std::move(definition)));
    // Empty when the store opened without setting files aside.
    store->m_damagedFile = damagedFile;
    return store;
}

void Store::close()
{
    m_core->close();
}

bool Store::isOpen() const
{
    // The answer holds only for the moment of the call: another thread may close the store right
    // after the lock is released.
    std::shared_lock guard(m_core->lock);
    return !m_core->closed;
}

const ModelInfo &Store::model() const
{
    return m_definition.model;
}

QString Store::directory() const
{
    // The canonical path, which can differ from the one passed to open().
    return m_core->path;
}

std::size_t Store::mapSize() const
{
    return m_core->mapSize();
}

RawBox Store::rawBox(std::uint32_t entityId) const
{
    // Looked up in this Store's own definition, so the entity pointer handed to the box comes from
    // m_definition and not from the core's model.
    const ModelEntity *entity = m_definition.model.entity(entityId);
    if (!entity)
        throw StoreError("store: the model has no entity " + std::to_string(entityId));
    return RawBox(m_core, entity);
}

std::shared_ptr<const void> Store::bindingFor(const std::type_info &type) const
{
    // The lookup is by exact type, so a base class's binding is not found for a derived type. The
    // result is never null, because open() refuses empty bindings, but it is untyped and the
    // caller must cast it back to the type that was registered.
    auto it = m_definition.bindings.find(std::type_index(type));
    if (it == m_definition.bindings.end())
        throw StoreError(std::string("store: no binding for the type ") + type.name());
    return it->second;
}

} // namespace objectstore
