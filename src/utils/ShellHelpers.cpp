/*
 * Hands most calls from views straight to free functions or to LinkOpener, and keeps no state of
 * its own. The work done here is turning outside text into plain label text, where asLabel()
 * builds on asText(), and closing the popups under a page that is leaving.
 */
#include "utils/ShellHelpers.h"

#include "core/format/Format.h"
#include "utils/Links.h"
#include "utils/Permissions.h"

#include <QMetaProperty>
#include <QPointer>
#include <QTextDocument>

bool ShellHelpers::can(const QString &action, const QString &resource) const
{
    // The leading :: picks the free function; without it the name would find this method again and
    // recurse without end. The same holds for the other same-named forwards below.
    return ::can(action, resource);
}
bool ShellHelpers::hasRole() const
{
    return ::hasRole();
}

void ShellHelpers::openLink(const QString &address, bool notInApp, bool open) const
{
    LinkOpener::openLink(address, notInApp, open);
}

void ShellHelpers::openwhatsapp(const QString &number, const QString &message) const
{
    LinkOpener::openwhatsapp(number, message);
}

QString ShellHelpers::formatPrice(const QString &code, double amount, bool compact) const
{
    return ::formatPrice(code, amount, compact);
}

double ShellHelpers::calculateNumber(double amount) const
{
    return ::calculateNumber(amount);
}

QString ShellHelpers::shortNumber(double number, int decimals, bool hideIfZero) const
{
    return ::shortNumber(number, decimals, hideIfZero);
}

QString ShellHelpers::asLabel(const QString &text) const
{
    // asText() must run first: doubling before it could let a joiner fall between the two marks of
    // "&&" and split the pair. "Home & Co" becomes "Home && Co".
    QString shown = asText(text);
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString ShellHelpers::asText(const QString &text) const
{
    if (!Qt::mightBeRichText(text))
        return text;
    constexpr QChar joiner(0x2060);
    QString shown;
    shown.reserve(text.size() + 16);
    for (const QChar c : text) {
        shown.append(c);
        if (c == u'<' || c == u'&')
            shown.append(joiner);
    }
    return shown;
}

QString ShellHelpers::formatDateToLocale(const QDateTime &date, const QString &code, bool addJm) const
{
    return ::formatDateToLocale(date, code, addJm);
}

QString ShellHelpers::formatDateToShortLocale(const QDateTime &date, const QString &code, bool addJm) const
{
    return ::formatDateToShortLocale(date, code, addJm);
}

QString ShellHelpers::getOrder(const QString &sortValue) const
{
    return ::getOrder(sortValue);
}
bool ShellHelpers::isNumeric(const QString &text) const
{
    return isNumericUsingRegExp(text);
}

void ShellHelpers::dismissPopups(QObject *leaving) const
{
    if (!leaving)
        return;
    // Closing one may delete others made inside it (a sheet's contents
    // loaded while it shows): each is looked at only while it lives.
    QList<QPointer<QObject>> open;
    for (QObject *child : leaving->findChildren<QObject *>())
        if (child->inherits("QQuickPopup") && child->property("visible").toBool())
            open.append(child);
    for (const QPointer<QObject> &popup : open) {
        // Closing an earlier popup may already have deleted or closed this one.
        if (!popup || !popup->property("visible").toBool())
            continue;
        // Without its exit transition the popup closes before this returns.
        const QMetaProperty exit
            = popup->metaObject()->property(popup->metaObject()->indexOfProperty("exit"));
        // A default-constructed value of the property's own type, null for a pointer, takes the
        // transition away; it is not put back afterwards.
        exit.write(popup, QVariant(exit.metaType()));
        QMetaObject::invokeMethod(popup, "close");
    }
}

#include "moc_ShellHelpers.cpp"
