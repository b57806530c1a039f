#pragma once

// A record service over the fake server, for tests of sending records that
// were kept on the machine: it holds the records posted to one path by their
// client key, as a sound service does, so a key it knows is the same record,
// answered with its stored copy and id, never stored twice. Its list pages
// through what it holds for a shop, newest first. Cuts stand for the
// connection lost at a chosen moment.

#include "support/FakeServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>

class RecordService
{
public:
    // Records are posted to `postPath` when it differs from the list's.
    RecordService(FakeServer &server, const QString &path, const QString &key, qint64 firstId = 100,
        const QString &postPath = {})
        : m_key(key)
        , m_nextId(firstId)
    {
        server.handle(
            "POST", postPath.isEmpty() ? path : postPath, [this](const FakeRequest &r) { return post(r); });
        server.handle("GET", path, [this](const FakeRequest &r) { return list(r); });
    }

    // After this many posts taken, the connection is cut before the next
    // ones reach the service (-1: never).
    int acceptBeforeCut = -1;
    // A post is stored, then the connection is cut before the reply.
    bool cutAfterStoring = false;
    // This page of the list is refused with a 500 (0: none).
    int failPage = 0;
    // Every post is refused with this status (0: none).
    int refuseWith = 0;
    // Called once a post is stored, before its reply goes; the reply is
    // dropped when it answers true (the sender is gone, say).
    std::function<bool(const QString &key)> onStored;
    // Called as a post arrives, before the service reads it: the connection
    // is cut there when it answers true.
    std::function<bool(const QString &key)> cutBefore;
    // Called as a page of the list is asked for, before it is answered: what
    // the client does meanwhile happens between its request and the reply.
    std::function<void(int page)> onList;
    // What a held record is answered and listed as, when it is not itself:
    // a product posted here comes back, and is listed, as its shop's listing
    // of it, say.
    std::function<QJsonObject(const QJsonObject &held)> shows;

    // Posts to `path` are taken too, each record stored with `marks` added:
    // a second kind of record that the same list shows (a shop's collections
    // listed beside its products, say), told apart by its marks.
    void alsoTakes(FakeServer &server, const QString &path, const QJsonObject &marks)
    {
        server.handle("POST", path, [this, marks](const FakeRequest &r) { return post(r, marks); });
    }

    // The connection is whole again.
    void comeBack()
    {
        acceptBeforeCut = -1;
        cutAfterStoring = false;
        failPage = 0;
        refuseWith = 0;
        cutBefore = {};
    }
    // A record the service holds already (it keeps its "id").
    void hold(QJsonObject record)
    {
        const QString key = keyOf(record);
        m_nextId = std::max(m_nextId, qint64(record.value(QStringLiteral("id")).toInteger()) + 1);
        m_order.removeAll(key);
        m_order.append(key);
        m_records.insert(key, record);
    }
    void drop(const QString &key)
    {
        m_order.removeAll(key);
        m_records.remove(key);
    }

    int stored() const { return int(m_records.size()); }
    bool holds(const QString &key) const { return m_records.contains(key); }
    // The keys held, oldest first.
    QList<QString> keys() const { return m_order; }
    QJsonObject record(const QString &key) const { return m_records.value(key); }
    // Posts of `key` that arrived after the service had answered it with a 2xx.
    int postsAfterAnswer(const QString &key) const { return m_afterAnswer.value(key); }
    int posts() const { return m_posts; }
    // Changes of `key` taken after it was first stored.
    int changes(const QString &key) const { return m_changes.value(key); }

private:
    FakeReply post(const FakeRequest &request, const QJsonObject &marks = {})
    {
        if (acceptBeforeCut >= 0 && m_taken >= acceptBeforeCut)
            return FakeReply::noReply();
        if (refuseWith > 0)
            return FakeReply::error(refuseWith, QStringLiteral("The record is refused"));
        QJsonObject body = bodyOf(request);
        // The client key is a text, even when it reads as a number.
        if (const FakePart *key = request.part(m_key.toUtf8().constData()); key && key->fileName.isEmpty())
            body.insert(m_key, QString::fromUtf8(key->data));
        for (auto mark = marks.constBegin(); mark != marks.constEnd(); ++mark)
            body.insert(mark.key(), mark.value());
        const QString key = keyOf(body);
        if (cutBefore && cutBefore(key))
            return FakeReply::noReply();
        ++m_posts;
        if (m_answered.contains(key))
            ++m_afterAnswer[key];
        if (!m_records.contains(key)) {
            body.insert(QStringLiteral("id"), m_nextId++);
            // Stamped by the service when it stores the record.
            if (!QDateTime::fromString(body.value(QStringLiteral("created_at")).toString(), Qt::ISODateWithMs)
                     .isValid())
                body.insert(QStringLiteral("created_at"), QStringLiteral("2024-03-05T09:07:02.000Z"));
            hold(body);
        } else {
            // A change of a record it holds: the values sent replace the
            // held ones, its id and first stamp stay.
            QJsonObject held = m_records.value(key);
            for (auto field = body.constBegin(); field != body.constEnd(); ++field)
                if (field.key() != QStringLiteral("id") && field.key() != QStringLiteral("created_at"))
                    held.insert(field.key(), field.value());
            m_records.insert(key, held);
            ++m_changes[key];
        }
        ++m_taken;
        if (cutAfterStoring || (onStored && onStored(key)))
            return FakeReply::noReply();
        m_answered.insert(key, true);
        return FakeReply::json(QJsonDocument(shown(m_records.value(key))).toJson(QJsonDocument::Compact));
    }

    // The client key as text, a number's too (a stock's is its id). A
    // record sent without one but with the id of a record held (a change of
    // a record the service knows) is that record.
    QString keyOf(const QJsonObject &record) const
    {
        const QJsonValue key = record.value(m_key);
        const QString text = key.isDouble() ? QString::number(key.toInteger()) : key.toString();
        if (!text.isEmpty())
            return text;
        const qint64 id = record.value(QStringLiteral("id")).toVariant().toLongLong();
        if (id <= 0)
            return text;
        for (auto held = m_records.constBegin(); held != m_records.constEnd(); ++held)
            if (held.value().value(QStringLiteral("id")).toInteger() == id)
                return held.key();
        return QString::number(id);
    }

    // A JSON body as it is; a multipart form's text fields as the service
    // stores them: numbers as numbers, "true" and "false" as truth values,
    // nested records sent as JSON texts as records, the rest as texts.
    static QJsonObject bodyOf(const FakeRequest &request)
    {
        if (request.parts.isEmpty())
            return QJsonDocument::fromJson(request.body).object();
        QJsonObject body;
        for (const FakePart &part : request.parts) {
            if (!part.fileName.isEmpty())
                continue;
            const QString text = QString::fromUtf8(part.data);
            bool whole = false;
            bool number = false;
            const qint64 n = text.toLongLong(&whole);
            const double x = text.toDouble(&number);
            const bool truth = text == QStringLiteral("true") || text == QStringLiteral("false");
            // A nested record sent as its JSON text is stored as the record,
            // none ("null") as none.
            if (text == QStringLiteral("null")) {
                body.insert(QString::fromUtf8(part.name), QJsonValue());
                continue;
            }
            if (text.startsWith(u'{') || text.startsWith(u'[')) {
                const QJsonDocument nested = QJsonDocument::fromJson(part.data);
                if (!nested.isNull()) {
                    body.insert(QString::fromUtf8(part.name),
                        nested.isObject() ? QJsonValue(nested.object()) : QJsonValue(nested.array()));
                    continue;
                }
            }
            body.insert(QString::fromUtf8(part.name),
                whole        ? QJsonValue(n)
                    : number ? QJsonValue(x)
                    : truth  ? QJsonValue(text == QStringLiteral("true"))
                             : QJsonValue(text));
        }
        return body;
    }

    QJsonObject shown(const QJsonObject &held) const { return shows ? shows(held) : held; }

    FakeReply list(const FakeRequest &request)
    {
        const int page = std::max(1, request.queryValue(QStringLiteral("page")).toInt());
        const int perPage = std::max(1, request.queryValue(QStringLiteral("per_page")).toInt());
        if (onList)
            onList(page);
        if (page == failPage)
            return FakeReply::error(500, QStringLiteral("The list is not available"));
        const qint64 shop = request.queryValue(QStringLiteral("shop_id")).toLongLong();
        QList<QJsonObject> rows;
        for (auto key = m_order.crbegin(); key != m_order.crend(); ++key) {
            const QJsonObject r = shown(m_records.value(*key));
            if (r.value(QStringLiteral("shop_id")).toInteger() == shop)
                rows.append(r);
        }
        const int from = (page - 1) * perPage;
        QJsonArray data;
        for (int i = from; i < std::min(int(rows.size()), from + perPage); ++i)
            data.append(rows.at(i));
        QJsonObject meta { { QStringLiteral("current_page"), page }, { QStringLiteral("per_page"), perPage },
            { QStringLiteral("total"), qint64(rows.size()) },
            { QStringLiteral("last_page"), std::max(1, int((rows.size() + perPage - 1) / perPage)) } };
        meta.insert(
            QStringLiteral("to"), data.isEmpty() ? QJsonValue() : QJsonValue(qint64(from + data.size())));
        const QJsonObject reply { { QStringLiteral("data"), data }, { QStringLiteral("meta"), meta } };
        return FakeReply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
    }

    QString m_key;
    qint64 m_nextId;
    int m_taken = 0;
    int m_posts = 0;
    QList<QString> m_order; // keys, oldest first
    QHash<QString, QJsonObject> m_records;
    QHash<QString, bool> m_answered;
    QHash<QString, int> m_afterAnswer;
    QHash<QString, int> m_changes;
};
