#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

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
