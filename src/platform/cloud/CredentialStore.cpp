#include "platform/cloud/CredentialStore.h"

#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QPointer>
#include <qt6keychain/keychain.h>

void CredentialStore::write(const QString &key, const QByteArray &value)
{
    if (m_values.contains(key) && m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    persist(key, value, false);
    Q_EMIT changed(key);
}

void CredentialStore::remove(const QString &key)
{
    if (!m_values.remove(key))
        return;
    persist(key, {}, true);
    Q_EMIT changed(key);
}

void CredentialStore::persist(const QString &, const QByteArray &, bool) { }

KeychainCredentialStore::KeychainCredentialStore(const QString &service, QObject *parent)
    : CredentialStore(parent)
    , m_service(service)
{
}

void KeychainCredentialStore::serviceFailed(const QString &reason)
{
    if (!m_available)
        return;
    m_available = false;
    // The reason comes from the service and never holds a value.
    qWarning().noquote() << QStringLiteral(
        "No credential store answers (%1): the session will not be remembered after this run.")
                                .arg(reason);
}

QCoro::Task<> KeychainCredentialStore::load(QStringList keys)
{
    QPointer<KeychainCredentialStore> self(this);
    for (const QString &key : keys) {
        if (!self || !m_available)
            co_return;
        auto *job = new QKeychain::ReadPasswordJob(m_service, this);
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        if (!self)
            co_return;
        if (job->error() == QKeychain::NoError)
            preload(key, job->binaryData());
        else if (job->error() != QKeychain::EntryNotFound)
            serviceFailed(job->errorString());
        job->deleteLater();
    }
}

void KeychainCredentialStore::persist(const QString &key, const QByteArray &value, bool removed)
{
    if (!m_available)
        return;
    QKeychain::Job *job = nullptr;
    if (removed) {
        auto *del = new QKeychain::DeletePasswordJob(m_service, this);
        job = del;
    } else {
        auto *put = new QKeychain::WritePasswordJob(m_service, this);
        put->setBinaryData(value);
        job = put;
    }
    job->setInsecureFallback(false);
    job->setKey(key);
    QPointer<KeychainCredentialStore> self(this);
    connect(job, &QKeychain::Job::finished, this, [self, removed](QKeychain::Job *done) {
        if (!self || done->error() == QKeychain::NoError)
            return;
        if (removed && done->error() == QKeychain::EntryNotFound)
            return;
        self->serviceFailed(done->errorString());
    });
    job->start();
}
