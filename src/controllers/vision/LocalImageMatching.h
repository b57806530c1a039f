#pragma once

#include "platform/vision/ImageMatching.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class DataController;

// Photo search without the service: the photo is compared with the pictures
// of the data hub's listings that this machine already holds (the picture
// cache), by their picture signatures. It answers only listings the hub
// holds, best match first, labelled by their categories, and marks its
// stored search as made on this device (type "device"). A listing whose
// picture is not cached is not compared: nothing is downloaded.
class LocalImageMatching : public ImageMatching
{
public:
    struct Dependencies
    {
        DataController *hub = nullptr;
        // The cached copy of a picture address, none when it is not held.
        // Called on a worker thread.
        std::function<std::optional<QByteArray>(const QString &url)> cachedPicture = {};
    };

    explicit LocalImageMatching(Dependencies dependencies);

    QCoro::Task<MatchReply> searchListings(MatchQuery query) override;
    QCoro::Task<MatchReply> findProducts(MatchQuery query) override;

    // What the stored search of an answer says of itself.
    static inline const QString kSearchType = QStringLiteral("device");

private:
    QPointer<DataController> m_hub;
    std::function<std::optional<QByteArray>(const QString &url)> m_cachedPicture;
};
