#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QPointer>

#include <functional>

class KvContainer;

// The language code, kept under "language" in the container "language", and
// the switch between English and French.
class LanguageService : public QObject, public Singleton<LanguageService>
{
    Q_OBJECT
    Q_PROPERTY(QString language READ loadLanguageFromBox NOTIFY languageChanged)

public:
    // Given the locale name ("en_US" or "fr_FR") to put in force.
    using LocaleHandler = std::function<void(const QString &locale)>;
    using Hook = std::function<void()>;

    explicit LanguageService(KvContainer *box, QObject *parent = nullptr);

    // The stored code unchanged, "en" when nothing is stored.
    QString loadLanguageFromBox() const;

    // "en" gives en_US; any other code fr_FR.
    static QString localeFor(const QString &code);

    // Puts the language in force, stores the code, then asks for the
    // reference data and (when signed in) the profile to be reloaded.
    Q_INVOKABLE void switchLanguage(const QString &code);
    // The same switch for a caller that sends the new language to the
    // server itself: the profile is not reloaded here but by
    // reloadProfile() once that send has its answer, as a reload that ran
    // beside it could come back first, in the old language.
    void switchLanguageBeforeSending(const QString &code);
    // Asks for the profile again when someone is signed in.
    void reloadProfile();

    void setLocaleHandler(LocaleHandler handler) { m_applyLocale = std::move(handler); }
    void setReloadSettings(Hook hook) { m_reloadSettings = std::move(hook); }
    void setReloadProfile(Hook hook) { m_reloadProfile = std::move(hook); }
    void setSignedIn(std::function<bool()> isLogged) { m_isLogged = std::move(isLogged); }

Q_SIGNALS:
    void languageChanged();

private:
    QPointer<KvContainer> m_box;
    LocaleHandler m_applyLocale;
    Hook m_reloadSettings;
    Hook m_reloadProfile;
    std::function<bool()> m_isLogged;
};
