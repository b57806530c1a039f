#pragma once

// RAW jobs of the system's print spooler: the seven calls one job makes, the
// one routine that makes them in order (`printDirectWindows`, named after the
// system it was first written for), and the spooler of this machine: the
// winspool API on Windows, CUPS raw queues elsewhere (queue = printer name).
//
// One SpoolerApi object serves one job; it holds the printer handle between
// the calls.

#include "platform/print/PrintError.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace QCoro {
template<typename T> class Task;
}

class SpoolerApi
{
public:
    virtual ~SpoolerApi() = default;

    virtual bool openPrinter(const QString &printerName) = 0;
    // The job number; 0 when no job was started.
    virtual quint32 startDocPrinter(const QString &documentName, const QString &dataType) = 0;
    virtual bool startPagePrinter() = 0;
    virtual bool writePrinter(const QByteArray &bytes, quint32 *written) = 0;
    virtual bool endPagePrinter() = 0;
    virtual bool endDocPrinter() = 0;
    virtual bool closePrinter() = 0;
};

// The spooler of this machine.
std::unique_ptr<SpoolerApi> makeSystemSpooler();

// One RAW job named "My Document": success once the bytes are handed over. A
// failing open, document start, page start or write fails the job (each
// with its console line, after closing what was opened); a failing page end,
// document end or short count is only reported on the console. Each call is
// made at most once and the printer is closed exactly once. Runs in the
// calling thread.
SendResult runSpoolerJob(SpoolerApi &spooler, const QByteArray &bytes, const QString &printerName);

// The same job on a worker thread, since a spooler may block.
QCoro::Task<SendResult> printDirectWindows(
    std::shared_ptr<SpoolerApi> spooler, QByteArray bytes, QString printerName);
