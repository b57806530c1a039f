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
    else
        waitForFrame();
}

void SettledText::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    QObject::disconnect(m_laidOut);
    m_laidOut = {};
    m_window = window;
    if (!m_window)
        settle();
    else
        waitForFrame();
    Q_EMIT windowChanged();
}

// After the items' polish, on the thread that owns them, before the frame's
// scene is synchronised: what changes there is in this frame. Called only
// while a text waits, not at every frame of the window.
void SettledText::waitForFrame()
{
    if (m_text != m_settled && !m_laidOut)
        m_laidOut = connect(m_window, &QQuickWindow::afterAnimating, this, &SettledText::settle);
}

void SettledText::settle()
{
    QObject::disconnect(m_laidOut);
    m_laidOut = {};
    if (m_settled == m_text)
        return;
    m_settled = m_text;
    Q_EMIT settledChanged();
}

#include "moc_SettledText.cpp"
