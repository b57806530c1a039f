/*
 * Holds a list of contacts behind a permission and fills it from vCard text. Reading a file runs
 * the parser, which first joins folded lines and then collects one card at a time between BEGIN
 * and END. Only a file that yields at least one card replaces the contacts and grants access. The
 * permission is settled once by a request, a file or a refusal, and the contacts stay hidden
 * unless it is granted.
 */
#include "platform/device/AddressBook.h"

#include <QFile>

#include <optional>

AddressBook::AddressBook(QObject *parent)
    : QObject(parent)
{
}

AddressBook::~AddressBook() = default;

QCoro::Task<bool> AddressBook::requestPermission(QString explanation)
{
    // Only the first request is counted and stores its explanation; a permission already settled
    // by readFile() or refuse() skips this block too.
    if (m_permission == Permission::NotAsked) {
        ++m_requests;
        m_explanation = std::move(explanation);
        m_permission = m_answer ? Permission::Granted : Permission::Denied;
    }
    co_return m_permission == Permission::Granted;
}

QList<AddressBookContact> AddressBook::contacts() const
{
    return m_permission == Permission::Granted ? m_contacts : QList<AddressBookContact> {};
}

namespace addressbook {

// The value of a content line with its escapes undone.
QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // "\n" becomes a blank, to keep names on one line, and "\," becomes ",". A lone backslash
        // at the very end has nothing to escape and is kept.
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            out.append(next == u'n' || next == u'N' ? QChar(u' ') : next);
            continue;
        }
        out.append(c);
    }
    return out;
}

// Lines with their folds joined: a line that starts with a blank continues
// the one before.
QStringList unfolded(const QByteArray &text)
{
    QStringList lines;
    for (QString line : QString::fromUtf8(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Exactly one blank is dropped, so "FN:Ann" followed by " a" gives "FN:Anna". A first line
        // that starts with a blank has nothing to continue and stands alone.
        if (!lines.isEmpty() && (line.startsWith(u' ') || line.startsWith(u'\t')))
            lines.last().append(QStringView(line).mid(1));
        else
            lines.append(line);
    }
    return lines;
}

} // namespace addressbook

QList<AddressBookContact> AddressBook::parseVCard(const QByteArray &text)
{
    QList<AddressBookContact> people;
    std::optional<AddressBookContact> card;
    QString structuredName;
    for (const QString &line : addressbook::unfolded(text)) {
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            continue;
        // Parameters are cut before the group, so a dot inside a parameter is not mistaken for a
        // group's: "item1.TEL;TYPE=CELL" ends as "TEL".
        QString name = line.left(colon).section(u';', 0, 0).toUpper();
        // "item1.TEL": a grouped property is the property all the same.
        if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0)
            name = name.mid(dot + 1);
        const QStringView value = QStringView(line).mid(colon + 1).trimmed();
        if (name == u"BEGIN" && value.compare(u"VCARD", Qt::CaseInsensitive) == 0) {
            // A BEGIN inside an open card drops the unfinished one; a card with no END is never
            // added.
            card.emplace();
            structuredName.clear();
        } else if (!card) {
            continue;
        } else if (name == u"END") {
            // The structured name waits until here, so FN wins whichever of the two lines comes
            // first.
            if (card->displayName.isEmpty())
                card->displayName = structuredName;
            people.append(*card);
            card.reset();
        } else if (name == u"FN") {
            card->displayName = addressbook::unescaped(value).trimmed();
        } else if (name == u"N") {
            // Family;Given;Middle;Prefix;Suffix, shown given name first.
            const QStringList parts = value.toString().split(u';');
            QStringList shown;
            // Indexes into the parts above: "Doe;Ann;;Dr.;" is shown as "Dr. Ann Doe", with empty
            // parts left out.
            for (int i : { 3, 1, 2, 0, 4 })
                if (i < parts.size() && !parts.at(i).trimmed().isEmpty())
                    shown.append(addressbook::unescaped(parts.at(i)).trimmed());
            structuredName = shown.join(u' ');
        } else if (name == u"TEL") {
            QString number = addressbook::unescaped(value).trimmed();
            // "TEL;VALUE=uri:tel:+123" is split at its first colon, which leaves "tel:+123" as the
            // value.
            if (number.startsWith(u"tel:", Qt::CaseInsensitive))
                number = number.mid(4);
            if (!number.isEmpty())
                card->phones.append(number);
        }
    }
    return people;
}

bool AddressBook::readFile(const QString &path)
{
    QFile file(path);
    // An address book, not a disk image: a few megabytes hold thousands of cards.
    constexpr qint64 maxBytes = qint64(16) << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return false;
    QList<AddressBookContact> people = parseVCard(file.readAll());
    if (people.isEmpty())
        return false;
    // Nothing is changed before this point, so a failed read keeps the earlier contacts, source
    // and permission.
    m_contacts = std::move(people);
    m_source = path;
    m_permission = Permission::Granted;
    return true;
}

#include "moc_AddressBook.cpp"
