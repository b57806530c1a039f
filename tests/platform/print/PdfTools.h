/*
 * Gives tests a fixture that writes a PDF to disk and asks poppler's command line tools what they
 * find in it. The write methods return the path that info and pageText take, and both of these go
 * through run, which turns a missing, slow or failing tool into a test failure. Each write uses
 * the same file name, so a later document replaces an earlier one.
 */
#pragma once

// A temporary folder for PDF files and what poppler's tools read in them.

#include "platform/print/PdfLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

// The file's facts as poppler reads them.
class PdfFile : public TempDir
{
protected:
    QString writeBytes(const QByteArray &bytes)
    {
        const QString path = filePath(QStringLiteral("out.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed as it goes out of scope on return, before a tool opens
        // the path.
        file.write(bytes);
        return path;
    }
    QString write(const pdf::LaidOutDocument &doc, const pdf::Fonts &fonts)
    {
        return writeBytes(pdf::writePdf(doc, fonts));
    }
    static QString run(const QString &tool, const QStringList &args)
    {
        QProcess p;
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(20000)) << tool.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString info(const QString &path, const QString &field, int page = 0)
    {
        const QStringList args = page > 0 ? QStringList { QStringLiteral("-f"), QString::number(page),
            QStringLiteral("-l"), QString::number(page), path }
                                          : QStringList { path };
        const QString out = run(QStringLiteral("pdfinfo"), args);
        // Multiline mode lets the anchors match at each output line; a field that is absent yields
        // an empty string.
        const QRegularExpression line(
            QStringLiteral("^") + QRegularExpression::escape(field) + QStringLiteral(":\\s*(.*)$"),
            QRegularExpression::MultilineOption);
        return line.match(out).captured(1).trimmed();
    }
    static QString pageText(const QString &path, int page)
    {
        return run(QStringLiteral("pdftotext"),
            { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), path, QStringLiteral("-") });
    }
};
