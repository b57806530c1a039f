/*
 * Runs a download button from tap to opened or shared file. tap() and doubleTap() start
 * fetchAndHand() detached; it holds the loading flag during getFile(), which answers from the
 * cache or downloads with the headers of headersFor(). The result then goes to the hand-off, or a
 * message tells why it did not. The loading flag is what keeps a second fetch from starting.
 */
#include "widgets/DownloadFile.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/LogText.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/media/FileHandoff.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QPointer>

DownloadFile::DownloadFile(QObject *parent)
    : QObject(parent)
{
}

void DownloadFile::setServices(FileCache *cache, FileHandoff *handoff, MessageService *messages)
{
    m_cache = cache;
    m_handoff = handoff;
    m_messages = messages;
}

void DownloadFile::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    // Fills in just what setServices() has not handed over, so doubles given earlier stay. The
    // message service is looked up later, when there is something to show.
    if (!m_cache)
        m_cache = services.find<FileCache>();
    if (!m_handoff)
        m_handoff = services.find<FileHandoff>();
}

void DownloadFile::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

bool DownloadFile::isApiOrigin(const QUrl &url)
{
    const QUrl api = BaseService::currentBaseUrl();
    const int defaultPort = api.scheme() == QLatin1String("https") ? 443 : 80;
    return url.scheme() == api.scheme() && url.host().compare(api.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort) == api.port(defaultPort);
}

RequestHeaders DownloadFile::headersFor(const QUrl &url)
{
    RequestHeaders headers;
    if (isApiOrigin(url)) {
        // The session's token, as every request to the service carries it.
        const QString token = BaseService::capture().accessToken;
        headers.append({ QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toUtf8() });
    }
    headers.append(
        { QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded") });
    return headers;
}

// The address is taken by value because the coroutine may outlive the caller's string. An empty
// result stands for failure.
QCoro::Task<FetchedFile> DownloadFile::getFile(QString url, bool redownload)
{
    qCDebug(lcViews).noquote() << logText(url);
    const QUrl address(url);
    FileCache *cache = m_cache;
    if (!cache) {
        qCWarning(lcViews).noquote() << QStringLiteral("download failed: no file cache");
        co_return FetchedFile {};
    }
    if (!redownload) {
        if (const auto kept = cache->lookup(address)) {
            const QString copy = *kept;
            co_return FetchedFile { .file = copy };
        }
    }
    qCDebug(lcViews).noquote() << QStringLiteral("not in cache downloading");
    const RequestHeaders headers = headersFor(address);
    auto download = cache->download(address, headers);
    const auto file = co_await download;
    if (!file)
        qCWarning(lcViews).noquote() << QStringLiteral("download failed");
    co_return file;
}

QCoro::Task<> DownloadFile::fetchAndHand(bool redownload)
{
    if (m_loading)
        co_return;
    // The button may be destroyed while the download runs, so the pointer is checked after the
    // await before any member is touched.
    QPointer<DownloadFile> self(this);
    setLoading(true);
    const QString url = m_url;
    auto fetch = getFile(url, redownload);
    const auto file = co_await fetch;
    if (!self)
        co_return;
    // Cleared before the result is looked at, so the button is released on each path below,
    // failures included.
    setLoading(false);
    if (file.cut != FetchedFile::Cut::No) {
        MessageService *bars = m_messages ? m_messages : ProgramServices::findFor<MessageService>(this);
        if (bars)
            bars->showError(file.cut == FetchedFile::Cut::TooLarge
                    ? tr_("The file is too large to download.")
                    : tr_("The download took too long and was stopped. Please try again."));
    }
    // A failure that was not a cut ends here without a message; getFile() has logged it.
    if (!file || !m_handoff)
        co_return;
    // Sharing comes before the document check, so a file of any kind can be shared while opening
    // is limited to documents.
    if (m_share) {
        m_handoff->share(*file);
        co_return;
    }
    if (shownKindSuffix(*file).isEmpty()) {
        // The default application of a program or a script runs it.
        qCWarning(lcViews).noquote() << QStringLiteral("not opened, not a document:") << logText(url);
        MessageService *bars = m_messages ? m_messages : ProgramServices::findFor<MessageService>(this);
        if (bars)
            bars->showError(tr_("This file is not a document and was not opened."));
        co_return;
    }
    m_handoff->open(*file);
}

void DownloadFile::tap()
{
    startDetached(fetchAndHand(false), QStringLiteral("download"));
}

void DownloadFile::doubleTap()
{
    // Passing true skips the cache lookup in getFile(), so the file is fetched even when a copy is
    // kept.
    startDetached(fetchAndHand(true), QStringLiteral("download again"));
}

#include "moc_DownloadFile.cpp"
