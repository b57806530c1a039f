/*
 * Builds a component's objects under one engine, shows them in a window and drives them with
 * simulated mouse and key events. Loading sets the root and the window, which searching, clicking
 * and typing then read; before a load, or after one whose component could not be created, both are
 * null and those calls find nothing or return false. The engine and its gathered warnings outlast
 * each load, while root and window are replaced by the next.
 */
#include "support/QmlHarness.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

namespace {

// Searches depth first along visual parentage, the item itself before its children, so the first
// match in child order wins.
QObject *findIn(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QObject *found = findIn(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

QmlHarness::QmlHarness()
    : m_engine(std::make_unique<QQmlEngine>())
{
    // The style must be chosen before the first component imports the
    // controls (asking for its name already settles it); later calls would
    // only warn. Material unless the environment names another.
    static const bool styled = [] {
        const QString wanted = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
        QQuickStyle::setStyle(wanted.isEmpty() ? QStringLiteral("Material") : wanted);
        return true;
    }();
    Q_UNUSED(styled);
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(
        m_engine.get(), &QQmlEngine::warnings, m_engine.get(), [this](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                m_warnings.append(e.toString());
        });
}

QmlHarness::~QmlHarness()
{
    // Root and window go while the engine still lives: members are destroyed only after this body.
    release();
}

void QmlHarness::release()
{
    // An own window goes before the item it shows: the item is only its visual child, so it
    // survives and is deleted below. When the root is itself the window, the flag is false and it
    // is deleted once, as the root.
    if (m_ownWindow)
        delete m_window;
    delete m_root;
    m_root = nullptr;
    m_window = nullptr;
    m_ownWindow = false;
    // Objects handed to deleteLater() go now instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QUrl QmlHarness::module(const QString &relativePath)
{
    return QUrl(QStringLiteral("qrc:/Quorvel/") + relativePath);
}

bool QmlHarness::load(const QUrl &url, const QVariantMap &properties, QSize size)
{
    // A page loaded before goes first, with its window: left shown, its
    // animations went on ticking beside the new page, over objects the new
    // page's singletons had let go of.
    release();
    QQmlComponent component(m_engine.get(), url);
    QObject *object = component.isError() ? nullptr : component.createWithInitialProperties(properties);
    if (!object) {
        m_errors = component.errorString();
        return false;
    }
    m_root = object;
    if (auto *window = qobject_cast<QQuickWindow *>(object)) {
        m_window = window;
        if (!size.isEmpty())
            m_window->resize(size);
    } else if (auto *item = qobject_cast<QQuickItem *>(object)) {
        m_window = new QQuickWindow;
        m_ownWindow = true;
        if (size.isEmpty())
            size = QSize(390, 844);
        m_window->resize(size);
        // Sets the visual parent only; a window does not resize its content's children, so the two
        // connections below pass its size on.
        item->setParentItem(m_window->contentItem());
        item->setSize(size);
        QObject::connect(m_window, &QWindow::widthChanged, item, [item](int w) { item->setWidth(w); });
        QObject::connect(m_window, &QWindow::heightChanged, item, [item](int h) { item->setHeight(h); });
    } else {
        m_errors = QStringLiteral("the root of %1 is neither a window nor an item").arg(url.toString());
        return false;
    }
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window)) {
        m_errors = QStringLiteral("the window was never exposed");
        return false;
    }
    return true;
}

QObject *QmlHarness::find(const QString &objectName) const
{
    if (!m_root)
        return nullptr;
    if (m_root->objectName() == objectName)
        return m_root;
    if (m_window) {
        if (QObject *found = findIn(m_window->contentItem(), objectName))
            return found;
    }
    // Reaches objects that are not visual items, such as a timer or a popup object itself.
    return m_root->findChild<QObject *>(objectName);
}

QQuickItem *QmlHarness::item(const QString &objectName) const
{
    return qobject_cast<QQuickItem *>(find(objectName));
}

QList<QQuickItem *> QmlHarness::itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == objectName)
            found.append(child);
        found.append(itemsNamed(child, objectName));
    }
    return found;
}

bool QmlHarness::click(const QString &objectName)
{
    return click(item(objectName));
}

// True means the click was sent, not that the target took it: an item lying over the centre may
// get it instead. An unscaled 100 by 40 item at scene position (20, 30) is clicked at (70, 50).
bool QmlHarness::click(QQuickItem *target)
{
    if (!target || !m_window || !target->isVisible() || !target->isEnabled())
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
    return true;
}

bool QmlHarness::type(const QString &objectName, const QString &text)
{
    QQuickItem *target = item(objectName);
    if (!target || !m_window || !target->isVisible() || !target->isEnabled())
        return false;
    m_window->requestActivate();
    target->forceActiveFocus();
    if (!target->hasActiveFocus())
        return false;
    // One key press per character, carrying the character as its text, so
    // that any text (accents included) reaches the field.
    for (const QChar c : text) {
        // ASCII letters and digits have key codes equal to their upper-case character: 'a' gives
        // 0x41, Qt::Key_A. Others, such as 'é' or a space, go as Key_unknown with their text.
        const auto key
            = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window, key, QString(c), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    return true;
}
