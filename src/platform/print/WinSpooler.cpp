/*
 * Maps each SpoolerApi call to its winspool function and the BOOL results to bool. openPrinter
 * fills the handle that the later calls use, until closePrinter clears it; the texts stay in
 * members so that their pointers outlive the calls.
 */
#include "platform/print/Spooler.h"

#include <windows.h>
#include <winspool.h>

#include <string>

namespace {

// The winspool calls of a RAW job. Every text handed over is UTF-16 with a
// terminating zero, kept alive as long as the call needs it.
class WinSpooler final : public SpoolerApi
{
public:
    ~WinSpooler() override
    {
        // Reached with an open handle when a job ends without closePrinter, as after an exception.
        if (m_handle)
            ClosePrinter(m_handle);
    }

    bool openPrinter(const QString &printerName) override
    {
        m_name = printerName.toStdWString();
        return OpenPrinterW(m_name.data(), &m_handle, nullptr) != 0;
    }

    quint32 startDocPrinter(const QString &documentName, const QString &dataType) override
    {
        m_document = documentName.toStdWString();
        m_dataType = dataType.toStdWString();
        DOC_INFO_1W info {};
        info.pDocName = m_document.data();
        info.pOutputFile = nullptr;
        info.pDatatype = m_dataType.data();
        // The 1 is the structure level and must match DOC_INFO_1W; the return value is the job
        // number.
        return StartDocPrinterW(m_handle, 1, reinterpret_cast<LPBYTE>(&info));
    }

    bool startPagePrinter() override { return StartPagePrinter(m_handle) != 0; }

    bool writePrinter(const QByteArray &bytes, quint32 *written) override
    {
        DWORD count = 0;
        QByteArray buffer = bytes; // the call takes a non-const buffer
        const BOOL ok = WritePrinter(m_handle, buffer.data(), DWORD(buffer.size()), &count);
        *written = quint32(count);
        return ok != 0;
    }

    bool endPagePrinter() override { return EndPagePrinter(m_handle) != 0; }
    bool endDocPrinter() override { return EndDocPrinter(m_handle) != 0; }

    bool closePrinter() override
    {
        const bool ok = m_handle && ClosePrinter(m_handle) != 0;
        // Cleared even when ClosePrinter fails, so that the destructor does not close the handle a
        // second time; a further call returns false.
        m_handle = nullptr;
        return ok;
    }

private:
    std::wstring m_name;
    std::wstring m_document;
    std::wstring m_dataType;
    HANDLE m_handle = nullptr;
};

} // namespace

std::unique_ptr<SpoolerApi> makeSystemSpooler()
{
    return std::make_unique<WinSpooler>();
}
