#pragma once

#include "platform/media/FileCache.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class FileHandoff;
class MessageService;

// The download button's state: fetches one address into the file cache
// (a tap takes the cached copy when there is one, a double tap fetches it
// again) and opens or shares the file. The session's bearer goes only to
// the service's own API host; any other address is fetched without it.
class DownloadFile : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER m_url NOTIFY urlChanged)
    Q_PROPERTY(bool share MEMBER m_share NOTIFY shareChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit DownloadFile(QObject *parent = nullptr);

    // Tests hand their doubles; made by QML, those of the engine that made
    // it that are not handed (the message bars: the first set on its way up).
    void setServices(FileCache *cache, FileHandoff *handoff, MessageService *messages = nullptr);

    void classBegin() override;
    void componentComplete() override { }

    bool loading() const { return m_loading; }

    // Taps while a fetch runs are ignored.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void doubleTap();

    // The file kept for the address, none when the download failed.
    QCoro::Task<FetchedFile> getFile(QString url, bool redownload = false);
    // The whole tap: fetch, then open or share. A download cut for its size
    // or its time tells the person so.
    QCoro::Task<> fetchAndHand(bool redownload);

    // The request headers for an address: the bearer only for the API's own
    // scheme, host and port.
    static RequestHeaders headersFor(const QUrl &url);
    static bool isApiOrigin(const QUrl &url);

Q_SIGNALS:
    void urlChanged();
    void shareChanged();
    void loadingChanged();

private:
    void setLoading(bool loading);

    QString m_url;
    bool m_share = false;
    bool m_loading = false;
    FileCache *m_cache = nullptr;
    FileHandoff *m_handoff = nullptr;
    MessageService *m_messages = nullptr;
};
