#include "roads/Pressables.h"

#include "roads/SourceScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QInputDevice>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlInfo>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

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

QString typeName(const QObject *object);

// The tokens of a QML file, read once.
const QList<sourcescan::Token> &tokensOf(const QString &path)
{
    static QHash<QString, QList<sourcescan::Token>> read;
    const auto held = read.constFind(path);
    if (held != read.constEnd())
        return *held;
    sourcescan::SourceFile file;
    file.path = path;
    file.qml = true;
    QFile source(path);
    if (source.open(QIODevice::ReadOnly))
        file.text = QString::fromUtf8(source.readAll());
    return *read.insert(path, sourcescan::tokens(file));
}

// The tokens of the object's QML handler of `signal` ("onTapped: ..."), as
// written in its declaration; empty when it declares none there.
QList<sourcescan::Token> handlerBody(QObject *object, const QByteArray &signal)
{
    using sourcescan::Token;
    const QString where = declaredAt(object);
    const qsizetype colon = where.lastIndexOf(u':');
    if (colon < 0)
        return {};
    const int line = where.mid(colon + 1).toInt();
    QString path = where.left(colon);
    if (path.startsWith(u"src/"))
        path = QDir(sourcescan::sourceRoot()).filePath(path);
    else if (path.startsWith(u"file:"))
        path = QUrl(path).toLocalFile();
    else
        return {};
    const QList<Token> &tokens = tokensOf(path);
    // The block opened after the object's type name on its line (else the
    // first one opened there).
    qsizetype open = -1;
    const QString type = typeName(object);
    for (qsizetype i = 0; i + 1 < tokens.size() && open < 0; ++i) {
        if (tokens[i].line == line && tokens[i].kind == Token::Name && tokens[i].text == type
            && tokens[i + 1].text == u"{")
            open = i + 1;
    }
    for (qsizetype i = 0; i < tokens.size() && open < 0; ++i) {
        if (tokens[i].line == line && tokens[i].kind == Token::Mark && tokens[i].text == u"{")
            open = i;
    }
    if (open < 0)
        return {};
    const QString handler
        = u"on"_s + QChar(QLatin1Char(signal.at(0))).toUpper() + QString::fromLatin1(signal.mid(1));
    const qsizetype end = sourcescan::closing(tokens, open);
    int depth = 0;
    for (qsizetype i = open + 1; i + 2 < end; ++i) {
        const Token &t = tokens[i];
        if (t.kind == Token::Mark && (t.text == u"{" || t.text == u"(" || t.text == u"["))
            ++depth;
        else if (t.kind == Token::Mark && (t.text == u"}" || t.text == u")" || t.text == u"]"))
            --depth;
        if (depth != 0 || t.kind != Token::Name || t.text != handler || tokens[i + 1].text != u":")
            continue;
        const qsizetype from = i + 2;
        if (tokens[from].text == u"{")
            return tokens.mid(from + 1, sourcescan::closing(tokens, from) - from - 1);
        // An expression: up to a ";" or the end of its line, brackets closed.
        qsizetype to = from;
        int inner = 0;
        for (; to < end; ++to) {
            const Token &e = tokens[to];
            if (inner == 0 && to > from && (e.text == u";" || e.line > tokens[to - 1].line))
                break;
            if (e.kind == Token::Mark && (e.text == u"(" || e.text == u"[" || e.text == u"{"))
                ++inner;
            else if (e.kind == Token::Mark && (e.text == u")" || e.text == u"]" || e.text == u"}"))
                --inner;
        }
        return tokens.mid(from, to - from);
    }
    return {};
}

// The object a handler's name chain ("table", "cell.table") stands for: an
// id of the object's QML context or one above it, then its properties.
QObject *objectNamed(QObject *object, const QStringList &chain)
{
    QObject *found = nullptr;
    for (QQmlContext *c = qmlContext(object); c && !found; c = c->parentContext())
        found = c->objectForName(chain.first());
    for (qsizetype i = 1; found && i < chain.size(); ++i)
        found = found->property(chain[i].toUtf8().constData()).value<QObject *>();
    return found;
}

// A signal of that name of the object.
std::optional<QMetaMethod> signalNamed(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name.toUtf8())
            return m;
    }
    return std::nullopt;
}

// When the object's one listener of `signal` is its QML handler and that
// handler only emits another signal ("onTapped: card.tapped()"), that
// object and signal: the press goes where that one goes.
std::optional<std::pair<QObject *, QMetaMethod>> reEmitted(QObject *object, const QMetaMethod &signal)
{
    using sourcescan::Token;
    if (SignalPeek::receiversOf(object, QByteArray('2' + signal.methodSignature()).constData()) != 1)
        return std::nullopt;
    QList<Token> body = handlerBody(object, signal.name());
    if (!body.isEmpty() && body.last().text == u";")
        body.removeLast();
    // An arrow function's parameters ("row =>", "(a, b) =>") go first.
    for (qsizetype arrow = 0; arrow + 1 < body.size(); ++arrow) {
        if (body[arrow].text == u"=" && body[arrow + 1].text == u">") {
            const bool plain = arrow == 1 && body[0].kind == Token::Name;
            const bool listed = body[0].text == u"(" && sourcescan::closing(body, 0) == arrow - 1;
            if (plain || listed)
                body = body.mid(arrow + 2);
            break;
        }
    }
    if (!body.isEmpty() && body.first().text == u"{" && sourcescan::closing(body, 0) == body.size() - 1)
        body = body.mid(1, body.size() - 2);
    if (!body.isEmpty() && body.last().text == u";")
        body.removeLast();
    // name(.name)* ( ... ), and nothing after it.
    QStringList chain;
    qsizetype i = 0;
    while (i < body.size() && body[i].kind == Token::Name) {
        chain.append(body[i].text);
        if (i + 1 < body.size() && body[i + 1].text == u".")
            i += 2;
        else
            break;
    }
    if (chain.isEmpty() || i + 1 >= body.size() || body[i + 1].text != u"("
        || sourcescan::closing(body, i + 1) != body.size() - 1)
        return std::nullopt;
    const QString name = chain.takeLast();
    // An unqualified name is a signal of the object or of one holding it.
    QObject *target = nullptr;
    if (chain.isEmpty()) {
        for (QObject *o = object; o && !target; o = o->parent())
            if (signalNamed(o, name))
                target = o;
    } else {
        target = objectNamed(object, chain);
    }
    if (!target)
        return std::nullopt;
    const std::optional<QMetaMethod> emitted = signalNamed(target, name);
    if (!emitted)
        return std::nullopt;
    return std::pair { target, *emitted };
}

// Is the signal heard by something that acts: not only by a handler that
// passes it on to a signal nobody hears?
bool heard(QObject *object, const QMetaMethod &signal, int depth = 0)
{
    if (!SignalPeek::connected(object, signal))
        return false;
    if (depth > 8)
        return true;
    const std::optional<std::pair<QObject *, QMetaMethod>> next = reEmitted(object, signal);
    return !next || heard(next->first, next->second, depth + 1);
}

// Has the object a signal of these names, and (when `heard`) is one of them
// listened to?
bool signalOf(const QObject *object, std::initializer_list<const char *> names, bool mustBeHeard)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        for (const char *name : names) {
            if (m.name() == name && (!mustBeHeard || heard(const_cast<QObject *>(object), m)))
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
// is set (always, without one); their "tapped" or "clicked" only tells the
// page.
bool worksOnItsOwn(const QObject *item)
{
    static const std::pair<const char *, const char *> widgets[] = {
        { "BottomWidget", "sheet" }, // opens its sheet
        { "ImageWidget", "zoomable" }, // opens the picture's full view
        { "AddToCartButton", nullptr }, // opens the add-to-cart sheet
    };
    for (const auto &[type, property] : widgets) {
        if (isA(item, type)) {
            if (!property)
                return true;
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
            // One switched off (its own "enabled", not the item's) takes no
            // press; one that takes no button only tracks the pointer, and
            // one that takes no left button (the mouse's back button) is no
            // control on the screen; one that keeps the gesture from the
            // views below is a shield.
            if (!item->property("enabled").toBool()
                || !(item->property("acceptedButtons").toInt() & Qt::LeftButton)
                || item->property("preventStealing").toBool())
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
            // "tappable" or "clickable") is no control while it is not.
            for (const char *flag : { "tappable", "clickable" }) {
                const QVariant asked = item->property(flag);
                if (asked.isValid() && !asked.toBool())
                    return;
            }
            add(item, worksOnItsOwn(item) || listened(item, { "clicked", "tapped" }), typeName(item));
        }
    }

    void checkTapHandler(QObject *handler)
    {
        // One that takes no left button and no touch (the mouse's back
        // button) is no control on the screen: nothing there to name.
        const int buttons = handler->property("acceptedButtons").toInt();
        const int devices = handler->property("acceptedDevices").toInt();
        if (!(buttons & Qt::LeftButton) && !(devices & int(QInputDevice::DeviceType::TouchScreen)))
            return;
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
