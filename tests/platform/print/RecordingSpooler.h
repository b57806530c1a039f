#pragma once

// A spooler that records its calls and fails the one it is told to.

#include "platform/print/Spooler.h"

#include <QStringList>

class RecordingSpooler final : public SpoolerApi
{
public:
    QString failing; // the call that fails, by name ("" for none)
    bool throwing = false; // the failing call throws instead
    bool shortWrite = false; // the write reports one byte fewer
    QStringList calls;
    QByteArray written;
    QString printerName;

    bool openPrinter(const QString &name) override
    {
        printerName = name;
        return step(u"OpenPrinterW");
    }
    quint32 startDocPrinter(const QString &documentName, const QString &dataType) override
    {
        m_document = documentName + u'/' + dataType;
        return step(u"StartDocPrinterW") ? 7 : 0;
    }
    bool startPagePrinter() override { return step(u"StartPagePrinter"); }
    bool writePrinter(const QByteArray &bytes, quint32 *count) override
    {
        if (!step(u"WritePrinter"))
            return false;
        written += bytes;
        *count = quint32(bytes.size()) - (shortWrite ? 1 : 0);
        return true;
    }
    bool endPagePrinter() override { return step(u"EndPagePrinter"); }
    bool endDocPrinter() override { return step(u"EndDocPrinter"); }
    bool closePrinter() override { return step(u"ClosePrinter"); }

    QString document() const { return m_document; }

private:
    bool step(QStringView name)
    {
        calls.append(name.toString());
        if (name != failing)
            return true;
        if (throwing)
            throw std::runtime_error("spooler went away");
        return false;
    }
    QString m_document;
};
