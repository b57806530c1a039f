/*
 * Encodes text as a QR code with ZXing and flattens the resulting matrix into a string. symbol()
 * does the work for C++ callers, and encode() repacks its result as a map that QML can read.
 */
#include "widgets/QrCodeEncoder.h"
#include "platform/Log.h"

// Must come before the ZXing headers, which read it as they are included.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDebug>

#include <exception>

using namespace Qt::StringLiterals;

QrCodeEncoder::Symbol QrCodeEncoder::symbol(const QString &text)
{
    try {
        // The writer's level 1 is the QR code's level L; no quiet zone, the
        // view keeps its own white border.
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setEncoding(ZXing::CharacterSet::UTF8)
                                            .setEccLevel(1)
                                            .setMargin(0)
                                            .encode(text.toStdString(), 0, 0);
        Symbol out;
        out.size = matrix.width();
        out.modules.reserve(out.size * out.size);
        // Rows go outermost, so module (x, y) lands at y * size + x: in a symbol of side 21, (3,
        // 2) is character 45.
        for (int y = 0; y < matrix.height(); ++y)
            for (int x = 0; x < matrix.width(); ++x)
                out.modules.append(matrix.get(x, y) ? u'1' : u'0');
        return out;
    } catch (const std::exception &error) {
        // A failed encoding is logged and ends here as size 0, so callers test the size instead of
        // catching.
        qCWarning(lcViews).noquote() << "QR code not made:" << error.what();
        return {};
    }
}

QVariantMap QrCodeEncoder::encode(const QString &text)
{
    const Symbol s = symbol(text);
    return { { u"size"_s, s.size }, { u"modules"_s, s.modules } };
}

#include "moc_QrCodeEncoder.cpp"
