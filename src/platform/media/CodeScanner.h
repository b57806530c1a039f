#pragma once

#include "platform/Installable.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <deque>
#include <optional>

// Reads a barcode or QR code out of one picture: a camera frame of the
// scanner page or a picture picked from the machine's files. The scanner
// page gives back "-1" when the person cancels (cancelledCode).
class ZxingCodeReader;

class CodeReader : public Installable<CodeReader, ZxingCodeReader>
{
public:
    virtual ~CodeReader() = default;

    static constexpr auto cancelledCode = "-1";

    // The text of the first code found, none when there is none. `qrOnly`
    // looks for QR codes alone, else for the barcodes the labels print
    // (Code 39, Code 128, EAN-13). Called on a worker thread, one picture at
    // a time.
    virtual std::optional<QString> read(const QImage &image, bool qrOnly) = 0;
};

class ZxingCodeReader : public CodeReader
{
public:
    std::optional<QString> read(const QImage &image, bool qrOnly) override;
};

// The test double: scripted texts, one per frame read, in order.
class FakeCodeReader : public CodeReader
{
public:
    // A null text finds nothing in its frame.
    void script(const QString &text) { m_texts.push_back(text); }
    int reads() const { return m_reads; }
    std::optional<QString> read(const QImage &image, bool qrOnly) override;

private:
    std::deque<QString> m_texts;
    int m_reads = 0;
};
