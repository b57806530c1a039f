#pragma once

// The sandbox service (tools/sandbox) as the roads use it: one process for
// a whole suite, on a free loopback port, with the demo seed in a folder of
// its own; what it holds read back through its controls, and its faults and
// mobile-money outcomes set through them.

#include "app/StartUp.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

class SandboxService
{
public:
    // Starts the sandbox and waits for its address; `error` says why not.
    // Its log of requests goes to the test's output, or, with `keepLog`
    // false, is only counted.
    bool start(QString *error, bool keepLog = true);
    void stop();
    ~SandboxService() { stop(); }

    QUrl api() const { return m_api; }
    // The demo shop's receipt printer on loopback ("127.0.0.1:PORT", the
    // service's "Receipt printer (network)"), and every byte printed to it
    // so far.
    QString printerAddress() const { return m_printerAddress; }
    QByteArray printed() const;
    // Requests answered so far, and how long since the last (counted from
    // the log when it is not kept; the log is read as the event loop runs).
    qsizetype answered() const { return m_answered; }
    // Of those, the ones that may have changed what it holds: all but reads.
    qsizetype written() const { return m_written; }
    qint64 quietForMs() const { return m_lastAnswer.elapsed(); }
    // The requests it answered with a status of 400 or more, as its log
    // line ("GET /api/promotions -> 422 The shop field is required."), in
    // order; `forgetRefusals` starts the list afresh.
    const QStringList &refusals() const { return m_refusals; }
    void forgetRefusals() { m_refusals.clear(); }
    // The records of a kind ("orders", "stocks"...) as the sandbox holds them.
    QJsonArray records(const QString &kind) const;
    std::optional<QJsonObject> record(const QString &kind, const QString &key, const QJsonValue &value) const;
    // The rows it does not stand in for: {"method", "path", "reason"}.
    QJsonArray outside() const;
    // Every request it answered 501 or on a path it does not know, in order:
    // {"method", "path", "status", "message", "listed"} ("listed": one of
    // the rows above).
    QJsonArray unanswered() const;
    // Arms a fault ("cut-before", "cut-after", "status-500", "hold") for
    // the next request on the path after "/api".
    bool fault(const QString &path, const QString &mode, int ms = 0, int times = 1) const;
    bool clearFaults() const;
    // Ends a pending mobile-money payment: 2 paid, -1 refused.
    bool settlePayment(qint64 id, int status) const;

    // A session of a demo account on the service's API, as the program
    // would sign in: its token, empty when refused.
    QString signIn(const QString &username, const QString &password) const;
    // A POST to the service's API (`path` after "/api") in a session: the
    // answer's body; `status` takes its status.
    QJsonObject post(const QString &token, const QString &path, const QJsonObject &body, int *status) const;

    // A money figure as the sandbox holds or answers it: a number or a text.
    static double decimal(const QJsonValue &v)
    {
        return v.isString() ? v.toString().toDouble() : v.toDouble();
    }
    // What the rows of `records` naming each id in `key` sum in `amount` (a
    // canceled one, -1, counted out), and how many they are, by that id.
    static QHash<qint64, std::pair<qint64, double>> tally(
        const QJsonArray &records, const QString &key, const QString &amount)
    {
        QHash<qint64, std::pair<qint64, double>> out;
        for (const QJsonValue &r : records)
            if (r[QStringLiteral("status")].toInteger() != -1) {
                auto &[n, sum] = out[r[key].toInteger()];
                ++n;
                sum += decimal(r[amount]);
            }
        return out;
    }

    // The program's start-up options over this sandbox, its store in `folder`.
    StartUp::Options programOptions(const QString &folder) const;

private:
    QByteArray call(const QByteArray &method, const QString &path, const QJsonObject &body = {},
        int *status = nullptr, const QString &token = {}) const;

    QString printedFile() const;

    QTemporaryDir m_folder;
    qsizetype m_answered = 0;
    qsizetype m_written = 0;
    QByteArray m_logLine;
    QStringList m_refusals;
    QElapsedTimer m_lastAnswer;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QProcess> m_printer;
    QString m_printerAddress;
    QUrl m_api;
};

// A test fixture base whose suite shares one sandbox, started before its
// first case and stopped after its last.
template<class Base> class WithSandbox : public Base
{
public:
    static void SetUpTestSuite() { startSandbox(true); }
    // A suite that counts the sandbox's requests rather than printing them
    // starts it with `keepLog` false in its own SetUpTestSuite.
    static void startSandbox(bool keepLog)
    {
        sandbox = new SandboxService;
        startError.clear();
        QString error;
        if (!sandbox->start(&error, keepLog))
            startError = error;
    }
    static void TearDownTestSuite()
    {
        delete sandbox;
        sandbox = nullptr;
    }

protected:
    static inline SandboxService *sandbox = nullptr;
    static inline QString startError;
};
