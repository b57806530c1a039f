#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// A text taken as it stands once its window's items are laid out, just
// before the frame is drawn. A binding that follows a layout sees it settle
// over several passes (a column's, then its parent's) and, when the text
// names a picture, each pass would be another picture to draw; `settled`
// changes at most once a frame, to the text the frame shows. Without a
// window nothing is drawn or laid out, and the text is taken at once.
class SettledText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(QString settled READ settled NOTIFY settledChanged FINAL)

public:
    explicit SettledText(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    QString settled() const { return m_settled; }

Q_SIGNALS:
    void textChanged();
    void windowChanged();
    void settledChanged();

private:
    void settle();
    void waitForFrame();

    QString m_text;
    QString m_settled;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_laidOut;
};
