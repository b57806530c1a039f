#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QPointer>

class KvContainer;

// The light/dark choice, kept under "isDarkMode" in the default container.
// Every ThemeService over the same container shares the stored value.
class ThemeService : public QObject, public Singleton<ThemeService>
{
    Q_OBJECT
    // The mode on screen.
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(QString theme READ theme NOTIFY themeChanged)

public:
    explicit ThemeService(KvContainer *box, QObject *parent = nullptr);

    bool isDark() const { return m_dark; }
    QString theme() const { return m_dark ? QStringLiteral("dark") : QStringLiteral("light"); }

    // The stored flag; absent reads as false (light).
    bool loadThemeFromBox() const;
    void saveThemeToBox(bool dark);

    // Shows the other look and stores it. The switch follows the stored flag,
    // not the look on screen.
    Q_INVOKABLE void switchTheme();

Q_SIGNALS:
    void themeChanged();

private:
    QPointer<KvContainer> m_box;
    bool m_dark = false;
};
