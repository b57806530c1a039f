#include "roads/Looks.h"

#include "roads/Openings.h"
#include "roads/Pressables.h"
#include "support/Waits.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QJSValue>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace looks {

namespace {

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickTextEdit");
}

bool isInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The text as a person reads it: rich text without its tags.
QString shownText(const QQuickItem *item)
{
    QString text = item->property("text").toString();
    if (text.contains(u'<')) {
        static const QRegularExpression tag(u"<[^>]*>"_s);
        text.remove(tag);
    }
    return text;
}

// A value the program never filled, as a script writes it.
QString unfilled(const QString &text)
{
    static const QRegularExpression word(
        u"(?<![\\w.])(nan|NaN|-?inf|-?Infinity|undefined|null)(?![\\w])|\\[object "
        u"Object\\]|QVariant|\\w--(?!-)|(?<!-)--[:\\w]|^\\s*--\\s*$|%L?[1-9]"
        // A zero with a sign: a sum that went below nothing by a rounding.
        u"|(?<![\\w.,])-0(?:[.,]0+)?(?![\\w.,])"_s);
    const QRegularExpressionMatch m = word.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

// A key shown where its text should be ("stock_keeper", "shop_admin"): words
// joined by "_", not a user name ("@demo_owner"), an address or a path.
QString rawKey(const QString &text)
{
    static const QRegularExpression key(u"(?<![@\\w./:-])[a-z]+(?:_[a-z]+)+(?![\\w@./-])"_s);
    const QRegularExpressionMatch m = key.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

// The first character of the text that no font the program can use draws:
// it shows as a box. The program's fonts are those the font database
// knows, the ones it ships among them.
std::optional<char32_t> undrawable(const QString &text)
{
    static QHash<char32_t, bool> drawn;
    static const QList<QRawFont> fonts = [] {
        QList<QRawFont> out;
        for (const QString &family : QFontDatabase::families()) {
            const QRawFont raw = QRawFont::fromFont(QFont(family));
            if (raw.isValid())
                out.append(raw);
        }
        return out;
    }();
    for (const char32_t c : text.toUcs4()) {
        // Spaces, marks that join others and the marks that choose a form
        // (the emoji's) are drawn as nothing.
        if (c < 0x80 || QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format
            || QChar::category(c) == QChar::Mark_NonSpacing || (c >= 0xFE00 && c <= 0xFE0F))
            continue;
        auto at = drawn.constFind(c);
        if (at == drawn.constEnd())
            at = drawn.insert(c, std::any_of(fonts.begin(), fonts.end(), [c](const QRawFont &f) {
                return f.supportsCharacter(c);
            }));
        if (!*at)
            return c;
    }
    return std::nullopt;
}

// A record's bare id shown where its reference belongs ("Ref: #1"): the
// references the service gives start with letters ("PU00001", "W000012").
QString bareIdAsReference(const QString &text)
{
    static const QRegularExpression reference(
        u"(?:\\bRef|R\u00e9f|\\bReference|R\u00e9f\u00e9rence)\\s*:?\\s*#\\s*\\d+(?![\\w-])"_s);
    const QRegularExpressionMatch m = reference.match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

bool namesAFigure(const QString &objectName)
{
    static const QRegularExpression figure(
        u"price|total|quantity|amount|figure|cardvalue"_s, QRegularExpression::CaseInsensitiveOption);
    return figure.match(objectName).hasMatch();
}

bool hasWords(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

double luminance(const QColor &c)
{
    const auto channel
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor over(const QColor &top, double alpha, const QColor &below)
{
    return QColor::fromRgbF(float(alpha * top.redF() + (1 - alpha) * below.redF()),
        float(alpha * top.greenF() + (1 - alpha) * below.greenF()),
        float(alpha * top.blueF() + (1 - alpha) * below.blueF()));
}

// An item is disabled when one above it is: a style dims what it holds.
bool enabledUpTo(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isEnabled())
            return false;
    return true;
}

double opacityUpTo(const QQuickItem *item, const QQuickItem *stop)
{
    double o = 1;
    for (const QQuickItem *i = item; i && i != stop; i = i->parentItem())
        o *= i->opacity();
    return o;
}

// QQuickImageBase::Status.
constexpr int pictureLoading = 2;

// The colour a rectangle's gradient paints at the point: its stops read
// along its orientation (Gradient.Horizontal is Qt::Horizontal, 1;
// Gradient.Vertical, the default, Qt::Vertical, 2), the
// colour between the two stops around the point mixed as they are drawn.
std::optional<QColor> gradientAt(const QQuickItem *item, QPointF scenePoint)
{
    // Held as a script value: a Gradient, or a preset's number.
    const QVariant given = item->property("gradient");
    QObject *gradient
        = given.canConvert<QJSValue>() ? given.value<QJSValue>().toQObject() : given.value<QObject *>();
    if (!gradient)
        return std::nullopt;
    QQmlListReference stops(gradient, "stops");
    QList<std::pair<double, QColor>> at;
    for (qsizetype i = 0; i < stops.count(); ++i)
        at.append(
            { stops.at(i)->property("position").toReal(), stops.at(i)->property("color").value<QColor>() });
    if (at.isEmpty())
        return std::nullopt;
    std::stable_sort(at.begin(), at.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    const QPointF local = item->mapFromScene(scenePoint);
    const bool across = gradient->property("orientation").toInt() == Qt::Horizontal;
    const double length = across ? item->width() : item->height();
    const double t = length > 0 ? (across ? local.x() : local.y()) / length : 0;
    QColor c = at.first().second;
    for (qsizetype i = 1; i < at.size(); ++i) {
        if (t <= at[i - 1].first)
            break;
        const double span = at[i].first - at[i - 1].first;
        const double f = span > 0 ? std::clamp((t - at[i - 1].first) / span, 0.0, 1.0) : 1.0;
        c = over(at[i].second, f, at[i - 1].second);
        c.setAlphaF(float(f * at[i].second.alphaF() + (1 - f) * at[i - 1].second.alphaF()));
    }
    return c;
}

// The colour an item paints over the point, when it paints one opaque
// colour there; nullopt when it paints nothing there; an invalid colour
// when it paints something else (a picture) that hides what is behind.
// The see-through paints met on the way down to an opaque one, topmost
// first: a veil over the page darkens what a text over it is read on.
using Veils = QList<QColor>;

std::optional<QColor> paintAt(const QQuickItem *item, QPointF scenePoint, Veils *veils)
{
    if (!item->isVisible() || item->opacity() < 0.9)
        return std::nullopt;
    if (!item->contains(item->mapFromScene(scenePoint)))
        return std::nullopt;
    if (item->inherits("QQuickRectangle")) {
        // A gradient is drawn in place of the rectangle's colour.
        const QColor c = gradientAt(item, scenePoint).value_or(item->property("color").value<QColor>());
        if (c.alphaF() >= 0.9)
            return c;
        if (c.alphaF() >= 0.05)
            veils->append(c);
        return std::nullopt;
    }
    // A picture hides what is behind it: a text over one is not judged, as
    // its pixels are not one colour to read it against. One still loading,
    // or one the walk's service cannot give (the sandbox has no pictures),
    // is judged as the picture it will be, not as the colour it lets
    // through meanwhile; what shows in place of a lost one is an item of its
    // own, judged as such.
    if (item->inherits("QQuickImage") && !item->property("source").toUrl().isEmpty())
        return QColor();
    // So is a copy of the scene drawn as a picture (a blurred backdrop).
    if (item->inherits("QQuickShaderEffectSource") && item->property("sourceItem").value<QQuickItem *>())
        return QColor();
    return std::nullopt;
}

// The topmost paint over the point in an item's tree, the item's own
// below its children's. An item that clips paints nothing beyond its
// bounds: the rows of a list scrolled past its end, under a bar below it,
// are not what the bar's texts are read on.
// The style's shadow under a raised box (a popup's, a menu's, a card's):
// it draws around the box and the box over itself, through a copy of its
// own drawing. At a point of the box what shows is the box's paint, read
// from the box itself, not a picture hiding it.
bool isStyleShadow(const QQuickItem *item)
{
    return QByteArray(item->metaObject()->className()).startsWith("ElevationEffect_QML");
}

std::optional<QColor> topmostPaint(const QQuickItem *item, QPointF scenePoint, Veils *veils, int depth = 0)
{
    if (!item->isVisible() || depth > 12 || isStyleShadow(item))
        return std::nullopt;
    if (item->clip() && !item->contains(item->mapFromScene(scenePoint)))
        return std::nullopt;
    // Children draw in z order, then in the order they were added.
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (std::optional<QColor> c = topmostPaint(*it, scenePoint, veils, depth + 1))
            return c;
    }
    return paintAt(item, scenePoint, veils);
}

// Whether the text's middle is on screen: inside the window and inside every
// item above it that clips (a page scrolled past, a slide beside the one
// shown). A text that is not seen is not judged.
bool seen(const QQuickItem *text)
{
    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    if (const QQuickWindow *w = text->window(); w && !QRectF(0, 0, w->width(), w->height()).contains(middle))
        return false;
    for (const QQuickItem *above = text->parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !above->contains(above->mapFromScene(middle)))
            return false;
    }
    return true;
}

// What is drawn behind the text: the box of its own (a label's background),
// then, walking up from it, what its elder siblings and its parents paint at
// its middle; the window's colour last. An invalid colour when a picture is
// behind it.
QColor opaqueBackgroundOf(const QQuickItem *text, Veils *veils)
{
    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    if (const QQuickItem *box = text->property("background").value<QQuickItem *>()) {
        if (std::optional<QColor> c = topmostPaint(box, middle, veils))
            return *c;
    }
    const QQuickItem *child = text;
    for (const QQuickItem *parent = text->parentItem(); parent;
         child = parent, parent = parent->parentItem()) {
        QList<QQuickItem *> siblings = parent->childItems();
        std::stable_sort(siblings.begin(), siblings.end(),
            [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        const qsizetype at = siblings.indexOf(const_cast<QQuickItem *>(child));
        for (qsizetype i = at - 1; i >= 0; --i) {
            if (std::optional<QColor> c = topmostPaint(siblings[i], middle, veils))
                return *c;
        }
        if (std::optional<QColor> c = paintAt(parent, middle, veils))
            return *c;
    }
    if (const QQuickWindow *w = text->window())
        return w->color();
    return Qt::white;
}

// What a text is read on: the opaque paint below it, with each see-through
// one between laid over it, the lowest first.
QColor backgroundOf(const QQuickItem *text)
{
    Veils veils;
    QColor c = opaqueBackgroundOf(text, &veils);
    if (!c.isValid())
        return c;
    for (auto it = veils.crbegin(); it != veils.crend(); ++it)
        c = over(*it, it->alphaF(), c);
    return c;
}

const QObject *accessibleOf(const QObject *object)
{
    if (!object)
        return nullptr;
    for (const QObject *child : object->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

QString attachedName(const QObject *object)
{
    const QObject *accessible = accessibleOf(object);
    return accessible ? accessible->property("name").toString().trimmed() : QString();
}

// QObject::isSignalConnected() is protected: reached through a member
// pointer named in a subclass.
struct SignalPeek : QObject
{
    static bool connected(const QObject *object, const char *signal)
    {
        const int at = object->metaObject()->indexOfSignal(signal);
        return at >= 0 && (object->*(&SignalPeek::isSignalConnected))(object->metaObject()->method(at));
    }
};

// Whether a screen reader's press of the item does something: its
// Accessible answers the press action.
bool answersPress(const QObject *item)
{
    const QObject *accessible = accessibleOf(item);
    return accessible && SignalPeek::connected(accessible, "pressAction()");
}

// The first shown text with words under an item.
QString textUnder(const QQuickItem *item, int depth = 0)
{
    if (!item->isVisible() || item->opacity() <= 0 || depth > 10)
        return {};
    if (isText(item)) {
        const QString t = shownText(item).trimmed();
        if (hasWords(t))
            return t;
    }
    for (const QQuickItem *child : item->childItems()) {
        const QString t = textUnder(child, depth + 1);
        if (!t.isEmpty())
            return t;
    }
    return {};
}

bool declaredByUs(const QString &where)
{
    return where.startsWith(u"src/") || where.startsWith(u"file:");
}

QString describe(QQuickItem *item, const QString &text)
{
    QString out = pressables::declaredAt(item);
    if (!item->objectName().isEmpty())
        out += u' ' + item->objectName();
    // A text Qt's style made (a button's label) is ours to mend where our
    // control holding it is declared.
    if (!declaredByUs(out)) {
        for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
            if (const QString where = pressables::declaredAt(above); declaredByUs(where)) {
                out += u" in "_s + where;
                if (!above->objectName().isEmpty())
                    out += u' ' + above->objectName();
                break;
            }
        }
    }
    if (!text.isEmpty())
        out += u" \""_s + text.left(80) + u'"';
    return out;
}

// Where a shared widget's control is used: the places above it declared
// in other files, up to the first outside the shared widgets, where its
// name is to be given.
QString usedIn(const pressables::Control &c)
{
    if (!c.where.startsWith(u"src/widgets/"))
        return {};
    QString out;
    QString file = c.where.left(c.where.lastIndexOf(u':'));
    QQuickItem *item = qobject_cast<QQuickItem *>(c.object);
    for (QQuickItem *above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        const QString where = pressables::declaredAt(above);
        if (!declaredByUs(where) || where.startsWith(file + u':'))
            continue;
        out += u" in "_s + where;
        if (!where.startsWith(u"src/widgets/"))
            break;
        file = where.left(where.lastIndexOf(u':'));
    }
    return out;
}

class Looker
{
public:
    explicit Looker(const Options &o)
        : options(o)
    {
    }
    QStringList found;

    void visit(QQuickItem *item, int depth = 0)
    {
        if (!item->isVisible() || item->opacity() <= 0.0 || depth > 200)
            return;
        if (isText(item))
            checkText(item);
        else
            checkPainted(item);
        for (QQuickItem *child : item->childItems())
            visit(child, depth + 1);
    }

    void checkNames(QQuickItem *root)
    {
        for (const pressables::Control &c : pressables::scan(root).live) {
            // Qt's own controls are Qt's to name.
            if (!c.object || !(c.where.startsWith(u"src/") || c.where.startsWith(u"file:")))
                continue;
            // A symbol ("✕", "⚙") is read out as its Unicode name, if at all.
            if (!hasWords(spokenName(c.object)))
                found.append(u"no name to read: "_s + c.describe() + usedIn(c));
        }
    }

private:
    // What a person reads in a text, wherever it is drawn.
    void checkWords(QQuickItem *item, const QString &text, bool input)
    {
        const QString bad = unfilled(text);
        if (!bad.isEmpty())
            found.append(u"shows \""_s + bad + u"\": "_s + describe(item, text));
        // What a person typed is theirs.
        if (const QString key = input ? QString() : rawKey(text); !key.isEmpty())
            found.append(u"shows the key \""_s + key + u"\": "_s + describe(item, text));
        if (const QString id = input ? QString() : bareIdAsReference(text); !id.isEmpty())
            found.append(u"shows an id for a reference \""_s + id + u"\": "_s + describe(item, text));
        if (const std::optional<char32_t> c = undrawable(text))
            found.append(u"no font draws U+"_s
                + QString::number(uint(*c), 16).toUpper().rightJustified(4, u'0') + u": "_s
                + describe(item, text));
    }

    // A row drawn as one picture (an order's, a stock's tile) has no text
    // items: it gives the texts it draws.
    void checkPainted(QQuickItem *item)
    {
        const QMetaObject *meta = item->metaObject();
        const int at = meta->indexOfMethod("texts()");
        if (at < 0 || meta->method(at).returnType() != QMetaType::QStringList)
            return;
        QStringList texts;
        meta->method(at).invoke(item, Qt::DirectConnection, Q_RETURN_ARG(QStringList, texts));
        for (const QString &text : std::as_const(texts))
            checkWords(item, text, false);
    }

    void checkText(QQuickItem *item)
    {
        if (item->property("echoMode").toInt() == 2)
            return;
        const QString text = shownText(item);
        const bool input = isInput(item);
        checkWords(item, text, input);
        // A text left to guess its format that came out as markup: a record's
        // text drawn bold, as a link, or fetching an image.
        if (!input && item->property("textFormat").toInt() == Qt::AutoText
            && Qt::mightBeRichText(item->property("text").toString()))
            found.append(u"drawn as markup: "_s + describe(item, text));
        if (text.trimmed().isEmpty() && namesAFigure(item->objectName())
            && (!input || options.inputsHoldRecords))
            found.append(u"empty figure: "_s + describe(item, text));
        // A symbol, a field's text and a disabled item are read too: the
        // last only has to be seen, not read as easily.
        if (text.trimmed().isEmpty() || !seen(item))
            return;
        const double least = enabledUpTo(item) ? options.leastContrast : options.leastContrastDisabled;
        const QColor background = backgroundOf(item);
        if (!background.isValid())
            return;
        const QColor colour = item->property("color").value<QColor>();
        const QColor seen = over(colour, colour.alphaF() * opacityUpTo(item, nullptr), background);
        const double ratio = contrast(seen, background);
        // Qt's own style (a field's placeholder) is Qt's to mend.
        if (ratio < least && !pressables::declaredAt(item).startsWith(u"qrc:/qt-project.org/"))
            found.append(u"contrast %1:1 (%2 on %3): "_s.arg(ratio, 0, 'f', 1)
                             .arg(colour.name(QColor::HexArgb), background.name())
                + describe(item, text));
    }

    Options options;
};

} // namespace

int picturesLoading(QQuickItem *root)
{
    if (!root || !root->isVisible())
        return 0;
    int loading = root->inherits("QQuickImage") && root->property("status").toInt() == pictureLoading ? 1 : 0;
    for (QQuickItem *child : root->childItems())
        loading += picturesLoading(child);
    return loading;
}

namespace {

// The shown items part-way between unseen and opaque, with their opacity:
// a fade, while it changes.
void partOpacities(const QQuickItem *item, QList<std::pair<const QQuickItem *, double>> &out, int depth = 0)
{
    if (!item || !item->isVisible() || item->opacity() <= 0 || depth > 200)
        return;
    if (item->opacity() < 1)
        out.append({ item, item->opacity() });
    for (const QQuickItem *child : item->childItems())
        partOpacities(child, out, depth + 1);
}
QList<std::pair<const QQuickItem *, double>> partOpacities(const QQuickItem *root)
{
    QList<std::pair<const QQuickItem *, double>> out;
    partOpacities(root, out);
    return out;
}

} // namespace

bool fadesSettle(QQuickItem *root, int withinMs)
{
    auto last = partOpacities(root);
    QElapsedTimer still;
    still.start();
    // A shown item's opacity changes for a frame to show it: the items are
    // looked at again once a frame has been drawn since the last look, not
    // at every turn of the wait (a walk of the whole scene every 10 ms, of
    // a still page most of the time). Without a window, at every turn.
    bool drawn = true;
    QQuickWindow *window = root ? root->window() : nullptr;
    const QMetaObject::Connection framed = window
        ? QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; })
        : QMetaObject::Connection();
    const bool settled = waits::until(
        [&] {
            if (drawn) {
                drawn = !window;
                const auto now = partOpacities(root);
                if (now != last) {
                    last = now;
                    still.restart();
                }
            }
            return still.elapsed() >= 150;
        },
        withinMs);
    QObject::disconnect(framed);
    return settled;
}

int popupsOpening(QQuickItem *root)
{
    if (!root || !root->isVisible())
        return 0;
    if (root->inherits("QQuickPopupItem")) {
        QObject *popup = root->parent();
        while (popup && !popup->inherits("QQuickPopup"))
            popup = popup->parent();
        if (popup && !popup->property("opened").toBool())
            return 1;
    }
    int opening = 0;
    for (QQuickItem *child : root->childItems())
        opening += popupsOpening(child);
    return opening;
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

QString spokenName(QObject *control)
{
    QQuickItem *item = qobject_cast<QQuickItem *>(control);
    if (!item)
        item = control->property("parent").value<QQuickItem *>();
    // A screen reader reads the accessible name a control is given over its
    // text: a symbol's button names itself there.
    QString name = attachedName(control);
    if (name.isEmpty())
        name = control->property("text").toString().remove(u'&').trimmed();
    if (name.isEmpty() && item != control)
        name = attachedName(item);
    // A button reads its own text; a tapped area reads the texts it covers.
    if (name.isEmpty() && item && !control->inherits("QQuickAbstractButton"))
        name = textUnder(item);
    // A press area is read as the item it sits on only when a screen
    // reader's press of that item reaches what the area does: read, but
    // pressed to no effect, it names nothing a person can use.
    if (name.isEmpty() && item && control->inherits("QQuickMouseArea") && item->parentItem()
        && answersPress(item->parentItem()))
        name = attachedName(item->parentItem());
    return name;
}

QStringList look(QQuickItem *root, const Options &options)
{
    Looker looker(options);
    if (!root)
        return {};
    looker.visit(root);
    looker.checkNames(root);
    return looker.found;
}

namespace {

// The reading through a page: what it has scrolled, unfolded and pressed
// already, so that a list or a tab bar met again is not walked again.
class Reader
{
public:
    Reader(QQuickItem *root, const Options &options, const std::function<void()> &settle, Through &through)
        : m_root(root)
        , m_options(options)
        , m_settle(settle)
        , m_through(through)
    {
    }
    QStringList found;

    void read()
    {
        found = look(m_root, m_options);
        reveal(m_root);
    }

private:
    // Bounds on one page's reading: a list that grows as it is scrolled
    // (one that asks for more rows at its end) is read this far.
    static constexpr int maxSteps = 200;
    static constexpr int maxStepsAList = 40;
    static constexpr int maxDepth = 4;

    // Each step lets the page settle, and what it did may take away the
    // item read through, or another found beside it (a list shown only
    // while another stands at its top, a row moved out of sight): what is
    // gone is not read.
    void reveal(QQuickItem *item, int depth = 0)
    {
        const QPointer<QQuickItem> under(item);
        if (!under || depth > maxDepth)
            return;
        unfold(under);
        if (!under)
            return;
        for (const QPointer<QQuickItem> &list : held(outermost(under, "QQuickFlickable")))
            if (list)
                scrollThrough(list, depth);
        if (!under)
            return;
        for (const QPointer<QQuickItem> &bar : held(outermost(under, "QQuickTabBar"))) {
            if (!bar)
                continue;
            // A bar inside a tab of another is pressed through once, not
            // again for each tab around it.
            if (m_barsPressed.contains(pressables::declaredAt(bar)))
                continue;
            m_barsPressed.insert(pressables::declaredAt(bar));
            pressTabs(bar, depth);
        }
    }
    static QList<QPointer<QQuickItem>> held(const QList<QQuickItem *> &items)
    {
        return { items.cbegin(), items.cend() };
    }

    // The shown items of a kind under `under` (itself aside) not inside
    // another of that kind, not yet read.
    QList<QQuickItem *> outermost(QQuickItem *under, const char *kind) const
    {
        QList<QQuickItem *> out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible() || child->opacity() <= 0 || child->inherits("QQuickPopupItem"))
                    continue;
                // One read already may hold others not yet read (the lists
                // of a tab just opened, inside the page's own).
                if (child->inherits(kind) && !m_done.contains(child)) {
                    out.append(child);
                    continue;
                }
                walk(child);
            }
        };
        walk(under);
        return out;
    }

    void lookUnder(QQuickItem *item)
    {
        if (!item)
            return;
        for (const QString &f : look(item, m_options))
            if (!found.contains(f))
                found.append(f);
    }

    // Each list is moved a screenful at a time to its end, down and
    // across, each step looked at, and the lists its rows hold read as
    // they come into view; then put back where it stood.
    void scrollThrough(QQuickItem *item, int depth)
    {
        m_done.insert(item);
        // A row's list may be gone once a step has moved its row away.
        const QPointer<QQuickItem> list(item);
        const bool down = list->property("contentHeight").toDouble() > list->height() + 1;
        const bool across = list->property("contentWidth").toDouble() > list->width() + 1;
        if ((!down && !across) || list->width() <= 0 || list->height() <= 0)
            return;
        ++m_through.lists;
        const double x = list->property("contentX").toDouble();
        const double y = list->property("contentY").toDouble();
        for (const bool vertical : { true, false }) {
            if (vertical ? !down : !across)
                continue;
            const char *at = vertical ? "contentY" : "contentX";
            const char *end = vertical ? "atYEnd" : "atXEnd";
            const double step = 0.8 * (vertical ? list->height() : list->width());
            for (int s = 0; s < maxStepsAList && m_through.steps < maxSteps; ++s) {
                if (list->property(end).toBool())
                    break;
                const double origin = list->property(vertical ? "originY" : "originX").toDouble();
                const double size = list->property(vertical ? "contentHeight" : "contentWidth").toDouble();
                const double last = origin + size - (vertical ? list->height() : list->width());
                const double to = std::min(list->property(at).toDouble() + step, last);
                list->setProperty(at, to);
                ++m_through.steps;
                m_settle();
                if (!list || !m_root)
                    return;
                lookUnder(list);
                reveal(list, depth + 1);
                if (!list)
                    return;
            }
        }
        list->setProperty("contentX", x);
        list->setProperty("contentY", y);
    }

    // Each tab of a bar pressed, what it shows looked at and read through;
    // the first tab pressed again at the end.
    void pressTabs(QQuickItem *item, int depth)
    {
        m_done.insert(item);
        const QPointer<QQuickItem> bar(item);
        const int count = bar->property("count").toInt();
        const int first = bar->property("currentIndex").toInt();
        for (int i = 0; i < count && bar; ++i) {
            if (i == first)
                continue;
            pressTab(bar, i);
            ++m_through.tabs;
            lookUnder(m_root);
            reveal(m_root, depth + 1);
        }
        if (count > 1 && bar)
            pressTab(bar, first);
    }
    void pressTab(const QPointer<QQuickItem> &bar, int index)
    {
        QQuickItem *button = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, index));
        // A tab a tap reaches: one scrolled under the page's top bar, still
        // inside the window, would have the tap press what covers it (the
        // filter button above the list, whose sheet was then read mid-fade).
        const bool onScreen = button && button->window() && button->isVisible()
            && QRectF(0, 0, button->window()->width(), button->window()->height())
                   .contains(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)))
            && openings::reaches(button, button->window());
        if (onScreen)
            openings::press(button, button->window());
        // A tab out of the bar's sight is chosen as its bar would.
        if (bar && bar->property("currentIndex").toInt() != index) {
            m_settle();
            if (bar && bar->property("currentIndex").toInt() != index)
                bar->setProperty("currentIndex", index);
        }
        m_settle();
    }

    // Each shown card of ours that folds ("expanded", "unfolded") unfolded,
    // looked at, and folded again.
    void unfold(QQuickItem *under)
    {
        QList<std::pair<QPointer<QQuickItem>, const char *>> folded;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible() || child->opacity() <= 0 || child->inherits("QQuickPopupItem"))
                    continue;
                if (!m_unfolded.contains(child) && declaredByUs(pressables::declaredAt(child))) {
                    for (const char *name : { "unfolded", "expanded" }) {
                        const int at = child->metaObject()->indexOfProperty(name);
                        if (at < 0)
                            continue;
                        const QMetaProperty p = child->metaObject()->property(at);
                        if (p.isWritable() && p.typeId() == QMetaType::Bool && !p.read(child).toBool()) {
                            folded.append({ child, name });
                            break;
                        }
                    }
                }
                walk(child);
            }
        };
        walk(under);
        if (folded.isEmpty())
            return;
        for (const auto &[card, name] : std::as_const(folded)) {
            // Unfolding one may have taken another away.
            if (!card)
                continue;
            m_unfolded.insert(card);
            card->setProperty(name, true);
            ++m_through.unfolded;
        }
        m_settle();
        for (const auto &[card, name] : std::as_const(folded))
            lookUnder(card);
        for (const auto &[card, name] : std::as_const(folded))
            if (card)
                card->setProperty(name, false);
    }

    QPointer<QQuickItem> m_root;
    const Options &m_options;
    const std::function<void()> &m_settle;
    Through &m_through;
    QSet<const QQuickItem *> m_done;
    QSet<const QQuickItem *> m_unfolded;
    QSet<QString> m_barsPressed;
};

} // namespace

QStringList lookThrough(
    QQuickItem *root, const Options &options, const std::function<void()> &settle, Through *through)
{
    if (!root)
        return {};
    Through reached;
    Reader reader(root, options, settle, through ? *through : reached);
    reader.read();
    return reader.found;
}

} // namespace looks
