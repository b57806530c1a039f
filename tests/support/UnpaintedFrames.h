#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointer>
#include <QQuickRenderTarget>
#include <QQuickWindow>

// Frames drawn onto nothing, for the tests that read a window's items and
// never its pixels (the walks over every page): each frame still polishes,
// lays out and updates every item as a person's window does, and is still
// followed by frameSwapped, but the scene graph's painting (text, pictures,
// shadows rasterised in software at up to 1440 x 900) goes to a device that
// keeps nothing. That painting was an eighth of a walk's processor time. A
// test that grabs the window, or that judges a colour it shows, must not use
// this.
class UnpaintedFrames : public QPaintDevice
{
public:
    // Installed on `window` for the rest of its life; the device goes with
    // the window.
    static void on(QQuickWindow *window)
    {
        auto *frames = new UnpaintedFrames(window);
        QObject::connect(window, &QObject::destroyed, [frames] { delete frames; });
        window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(frames));
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const double ratio = m_window ? m_window->devicePixelRatio() : 1.0;
        const int width = m_window ? int(m_window->width() * ratio) : 1;
        const int height = m_window ? int(m_window->height() * ratio) : 1;
        switch (metric) {
        case PdmWidth:
            return width;
        case PdmHeight:
            return height;
        case PdmWidthMM:
            return width * 254 / 960;
        case PdmHeightMM:
            return height * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(96 * ratio);
        case PdmDevicePixelRatio:
            return int(ratio);
        case PdmDevicePixelRatioScaled:
            return int(ratio * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    explicit UnpaintedFrames(QQuickWindow *window)
        : m_window(window)
    {
    }

    // Every drawing call returns at once: nothing is kept to read.
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawRects(const QRect *, int) override { }
        void drawRects(const QRectF *, int) override { }
        void drawLines(const QLine *, int) override { }
        void drawLines(const QLineF *, int) override { }
        void drawEllipse(const QRectF &) override { }
        void drawEllipse(const QRect &) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPoints(const QPointF *, int) override { }
        void drawPoints(const QPoint *, int) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawTextItem(const QPointF &, const QTextItem &) override { }
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        Type type() const override { return QPaintEngine::User; }
    };

    QPointer<QQuickWindow> m_window;
    mutable Engine m_engine;
};
