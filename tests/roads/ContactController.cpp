/*
 * Keeps one list of friends, merged from the device's address book and the server's answers, and
 * mirrors it into two list models and a key-value store. The list is loaded lazily: accessors call
 * restore() first, which does its work once. Reading the book adds numbers that are not yet held,
 * with changed() publishing and saving them; a detached coroutine then sends the unmatched ones to
 * the server in chunks. Each chunk's answers are merged back and published the same way.
 * Permission state and the person's own refusal are tracked apart, since the refusal decides
 * whether the permission dialog is raised again.
 */
#include "controllers/ContactController.h"

#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/device/AddressBook.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/UserProvider.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace contacts {

const QString kFriends = u"friends"_s;
// The vCard file the person picked as their book, read again at the next start.
const QString kBook = u"book"_s;

// The number as friends keep it: no blank anywhere.
QString cleanNumber(const QString &number)
{
    // Trimming takes tabs and line ends off both ends, and the next step drops the spaces inside:
    // " 6 70 00 " becomes "67000". Numbers are compared as exact strings later, so both spellings
    // must end up the same.
    QString out = number.trimmed();
    out.remove(u' ');
    return out;
}

} // namespace contacts

// Rows of the full list are keyed by phone, because entries not yet matched share id 0. A friend
// without a phone falls back to its id, so id 7 gives the key "#7".
ContactController::ContactController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_friends(std::make_unique<RecordListModel<Friend, QString>>(
          [](const Friend &f) { return f.phone.isEmpty() ? u"#"_s + QString::number(f.id) : f.phone; }))
    , m_matched(std::make_unique<RecordListModel<Friend>>([](const Friend &f) { return f.id; }))
    , m_selected(std::make_unique<RecordListModel<Friend>>([](const Friend &f) { return f.id; }))
{
}

ContactController::~ContactController() = default;

AddressBook *ContactController::book() const
{
    return m_uses.book;
}

void ContactController::restore() const
{
    if (m_restored)
        return;
    // Set before the work below, because myFriends() goes through contacts() and back into
    // restore(); set later, that would recurse without end.
    m_restored = true;
    KvContainer *box = m_uses.container ? m_uses.container() : nullptr;
    if (!box)
        return;
    if (std::optional<QList<Friend>> kept = storedList<Friend>(box, contacts::kFriends, BadEntry::SkipsEntry))
        m_contacts = *kept;
    auto *self = const_cast<ContactController *>(this);
    self->m_friends->assign(m_contacts);
    self->m_matched->assign(myFriends());
    const QString file = storedString(box, contacts::kBook);
    // The remembered file is read only where the book is not already granted, so it stands in for
    // the device's own book.
    if (AddressBook *b = book(); b && !file.isEmpty() && b->permission() != AddressBook::Permission::Granted)
        b->readFile(file);
}

const QList<Friend> &ContactController::contacts() const
{
    restore();
    return m_contacts;
}

QVariantList ContactController::contactsValue() const
{
    QVariantList out;
    for (const Friend &f : contacts())
        out.append(QVariant::fromValue(f));
    return out;
}

RecordListModelBase *ContactController::friendsModel() const
{
    restore();
    return m_friends.get();
}

RecordListModelBase *ContactController::myFriendsModel() const
{
    restore();
    return m_matched.get();
}

QString ContactController::bookFile() const
{
    const AddressBook *b = book();
    return b ? b->sourceFile() : QString();
}

QList<Friend> ContactController::myFriends() const
{
    QList<Friend> out;
    for (const Friend &f : contacts())
        if (f.id > 0)
            out.append(f);
    return out;
}

// Both models are refilled and the whole list is saved before the signal goes out, so a listener
// that reads back finds the new state.
void ContactController::changed()
{
    m_friends->assign(m_contacts);
    m_matched->assign(myFriends());
    if (KvContainer *box = m_uses.container ? m_uses.container() : nullptr)
        box->write(contacts::kFriends, jsonArrayOf(m_contacts).dump());
    Q_EMIT contactsChanged();
}

void ContactController::forget()
{
    // Without this, the first restore would run inside changed() and bring the stored friends back
    // after the clear.
    restore();
    m_contacts.clear();
    m_selected->clear();
    if (KvContainer *box = m_uses.container ? m_uses.container() : nullptr)
        box->remove(contacts::kBook);
    changed();
}

// With the book granted this goes straight to loading. Otherwise it records whether access is
// denied and raises the dialog, unless the person has already refused; askContacts() lifts that
// refusal.
void ContactController::fetchContacts()
{
    restore();
    if (!m_uses.isLogged || !m_uses.isLogged())
        return;
    AddressBook *b = book();
    if (!b)
        return;
    qCDebug(lcControllers).noquote() << u"Permissions"_s;
    if (b->permission() == AddressBook::Permission::Granted) {
        loadBook();
        return;
    }
    m_denied = b->permission() == AddressBook::Permission::Denied;
    Q_EMIT contactsChanged();
    if (!m_refused)
        Q_EMIT dialogRequested(u"contactsPermission"_s);
}

void ContactController::askContacts()
{
    m_refused = false;
    fetchContacts();
}

void ContactController::deny()
{
    const AddressBook *b = book();
    // Follows the book's own state, so a refusal in the dialog alone does not count as denied.
    m_denied = b && b->permission() == AddressBook::Permission::Denied;
    m_refused = true;
    Q_EMIT contactsChanged();
}

bool ContactController::bookRead(const QString &file)
{
    restore();
    AddressBook *b = book();
    const QUrl url(file);
    const QString path = url.isLocalFile() ? url.toLocalFile() : file;
    if (!b || !b->readFile(path)) {
        bookRefused();
        return false;
    }
    qCDebug(lcControllers).noquote() << u"Permission granted"_s;
    // Written only after the file was read, so a failed pick leaves the earlier remembered path in
    // place.
    if (KvContainer *box = m_uses.container ? m_uses.container() : nullptr)
        box->write(contacts::kBook, Json(path).dump());
    m_denied = false;
    m_refused = false;
    loadBook();
    return true;
}

void ContactController::bookRefused()
{
    qCDebug(lcControllers).noquote() << u"Permission denied"_s;
    if (AddressBook *b = book())
        b->refuse();
    m_denied = true;
    Q_EMIT contactsChanged();
    Q_EMIT dialogRequested(u"contactsSettings"_s);
}

void ContactController::cancelSettings()
{
    deny();
}

void ContactController::toggleSelected(const Friend &person)
{
    // A removal that finds no row means the person was not selected, so they are added instead.
    if (!m_selected->remove(person.id))
        m_selected->upsert(person);
}

void ContactController::clearSelected()
{
    m_selected->clear();
}

bool ContactController::isSelected(qint64 id) const
{
    return m_selected->rowOf(id).has_value();
}

// Callers must have run restore() first, or the stored list would replace what is appended here. A
// person with two numbers becomes two friends.
void ContactController::loadBook()
{
    qCDebug(lcControllers).noquote() << u"fetching"_s;
    const AddressBook *b = book();
    if (!b)
        return;
    for (const AddressBookContact &person : b->contacts())
        for (const QString &number : person.phones) {
            const QString phone = contacts::cleanNumber(number);
            if (phone.isEmpty())
                continue;
            // The scan includes entries appended earlier in this same loop, so a number listed
            // twice in the book is added once.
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
    qCDebug(lcControllers).noquote() << u"done"_s;
    // Publishes and saves before the upload, so new entries show even if no matching takes place.
    changed();
    startDetached(sendContactsToServer(), u"Matching the address book"_s);
}

QCoro::Task<> ContactController::sendContactsToServer()
{
    if (m_syncing || !m_uses.match)
        co_return;
    // The numbers are copied out first, since the list may change while the coroutine is
    // suspended.
    QStringList numbers;
    for (const Friend &f : std::as_const(m_contacts))
        if (f.id == 0)
            numbers.append(f.phone);
    if (numbers.isEmpty())
        co_return;
    // The controller may be destroyed during the wait; this pointer then turns null, and no member
    // may be touched after resuming.
    QPointer<ContactController> self(this);
    // Set while the upload starts, so two uploads never run at once.
    m_syncing = true;
    Q_EMIT contactsChanged();
    // The last chunk may be shorter: with a chunk size of 100, 250 numbers would go as 100, 100
    // and 50.
    for (qsizetype from = 0; from < numbers.size(); from += chunkSize) {
        auto matching = m_uses.match(numbers.mid(from, chunkSize));
        const QList<Friend> answers = co_await matching;
        if (!self)
            co_return;
        updateContacts(answers);
    }
    m_syncing = false;
    Q_EMIT contactsChanged();
}

QCoro::Task<QList<Friend>> ContactController::matchOnServer(const UserProvider *users, QStringList numbers)
{
    ApiForm form;
    // Fields are named by position, "0", "1" and so on, starting again at "0" for each chunk.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        form.field(QString::number(i), numbers.at(i));
    auto sending = users->refreshContacts(std::move(form));
    const ApiResult<QList<Friend>> reply = co_await sending;
    if (reply.ok())
        co_return reply.value();
    qCDebug(lcControllers).noquote() << u"contacts: a chunk of numbers was not matched"_s;
    // A failed chunk gives an empty answer, which updateContacts() ignores; its numbers keep id 0
    // and go out again at the next load.
    co_return QList<Friend> {};
}

void ContactController::updateContacts(const QList<Friend> &answers)
{
    if (answers.isEmpty())
        return;
    restore();
    for (const Friend &answer : answers) {
        // Unmatched entries all have ids 0, and an answer may lack a number:
        // nothing matches on an empty value.
        auto held = std::find_if(m_contacts.begin(), m_contacts.end(), [&answer](const Friend &f) {
            // Ids are tried over the whole list before phones, so an entry already holding the
            // answer's id wins over an earlier one that merely shares its number.
            return (answer.id > 0 && f.id == answer.id)
                || (answer.friendId > 0 && f.friendId == answer.friendId);
        });
        if (held == m_contacts.end())
            held = std::find_if(m_contacts.begin(), m_contacts.end(), [&answer](const Friend &f) {
                return (!answer.phone.isEmpty() && f.phone == answer.phone)
                    || (!answer.fullPhone.isEmpty() && f.fullPhone == answer.fullPhone);
            });
        if (held == m_contacts.end()) {
            m_contacts.append(answer);
            continue;
        }
        // The name, display name and phone stay as held, so the person's own naming survives the
        // match.
        held->id = answer.id;
        held->friendId = answer.friendId;
        held->fullPhone = answer.fullPhone;
        held->avatar = answer.avatar;
        held->avatar50 = answer.avatar50;
        held->avatar100 = answer.avatar100;
        held->status = answer.status;
    }
    changed();
}

#include "moc_ContactController.cpp"
