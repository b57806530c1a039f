#pragma once

#include "platform/cloud/CredentialStore.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <optional>

// A credential service holding the session's secrets in memory. Its reads
// wait until the test opens the gate (open from the start: `gated` false),
// and note the thread they ran on; its writes are recorded.
class HeldCredentials final : public CredentialService
{
public:
    explicit HeldCredentials(QHash<QString, QByteArray> held, bool gated = false)
        : m_held(std::move(held))
    {
        if (!gated)
            m_gate.release();
    }

    void open() { m_gate.release(); }

    Read read(const QString &, const QStringList &keys) override
    {
        m_gate.acquire();
        QMutexLocker lock(&m_mutex);
        m_readOn = QThread::currentThread();
        Read out;
        for (const QString &key : keys)
            if (m_held.contains(key))
                out.values.insert(key, m_held.value(key));
        return out;
    }

    QString write(const QString &, const QString &key, const std::optional<QByteArray> &value) override
    {
        QMutexLocker lock(&m_mutex);
        if (value)
            m_held.insert(key, *value);
        else
            m_held.remove(key);
        ++m_writes;
        return {};
    }

    QThread *readOn() const
    {
        QMutexLocker lock(&m_mutex);
        return m_readOn;
    }
    QHash<QString, QByteArray> held() const
    {
        QMutexLocker lock(&m_mutex);
        return m_held;
    }
    int writes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_writes;
    }

private:
    mutable QMutex m_mutex;
    QSemaphore m_gate;
    QHash<QString, QByteArray> m_held;
    QThread *m_readOn = nullptr;
    int m_writes = 0;
};
