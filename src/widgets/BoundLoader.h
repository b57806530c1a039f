#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

// A Loader for components that read their file's ids. A file that declares
// `pragma ComponentBehavior: Bound` gives each of its inline components the
// file's context, so the linter can check every id and field they read; but
// Qt 6.4's Loader makes such a component in a context of its own, which Qt
// refuses ("Cannot instantiate bound component outside its creation
// context") and the item is never made. This one makes the component in the
// context it was declared in (an unbound one in a context of its own under
// it, as a Loader makes it), and otherwise does what a Loader does with a
// `sourceComponent`: made while `active`, destroyed when not, a focus scope,
// sized as a Loader sizes (an explicit width or height is given to the item;
// without one the item's size becomes this one's implicit size).
// One difference stays: a bound item taken away keeps its bindings until it
// is destroyed, after the event that took it (destroying it at once could
// pull it from under its own handler, and Qt 6.4 gives no public way to stop
// a context's bindings). A file whose loaded items read what goes away in
// the same breath keeps its components unbound.
class BoundLoader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY
            sourceComponentChanged FINAL)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged FINAL)
    Q_PROPERTY(QObject *item READ item NOTIFY itemChanged FINAL)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged FINAL)

public:
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit BoundLoader(QQuickItem *parent = nullptr);
    ~BoundLoader() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    QQmlComponent *sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent *component);
    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);
    QObject *item() const { return m_object; }
    Status status() const { return m_status; }

Q_SIGNALS:
    void activeChanged();
    void sourceComponentChanged();
    void asynchronousChanged();
    void itemChanged();
    void statusChanged();
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    class Incubator;
    friend class Incubator;

    void load();
    void clear(bool notify = true);
    void placed(QObject *object);
    void finished();
    void setStatus(Status status);
    void updateSize(bool ownGeometryChanged);
    void followItem(QQuickItem *item);

    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_object;
    // An unbound component's context of its own, as a Loader gives it.
    QPointer<QQmlContext> m_context;
    std::unique_ptr<Incubator> m_incubator;
    QList<QMetaObject::Connection> m_follow;
    Status m_status = Null;
    bool m_active = true;
    bool m_asynchronous = false;
    bool m_loading = false;
    bool m_updatingSize = false;
};
