#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class ViewMediaPicker;

// The view's side of ViewMediaPicker, for MediaPickerHost: hears the
// requests of its owner only and answers them.
class PickRequests : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)

public:
    explicit PickRequests(QObject *parent = nullptr);

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);

    Q_INVOKABLE void answer(int id, const QStringList &paths);

    // Hears the picker of the engine that made it, when that one asks a view.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void ownerChanged();
    void pick(int id, int kind, bool camera, int maxSeconds);
    // The photo cropper on `path`, writing a JPEG of `quality`.
    void crop(int id, const QString &path, int quality);

private:
    QPointer<ViewMediaPicker> m_picker;
    QPointer<QObject> m_owner;
};
