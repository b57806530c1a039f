#pragma once

#include "models/Photo.h"
#include "platform/media/MediaPicker.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

// The photos editor's camera and gallery buttons: takes a picture or picks
// several, keeps each one's bytes (re-encoded when large) and hands each as
// a new photo record, in the order picked, through added().
class PhotosEditing : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Services
    {
        // Null: the program's picker.
        MediaPicker *picker = nullptr;
        // The picture's bytes as kept; none when the file is no picture.
        std::function<QCoro::Task<std::optional<QByteArray>>(QString)> compressImage;
    };

    explicit PhotosEditing(QObject *parent = nullptr);

    void setServices(Services services);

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
    MediaPicker *picker() const;
    QCoro::Task<bool> add(PickedFile file);

    Services m_services;
};
