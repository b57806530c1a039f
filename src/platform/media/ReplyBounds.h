#pragma once

#include <QNetworkReply>
#include <QTimer>

#include <chrono>
#include <functional>

// The bound on a download's whole time: a server that keeps sending a byte
// now and then is never silent long enough for the transfer's own time-out,
// so a reply still running after `whole` is aborted, `cut` called first
// (to note why). The timer goes with the reply.
inline void abortPast(QNetworkReply *reply, std::chrono::milliseconds whole, std::function<void()> cut = {})
{
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, cut = std::move(cut)] {
        if (!reply->isRunning())
            return;
        if (cut)
            cut();
        reply->abort();
    });
    deadline->start(whole);
}

// The bound on its size: a reply announced or grown past `maxBytes` is
// aborted, `cut` called first.
inline void abortPastSize(QNetworkReply *reply, qint64 maxBytes, std::function<void()> cut = {})
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
        [reply, maxBytes, cut = std::move(cut)](qint64 received, qint64 total) {
            if ((received > maxBytes || total > maxBytes) && reply->isRunning()) {
                if (cut)
                    cut();
                reply->abort();
            }
        });
}
