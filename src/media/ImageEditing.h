#pragma once

#include "models/catalogue/Photo.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoro/QCoroTask>

#include <optional>

// The editing surface of the image editor, over QImage and QPainter: paint
// strokes, text and emoji layers, quarter turns, flips, crops, colour
// filters and blur, each step undoable. Its result is a JPEG of quality 100
// no larger than 2000 by 2000 pixels, shrunk further by the upload size
// bands when it is large. It edits one photo record: the edit becomes the
// record's content, the caption its name and description.
class ImageEditing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY imageChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY imageChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY imageChanged)
    // The picture as the view shows it, at most 1200 pixels a side, through
    // the photo picture provider.
    Q_PROPERTY(QString preview READ preview NOTIFY imageChanged)
    // The record being edited, with every edit made so far.
    Q_PROPERTY(Photo photo READ photo NOTIFY photoChanged)

public:
    static constexpr int maxSide = 2000;
    static constexpr int maxHistory = 1000;

    explicit ImageEditing(QObject *parent = nullptr);

    // The filters offered, "No Filter" first.
    Q_INVOKABLE static QStringList filterNames();
    // A filter applied to a picture; an unknown name leaves it as it is.
    static QImage filtered(const QImage &image, const QString &name);
    // A box blur of `strength` from 0 (none) to 3.
    static QImage blurred(const QImage &image, double strength);
    // The output: at most maxSide on each side, JPEG quality 100 with every
    // colour sample kept (4:4:4); empty for an empty picture.
    static QByteArray render(const QImage &image);

    bool hasImage() const { return !m_image.isNull(); }
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    bool loading() const { return m_loading; }
    QSize imageSize() const { return m_image.size(); }
    const QImage &image() const { return m_image; }
    QString preview() const;

    // The picture to edit; history starts afresh. False when the bytes are no picture.
    Q_INVOKABLE bool loadBytes(const QByteArray &bytes);
    // The record to edit, and its picture: the content it holds, else the
    // server's picture of a record with an id, else its local file.
    Q_INVOKABLE void open(const Photo &photo);
    const Photo &photo() const { return m_photo; }
    // The caption names the record and describes it.
    Q_INVOKABLE void setCaption(const QString &text);
    // A local file picked or kept on this machine.
    Q_INVOKABLE bool loadFile(const QString &path);
    // A stored photo's address, through the file cache: the session's bearer
    // goes only to the service's own host.
    Q_INVOKABLE void loadUrl(const QString &url);

    Q_INVOKABLE void rotate(); // a quarter turn counter-clockwise
    Q_INVOKABLE void flip();
    // The part of the picture given as fractions (0..1) of its sides.
    Q_INVOKABLE void crop(const QRectF &normalized);
    Q_INVOKABLE void applyFilter(const QString &name);
    Q_INVOKABLE void blur(double strength);
    // A freehand stroke through `points` (fractions of the sides, as {x, y}).
    Q_INVOKABLE void paintStroke(const QVariantList &points, const QColor &color, double width);
    // Text or an emoji placed with its centre at (x, y), fractions of the sides.
    Q_INVOKABLE void addText(const QString &text, double x, double y, const QColor &color, double pixelSize);
    Q_INVOKABLE void addEmoji(const QString &emoji, double x, double y, double pixelSize);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void reset();

    // Renders the result and shrinks it by the upload size bands; it becomes
    // the record's content, then finished() is emitted.
    Q_INVOKABLE void finish();
    QCoro::Task<QByteArray> result() const;

Q_SIGNALS:
    void imageChanged();
    void loadingChanged();
    void finished(const QByteArray &bytes);
    void photoChanged();
    // The record changed by an edit (not by open()).
    void edited();

private:
    void push(QImage next);
    void setLoading(bool loading);
    QCoro::Task<> fetch(QString url);

    Photo m_photo;
    QImage m_image;
    QImage m_original;
    QList<QImage> m_undo;
    QList<QImage> m_redo;
    bool m_loading = false;
};
