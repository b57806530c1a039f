#pragma once

#include "platform/Singleton.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

// Secrets of the session (server tokens, the guest's token, the sign-in
// provider's tokens), kept apart from the key-value containers so that they
// never land in a data file in the clear.
//
// Reads are served from memory, so any code can read at once; writes change
// memory at once and reach the backing store afterwards. Values are never
// printed. Everything runs on the thread that owns the object.
class CredentialStore : public QObject, public Singleton<CredentialStore>
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Empty when nothing is held under the key.
    QByteArray read(const QString &key) const { return m_values.value(key); }
    bool contains(const QString &key) const { return m_values.contains(key); }
    void write(const QString &key, const QByteArray &value);
    void remove(const QString &key);

Q_SIGNALS:
    void changed(const QString &key);

protected:
    // Called after memory changed; the default keeps nothing beyond memory.
    virtual void persist(const QString &key, const QByteArray &value, bool removed);
    // For loaders: fills memory without persisting again. A key written or
    // removed since the load began keeps that newer state.
    void preload(const QString &key, const QByteArray &value);
    // Marks the start of a load: the keys changed from here on are the
    // caller's, not the loaded values'.
    void beginLoad();
    void endLoad();

private:
    void noteChange(const QString &key);

    QHash<QString, QByteArray> m_values;
    QSet<QString> m_changedDuringLoad;
    bool m_loading = false;
};

// Memory only: for tests, and for a run without a credential service.
using MemoryCredentialStore = CredentialStore;

// A credential service's reads and writes. Both run on the one keychain
// thread of the process, one call at a time, never on the UI thread.
class CredentialService
{
public:
    struct Read
    {
        QHash<QString, QByteArray> values; // the keys the service holds
        QString failure = {}; // empty when the service answered
    };
    virtual ~CredentialService() = default;
    virtual Read read(const QString &service, const QStringList &keys) = 0;
    // `value` empty: the key is removed. Returns the failure, empty on success.
    virtual QString write(const QString &service, const QString &key, const std::optional<QByteArray> &value)
        = 0;
};

// The operating system's credential service through QtKeychain (the Secret
// Service on Linux, the Credential Manager on Windows), or the one given.
// Where no service answers, the values live in memory for this run only:
// one console line says the session will not be remembered; nothing falls
// back to a file.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    explicit KeychainCredentialStore(
        const QString &service, std::shared_ptr<CredentialService> backend = {}, QObject *parent = nullptr);

    // Reads `keys` from the service into memory on the keychain thread.
    // Completes when every read has answered; a key the service does not
    // hold stays absent, and a key written or removed meanwhile keeps what
    // was written. With `after`, the service is asked only once that has
    // finished (nothing is read when it is cancelled), and what is written
    // or removed from this call on still wins over what the read brings.
    QCoro::Task<> load(QStringList keys, QFuture<void> after = {});
    bool available() const { return m_available->load(); }

protected:
    void persist(const QString &key, const QByteArray &value, bool removed) override;

private:
    QString m_service;
    std::shared_ptr<CredentialService> m_backend;
    // Shared with the keychain thread's calls, which may end after this object.
    std::shared_ptr<std::atomic<bool>> m_available = std::make_shared<std::atomic<bool>>(true);
};
