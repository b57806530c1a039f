#pragma once

#include <QHash>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

// One level in from a page: each control that opens a sheet, dialog, menu,
// drawer or popup is pressed in a fresh copy of the page (one that a press,
// what it opened closed again, left as it found it is still fresh), and
// what opened is held to the page's rule (no shown control pressed into
// nothing, no menu entry that nothing hears). A dialog's confirming button is
// pressed too: it must be followed by a request, a navigation or a change of
// what the page shows.
namespace openings {

// What the walk needs of the page under test.
struct Page
{
    QQuickWindow *window = nullptr;
    // Opens a fresh copy of the page, settled; false when it could not.
    std::function<bool()> open;
    // Lets what a press started finish (requests answered, frames drawn).
    std::function<void()> settle;
    // Where the program is, and how many requests the server has had.
    std::function<QString()> location;
    std::function<qsizetype()> requests;
    // Optional: looks at each popup of ours that a press opened, once it is
    // open, with the press's site; what it says goes into the findings.
    std::function<QStringList(QQuickItem *popup, const QString &opener)> inspect = {};
    // Optional: looks at the page once a press changed it in place (no
    // popup opened, no other page), with the press's site.
    std::function<QStringList(const QString &pressed)> inspectInPlace = {};
    // Optional: told of each control's site just before it is pressed.
    std::function<void(const QString &site)> pressing = {};
    // Whether a dialog's confirming button is pressed too (not over a
    // service whose records a confirmation would change for the pages after).
    bool pressConfirms = true;
    // Optional: whether a control need not be pressed in this walk, what it
    // does having been proven already (at another width, say).
    std::function<bool(const QString &site)> proven = {};
    // Optional, both or neither: goes back a page, true when the program is
    // still as a copy of the page needs it (signed in as its account); and
    // how many requests that may change what the service holds (all but
    // reads) it has had. With them, a press that went to another page is
    // followed by going back: the copy left under it is still fresh when
    // nothing was written and it shows all it showed, where it showed it.
    std::function<bool()> back = {};
    std::function<qsizetype()> writes = {};
    // Whether the page is open as the walk begins (its first copy), not to
    // be opened again for the first press.
    bool openedAlready = false;
    // With `writes`: whether a press that wrote nothing and left the program
    // on the page leaves a copy the next press may use as it stands (what
    // the press changed in place kept); a control it took away is pressed in
    // a copy opened afresh. Spares the copies a walk over a service's
    // records would open, at the cost of pressing in a page other presses
    // changed.
    bool reuseChangedCopy = false;
    // Whether a control declared where one already pressed went to another
    // page (the rows of a list, each to its record's page) is taken as
    // going alike and not pressed: the pages they go to are walked as pages.
    bool oneRowGoesForAll = false;
};

struct Walk
{
    int pressed = 0; // controls pressed, each in its own copy
    int opened = 0; // of which opened a popup
    int confirms = 0; // confirming buttons pressed
    int skipped = 0; // controls not pressed, being proven already
    int reopened = 0; // copies of the page opened again after a press changed one
    QStringList findings; // "opener -> what is wrong inside", one a line
    // By control pressed, the QML files of ours its press ran through: the
    // one declaring the control, and those declaring what it opened.
    QHash<QString, QSet<QString>> sources;
};

// The last item drawn at a point of the window that takes presses there.
QQuickItem *topmostAt(QQuickWindow *window, QPointF point);
// Whether a tap at the item's middle reaches it (or what it holds), and
// not something drawn over it (a bar the item scrolled under).
bool reaches(QQuickItem *item, QQuickWindow *window);

// Presses as a person does: a tap at the control's middle, where that shows
// in the window; a button out of sight by its action or its signal, as a tap
// would have them. False when it could not be pressed.
bool press(QObject *control, QQuickWindow *window);

// Walks the page's controls not yet in `pressedSites` (the sites are added:
// a control of a list or a shared widget is pressed once in a run).
Walk walk(const Page &page, QSet<QString> &pressedSites);

} // namespace openings
