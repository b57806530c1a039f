#include "platform/media/CodeScanner.h"

// Results as UTF-8 text; without this the library warns on every include.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

std::optional<QString> ZxingCodeReader::read(const QImage &image, bool qrOnly)
{
    if (image.isNull())
        return std::nullopt;
    // One grey byte per pixel: the reader binarises anyway, and a frame in
    // any format comes out the same.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(
        grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // A QR scan reads QR codes; a barcode scan the kinds our labels print.
    hints.setFormats(qrOnly
            ? ZXing::BarcodeFormats(ZXing::BarcodeFormat::QRCode)
            : ZXing::BarcodeFormat::Code39 | ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::EAN13);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

std::optional<QString> FakeCodeReader::read(const QImage &, bool)
{
    ++m_reads;
    if (m_texts.empty())
        return std::nullopt;
    const QString text = m_texts.front();
    m_texts.pop_front();
    if (text.isNull())
        return std::nullopt;
    return text;
}
