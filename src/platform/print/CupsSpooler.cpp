#include "platform/print/Spooler.h"

#include <cups/cups.h>

#include <QDebug>

namespace {

// A CUPS raw queue named like the printer. The job's pages are the one RAW
// document: a page start opens the document, a page end has nothing to do.
class CupsSpooler final : public SpoolerApi
{
public:
    ~CupsSpooler() override
    {
        if (m_job != 0 && !m_finished)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.constData(), m_job, 0);
    }

    bool openPrinter(const QString &printerName) override
    {
        m_queue = printerName.toUtf8();
        if (m_queue.isEmpty())
            return false;
        cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, m_queue.constData(), nullptr);
        if (!dest)
            return false;
        cupsFreeDests(1, dest);
        return true;
    }

    quint32 startDocPrinter(const QString &documentName, const QString &) override
    {
        m_title = documentName.toUtf8();
        const int job
            = cupsCreateJob(CUPS_HTTP_DEFAULT, m_queue.constData(), m_title.constData(), 0, nullptr);
        m_job = job > 0 ? job : 0;
        return quint32(m_job);
    }

    bool startPagePrinter() override
    {
        return cupsStartDocument(
                   CUPS_HTTP_DEFAULT, m_queue.constData(), m_job, m_title.constData(), CUPS_FORMAT_RAW, 1)
            == HTTP_STATUS_CONTINUE;
    }

    bool writePrinter(const QByteArray &bytes, quint32 *written) override
    {
        const bool ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
            == HTTP_STATUS_CONTINUE;
        *written = ok ? quint32(bytes.size()) : 0;
        return ok;
    }

    bool endPagePrinter() override { return true; }

    bool endDocPrinter() override
    {
        m_finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_queue.constData()) == IPP_STATUS_OK;
        return m_finished;
    }

    bool closePrinter() override { return true; }

private:
    QByteArray m_queue;
    QByteArray m_title;
    int m_job = 0;
    bool m_finished = false;
};

} // namespace

std::unique_ptr<SpoolerApi> makeSystemSpooler()
{
    return std::make_unique<CupsSpooler>();
}
