#include "roads/Openings.h"

#include "core/messages/MessageService.h"
#include "roads/Pressables.h"
#include "support/Waits.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace openings {

namespace {

QQuickItem *rootOf(QQuickWindow *window)
{
    QQuickItem *root = window->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return root;
}

QQuickItem *overlayOf(QQuickWindow *window)
{

    const QList<QQuickItem *> top = rootOf(window)->childItems();
    for (QQuickItem *item : top) {
        if (item->inherits("QQuickOverlay"))
            return item;
    }
    for (QQuickItem *item : window->contentItem()->childItems()) {
        if (item->inherits("QQuickOverlay"))
            return item;
    }
    return nullptr;
}

// The popup a shown popup item draws: the item's owner.
QObject *popupOf(QQuickItem *item)
{
    for (QObject *o = item; o; o = o->parent()) {
        if (o->inherits("QQuickPopup"))
            return o;
    }
    return nullptr;
}

// The popups shown now, by their items in the overlay.
QList<QQuickItem *> shownPopups(QQuickWindow *window)
{
    QList<QQuickItem *> shown;
    if (QQuickItem *overlay = overlayOf(window)) {
        for (QQuickItem *item : overlay->childItems()) {
            if (item->inherits("QQuickPopupItem") && item->isVisible())
                shown.append(item);
        }
    }
    return shown;
}

// Until the popups shown have ended their entering (a popup fades in, and
// takes no press before it is open) or their leaving.
void waitForPopups(QQuickWindow *window)
{
    (void)waits::until([window] {
        for (QQuickItem *item : shownPopups(window)) {
            QObject *popup = popupOf(item);
            if (popup && !popup->property("opened").toBool())
                return false;
        }
        return true;
    });
}

void closePopups(QQuickWindow *window)
{
    // A dialog is refused, as Escape does: closed behind its back, Qt's
    // own file dialog would stay open for its owner, which then opens it
    // no more.
    for (QQuickItem *item : shownPopups(window)) {
        if (QObject *popup = popupOf(item))
            QMetaObject::invokeMethod(popup, popup->inherits("QQuickDialog") ? "reject" : "close");
    }
}

// What the page shows, popups aside: the texts and states of its shown
// items, and the messages of the message bar; with `placed`, where its views
// are scrolled to and its drawers drawn out too.
void fingerprintOf(QQuickItem *item, const QQuickItem *overlay, bool placed, QString &out)
{
    if (!item->isVisible() || item == overlay)
        return;
    for (const char *name : { "text", "checked", "currentIndex", "count", "source", "value" }) {
        const QVariant v = item->property(name);
        if (v.isValid())
            out += v.toString() + u'\x1f';
    }
    if (placed) {
        for (const char *name : { "contentX", "contentY", "position" }) {
            const QVariant v = item->property(name);
            if (v.isValid())
                out += v.toString() + u'\x1f';
        }
    }
    out += u'\x1e';
    for (QQuickItem *child : item->childItems())
        fingerprintOf(child, overlay, placed, out);
}

QString fingerprint(QQuickWindow *window, bool placed = false)
{
    QString out;
    fingerprintOf(rootOf(window), overlayOf(window), placed, out);
    if (MessageService *bar = MessageService::instance()) {
        for (int i = 0; i < bar->rowCount(); ++i)
            out += bar->data(bar->index(i), MessageService::MessageRole).toString() + u'\x1d';
    }
    return out;
}

// What the page itself shows, placed: the stack's current page where the
// window has one, without the bar's messages or the window's frame about it.
QString pageFingerprint(QQuickWindow *window)
{
    QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
    QQuickItem *current = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    QString out;
    fingerprintOf(current ? current : rootOf(window), overlayOf(window), true, out);
    return out;
}

bool isOurs(const QString &where)
{
    return where.startsWith(u"src/") || where.startsWith(u"file:") || where.startsWith(u"qrc:/Quorvel");
}

// The file of ours that declares `object`, without its line; none when it
// is Qt's.
QString sourceOf(QObject *object)
{
    const QString where = pressables::declaredAt(object);
    if (!where.startsWith(u"src/"))
        return {};
    return where.left(where.indexOf(u':'));
}

// The files of ours declaring `item` and every item below it.
void sourcesUnder(QQuickItem *item, QSet<QString> &files)
{
    if (const QString file = sourceOf(item); !file.isEmpty())
        files.insert(file);
    for (QQuickItem *child : item->childItems())
        sourcesUnder(child, files);
}

// The control's item: itself, or the item a pointer handler sits on.
QQuickItem *itemOf(QObject *control)
{
    if (auto *item = qobject_cast<QQuickItem *>(control))
        return item;
    return control->property("parent").value<QQuickItem *>();
}

// The confirming button of a dialog: the house dialog's, else a button
// saying so.
QQuickItem *confirmIn(QQuickItem *under)
{
    static const QRegularExpression says(
        u"^(Confirm|Continue|Yes|OK|Ok|Delete|Remove|Validate|Accept|Apply|Send|Submit|Save|Done)$"_s);
    QQuickItem *byText = nullptr;
    std::function<QQuickItem *(QQuickItem *)> look = [&](QQuickItem *item) -> QQuickItem * {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || !child->isEnabled())
                continue;
            if (child->inherits("QQuickAbstractButton")) {
                if (child->objectName() == u"confirmAccept")
                    return child;
                if (!byText && says.match(child->property("text").toString().remove(u'&')).hasMatch())
                    byText = child;
            }
            if (QQuickItem *found = look(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem *found = look(under);
    return found ? found : byText;
}

// A picker's dialog (wheels to turn): its OK keeps the value the wheels
// show, which is the one the field had when nobody turned them.
bool isPicker(QQuickItem *under)
{
    for (QQuickItem *child : under->childItems()) {
        if (child->inherits("QQuickTumbler") || isPicker(child))
            return true;
    }
    return false;
}

} // namespace

QQuickItem *topmostAt(QQuickWindow *window, QPointF point)
{
    QQuickItem *top = nullptr;
    std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || !child->contains(child->mapFromScene(point)))
                continue;
            if (child->acceptedMouseButtons() != Qt::NoButton)
                top = child;
            look(child);
        }
    };
    look(rootOf(window));
    return top;
}

bool reaches(QQuickItem *item, QQuickWindow *window)
{
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QQuickItem *top = topmostAt(window, middle);
    return top == item || (top && item->isAncestorOf(top));
}

bool press(QObject *control, QQuickWindow *window)
{
    QQuickItem *item = itemOf(control);
    if (!item)
        return false;
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (middle.x() >= 0 && middle.y() >= 0 && middle.x() < window->width() && middle.y() < window->height()) {
        QTest::mouseMove(window, middle.toPoint());
        QTest::mouseClick(window, Qt::LeftButton, {}, middle.toPoint(), 20);
        return true;
    }
    if (!control->inherits("QQuickAbstractButton"))
        return false;
    if (QObject *action = control->property("action").value<QObject *>())
        return QMetaObject::invokeMethod(action, "trigger");
    return QMetaObject::invokeMethod(control, "clicked");
}

Walk walk(const Page &page, QSet<QString> &pressedSites)
{
    Walk result;
    closePopups(page.window);
    waitForPopups(page.window);
    if (!page.openedAlready && !page.open())
        return result;
    QStringList sites;
    for (const pressables::Control &c : pressables::scan(page.window->contentItem()).live) {
        if (!pressedSites.contains(c.site()) && !sites.contains(c.site()))
            sites.append(c.site());
    }
    // Each control is pressed in a copy of the page as it opened. A copy
    // is opened afresh only once a press may have changed it: a control
    // gone from the copy, or a press that sent nothing and left every shown
    // text, state and scroll position as it was (once what it opened, a menu
    // or a sheet left unconfirmed, is closed again), leaves the copy as fresh
    // as it came; so does one that went to another page and wrote nothing,
    // once the program is back.
    bool fresh = true;
    // Whether the copy holds what earlier presses changed in place, kept
    // for the next press (`reuseChangedCopy`).
    bool reused = false;
    QString freshLook = fingerprint(page.window, true);
    QString freshPage = pageFingerprint(page.window);
    const auto reopen = [&] {
        closePopups(page.window);
        waitForPopups(page.window);
        if (!page.open())
            return false;
        ++result.reopened;
        freshLook = fingerprint(page.window, true);
        freshPage = pageFingerprint(page.window);
        fresh = true;
        reused = false;
        return true;
    };
    // After a press that wrote nothing and left the program on the page,
    // the copy as it stands, when the walk may go on in it.
    const auto keepCopy = [&](const QString &location, qsizetype writesBefore) {
        if (!page.reuseChangedCopy || !page.writes || page.writes() != writesBefore
            || page.location() != location)
            return false;
        freshLook = fingerprint(page.window, true);
        freshPage = pageFingerprint(page.window);
        reused = true;
        return true;
    };
    // The declarations whose press went to another page (a list's rows).
    QSet<QString> wentAway;
    const auto declarationOf = [](const QString &site) { return site.left(site.indexOf(u' ')); };
    for (const QString &site : std::as_const(sites)) {
        pressedSites.insert(site);
        if ((page.proven && page.proven(site))
            || (page.oneRowGoesForAll && wentAway.contains(declarationOf(site)))) {
            ++result.skipped;
            continue;
        }
        if (!fresh && !reopen())
            return result;
        const auto findControl = [&]() -> QObject * {
            for (const pressables::Control &c : pressables::scan(page.window->contentItem()).live) {
                if (c.site() == site)
                    return c.object;
            }
            return nullptr;
        };
        QObject *control = findControl();
        // Taken away by what an earlier press changed: a fresh copy shows it.
        if (!control && reused) {
            if (!reopen())
                return result;
            control = findControl();
        }
        QList<QPointer<QQuickItem>> before;
        for (QQuickItem *item : shownPopups(page.window))
            before.append(item);
        // Gone in this copy (a control shown only for a while).
        if (!control)
            continue;
        const QString location = page.location();
        const qsizetype requestsBefore = page.requests();
        const qsizetype writesBefore = page.writes ? page.writes() : 0;
        // Read before the press, which may take the control away.
        const QString controlFile = sourceOf(control);
        if (page.pressing)
            page.pressing(site);
        if (!press(control, page.window))
            continue;
        fresh = false;
        ++result.pressed;
        QSet<QString> &sources = result.sources[site];
        if (!controlFile.isEmpty())
            sources.insert(controlFile);
        page.settle();
        waitForPopups(page.window);
        if (page.location() != location) {
            wentAway.insert(declarationOf(site));
            if (page.back && page.writes && page.writes() == writesBefore) {
                closePopups(page.window);
                waitForPopups(page.window);
                const bool asNeeded = page.back();
                page.settle();
                waitForPopups(page.window);
                // What the other page told on the bar is told over a copy
                // opened again too: the page under it is what must be as it
                // was.
                fresh = asNeeded && page.location() == location && page.writes() == writesBefore
                    && pageFingerprint(page.window) == freshPage;
                if (fresh)
                    freshLook = fingerprint(page.window, true);
                else if (asNeeded)
                    fresh = keepCopy(location, writesBefore);
            }
            continue;
        }
        QList<QQuickItem *> opened;
        for (QQuickItem *item : shownPopups(page.window)) {
            if (!before.contains(QPointer<QQuickItem>(item)))
                opened.append(item);
        }
        if (opened.isEmpty()) {
            const bool unchanged = fingerprint(page.window, true) == freshLook;
            fresh = page.requests() == requestsBefore && unchanged;
            if (!unchanged && page.inspectInPlace) {
                for (const QString &f : page.inspectInPlace(site))
                    result.findings.append(site + u" changes the page: "_s + f);
            }
            if (!fresh)
                fresh = keepCopy(location, writesBefore);
            continue;
        }
        ++result.opened;
        QQuickItem *dialog = nullptr;
        for (QQuickItem *item : std::as_const(opened)) {
            QObject *popup = popupOf(item);
            sourcesUnder(item, sources);
            if (const QString file = popup ? sourceOf(popup) : QString(); !file.isEmpty())
                sources.insert(file);
            const QString where = popup ? pressables::declaredAt(popup) : pressables::declaredAt(item);
            // Qt's own dialogs (the file dialog) are Qt's to mend.
            if (!isOurs(where))
                continue;
            for (const pressables::Control &dead : pressables::scan(item).dead)
                result.findings.append(site + u" opens "_s + where + u": "_s + dead.describe());
            if (page.inspect) {
                for (const QString &f : page.inspect(item, site))
                    result.findings.append(site + u" opens "_s + where + u": "_s + f);
            }
            if (popup && popup->inherits("QQuickDialog"))
                dialog = item;
        }
        QQuickItem *confirm = page.pressConfirms && dialog && !isPicker(dialog) ? confirmIn(dialog) : nullptr;
        if (!confirm) {
            // Closed again, what opened leaves the copy as fresh as it came
            // when it sent nothing and the page shows all it showed, where
            // it showed it.
            closePopups(page.window);
            waitForPopups(page.window);
            page.settle();
            fresh = page.location() == location && page.requests() == requestsBefore
                && fingerprint(page.window, true) == freshLook;
            if (!fresh)
                fresh = keepCopy(location, writesBefore);
            continue;
        }
        ++result.confirms;
        const QString confirmWhere = pressables::declaredAt(confirm);
        const QString confirmText = confirm->property("text").toString().remove(u'&');
        const qsizetype requests = page.requests();
        const QString shown = fingerprint(page.window);
        QList<QPointer<QQuickItem>> popupsBefore;
        for (QQuickItem *item : shownPopups(page.window))
            popupsBefore.append(item);
        const auto changedSince = [&] {
            bool changed = page.requests() > requests || page.location() != location
                || fingerprint(page.window) != shown;
            for (QQuickItem *item : shownPopups(page.window))
                changed = changed || !popupsBefore.contains(QPointer<QQuickItem>(item));
            return changed;
        };
        // Whether a tap there reaches the button and nothing drawn over it.
        const QPointF middle = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2));
        QQuickItem *top = topmostAt(page.window, middle);
        const bool reachable = reaches(confirm, page.window);
        QPointer<QQuickItem> confirmLeft(confirm);
        press(confirm, page.window);
        page.settle();
        waitForPopups(page.window);
        bool changed = changedSince();
        // A simulated tap the button should have had and did not get (a
        // view's filtering of quick presses): its signal, as the tap ends.
        if (!changed && reachable && confirmLeft && confirmLeft->isVisible()) {
            QMetaObject::invokeMethod(confirmLeft, "clicked");
            page.settle();
            waitForPopups(page.window);
            changed = changedSince();
        }
        if (!reachable && !changed) {
            result.findings.append(site + u" opens a dialog whose \""_s + confirmText + u"\" ("_s
                + confirmWhere + u") is covered: a tap on it reaches "_s
                + (top ? pressables::declaredAt(top) : u"nothing"_s));
            continue;
        }
        if (!changed)
            result.findings.append(site + u" opens a dialog whose \""_s + confirmText + u"\" ("_s
                + confirmWhere + u") is followed by no request, navigation or change of the page"_s);
    }
    closePopups(page.window);
    return result;
}

} // namespace openings
