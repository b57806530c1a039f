#include "platform/cloud/CredentialStore.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <qt6keychain/keychain.h>

void CredentialStore::write(const QString &key, const QByteArray &value)
{
    if (m_values.contains(key) && m_values.value(key) == value)
        return;
    noteChange(key);
    m_values.insert(key, value);
    persist(key, value, false);
    Q_EMIT changed(key);
}

void CredentialStore::remove(const QString &key)
{
    noteChange(key);
    if (!m_values.remove(key)) {
        // Not read yet: the service may still hold it.
        if (m_loading)
            persist(key, {}, true);
        return;
    }
    persist(key, {}, true);
    Q_EMIT changed(key);
}

void CredentialStore::persist(const QString &, const QByteArray &, bool) { }

void CredentialStore::noteChange(const QString &key)
{
    if (m_loading)
        m_changedDuringLoad.insert(key);
}

void CredentialStore::beginLoad()
{
    m_changedDuringLoad.clear();
    m_loading = true;
}

void CredentialStore::endLoad()
{
    m_changedDuringLoad.clear();
    m_loading = false;
}

void CredentialStore::preload(const QString &key, const QByteArray &value)
{
    if (!m_changedDuringLoad.contains(key))
        m_values.insert(key, value);
}

namespace {

// QtKeychain runs its jobs one at a time from a queue that lives on the thread
// of its first job, so every job of the process is made on this one thread:
// the service's libraries, its bus connection and its replies stay off the
// UI thread, and a job never waits on a thread that has ended.
QObject *keychainThreadContext()
{
    static QThread *thread = nullptr;
    static QObject *context = nullptr;
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("keychain"));
        context = new QObject;
        context->moveToThread(thread);
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
            delete context;
            delete thread;
            context = nullptr;
            thread = nullptr;
        });
    }
    return context;
}

// Starts a job and waits for its end on the keychain thread.
void runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.start();
    loop.exec();
}

class SystemCredentialService final : public CredentialService
{
public:
    Read read(const QString &service, const QStringList &keys) override
    {
        Read out;
        for (const QString &key : keys) {
            QKeychain::ReadPasswordJob job(service);
            job.setKey(key);
            runJob(job);
            if (job.error() == QKeychain::NoError) {
                out.values.insert(key, job.binaryData());
            } else if (job.error() != QKeychain::EntryNotFound) {
                out.failure = job.errorString();
                break;
            }
        }
        return out;
    }

    QString write(const QString &service, const QString &key, const std::optional<QByteArray> &value) override
    {
        if (!value) {
            QKeychain::DeletePasswordJob job(service);
            job.setKey(key);
            runJob(job);
            return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound
                ? QString()
                : job.errorString();
        }
        QKeychain::WritePasswordJob job(service);
        job.setKey(key);
        job.setBinaryData(*value);
        runJob(job);
        return job.error() == QKeychain::NoError ? QString() : job.errorString();
    }
};

// Says once, from whichever thread, that the service did not answer.
void serviceFailed(std::atomic<bool> &available, const QString &reason)
{
    if (!available.exchange(false))
        return;
    // The reason comes from the service and never holds a value.
    qCWarning(lcPlatform).noquote() << QStringLiteral(
        "No credential store answers (%1): the session will not be remembered after this run.")
                                           .arg(reason);
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(
    const QString &service, std::shared_ptr<CredentialService> backend, QObject *parent)
    : CredentialStore(parent)
    , m_service(service)
    , m_backend(backend ? std::move(backend) : std::make_shared<SystemCredentialService>())
{
}

QCoro::Task<> KeychainCredentialStore::load(QStringList keys, QFuture<void> after)
{
    QPointer<KeychainCredentialStore> self(this);
    beginLoad();
    if (after.isValid()) {
        co_await after;
        if (!self)
            co_return;
        if (after.isCanceled()) {
            endLoad();
            co_return;
        }
    }
    auto promise = std::make_shared<QPromise<CredentialService::Read>>();
    QFuture<CredentialService::Read> reading = promise->future();
    promise->start();
    QMetaObject::invokeMethod(keychainThreadContext(),
        [promise, backend = m_backend, service = m_service, keys = std::move(keys), available = m_available] {
            CredentialService::Read read;
            if (available->load())
                read = backend->read(service, keys);
            promise->addResult(std::move(read));
            promise->finish();
        });
    const CredentialService::Read read = co_await reading;
    if (!self)
        co_return;
    if (!read.failure.isEmpty())
        serviceFailed(*m_available, read.failure);
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it)
        preload(it.key(), it.value());
    endLoad();
}

void KeychainCredentialStore::persist(const QString &key, const QByteArray &value, bool removed)
{
    if (!m_available->load())
        return;
    std::optional<QByteArray> kept;
    if (!removed)
        kept = value;
    // Queued behind any read: the keychain thread takes one call at a time.
    QMetaObject::invokeMethod(keychainThreadContext(),
        [backend = m_backend, service = m_service, key, kept = std::move(kept), available = m_available] {
            if (!available->load())
                return;
            const QString failure = backend->write(service, key, kept);
            if (!failure.isEmpty())
                serviceFailed(*available, failure);
        });
}

#include "moc_CredentialStore.cpp"
