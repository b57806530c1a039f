/*
 * Holds the dark flag as a member for the screen and as a stored value, and switchTheme() sets
 * both to the opposite of the stored one.
 */
#include "services/ThemeService.h"

#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"

namespace {
const QString kKey = QStringLiteral("isDarkMode");
} // namespace

// m_box has to stay declared before m_dark, whose initialiser already reads the container through
// it.
ThemeService::ThemeService(KvContainer *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_dark(loadThemeFromBox())
{
}

bool ThemeService::loadThemeFromBox() const
{
    return storedBool(m_box, kKey);
}

void ThemeService::saveThemeToBox(bool dark)
{
    if (m_box)
        m_box->write(kKey, Json(dark).dump());
}

void ThemeService::switchTheme()
{
    const bool stored = loadThemeFromBox();
    // If another instance has stored true while this one still shows light, the result is false
    // and the look stays light.
    m_dark = !stored;
    Q_EMIT themeChanged();
    saveThemeToBox(!stored);
}

#include "moc_ThemeService.cpp"
