/*
 * Runs one RAW job through a SpoolerApi and turns its outcome into a SendResult. runSpoolerJob
 * opens printer, document and page in that order, writes all bytes in one call, then closes in
 * reverse; a failing step undoes only what was already opened. printDirectWindows runs it on a
 * pool thread and resumes with the result.
 */
#include "platform/print/Spooler.h"
#include "platform/Log.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

SendResult spoolerFailure(const QString &line)
{
    qCWarning(lcPlatform).noquote() << line;
    return SendResult::failure(PrintError::Kind::Spooler, line);
}

} // namespace

SendResult runSpoolerJob(SpoolerApi &spooler, const QByteArray &bytes, const QString &printerName)
{
    try {
        if (!spooler.openPrinter(printerName))
            return spoolerFailure(u"can not open"_s);
        qCDebug(lcPlatform).noquote() << u"szPrinterName: "_s + printerName;
        if (spooler.startDocPrinter(u"My Document"_s, u"RAW"_s) == 0) {
            // The failure is logged before the clean-up; only the printer is open at this point,
            // so endDocPrinter is not called.
            const SendResult failed = spoolerFailure(u"dwJob == 0"_s);
            spooler.closePrinter();
            return failed;
        }
        if (!spooler.startPagePrinter()) {
            const SendResult failed = spoolerFailure(u"StartPagePrinter == 0"_s);
            spooler.endDocPrinter();
            spooler.closePrinter();
            return failed;
        }
        quint32 written = 0;
        if (!spooler.writePrinter(bytes, &written)) {
            const SendResult failed = spoolerFailure(u"WritePrinter == 0"_s);
            spooler.endPagePrinter();
            spooler.endDocPrinter();
            spooler.closePrinter();
            return failed;
        }
        // The write has succeeded by now, so a false return from here on is logged but the result
        // stays success.
        if (!spooler.endPagePrinter())
            qCWarning(lcPlatform) << "EndPagePrinter == 0";
        if (!spooler.endDocPrinter())
            qCWarning(lcPlatform) << "EndDocPrinter == 0";
        if (written != quint32(bytes.size()))
            qCWarning(lcPlatform) << "dwBytesWritten.value != dwCount";
        spooler.closePrinter();
        return SendResult::success();
    } catch (const std::exception &error) {
        // The spooler object owns the handle and closes it when it goes.
        return spoolerFailure(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<SendResult> printDirectWindows(
    std::shared_ptr<SpoolerApi> spooler, QByteArray bytes, QString printerName)
{
    // Captured by value, so the worker keeps the spooler and bytes alive even if the waiting
    // coroutine is destroyed first.
    QFuture<SendResult> job = QtConcurrent::run(
        [spooler, bytes, printerName] { return runSpoolerJob(*spooler, bytes, printerName); });
    const SendResult result = co_await job;
    co_return result;
}
