#include "roads/Pressables.h"

#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlInfo>
#include <QQuickItem>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace pressables {

namespace {

// QObject::isSignalConnected() counts QML handlers and bindings too; it is
// protected, and reached here through a member pointer named in a subclass.
struct SignalPeek : QObject
{
    static bool connected(const QObject *object, const QMetaMethod &signal)
    {
        return (object->*(&SignalPeek::isSignalConnected))(signal);
    }
};

// Has the object a signal of these names, and (when `heard`) is one of them
// listened to?
bool signalOf(const QObject *object, std::initializer_list<const char *> names, bool heard)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        for (const char *name : names) {
            if (m.name() == name && (!heard || SignalPeek::connected(object, m)))
                return true;
        }
    }
    return false;
}

bool listened(const QObject *object, std::initializer_list<const char *> names)
{
    return signalOf(object, names, true);
}

bool hasSignal(const QObject *object, std::initializer_list<const char *> names)
{
    return signalOf(object, names, false);
}

// Where the QML engine says the object was declared: the file that
// declares it and the line, as its warnings name them.
QString declaredAt(QObject *object)
{
    QQmlEngine *engine = qmlEngine(object);
    if (!engine)
        return QString::fromLatin1(object->metaObject()->className());
    QString where;
    const bool printed = engine->outputWarningsToStandardError();
    engine->setOutputWarningsToStandardError(false);
    const QMetaObject::Connection c
        = QObject::connect(engine, &QQmlEngine::warnings, engine, [&where](const QList<QQmlError> &errors) {
              if (!errors.isEmpty() && where.isEmpty())
                  where = sourcePath(errors.first().url().toString()) + u':' + QString::number(errors.first().line());
          });
    qmlWarning(object) << "declared here";
    QObject::disconnect(c);
    engine->setOutputWarningsToStandardError(printed);
    return where.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : where;
}

// A QML type's own name: "Button" for "Button_QMLTYPE_12".
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype cut = name.indexOf(u"_QML");
    if (cut > 0)
        name.truncate(cut);
    if (name.startsWith(u"QQuick"))
        name = name.mid(6);
    return name;
}

// Is the object of this QML type, or of one made from it?
bool isA(const QObject *object, const char *type)
{
    const QByteArray prefix = QByteArray(type) + "_QML";
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass()) {
        if (QByteArray(m->className()).startsWith(prefix))
            return true;
    }
    return false;
}

// Shared widgets that do their own work when pressed, while this property
// is set; their "tapped" only tells the page.
bool worksOnItsOwn(const QObject *item)
{
    static const std::pair<const char *, const char *> widgets[] = {
        { "BottomWidget", "sheet" }, // opens its sheet
        { "ImageWidget", "zoomable" }, // opens the picture's full view
    };
    for (const auto &[type, property] : widgets) {
        if (isA(item, type)) {
            const QVariant v = item->property(property);
            return v.canConvert<QObject *>() && v.metaType().flags().testFlag(QMetaType::PointerToQObject)
                ? v.value<QObject *>() != nullptr
                : v.toBool();
        }
    }
    return false;
}

QString labelOf(const QObject *object)
{
    const QString text = object->property("text").toString();
    if (!text.trimmed().isEmpty())
        return text;
    return object->objectName();
}

class Walker
{
public:
    Scan result;

    void visit(QQuickItem *item)
    {
        if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.0)
            return;
        if (item->width() > 0 && item->height() > 0)
            check(item);
        for (QObject *child : item->children()) {
            if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
                checkTapHandler(child);
        }
        for (QQuickItem *child : item->childItems())
            visit(child);
    }

private:
    void add(QObject *object, bool alive, const QString &kind)
    {
        ++result.pressable;
        if (!alive)
            result.dead.append({ kind, declaredAt(object), labelOf(object) });
    }

    void check(QQuickItem *item)
    {
        if (item->inherits("QQuickAbstractButton")) {
            // A button with an action runs it; a checkable one changes its
            // state, which its view reads.
            const bool alive = item->property("action").value<QObject *>()
                || listened(item, { "clicked", "pressed", "released", "pressAndHold", "doubleClicked", "toggled",
                                      "activated", "canceled" })
                || (item->property("checkable").toBool() && listened(item, { "checkedChanged" }));
            add(item, alive, typeName(item));
            return;
        }
        if (item->inherits("QQuickMouseArea")) {
            // One that takes no button only tracks the pointer; one that keeps
            // the gesture from the views below is a shield, not a control.
            if (item->property("acceptedButtons").toInt() == 0 || item->property("preventStealing").toBool())
                return;
            const QObject *drag = item->property("drag").value<QObject *>();
            const bool alive = (drag && drag->property("target").value<QObject *>())
                || listened(item, { "clicked", "pressed", "released", "doubleClicked", "pressAndHold",
                                      "positionChanged", "wheel", "canceled" });
            add(item, alive, u"MouseArea"_s);
            return;
        }
        // Its buttons are the pressable parts.
        if (item->inherits("QQuickDialogButtonBox"))
            return;
        if (hasSignal(item, { "clicked", "tapped" })) {
            // A widget that takes presses only when asked to (its
            // "tappable") is no control while it is not.
            const QVariant tappable = item->property("tappable");
            if (tappable.isValid() && !tappable.toBool())
                return;
            add(item, worksOnItsOwn(item) || listened(item, { "clicked", "tapped" }), typeName(item));
        }
    }

    void checkTapHandler(QObject *handler)
    {
        add(handler, listened(handler, { "tapped", "singleTapped", "doubleTapped", "longPressed" }), u"TapHandler"_s);
    }
};

} // namespace

QString Control::describe() const
{
    return where + u"  "_s + kind + (label.isEmpty() ? QString() : u" \""_s + label + u'"');
}

QString sourcePath(const QString &qmlUrl)
{
    // The folders of the QML modules, by their name under qrc:/Quorvel/.
    static const std::pair<const char16_t *, const char16_t *> modules[] = {
        { u"qrc:/Quorvel/Orders/", u"src/pages/order/" },
        { u"qrc:/Quorvel/Products/", u"src/pages/product/" },
        { u"qrc:/Quorvel/Printing/", u"src/pages/printing/" },
        { u"qrc:/Quorvel/Profile/", u"src/pages/profile/" },
        { u"qrc:/Quorvel/Visits/", u"src/pages/views/" },
        { u"qrc:/Quorvel/Pages/", u"src/pages/" },
        { u"qrc:/Quorvel/Screens/", u"src/screens/" },
        { u"qrc:/Quorvel/Widgets/", u"src/widgets/" },
        { u"qrc:/Quorvel/Tiles/", u"src/widgets/tiles/" },
        { u"qrc:/Quorvel/Reviews/", u"src/apps/reviews/" },
        { u"qrc:/Quorvel/Charts/", u"src/apps/charts/" },
        { u"qrc:/Quorvel/Media/", u"src/media/" },
        { u"qrc:/Quorvel/Core/", u"src/core/qml/" },
        { u"qrc:/Quorvel/", u"src/app/" },
    };
    for (const auto &[prefix, folder] : modules) {
        const QString p = QString::fromUtf16(prefix);
        if (qmlUrl.startsWith(p))
            return QString::fromUtf16(folder) + qmlUrl.mid(p.size());
    }
    return qmlUrl;
}

Scan scan(QQuickItem *root)
{
    Walker walker;
    if (root)
        walker.visit(root);
    return walker.result;
}

} // namespace pressables
