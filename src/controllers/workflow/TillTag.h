#pragma once

#include <QString>

class KvContainer;

// Two tills of one shop make their references from the same clock and the
// same counts, so alone they can make the same one; each installation adds
// its own tag. The tag is four letters and digits drawn at random the
// first time and kept in `box` (the program's settings) from then on; none
// comes back without a box.
QString tillTag(KvContainer *box);

// A reference made here, marked with the till's tag after a "-" (as it is
// without a tag): what reads the reference's start still reads it.
QString taggedReference(const QString &reference, const QString &tag);
