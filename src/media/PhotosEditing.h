#pragma once

#include "models/catalogue/Photo.h"
#include "platform/media/MediaPicker.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The photos editor's camera and gallery buttons: takes a picture or picks
// several, keeps each one's bytes (re-encoded when large) and hands each as
// a new photo record, in the order picked, through added().
class PhotosEditing : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    struct Services
    {
        // Made by QML, when not handed: the picker of the engine that made it.
        MediaPicker *picker = nullptr;
        // The picture's bytes as kept; none when the file is no picture.
        std::function<QCoro::Task<std::optional<QByteArray>>(QString)> compressImage;
    };

    explicit PhotosEditing(QObject *parent = nullptr);

    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    Q_INVOKABLE void camera();
    Q_INVOKABLE void gallery();

    // What a thumbnail draws: the content held (through the photo picture
    // provider), else the local file of an entry the server does not know,
    // else the server's thumbnail.
    Q_INVOKABLE QString thumbnailOf(const Photo &photo) const;

    QCoro::Task<> takePicture();
    QCoro::Task<> choosePictures();

Q_SIGNALS:
    // The new photo record, its content in `bytes`.
    void added(const Photo &photo);

private:
    QCoro::Task<bool> add(PickedFile file);

    Services m_services;
};
