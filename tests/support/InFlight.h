#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

// Every request sent through `network` has had its answer, so the server has
// seen it (a reply lives on as the network's child until it is deleted).
inline bool nothingInFlight(const QNetworkAccessManager &network)
{
    const QList<QNetworkReply *> replies = network.findChildren<QNetworkReply *>();
    return std::all_of(
        replies.cbegin(), replies.cend(), [](const QNetworkReply *r) { return r->isFinished(); });
}
