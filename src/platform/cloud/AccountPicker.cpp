#include "platform/cloud/AccountPicker.h"

AccountPicker::~AccountPicker() = default;

QCoro::Task<std::optional<AccountCredential>> NoAccountPicker::pick()
{
    co_return std::nullopt;
}

#include "moc_AccountPicker.cpp"
