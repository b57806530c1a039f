#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQuickItem;

// What a person reads on a shown screen, and what a screen reader says of
// it: a text that shows a value the program never filled ("nan", "inf",
// "-0", "undefined", "[object Object]", a "--" where a code stands, a "%1"
// left in), a key in place of its text ("shop_admin"), a record's bare id
// where its reference belongs ("Ref: #1"), a character no font
// draws, a price, total or quantity left empty, a text, symbol or field too
// close in colour to what is drawn behind it, and a pressable control whose
// name has no word to read.
namespace looks {

struct Options
{
    // The fields (text inputs) shown hold a record's values: an empty
    // price, total or quantity field is a fault, not a form to fill.
    bool inputsHoldRecords = false;
    // Below this contrast with its nearest opaque background a text is
    // reported (3:1, the least for large or bold text).
    double leastContrast = 3.0;
    // The least for a disabled item: dimmed, it must still be seen.
    double leastContrastDisabled = 2.0;
};

// One line a fault: "what: where objectName \"text\"", the site (file and
// line of its declaration) first, so that the same fault in every row of a
// list reads alike.
QStringList look(QQuickItem *root, const Options &options = {});

// What a look through a page reached beyond its first screen.
struct Through
{
    int steps = 0; // scroll steps taken, across every list
    int lists = 0; // lists scrolled to their end
    int tabs = 0; // tabs pressed
    int unfolded = 0; // folded cards unfolded
};

// The look over the page as shown, then over what it holds beyond its
// first screen: each list scrolled to its end a screenful at a time (the
// lists inside its rows too, as each comes into view), each tab of its tab
// bars pressed, and each folded card of ours unfolded, `settle` letting the
// page draw each before it is looked at. The page is left as the last of
// them left it; `through`, when given, takes what was reached.
QStringList lookThrough(QQuickItem *root, const Options &options, const std::function<void()> &settle,
    Through *through = nullptr);

// The shown pictures under an item still loading: a text over one is judged
// once it has loaded.
int picturesLoading(QQuickItem *root);

// The shown popups under an item still fading in or out: their texts are
// judged once they are open.
int popupsOpening(QQuickItem *root);

// Waits until no shown item under `root` has changed its opacity for 150
// ms: a text fading in or out is judged as it stands once the fade is done,
// not at some point of it. False when one still changes after `withinMs`
// (an animation that repeats).
bool fadesSettle(QQuickItem *root, int withinMs = 3000);

// The contrast of two opaque colours, 1 to 21.
double contrast(const QColor &a, const QColor &b);

// The name a screen reader reads for a pressable control: its text, its
// Accessible.name, or the texts it holds; empty when none.
QString spokenName(QObject *control);

} // namespace looks
