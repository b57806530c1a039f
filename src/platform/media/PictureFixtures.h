#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

class QQmlEngine;

// Stands in for the picture cache where no network may be used (tests, the
// widget gallery): answers every request from pictures it was given by
// address, fails every other address, and counts what was asked for. Safe
// to fill and read from any thread.
class PictureFixtures : public QQmlNetworkAccessManagerFactory
{
public:
    PictureFixtures() = default;

    // `announceTotal` false: the reply reports its progress without a total,
    // as a server does that sends no length.
    void serve(const QUrl &url, const QByteArray &bytes, bool announceTotal = true);
    void forget(const QUrl &url);

    // How often the address was asked for.
    int requests(const QUrl &url) const;
    int totalRequests() const;

    QNetworkAccessManager *create(QObject *parent) override;
    void install(QQmlEngine &engine);

    struct Fixture
    {
        QByteArray bytes = {};
        bool announceTotal = true;
        bool found = false;
    };
    // Counts the request and gives what it gets.
    Fixture take(const QUrl &url);

private:
    mutable QMutex m_mutex;
    QHash<QUrl, Fixture> m_fixtures;
    QHash<QUrl, int> m_requests;
};
