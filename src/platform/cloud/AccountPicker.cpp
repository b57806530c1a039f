#include "platform/cloud/AccountPicker.h"

#include <QPointer>

namespace {
QPointer<AccountPicker> g_instance;
}

AccountPicker::~AccountPicker() = default;

AccountPicker *AccountPicker::instance()
{
    return g_instance;
}
void AccountPicker::setInstance(AccountPicker *picker)
{
    g_instance = picker;
}

QCoro::Task<std::optional<AccountCredential>> NoAccountPicker::pick()
{
    co_return std::nullopt;
}
