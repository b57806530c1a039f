#include "widgets/SettledText.h"

SettledText::SettledText(QObject *parent)
    : QObject(parent)
{
}

void SettledText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    if (!m_window)
        settle();
}

void SettledText::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    QObject::disconnect(m_laidOut);
    m_window = window;
    // After the items' polish, on the thread that owns them, before the
    // frame's scene is synchronised: what changes here is in this frame.
    if (m_window)
        m_laidOut = connect(m_window, &QQuickWindow::afterAnimating, this, &SettledText::settle);
    else
        settle();
    Q_EMIT windowChanged();
}

void SettledText::settle()
{
    if (m_settled == m_text)
        return;
    m_settled = m_text;
    Q_EMIT settledChanged();
}
