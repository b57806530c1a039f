#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

class HomeProvider;

// What a free text written by people does: its hashtags, @mentions and web
// links are picked out as links, a long text folds to its first characters
// with "read more", and a tapped item leads on: a mention to the user or
// shop the server finds by that name, anything else to the search.
class DescriptionModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    using QObject::QObject;

    // The text as styled text: plain parts escaped, every detected item a
    // link "item:<the item, percent-encoded>", folded to `trimLength`
    // characters with "… " and a "more" link when longer (unless
    // `expanded`, which ends with a "less" link instead).
    Q_INVOKABLE static QString markup(const QString &text, int trimLength, bool expanded,
        const QString &linkColor, const QString &moreText, const QString &lessText);
    // The detected items of the text, in order.
    Q_INVOKABLE static QStringList items(const QString &text);

    // Follows a tapped item (the link's text).
    Q_INVOKABLE void open(const QString &item);

    // Takes the provider that finds a mention from the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

private:
    QCoro::Task<> openMention(QString name);

    HomeProvider *m_home = nullptr;
};
