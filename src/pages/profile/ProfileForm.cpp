/*
 * Gives a page read and write access to the session user's profile without keeping a copy. Getters
 * read the user held by AuthController, and setters change it through editUser(); nothing is sent
 * to the server here. Without a session the getters return empty values and the setters do
 * nothing.
 */
#include "pages/profile/ProfileForm.h"

#include "controllers/AuthController.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "models/User.h"
#include "models/Country.h"

#include <QDate>

ProfileForm::ProfileForm(QObject *parent)
    : ProfileForm(nullptr, parent)
{
}

// The shared session is looked up once, here, so it has to exist before a form is made without one
// of its own.
ProfileForm::ProfileForm(AuthController *session, QObject *parent)
    : QObject(parent)
    , m_session(session ? session : AuthController::instance())
{
    // Any session change is passed on as changed(), so views read the fields again.
    if (m_session)
        connect(m_session, &AuthController::sessionChanged, this, &ProfileForm::changed);
}

AuthController *ProfileForm::session() const
{
    return m_session;
}

namespace {

// The member pointer picks the field, so each getter and setter pair differs only in the pointer
// it passes.
QString fieldOf(const AuthController *session, QString User::*field)
{
    return session ? session->user().*field : QString();
}

void setFieldOf(AuthController *session, QString User::*field, const QString &value)
{
    // The closure refers to the arguments of this call, so editUser() has to run it before
    // returning.
    if (session)
        session->editUser([&](User &u) { u.*field = value; });
}

} // namespace

QString ProfileForm::name() const
{
    return fieldOf(session(), &User::name);
}
void ProfileForm::setName(const QString &value)
{
    setFieldOf(session(), &User::name, value);
}
QString ProfileForm::firstname() const
{
    return fieldOf(session(), &User::firstname);
}
void ProfileForm::setFirstname(const QString &value)
{
    setFieldOf(session(), &User::firstname, value);
}
QString ProfileForm::lastname() const
{
    return fieldOf(session(), &User::lastname);
}
void ProfileForm::setLastname(const QString &value)
{
    setFieldOf(session(), &User::lastname, value);
}
QString ProfileForm::about() const
{
    return fieldOf(session(), &User::about);
}
void ProfileForm::setAbout(const QString &value)
{
    setFieldOf(session(), &User::about, value);
}
QString ProfileForm::gender() const
{
    return fieldOf(session(), &User::gender);
}
void ProfileForm::setGender(const QString &value)
{
    setFieldOf(session(), &User::gender, value);
}

QVariantMap ProfileForm::country() const
{
    if (!session() || !session()->user().country)
        return {};
    return session()->user().country->toJson().toVariantMap();
}

void ProfileForm::chooseCountry(const QVariantMap &country)
{
    if (!session())
        return;
    // The country list gives each country as its JSON map.
    const JsonDoc doc = JsonDoc::parse(Json::fromVariant(QVariant(country)).dump());
    // The map went through JSON text above because fromJson() reads from a parsed document.
    const Country chosen = Country::fromJson(doc.root());
    session()->editUser([&](User &u) {
        u.country = chosen;
        // Id, code and currency are also kept as fields of the user and are set together with the
        // country, so they agree with it. A key absent from the map gives 0 or an empty string.
        u.countryId = country.value(QStringLiteral("id")).toLongLong();
        u.countryCode = country.value(QStringLiteral("code")).toString();
        u.currencyCode = country.value(QStringLiteral("currency")).toString();
    });
}

void ProfileForm::chooseBirthDate(int year, int month, int day)
{
    // An impossible date such as 29 February 2023 leaves the whole birth date unchanged.
    if (!session() || !QDate(year, month, day).isValid())
        return;
    session()->editUser([&](User &u) {
        u.yearOfBirth = year;
        u.monthOfBirth = month;
        u.dayOfBirth = day;
        // Called last, once all three parts are in place.
        u.deriveBirthDate();
    });
}
