/*
 * Gives QML the session user's fields without keeping a copy of them. Getters read through fieldOf
 * and text setters write through setFieldOf, each given a pointer to the User member concerned,
 * while the two choose methods set several related fields inside one editUser call. No setter
 * emits changed itself: the signal is the session's sessionChanged, passed on by the constructor's
 * connection. Every path accepts a missing session.
 */
#include "features/profiles/pages/ProfileForm.h"

#include "controllers/AuthController.h"
#include "models/delivery/Country.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"

#include <QDate>
#include <QQmlEngine>

ProfileForm::ProfileForm(AuthController *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    if (m_session)
        connect(m_session, &AuthController::sessionChanged, this, &ProfileForm::changed);
}

ProfileForm *ProfileForm::create(QQmlEngine *engine, QJSEngine *)
{
    // Made without a parent, because the QML engine takes ownership of what a singleton's create
    // function returns.
    return new ProfileForm(ProgramServices::of(engine).find<AuthController>());
}

AuthController *ProfileForm::session() const
{
    return m_session;
}

namespace {

QString fieldOf(const AuthController *session, QString User::*field)
{
    return session ? session->user().*field : QString();
}

void setFieldOf(AuthController *session, QString User::*field, const QString &value)
{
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

Country ProfileForm::country() const
{
    // The user's country is optional, so it is tested before it is dereferenced.
    if (!session() || !session()->user().country)
        return {};
    return *session()->user().country;
}

void ProfileForm::chooseCountry(const Country &country)
{
    if (!session())
        return;
    session()->editUser([&](User &u) {
        // The record and its flat copies are set in one edit, so a reader never finds the new
        // country beside the old currency.
        u.country = country;
        u.countryId = country.idOrZero();
        u.countryCode = country.code;
        u.currencyCode = country.currency;
    });
}

void ProfileForm::chooseBirthDate(int year, int month, int day)
{
    // QDate refuses days that do not exist: 2023, 2, 29 leaves the user untouched, 2024, 2, 29 is
    // stored.
    if (!session() || !QDate(year, month, day).isValid())
        return;
    session()->editUser([&](User &u) {
        u.yearOfBirth = year;
        u.monthOfBirth = month;
        u.dayOfBirth = day;
        // Takes no arguments, so the three numbers must already be in the user.
        u.deriveBirthDate();
    });
}

#include "moc_ProfileForm.cpp"
