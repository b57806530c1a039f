#pragma once

#include "models/catalogue/Attribute.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

class HomeProvider;
class KvContainer;

// The attribute definitions a shop offers, kept on this machine in the
// "attributes" container between visits, and refreshed from the server's
// "/attributes" list. Shared by the product's and the variant's attribute
// forms.
namespace AttributeChoices {

// The "attributes" container of the running program's store, if open.
KvContainer *openContainer();
// The list kept last time; empty when there is none or it cannot be read
// as a list of attributes (the reason goes to the console).
QList<Attribute> stored(const KvContainer *box);
void store(KvContainer *box, const QList<Attribute> &attributes);
// The shop's definitions (up to 500) through `home`; nothing when the
// server refuses or there is no provider.
QCoro::Task<std::optional<QList<Attribute>>> fetchForShop(HomeProvider *home, qint64 shopId);

} // namespace AttributeChoices
