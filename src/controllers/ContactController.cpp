#include "controllers/ContactController.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "platform/device/AddressBook.h"
#include "providers/UserProvider.h"

#include <QDebug>

#include <algorithm>

namespace {

// The number as friends keep it: no blank anywhere.
QString cleanNumber(const QString &number)
{
    QString out = number.trimmed();
    out.remove(u' ');
    return out;
}

} // namespace

ContactController::ContactController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
{
}

ContactController::~ContactController() = default;

AddressBook *ContactController::book() const
{
    return m_uses.book ? m_uses.book : AddressBook::instance();
}

QVariantList ContactController::contactsValue() const
{
    QVariantList out;
    out.reserve(m_contacts.size());
    for (const Friend &f : m_contacts)
        out.append(QVariant::fromValue(f));
    return out;
}

void ContactController::fetchContacts()
{
    startDetached(fetchContactsNow(), QStringLiteral("Reading the address book"));
}

QCoro::Task<> ContactController::fetchContactsNow()
{
    QPointer<ContactController> self(this);
    if (!m_uses.isLogged || !m_uses.isLogged())
        co_return;
    QPointer<AddressBook> contacts(book());
    if (!contacts)
        co_return;
    const QString reason = tr_(QStringLiteral(
        "Quorvel collects and syncs your contact list to enable a connection between you and other Quorvel users "
        "that have your contacts saved on their devices only when the app is open or in use. Quorvel's private "
        "discovery allows you to upload only your contacts' phone numbers, which are encrypted and never visible "
        "to the Quorvel service."));
    auto asking = contacts->requestPermission(reason);
    const bool granted = co_await asking;
    if (!self || !contacts)
        co_return;
    m_denied = !granted;
    if (!granted) {
        Q_EMIT contactsChanged();
        co_return;
    }
    loadBook();
    if (!m_uses.match)
        co_return;
    QStringList numbers;
    for (const Friend &f : std::as_const(m_contacts))
        if (f.id == 0)
            numbers.append(f.phone);
    if (numbers.isEmpty())
        co_return;
    auto matching = m_uses.match(numbers);
    const QList<Friend> answers = co_await matching;
    if (self)
        updateContacts(answers);
}

QCoro::Task<QList<Friend>> ContactController::matchOnServer(QStringList numbers)
{
    constexpr qsizetype chunk = 200;
    QList<Friend> matched;
    for (qsizetype from = 0; from < numbers.size(); from += chunk) {
        ApiForm form;
        const qsizetype end = std::min(numbers.size(), from + chunk);
        for (qsizetype i = from; i < end; ++i)
            form.field(QString::number(i - from), numbers.at(i));
        auto sending = UserProvider::instance().refreshContacts(std::move(form));
        const ApiResult<QList<Friend>> reply = co_await sending;
        if (reply.ok())
            matched.append(reply.value());
        else
            qInfo().noquote() << QStringLiteral("contacts: a chunk of numbers was not matched");
    }
    co_return matched;
}

void ContactController::loadBook()
{
    for (const AddressBookContact &person : book()->contacts())
        for (const QString &number : person.phones) {
            const QString phone = cleanNumber(number);
            if (phone.isEmpty())
                continue;
            const bool known = std::any_of(m_contacts.cbegin(), m_contacts.cend(),
                [&phone](const Friend &f) { return f.phone == phone; });
            if (known)
                continue;
            Friend f;
            f.name = person.displayName;
            f.displayName = person.displayName;
            f.phone = phone;
            f.fullPhone = phone;
            f.status = 1;
            m_contacts.append(f);
        }
    Q_EMIT contactsChanged();
}

void ContactController::updateContacts(const QList<Friend> &answers)
{
    if (answers.isEmpty())
        return;
    for (const Friend &answer : answers) {
        auto held = std::find_if(m_contacts.begin(), m_contacts.end(),
            [&answer](const Friend &f) { return f.id == answer.id || f.friendId == answer.friendId; });
        if (held == m_contacts.end())
            held = std::find_if(m_contacts.begin(), m_contacts.end(), [&answer](const Friend &f) {
                return f.phone == answer.phone || f.fullPhone == answer.fullPhone;
            });
        if (held == m_contacts.end()) {
            m_contacts.append(answer);
            continue;
        }
        held->id = answer.id;
        held->friendId = answer.friendId;
        held->fullPhone = answer.fullPhone;
        held->avatar = answer.avatar;
        held->avatar50 = answer.avatar50;
        held->avatar100 = answer.avatar100;
        held->status = answer.status;
    }
    Q_EMIT contactsChanged();
}
