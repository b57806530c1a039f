#pragma once

#include <QDateTime>
#include <QObject>

// The shared helpers as views call them: permission checks, links and the
// formatting of prices, numbers and dates.
class ShellHelpers : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool can(const QString &action, const QString &resource) const;
    Q_INVOKABLE bool hasRole() const;
    Q_INVOKABLE void openLink(const QString &address, bool notInApp = false, bool open = false) const;
    Q_INVOKABLE void openwhatsapp(const QString &number, const QString &message = {}) const;

    Q_INVOKABLE QString formatPrice(const QString &currencyCode, double amount, bool compact = false) const;
    Q_INVOKABLE double calculateNumber(double amount) const;
    Q_INVOKABLE QString shortNumber(double number, int decimals = 0, bool hideIfZero = false) const;
    Q_INVOKABLE QString formatDateToLocale(
        const QDateTime &date, const QString &languageCode, bool addJm = true) const;
    Q_INVOKABLE QString formatDateToShortLocale(
        const QDateTime &date, const QString &languageCode, bool addJm = true) const;
    Q_INVOKABLE QString getOrder(const QString &sortValue) const;
    Q_INVOKABLE bool isNumeric(const QString &text) const;
    // A record's text (a name, a title) as a button or a delegate draws it
    // whole: those controls take a lone "&" for a shortcut's mark and leave
    // it out ("Home & Co" drew "Home _Co"), so each "&" is doubled; and it
    // is drawn as written, never as markup (see asText).
    Q_INVOKABLE QString asLabel(const QString &text) const;
    // An outside text as a text the style draws and guesses the format of
    // (a tooltip, a dialog's title, a control's label) shows it: as written.
    // A text that looks like markup ("<b>x</b>", "<img src=...>", "&lt;")
    // gets an invisible word joiner after each "<" and "&", so it no longer
    // reads as markup (no bold, no link, no image fetched) and draws the
    // same characters; any other text is kept as it is.
    Q_INVOKABLE QString asText(const QString &text) const;
    // Closes at once, without their closing transitions, the open popups
    // made inside `leaving`, a page the page stack lets go. Left open, a
    // popup outlives its page's place in the window, and the next hover
    // over the window reaches a popup whose page has no window (crash).
    Q_INVOKABLE void dismissPopups(QObject *leaving) const;
};
