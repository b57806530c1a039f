#include "BoundLoader.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

class BoundLoader::Incubator : public QQmlIncubator
{
public:
    Incubator(BoundLoader *loader, IncubationMode mode)
        : QQmlIncubator(mode)
        , m_loader(loader)
    {
    }

protected:
    // Before the object's bindings are first read: a binding to `parent`
    // sees this loader from the start, as it does in a Loader.
    void setInitialState(QObject *object) override { m_loader->placed(object); }
    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error)
            m_loader->finished();
    }

private:
    BoundLoader *m_loader;
};

BoundLoader::BoundLoader(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

BoundLoader::~BoundLoader()
{
    // Nothing is said from here: the bindings reading this loader go with it.
    clear(false);
}

void BoundLoader::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        load();
    else
        clear();
    Q_EMIT activeChanged();
}

void BoundLoader::setSourceComponent(QQmlComponent *component)
{
    if (m_component == component)
        return;
    clear();
    m_component = component;
    Q_EMIT sourceComponentChanged();
    load();
}

void BoundLoader::setAsynchronous(bool asynchronous)
{
    if (m_asynchronous == asynchronous)
        return;
    m_asynchronous = asynchronous;
    Q_EMIT asynchronousChanged();
}

void BoundLoader::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void BoundLoader::load()
{
    if (!isComponentComplete() || !m_active || !m_component || m_object || m_loading)
        return;
    if (!m_component->isReady()) {
        qmlWarning(this) << m_component->errorString();
        setStatus(Error);
        return;
    }
    // The context the component was declared in: a bound component is made
    // there and reads its file's ids. An unbound one gets a context of its
    // own under it, which goes first when the item goes, so none of its
    // bindings runs while the item waits to be destroyed.
    QQmlContext *context = m_component->creationContext();
    if (!context)
        context = qmlContext(this);
    if (!context) {
        setStatus(Error);
        return;
    }
    if (!m_component->isBound())
        context = m_context = new QQmlContext(context, this);
    const auto mode = m_asynchronous ? QQmlIncubator::Asynchronous : QQmlIncubator::AsynchronousIfNested;
    if (!m_incubator || m_incubator->incubationMode() != mode)
        m_incubator = std::make_unique<Incubator>(this, mode);
    m_loading = true;
    setStatus(Loading);
    // A synchronous incubation has ended when this returns, through
    // the incubator's statusChanged.
    m_component->create(*m_incubator, context);
}

void BoundLoader::placed(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        // A Loader's item has this loader for its parent, and its explicit
        // size before the item's own bindings are read.
        if (widthValid())
            item->setWidth(width());
        if (heightValid())
            item->setHeight(height());
        item->setParentItem(this);
    }
    object->setParent(this);
    // The object's first child: destroyed before the object's own children,
    // it takes their bindings with it.
    if (m_context)
        m_context->setParent(object);
}

void BoundLoader::finished()
{
    if (!m_loading)
        return;
    m_loading = false;
    if (m_incubator->isError()) {
        for (const QQmlError &e : m_incubator->errors())
            qmlWarning(this, e);
        delete m_incubator->object();
        m_incubator->clear();
        delete m_context;
        setStatus(Error);
        return;
    }
    m_object = m_incubator->object();
    // The object stays: clearing a ready incubator leaves what it made.
    m_incubator->clear();
    if (auto *item = qobject_cast<QQuickItem *>(m_object.data()))
        followItem(item);
    updateSize(false);
    Q_EMIT itemChanged();
    setStatus(Ready);
    Q_EMIT loaded();
}

void BoundLoader::clear(bool notify)
{
    if (m_loading) {
        m_loading = false;
        m_incubator->clear();
    }
    delete m_context;
    for (const QMetaObject::Connection &c : std::as_const(m_follow))
        disconnect(c);
    m_follow.clear();
    if (m_object) {
        QObject *object = m_object;
        m_object = nullptr;
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            // Out of the scene at once, as a Loader takes its item away;
            // destroyed once the bindings that read it have run.
            item->setParentItem(nullptr);
            item->setVisible(false);
        }
        object->deleteLater();
        if (notify)
            Q_EMIT itemChanged();
    }
    if (!notify)
        return;
    setStatus(Null);
    setImplicitSize(0, 0);
}

void BoundLoader::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void BoundLoader::followItem(QQuickItem *item)
{
    const auto resize = [this] { updateSize(false); };
    m_follow << connect(item, &QQuickItem::widthChanged, this, resize)
             << connect(item, &QQuickItem::heightChanged, this, resize)
             << connect(item, &QQuickItem::implicitWidthChanged, this, resize)
             << connect(item, &QQuickItem::implicitHeightChanged, this, resize);
}

void BoundLoader::updateSize(bool ownGeometryChanged)
{
    auto *item = qobject_cast<QQuickItem *>(m_object.data());
    if (!item)
        return;
    if (ownGeometryChanged) {
        if (widthValid() && heightValid())
            item->setSize(size());
        else if (widthValid())
            item->setWidth(width());
        else if (heightValid())
            item->setHeight(height());
    }
    if (m_updatingSize)
        return;
    m_updatingSize = true;
    // With an explicit size the item is given it, and what it would take is
    // its implicit size; without one its own size is what it takes.
    setImplicitSize(widthValid() ? item->implicitWidth() : item->width(),
        heightValid() ? item->implicitHeight() : item->height());
    m_updatingSize = false;
}

void BoundLoader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        updateSize(true);
}
