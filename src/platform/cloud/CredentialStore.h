#pragma once

#include "platform/Singleton.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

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
    // For loaders: fills memory without persisting again.
    void preload(const QString &key, const QByteArray &value) { m_values.insert(key, value); }

private:
    QHash<QString, QByteArray> m_values;
};

// Memory only: for tests, and for a run without a credential service.
using MemoryCredentialStore = CredentialStore;

// The operating system's credential service through QtKeychain (the Secret
// Service on Linux, the Credential Manager on Windows). Where no service
// answers, the values live in memory for this run only: one console line
// says the session will not be remembered; nothing falls back to a file.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    explicit KeychainCredentialStore(const QString &service, QObject *parent = nullptr);

    // Reads `keys` from the service into memory. Completes when every read
    // has answered; a key the service does not hold stays absent.
    QCoro::Task<> load(QStringList keys);
    bool available() const { return m_available; }

protected:
    void persist(const QString &key, const QByteArray &value, bool removed) override;

private:
    void serviceFailed(const QString &reason);

    QString m_service;
    bool m_available = true;
};
