#pragma once

#include <QString>

class RecordContext;

// What a member of a shop's staff may see and do, asked afresh on every call
// from the session, the data hub's administrator list and the current shop.

// The signed-in user's record for the shop of the current administrator
// record holds "manage-all", the role "shop_admin", or "<action>-<resource>"
// (names compared exactly). False while nobody is signed in.
bool can(const QString &action, const QString &resource);
bool can(const RecordContext &context, const QString &action, const QString &resource);

// The user's record for the current shop holds the role "shop_admin". Does
// not look at the signed-in flag.
bool hasRole();
bool hasRole(const RecordContext &context);
