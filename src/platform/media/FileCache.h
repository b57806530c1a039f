#pragma once

#include "platform/Installable.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

using RequestHeaders = QList<QPair<QByteArray, QByteArray>>;

// The kinds of file this program hands to the machine's default
// application: documents, pictures, sound and video, which the
// applications that take them show without running anything. The suffix
// (".pdf") of `path` when it names one of them, else the empty text: a
// program, a script, a shortcut or a web page is never named or opened as
// one, whatever its address or its server says.
QString shownKindSuffix(QStringView path);

// Files fetched from the network and kept on the machine under their
// address, so that the next use needs no transfer.
class DiskFileCache;

// What one download gave: the file kept, or none and, when the transfer was
// cut for running past a bound (its size, its whole time), which.
struct FetchedFile
{
    enum class Cut { No, TooLarge, TooLong };
    std::optional<QString> file;
    Cut cut = Cut::No;

    explicit operator bool() const { return file.has_value(); }
    const QString &operator*() const { return *file; }
    const QString *operator->() const { return &*file; }
};

class FileCache : public Installable<FileCache, DiskFileCache>
{
public:
    virtual ~FileCache() = default;

    // The local file kept for the address, none when there is none.
    virtual std::optional<QString> lookup(const QUrl &url) const = 0;
    // Fetches the address with the given request headers; the new file
    // replaces any kept before under that address, written whole or not at
    // all. None when the transfer failed (no network, a status outside 200
    // to 299, too large, too long), which leaves the older file in place.
    virtual QCoro::Task<FetchedFile> download(QUrl url, RequestHeaders headers = {}) = 0;
};

// Keeps one file per address in a folder, named by a hash of the address.
class DiskFileCache : public FileCache
{
public:
    // `folder` empty: "files" in the program's cache folder. `network` null:
    // a network manager of its own.
    explicit DiskFileCache(QString folder = {}, QNetworkAccessManager *network = nullptr);
    ~DiskFileCache() override;

    std::optional<QString> lookup(const QUrl &url) const override;
    QCoro::Task<FetchedFile> download(QUrl url, RequestHeaders headers = {}) override;

    QString folder() const { return m_folder; }
    // The file an address is kept in, whether or not it exists, when its
    // own suffix names its kind. A download names the kind from the reply
    // too (its file name, its content type) when the address does not.
    QString fileFor(const QUrl &url) const;

    // The bounds of one download: its size, the longest silence, and its
    // whole time, so that a server trickling a byte at a time cannot hold
    // one open without end. A large export over a slow line fits in them.
    qint64 maxBytes = qint64(512) << 20;
    std::chrono::milliseconds timeout { std::chrono::seconds(120) };
    std::chrono::milliseconds deadline { std::chrono::minutes(10) };

private:
    QNetworkAccessManager *network();
    QString fileFor(const QUrl &url, const QString &suffix) const;

    QString m_folder;
    QPointer<QNetworkAccessManager> m_network;
    bool m_ownNetwork = false;
};

// The test double: files the test puts in, downloads answered by a script.
class FakeFileCache : public FileCache
{
public:
    struct Download
    {
        QUrl url;
        RequestHeaders headers;
    };

    QHash<QUrl, QString> files;
    QList<Download> downloads;
    // The answer to a download; none makes "/cache/<file name>".
    std::function<std::optional<QString>(const QUrl &)> onDownload;
    // Why an answered none was cut short, if it was.
    FetchedFile::Cut cut = FetchedFile::Cut::No;

    std::optional<QString> lookup(const QUrl &url) const override;
    QCoro::Task<FetchedFile> download(QUrl url, RequestHeaders headers = {}) override;
};
