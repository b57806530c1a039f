/*
 * Answers GET requests from an in-memory table, so code that loads pictures goes through its
 * normal reply handling without a socket. After install(), the engine calls create() for its
 * access managers; each GET passes through take(), which counts it and looks it up under one lock,
 * and the reply then works on its own Fixture. The lock matters because engines may load pictures
 * from worker threads. The engine and the managers keep plain pointers to this object, so it must
 * outlive them.
 */
#include "platform/media/PictureFixtures.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTimer>

namespace {

// One answer from the fixtures: its bytes, or "content not found".
class FixtureReply : public QNetworkReply
{
public:
    FixtureReply(const QNetworkRequest &request, PictureFixtures::Fixture fixture, QObject *parent)
        : QNetworkReply(parent)
        , m_fixture(std::move(fixture))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        // Reads fail on a device that is not open. Unbuffered sends them straight to readData(),
        // where m_offset tracks the position.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // Answered on the event loop, as a network reply would be.
        QTimer::singleShot(0, this, [this] { answer(); });
    }

    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        Q_EMIT errorOccurred(OperationCanceledError);
        Q_EMIT finished();
    }
    qint64 bytesAvailable() const override
    {
        // With 10 bytes served and 4 read, 6 remain, plus whatever QIODevice holds itself, for
        // instance after a peek.
        return m_fixture.bytes.size() - m_offset + QIODevice::bytesAvailable();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_fixture.bytes.size()) - m_offset);
        // Zero means nothing to read for now, -1 the end of the data; the difference hangs on
        // whether the reply has finished.
        if (n <= 0)
            return isFinished() ? -1 : 0;
        memcpy(data, m_fixture.bytes.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }

private:
    void answer()
    {
        // An abort() before the timer fires has already emitted finished(), which must not come a
        // second time.
        if (isFinished())
            return;
        if (!m_fixture.found) {
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 404);
            setError(ContentNotFoundError, QStringLiteral("No such picture"));
            // Set before the signals, so that a handler asking isFinished() gets true.
            setFinished(true);
            Q_EMIT errorOccurred(ContentNotFoundError);
            Q_EMIT finished();
            return;
        }
        const qint64 size = m_fixture.bytes.size();
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        if (m_fixture.announceTotal)
            setHeader(QNetworkRequest::ContentLengthHeader, size);
        // Status and length are in place by now for handlers that read them. In the progress
        // signal, -1 is Qt's mark for an unknown total.
        Q_EMIT metaDataChanged();
        Q_EMIT downloadProgress(size, m_fixture.announceTotal ? size : -1);
        Q_EMIT readyRead();
        setFinished(true);
        Q_EMIT finished();
    }

    PictureFixtures::Fixture m_fixture;
    qint64 m_offset = 0;
};

class FixtureAccess : public QNetworkAccessManager
{
public:
    FixtureAccess(PictureFixtures *fixtures, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_fixtures(fixtures)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        Q_UNUSED(data)
        PictureFixtures::Fixture fixture;
        // Other operations are neither counted nor looked up; their fixture keeps `found` false
        // and ends as a 404.
        if (op == GetOperation)
            fixture = m_fixtures->take(request.url());
        return new FixtureReply(request, fixture, this);
    }

private:
    PictureFixtures *m_fixtures;
};

} // namespace

void PictureFixtures::serve(const QUrl &url, const QByteArray &bytes, bool announceTotal)
{
    const QMutexLocker lock(&m_mutex);
    // Serving an address again replaces its earlier fixture.
    m_fixtures.insert(url, Fixture { bytes, announceTotal, true });
}

void PictureFixtures::forget(const QUrl &url)
{
    const QMutexLocker lock(&m_mutex);
    // The request count of the address stays.
    m_fixtures.remove(url);
}

int PictureFixtures::requests(const QUrl &url) const
{
    const QMutexLocker lock(&m_mutex);
    return m_requests.value(url);
}

int PictureFixtures::totalRequests() const
{
    const QMutexLocker lock(&m_mutex);
    int n = 0;
    for (int v : m_requests)
        n += v;
    return n;
}

PictureFixtures::Fixture PictureFixtures::take(const QUrl &url)
{
    const QMutexLocker lock(&m_mutex);
    // Counts addresses never served too: operator[] starts them at 0, and value() below then gives
    // a default Fixture, whose `found` is false.
    ++m_requests[url];
    return m_fixtures.value(url);
}

QNetworkAccessManager *PictureFixtures::create(QObject *parent)
{
    return new FixtureAccess(this, parent);
}

void PictureFixtures::install(QQmlEngine &engine)
{
    engine.setNetworkAccessManagerFactory(this);
}
