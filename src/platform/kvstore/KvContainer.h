#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <functional>
#include <type_traits>
#include <utility>

class KvStore;

// One named container: a map from key to JSON value, served from memory and
// saved as one JSON object file by the store's writer thread.
//
// Values are compact JSON text (a number stays "1500.0" or "1500", object
// keys keep their order); a key that holds nothing reads as a null array.
// Every method may be called from any thread. `changed` is emitted in the
// thread that made the change, once per key that really changed; connect
// with a context object to have it delivered in your own thread.
//
// A change is in memory at once and on disk soon after; `flush` waits for
// the disk. Writes that follow each other quickly are saved together: the
// file always holds the last state, never a half-written one.
//
// A container the store loads in the background is usable at once: a read
// waits for its file unless the key was written since, and a write made
// meanwhile is kept over what the file holds and saved once it is loaded.
// One opened to be read later waits for its first use (or startLoading())
// before its file is read at all; from then on it is like the others.
class KvContainer : public QObject
{
    Q_OBJECT

public:
    ~KvContainer() override;

    QString name() const { return m_name; }
    QString filePath() const { return m_path; }

    // False while the store still loads the file in the background, or has
    // not begun to; then `loaded` follows, in the container's thread.
    bool isLoaded() const;
    // Begins reading the file of a container opened to be read later, on the
    // store's loaders; nothing when it is loaded or on its way. A read, a
    // write or a removal begins it too.
    void startLoading();

    QByteArray read(const QString &key) const;
    bool hasData(const QString &key) const;
    QStringList keys() const;
    bool isEmpty() const;

    // Stores any JSON text (kept compact). When `json` is not one JSON value
    // nothing changes and false comes back.
    bool write(const QString &key, const QByteArray &json);
    void remove(const QString &key);
    // Removes every key.
    void erase();

    // Waits until every change made so far is on disk (for this container
    // and every other of its store). False when `timeoutMs` ran out first.
    bool flush(int timeoutMs = 10000);

    // Calls `callback(value)` in `context`'s thread after each change of
    // `key`, with the value then held (a null array once removed).
    template<typename Callback>
    QMetaObject::Connection watch(const QString &key, const QObject *context, Callback &&callback)
    {
        static_assert(std::is_invocable_v<Callback, const QByteArray &>,
            "the callback takes the new value as const QByteArray &");
        return connect(this, &KvContainer::changed, context,
            [this, key, callback = std::forward<Callback>(callback)](const QString &changedKey) {
                if (changedKey == key)
                    callback(read(key));
            });
    }

Q_SIGNALS:
    void changed(const QString &key);
    void loaded();

private:
    friend class KvStore;
    friend class KvWriter;

    KvContainer(KvStore *store, const QString &name, const QString &path);
    // Loads the file; false only when an existing file cannot be read at all.
    bool load();
    // For a load in the background: false when the file exists but cannot
    // be opened; otherwise the container waits for finishLoad().
    bool beginLoad();
    // Reads and parses the file (on a loader thread) and puts what it holds
    // under the changes made meanwhile.
    void finishLoad();
    // Takes the parsed members of the file, or none when it could not be read
    // (`persist` false: the file stays as it is and nothing is saved over it).
    void takeLoaded(QList<QPair<QString, QByteArray>> members, bool persist);
    // With m_mutex held: begins a load that waits for the container's first
    // use, and waits until the file is in.
    void waitLoaded() const;
    // With m_mutex held: begins a load that waits for the container's first use.
    void startPendingLoad() const;
    // Writes the file whole or not at all; false (with a console line) when
    // the old file had to stay.
    bool save();
    void scheduleSave();

    KvStore *m_store;
    const QString m_name;
    const QString m_path;

    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_values;
    QStringList m_order; // keys in the order they were first written
    bool m_persist = true;
    // While a background load runs: the keys written since (their values are
    // in m_values), and whether a save waits for the load.
    bool m_loaded = true;
    QSet<QString> m_writtenWhileLoading;
    bool m_saveAfterLoad = false;
    mutable QWaitCondition m_loadedCondition;
    // Set while the container waits for its first use to begin its load:
    // hands that load to the store's loaders.
    mutable std::function<void()> m_pendingLoad;
    bool m_queued = false; // guarded by the writer's lock
};
