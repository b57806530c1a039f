/*
 * Builds the rows of a card's information panel as variants the views can read. appendStaff() goes
 * through row() for each person that is set, so staff rows and single rows have the same shape.
 */
#include "controllers/CardInfoRow.h"

#include "core/i18n/Translator.h"

using namespace Qt::StringLiterals;

namespace cardrows {

QVariant row(const QString &label, const QString &value, const QString &key, qint64 userId)
{
    // The id travels as a double, the type of the gadget's property.
    return QVariant::fromValue(
        CardInfoRow { .label = label, .value = value, .key = key, .userId = double(userId) });
}

void appendStaff(QVariantList &rows, const Nullable<User> &creator, const Nullable<User> &validator,
    const Nullable<User> &processor, const Nullable<User> &shipper)
{
    const auto person = [&rows](const char *label, const Nullable<User> &user) {
        if (!user)
            return;
        const QString name = user->firstname.isEmpty() ? u"-"_s : user->firstname;
        // The "user" key together with the id lets a tap open this person.
        rows.append(row(tr_(label), name, u"user"_s, user->id));
    };
    person("Cashier", creator);
    person("Validator", validator);
    person("Processor", processor);
    person("Shipper", shipper);
}

} // namespace cardrows

#include "moc_CardInfoRow.cpp"
