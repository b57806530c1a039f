#include "roads/Pressables.h"

#include "roads/SourceScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlInfo>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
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
    static int receiversOf(const QObject *object, const char *signal)
    {
        return (object->*(&SignalPeek::receivers))(signal);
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

// A menu entry hears its own "clicked" (it triggers on it), and its menu
// hears its "triggered" (it closes on it): the entry does something only
// when someone else hears one of them too.
bool menuEntryHeard(const QObject *item)
{
    const bool inMenu = item->property("menu").value<QObject *>() != nullptr;
    return SignalPeek::receiversOf(item, SIGNAL(triggered())) > (inMenu ? 1 : 0)
        || SignalPeek::receiversOf(item, SIGNAL(clicked())) > 1
        || listened(item, { "pressed", "released", "pressAndHold", "doubleClicked", "toggled", "canceled" });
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
        (alive ? result.live : result.dead).append({ kind, declaredAt(object), labelOf(object), object });
    }

    void check(QQuickItem *item)
    {
        if (item->inherits("QQuickAbstractButton")) {
            // A button with an action runs it; a checkable one changes its
            // state, which its view reads.
            const bool alive = item->property("action").value<QObject *>()
                || (item->inherits("QQuickMenuItem")
                        ? menuEntryHeard(item)
                        : listened(item,
                            { "clicked", "pressed", "released", "pressAndHold", "doubleClicked", "toggled",
                                "activated", "canceled" }))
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
                || listened(item,
                    { "clicked", "pressed", "released", "doubleClicked", "pressAndHold", "positionChanged",
                        "wheel", "canceled" });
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
        add(handler, listened(handler, { "tapped", "singleTapped", "doubleTapped", "longPressed" }),
            u"TapHandler"_s);
    }
};

} // namespace

QString Control::describe() const
{
    return where + u"  "_s + kind + (label.isEmpty() ? QString() : u" \""_s + label + u'"');
}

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
                  where = sourcePath(errors.first().url().toString()) + u':'
                      + QString::number(errors.first().line());
          });
    qmlWarning(object) << "declared here";
    QObject::disconnect(c);
    engine->setOutputWarningsToStandardError(printed);
    return where.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : where;
}

QString sourcePath(const QString &qmlUrl)
{
    // The folders of the QML modules, read from the module declarations of
    // the build files: "qrc:/Quorvel/Chat/" is the folder declaring
    // "URI Quorvel.Chat". Longest prefixes first, so that "qrc:/Quorvel/"
    // (the program's own module) comes last.
    static const QList<std::pair<QString, QString>> modules = [] {
        static const QRegularExpression uri(u"URI\\s+Quorvel((?:\\.\\w+)*)"_s);
        QList<std::pair<QString, QString>> found;
        const QDir root(QDir(sourcescan::sourceRoot()).absolutePath());
        QDirIterator it(
            root.filePath(u"src"_s), { u"CMakeLists.txt"_s }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &m : uri.globalMatch(text)) {
                QString prefix = u"qrc:/Quorvel/"_s + m.captured(1).mid(1).replace(u'.', u'/');
                if (!prefix.endsWith(u'/'))
                    prefix += u'/';
                found.append({ prefix, root.relativeFilePath(QFileInfo(path).absolutePath()) + u'/' });
            }
        }
        std::sort(found.begin(), found.end(),
            [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
        return found;
    }();
    for (const auto &[prefix, folder] : modules) {
        if (qmlUrl.startsWith(prefix))
            return folder + qmlUrl.mid(prefix.size());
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
