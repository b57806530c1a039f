#pragma once

// Reads ESC/POS bytes back the way a receipt printer would, into printed
// lines (with their styles and the columns their pieces start at), barcodes,
// QR codes, cuts and feeds. It knows the commands our generator writes and
// fails the test on any other byte sequence.

#include "platform/print/EscPos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct EscSegment
{
    int column = 0; // in font-A characters from the left edge
    QString text;
    EscStyle style;
};

struct EscEvent
{
    enum class Kind { Line, Code39, Qr, Cut, ReverseFeed, Reset };
    Kind kind = Kind::Line;
    QString text {}; // a line's text, a barcode's or QR code's payload
    EscStyle style {}; // a line's style (its first piece), the alignment of a symbol
    QList<EscSegment> segments {}; // a line's pieces
    int moduleWidth = 0; // barcode module width, QR module size
    int barcodeHeight = 0; // 0: the printer's default
    int textFont = -1; // the human-readable font, -1: the default
    bool textBelow = false;
    int qrLevel = -1; // 0 L, 1 M, 2 Q, 3 H
    int count = 0; // lines of a reverse feed
};

QList<EscEvent> interpretEscPos(const QByteArray &bytes, int charsPerLine);
// The texts of the printed lines, right-trimmed.
QStringList escLines(const QList<EscEvent> &events);
