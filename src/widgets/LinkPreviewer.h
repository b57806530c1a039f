#pragma once

#include "platform/media/LinkPreview.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class KvContainer;
class LinkPreviewFetcher;

// The link preview's state: the first https link of a text that is not a
// picture, and its page's preview, kept in the container "links" so that a
// link seen once is shown again without the network. A fetch that fails
// ends the spinner and keeps nothing.
class LinkPreviewer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY changed)
    Q_PROPERTY(double boxHeight READ boxHeight NOTIFY changed)

public:
    explicit LinkPreviewer(QObject *parent = nullptr);

    // Tests hand their doubles. Made by QML, the fetcher is the one of the
    // engine that made it; the links are the program's store's.
    void setServices(LinkPreviewFetcher *fetcher, KvContainer *links);

    void classBegin() override;
    void componentComplete() override { }

    // The text is read once: the first call chooses the link.
    Q_INVOKABLE void start(const QString &text);
    QCoro::Task<> fetchLink();

    // Every https link of the text that is not a picture, in order.
    static QStringList findLinks(const QString &text);
    // The picture height a page declares, as the card's height: 150 when
    // absent or not a number, at most 400.
    static double heightOf(const std::optional<QString> &declared);

    bool hasLink() const { return m_hasLink; }
    bool loading() const { return m_loading; }
    QString url() const { return m_url; }
    // A page's texts as the card lays them out: a preview's length each, on
    // one line (a page may give a megabyte of title).
    QString title() const;
    QString description() const;
    // The picture only where a page may send the view for it.
    QString image() const;
    // The address the page gives itself, when it is on the link's own site;
    // else the link, which is what a tap opens.
    QString pageUrl() const;
    double boxHeight() const { return heightOf(m_preview.imageHeight); }
    const LinkPreview &preview() const { return m_preview; }
    QStringList links() const { return m_links; }

Q_SIGNALS:
    void changed();

private:
    KvContainer *container() const;

    LinkPreviewFetcher *m_fetcher = nullptr;
    KvContainer *m_container = nullptr;
    bool m_started = false;
    bool m_hasLink = false;
    bool m_loading = false;
    QString m_url;
    LinkPreview m_preview;
    QStringList m_links;
};
