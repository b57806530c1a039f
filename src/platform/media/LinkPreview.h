#pragma once

#include "platform/Installable.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// What a web page says of itself in its Open Graph properties.
struct LinkPreview
{
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> imageWidth;
    std::optional<QString> imageHeight;
    std::optional<QString> imageAlt;
    std::optional<QString> imageType;
    std::optional<QString> siteName;
    std::optional<QString> url;
    std::optional<QString> type;
    std::optional<QString> locale;
    std::optional<QString> articleAuthor;
    std::optional<QString> articlePublisher;
    std::optional<QString> video;
    std::optional<QString> videoType;
    std::optional<QString> videoWidth;
    std::optional<QString> videoHeight;
    QStringList videoTags;

    // The page's picture as an address to fetch: `image` resolved against
    // `page`, the page's own address. The page is anyone's, so only an
    // https address without credentials, whose host is no literal address
    // off the public internet; none otherwise (a local file, a program
    // resource, a machine of the person's own network).
    std::optional<QUrl> pictureAddress(const QUrl &page) const;

    // The JSON object of all eighteen fields, absent ones as null.
    QByteArray toStoredJson() const;
    // A stored entry: each text field "" when missing, no video tags.
    static LinkPreview fromStoredJson(const QByteArray &json);
    // The properties of a page's "og:" meta tags (the first of each).
    static LinkPreview fromHtml(const QByteArray &html);

    bool operator==(const LinkPreview &) const = default;
};

// Fetches a page's preview.
class HttpLinkPreviewFetcher;

class LinkPreviewFetcher : public Installable<LinkPreviewFetcher, HttpLinkPreviewFetcher>
{
public:
    virtual ~LinkPreviewFetcher() = default;

    // The page's preview; an empty one when the page answers with a status
    // other than 200; none when it could not be fetched at all (refused,
    // unreachable, too slow, too large).
    virtual QCoro::Task<std::optional<LinkPreview>> fetch(QUrl url) = 0;
};

// The real fetcher. Links come from other people's messages, so it fetches
// https only, sends no cookies and no credentials, keeps none, stops after a
// time-out and a size cap, and never reaches a loopback or private address
// (each redirect is checked again). The preview's picture, which the view
// fetches later, is checked as a page is, and dropped when refused.
class HttpLinkPreviewFetcher : public LinkPreviewFetcher
{
public:
    explicit HttpLinkPreviewFetcher(QNetworkAccessManager *network = nullptr);
    ~HttpLinkPreviewFetcher() override;

    QCoro::Task<std::optional<LinkPreview>> fetch(QUrl url) override;

    std::chrono::milliseconds timeout { std::chrono::seconds(10) };
    // The whole fetch of one page, however slowly it keeps coming.
    std::chrono::milliseconds deadline { std::chrono::seconds(30) };
    qint64 maxBytes = qint64(1) << 20;
    int maxRedirects = 5;

    // Whether the address may be fetched at all: https and a host whose every
    // address is public.
    static QCoro::Task<bool> mayFetch(QUrl url);

private:
    QNetworkAccessManager *network();
    QPointer<QNetworkAccessManager> m_network;
    bool m_ownNetwork = false;
};

class FakeLinkPreviewFetcher : public LinkPreviewFetcher
{
public:
    QHash<QUrl, std::optional<LinkPreview>> answers; // a missing address: none
    QList<QUrl> fetched;

    QCoro::Task<std::optional<LinkPreview>> fetch(QUrl url) override;
};
