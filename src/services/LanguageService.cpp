/*
 * Carries out a language switch through hooks installed from outside, skipping those that are
 * unset. switchLanguage() runs the whole chain, while switchLanguageBeforeSending() leaves the
 * profile for a later reloadProfile(). The current code is not cached here but read from the
 * container on each request.
 */
#include "services/LanguageService.h"

#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"

namespace {
const QString kKey = QStringLiteral("language");
} // namespace

LanguageService::LanguageService(KvContainer *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
{
}

QString LanguageService::loadLanguageFromBox() const
{
    return storedString(m_box, kKey, QStringLiteral("en"));
}

QString LanguageService::localeFor(const QString &code)
{
    return code == u"en" ? QStringLiteral("en_US") : QStringLiteral("fr_FR");
}

void LanguageService::switchLanguage(const QString &code)
{
    switchLanguageBeforeSending(code);
    reloadProfile();
}

void LanguageService::switchLanguageBeforeSending(const QString &code)
{
    if (m_applyLocale)
        m_applyLocale(localeFor(code));
    if (m_box)
        m_box->write(kKey, Json(code).dump());
    // Follows the write because a binding on the property answers this signal by reading the
    // container again.
    Q_EMIT languageChanged();
    if (m_reloadSettings)
        m_reloadSettings();
}

void LanguageService::reloadProfile()
{
    if (m_reloadProfile && m_isLogged && m_isLogged())
        m_reloadProfile();
}

#include "moc_LanguageService.cpp"
