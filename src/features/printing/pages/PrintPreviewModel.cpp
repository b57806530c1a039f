#include "features/printing/pages/PrintPreviewModel.h"

#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QDebug>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// The preview draws pages at twice their size in points.
constexpr double kPreviewScale = 2.0;

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

PrintPreviewModel::PrintPreviewModel(QObject *parent)
    : QObject(parent)
{
}

PrintPreviewModel::~PrintPreviewModel()
{
    if (m_number > 0)
        PdfPreviews::release(m_number);
}

void PrintPreviewModel::setDocument(int number)
{
    if (number == m_number)
        return;
    if (m_number > 0)
        PdfPreviews::release(m_number);
    m_number = number;
    m_preview = PdfPreviews::find(number).value_or(PdfPreview {});
    m_source.clear();
    m_shared.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    if (ready() && m_dir->isValid()) {
        const QString path = m_dir->filePath(u"preview.pdf"_s);
        if (writeFileBytes(path, m_preview.bytes))
            m_source = QUrl::fromLocalFile(path);
        const QString shared = m_dir->filePath(u"document.pdf"_s);
        if (writeFileBytes(shared, m_preview.bytes))
            m_shared = QUrl::fromLocalFile(shared);
    }
    if (!ready())
        qCWarning(lcPages).noquote() << u"No document to preview under"_s << number;
    renderPages();
    m_format = m_preview.initialFormat;
    Q_EMIT documentChanged();
    Q_EMIT formatChanged();
}

void PrintPreviewModel::renderPages()
{
    m_pages.clear();
    if (m_source.isEmpty())
        return;
    QPdfDocument pdf;
    if (pdf.load(m_source.toLocalFile()) != QPdfDocument::Error::None) {
        qCWarning(lcPages).noquote() << u"Qt PDF cannot read the document to preview"_s;
        return;
    }
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QSize size = (pdf.pagePointSize(page) * kPreviewScale).toSize();
        const QImage image = pdf.render(page, size);
        const QString path = m_dir->filePath(u"page-%1.png"_s.arg(page + 1));
        if (image.isNull() || !image.save(path))
            break;
        m_pages.append(QUrl::fromLocalFile(path).toString());
    }
}

void PrintPreviewModel::setFormat(const QString &format)
{
    if (format == m_format || !m_preview.formats.contains(format))
        return;
    m_format = format;
    Q_EMIT formatChanged();
}

void PrintPreviewModel::setLandscape(bool landscape)
{
    if (landscape == m_landscape)
        return;
    m_landscape = landscape;
    Q_EMIT formatChanged();
}

bool PrintPreviewModel::canPrint() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QSizeF PrintPreviewModel::formatSize(const QString &name, const QSizeF &pageSize)
{
    if (name == u"A3")
        return QPageSize::sizePoints(QPageSize::A3);
    if (name == u"A5")
        return QPageSize::sizePoints(QPageSize::A5);
    if (name == u"A6")
        return QPageSize::sizePoints(QPageSize::A6);
    if (name == u"Letter")
        return QSizeF(612, 792);
    if (name == u"Legal")
        return QSizeF(612, 1008);
    if (name == u"Roll57" || name == u"Roll58")
        return QSizeF(57 * kPointsPerMm, pageSize.height());
    if (name == u"Roll80")
        return QSizeF(80 * kPointsPerMm, pageSize.height());
    return QPageSize::sizePoints(QPageSize::A4);
}

bool PrintPreviewModel::printDocument()
{
    if (!ready() || !canPrint())
        return false;
    QPdfDocument pdf;
    if (pdf.load(m_source.toLocalFile()) != QPdfDocument::Error::None || pdf.pageCount() == 0) {
        ProgramServices::needFor<MessageService>(this).showError(tr_(u"The document could not be built."_s));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(u"Document"_s);
    const QSizeF first = formatSize(m_format, pdf.pagePointSize(0));
    printer.setPageSize(QPageSize(first, QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        ProgramServices::needFor<MessageService>(this).showError(
            tr_(u"The printer did not take the document."_s));
        return false;
    }
    for (int page = 0; page < pdf.pageCount(); ++page) {
        if (page > 0)
            printer.newPage();
        const QRect area = painter.viewport();
        const QSizeF points = pdf.pagePointSize(page);
        QSize target = points.scaled(area.size(), Qt::KeepAspectRatio).toSize();
        const QImage image = pdf.render(page, target);
        painter.drawImage(QRect(area.topLeft(), target), image);
    }
    painter.end();
    return true;
}

bool PrintPreviewModel::saveTo(const QUrl &target)
{
    if (!ready() || !target.isLocalFile())
        return false;
    if (!writeFileBytes(target.toLocalFile(), m_preview.bytes)) {
        ProgramServices::needFor<MessageService>(this).showError(
            tr_(u"An unknown error occurred. Please try again."_s));
        return false;
    }
    return true;
}

#include "moc_PrintPreviewModel.cpp"
