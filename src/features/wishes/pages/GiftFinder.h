#pragma once

#include "models/people/Gift.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class GiftProvider;
class SellController;
class SellProvider;

// One idea of an answered gift request as the form shows it: its place from
// 1, what it is, whether its listings were asked for, the listings and the
// search terms (each without its surrounding spaces).
struct GiftIdeaCell
{
    Q_GADGET
    QML_NAMED_ELEMENT(giftIdeaCell)
    QML_UNCREATABLE("Cells come from GiftFinderForm.")
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString section MEMBER section)
    Q_PROPERTY(bool asked MEMBER asked)
    Q_PROPERTY(QVariantList sells MEMBER sells)
    Q_PROPERTY(QStringList terms MEMBER terms)

public:
    int number = 0;
    QString name;
    QString description;
    // "idea-" and the idea's id: the listing search's section for it.
    QString section;
    bool asked = false;
    QVariantList sells;
    QStringList terms;

    bool operator==(const GiftIdeaCell &) const = default;
};

// The gift finder's form over one gift request: the text typed, "Search"
// (POST "/gifts", the reply's ideas), then each idea's first three listings
// asked one after the other, and "New Search". The listing controller's
// current request follows the typed text and the answer.
class GiftFinderForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double giftId READ giftId NOTIFY changed)
    Q_PROPERTY(QString info READ info WRITE setInfo NOTIFY changed)
    Q_PROPERTY(bool hasIdeas READ hasIdeas NOTIFY changed)
    Q_PROPERTY(QVariantList ideas READ ideas NOTIFY changed)

public:
    using QObject::QObject;

    // Made by QML: the servers asked and the listing controller told, of
    // the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    const Gift &gift() const { return m_gift; }
    double giftId() const { return double(m_gift.id); }
    QString info() const { return m_gift.info; }
    // The typed text, into the request and the listing controller's.
    void setInfo(const QString &info);
    bool hasIdeas() const { return !m_gift.ideas.isEmpty(); }
    QVariantList ideas() const;

    // The request shown from now on (a fresh one for a null value); one
    // already answered has its missing listings asked for.
    Q_INVOKABLE void open(const QVariant &gift);
    Q_INVOKABLE void search();
    Q_INVOKABLE void newSearch();

    QCoro::Task<bool> send();
    // The listings of each idea that has none yet, one request at a time.
    QCoro::Task<> searchSells();

    // The query of an idea's listings: 3 a page, the idea's name as term,
    // section "idea-<id>".
    static Json ideaQuery(const GiftIdea &idea);
    static QStringList termsOf(const QString &term);

Q_SIGNALS:
    void changed();

private:
    void tellListings() const;

    GiftProvider *m_gifts = nullptr;
    SellProvider *m_sells = nullptr;
    QPointer<SellController> m_listings;
    Gift m_gift;
    bool m_sending = false;
};
