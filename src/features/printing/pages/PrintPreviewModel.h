#pragma once

// The print preview of one built PDF document: its pages drawn by Qt PDF, printing through the system's
// printers (the job named "Document"), sharing as "document.pdf", and the page format and orientation a print
// uses. The document is laid out once: choosing a format or an orientation changes how it is printed, not its
// pages.

#include "services/printing/PdfPreview.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class PrintPreviewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY documentChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY documentChanged)
    // Each page drawn by Qt PDF, as a picture file.
    Q_PROPERTY(QStringList pages READ pages NOTIFY documentChanged)
    // The copy that is shared: "document.pdf".
    Q_PROPERTY(QUrl sharedFile READ sharedFile NOTIFY documentChanged)
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    Q_PROPERTY(QStringList formats READ formats NOTIFY documentChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(int formatIndex READ formatIndex NOTIFY formatChanged)
    Q_PROPERTY(bool landscape READ landscape WRITE setLandscape NOTIFY formatChanged)
    Q_PROPERTY(bool canPrint READ canPrint CONSTANT)
    Q_PROPERTY(bool canShare READ canShare CONSTANT)

public:
    explicit PrintPreviewModel(QObject *parent = nullptr);
    ~PrintPreviewModel() override;

    int document() const { return m_number; }
    // Takes the document kept under `number` (PdfPreviews).
    void setDocument(int number);
    bool ready() const { return !m_preview.bytes.isEmpty(); }
    QUrl source() const { return m_source; }
    QUrl sharedFile() const { return m_shared; }
    QStringList pages() const { return m_pages; }
    QString title() const { return m_preview.title; }
    QStringList formats() const { return m_preview.formats; }
    QString format() const { return m_format; }
    int formatIndex() const { return int(m_preview.formats.indexOf(m_format)); }
    void setFormat(const QString &format);
    bool landscape() const { return m_landscape; }
    void setLandscape(bool landscape);
    // A printer is installed on this machine.
    bool canPrint() const;
    bool canShare() const { return true; }

    // Prints every page on the default printer; false (with a message) when
    // it could not.
    Q_INVOKABLE bool printDocument();
    // Writes the document to `target` (a file picked by the person).
    Q_INVOKABLE bool saveTo(const QUrl &target);

    // The page size a format name prints on, in points; a roll format keeps
    // the height of the page it prints.
    static QSizeF formatSize(const QString &name, const QSizeF &pageSize);

Q_SIGNALS:
    void documentChanged();
    void formatChanged();

private:
    void renderPages();

    int m_number = 0;
    PdfPreview m_preview;
    std::unique_ptr<QTemporaryDir> m_dir;
    QUrl m_source;
    QUrl m_shared;
    QStringList m_pages;
    QString m_format;
    bool m_landscape = false;
};
