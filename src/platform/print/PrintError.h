#pragma once

// The one failure type of the print layer: a document that cannot be built
// or a send that did not happen. `kind` lets the caller choose the message
// it shows; `detail` is the console text (never shown as it is).

#include <QString>

#include <exception>
#include <optional>

class PrintError : public std::exception
{
public:
    enum class Kind {
        Unencodable, // a character the printer's code page lacks
        BadBarcode, // a value the barcode symbology cannot hold
        Spooler, // a step of the spooler job failed
        BadPort, // the network port is not a port number
        Connection, // the printer could not be reached (time-out included)
        Write, // the connection broke while the document was written
        NoAdapter, // no Bluetooth adapter on this machine
        Bluetooth, // the Bluetooth printer could not be reached or written
        NoDevice, // no Bluetooth printer was chosen
        Layout, // a PDF document that cannot be laid out or written
        TooLong, // a PDF page set that would run over its page limit
    };

    PrintError(Kind kind, QString detail)
        : m_kind(kind)
        , m_detail(std::move(detail))
        , m_utf8(m_detail.toUtf8())
    {
    }

    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_utf8;
};

// What a send gives back: nothing when every byte reached the printer.
struct SendResult
{
    std::optional<PrintError> error;

    bool ok() const { return !error.has_value(); }
    static SendResult success() { return {}; }
    static SendResult failure(PrintError::Kind kind, const QString &detail)
    {
        return { PrintError(kind, detail) };
    }
};
