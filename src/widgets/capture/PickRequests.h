#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

// The view's side of ViewMediaPicker, for MediaPickerHost: hears the
// requests of its owner only and answers them.
class PickRequests : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)

public:
    explicit PickRequests(QObject *parent = nullptr);

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);

    Q_INVOKABLE void answer(int id, const QStringList &paths);

Q_SIGNALS:
    void ownerChanged();
    void pick(int id, int kind, bool camera, int maxSeconds);
    // The photo cropper on `path`, writing a JPEG of `quality`.
    void crop(int id, const QString &path, int quality);

private:
    QPointer<QObject> m_owner;
};
