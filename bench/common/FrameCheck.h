#pragma once

// QUORVEL_BENCH_GRAB=<folder>: a frame bench keeps every tenth frame it
// renders as a PNG file in the folder, or, where the folder holds a file of
// that name already (from a run of another build), compares the frame with
// it pixel by pixel. A change meant to draw the same pixels faster is
// checked so: one run of the build before writes the frames, one of the
// build after compares them; the run ends with the count of frames that
// differ. The frames are the ones the timed grabs render, looked at after
// their time is taken. (Timings of such a run are not the bench's figures:
// writing pictures between frames disturbs them.)

#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

class FrameCheck
{
public:
    // The check of the frames named `name` (a file name's start), or none.
    explicit FrameCheck(const QString &name)
        : m_folder(qEnvironmentVariable("QUORVEL_BENCH_GRAB"))
        , m_name(name)
    {
    }
    FrameCheck(const FrameCheck &) = delete;
    FrameCheck &operator=(const FrameCheck &) = delete;
    ~FrameCheck()
    {
        if (m_written + m_compared == 0)
            return;
        std::fprintf(stderr, "frames %s: %d written, %d compared, %d differ (%lld pixels at most %d apart)\n",
            qPrintable(m_name), m_written, m_compared, m_differing, m_pixels, m_widest);
    }

    bool on() const { return !m_folder.isEmpty(); }

    // The frame of step `step`, rendered into `frame`.
    void frame(int step, const QImage &frame)
    {
        if (!on() || step % 10 != 0)
            return;
        QDir().mkpath(m_folder);
        const QString file
            = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(m_name).arg(step, 4, 10, QChar(u'0')));
        const QImage shown = frame.convertToFormat(QImage::Format_ARGB32);
        const QImage kept(file);
        if (kept.isNull()) {
            if (!shown.save(file))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++m_written;
            return;
        }
        ++m_compared;
        const QImage before = kept.convertToFormat(QImage::Format_ARGB32);
        if (before.size() != shown.size()) {
            std::fprintf(stderr, "%s: %dx%d before, %dx%d now\n", qPrintable(file), before.width(),
                before.height(), shown.width(), shown.height());
            ++m_differing;
            return;
        }
        long long pixels = 0;
        int widest = 0;
        QRect where;
        for (int y = 0; y < shown.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                if (a[x] == b[x])
                    continue;
                ++pixels;
                where |= QRect(x, y, 1, 1);
                widest = std::max(
                    { widest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                        std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x])) });
            }
        }
        if (pixels > 0) {
            std::fprintf(stderr, "%s: %lld pixels differ, at most %d apart, within %d,%d %dx%d\n",
                qPrintable(file), pixels, widest, where.x(), where.y(), where.width(), where.height());
            ++m_differing;
            m_pixels += pixels;
            m_widest = std::max(m_widest, widest);
            shown.save(QDir(m_folder).filePath(
                QStringLiteral("%1-%2-now.png").arg(m_name).arg(step, 4, 10, QChar(u'0'))));
        }
    }

private:
    QString m_folder;
    QString m_name;
    int m_written = 0;
    int m_compared = 0;
    int m_differing = 0;
    long long m_pixels = 0;
    int m_widest = 0;
};
