#pragma once

// The PDF page format and the ESC/POS paper a printer record asks for by its
// `size`.

#include "platform/print/EscPos.h"
#include "platform/print/PdfLayout.h"

struct Printer;

// "mm58": 57 mm wide, "mm72" and "mm80": 80 mm wide, both `pageHeight` high
// with the record's margins; "a3", "a4", "a5", "a6", "letter" their sheet
// (A4 with no bottom margin); anything else A4.
pdf::PageFormat pageFormatFor(const Printer &printer);
// A roll size ("mm…") is laid out as one narrow flowing page set.
bool isRollSize(const Printer &printer);
// The ESC/POS paper of a record: "mm80", "mm72", anything else 58 mm.
PaperProfile escPosProfileFor(const Printer &printer);
// The end of a receipt or delivery label: `emptyLines` empty lines, five
// more and a full cut when the record says `canCut`, a reverse feed of six
// lines and a reset.
void endEscPosDocument(EscPos &doc, const Printer &printer, int emptyLines);
