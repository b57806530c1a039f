// The home screen's sheet of new records, walked over the sandbox service:
// two expenses written one after the other from "New Expense" are two
// expenses at the service, the first as it was saved.

#include "roads/RoadFixture.h"

#include "database/objectbox/ObjectBox.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HomeSheetRoad : public RoadTest
{
protected:
    // The centre button of the home, the sheet, and its entry `key`.
    void openEntry(const QString &key)
    {
        ASSERT_TRUE(tapWhenShown(u"centreButton"_s));
        WAIT_FOR(find(u"action_"_s + key) != nullptr && popupEntered(find(u"action_"_s + key)));
        ASSERT_TRUE(tap(u"action_"_s + key));
    }
    // "New Expense" from the sheet, filled in as a person does and saved.
    void writeExpense(const QString &description, const QString &amount)
    {
        ASSERT_NO_FATAL_FAILURE(openEntry(u"New Expense"_s));
        WAIT_FOR(find(u"expenseFormPage"_s) != nullptr);
        // The form starts empty: nothing of the expense saved before.
        ASSERT_TRUE(tapWhenShown(u"expenseFormDescription"_s));
        EXPECT_EQ(textOf(u"expenseFormDescription"_s), QString());
        ASSERT_TRUE(typeInto(u"expenseFormDescription"_s, description, false));
        ASSERT_TRUE(tapWhenShown(u"expenseFormCategory"_s));
        WAIT_FOR(
            find(u"expenseFormCategory_3"_s) != nullptr && popupEntered(find(u"expenseFormCategory_3"_s)));
        ASSERT_TRUE(tap(u"expenseFormCategory_3"_s));
        WAIT_FOR(find(u"expenseFormCategory_3"_s) == nullptr);
        ASSERT_TRUE(typeInto(u"expenseFormAmount"_s, amount, false));
        ASSERT_TRUE(tapWhenShown(u"expenseFormSave"_s));
        WAIT_FOR(find(u"workflowConfirmOk"_s) != nullptr && popupEntered(find(u"workflowConfirmOk"_s)));
        ASSERT_TRUE(tap(u"workflowConfirmOk"_s));
    }
    // The form's back arrow, home again.
    void leaveForm()
    {
        ASSERT_TRUE(tapWhenShown(u"expenseFormBack"_s));
        WAIT_FOR(find(u"expenseFormPage"_s) == nullptr && find(u"centreButton"_s) != nullptr);
    }
};

TEST_F(HomeSheetRoad, anExpenseFromTheSheetIsANewOneAndLeavesTheLastAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    ASSERT_NO_FATAL_FAILURE(answerContactsQuestion());
    const auto held = [](const QString &description) {
        return sandbox->record(u"expenses"_s, u"description"_s, description);
    };

    ASSERT_NO_FATAL_FAILURE(writeExpense(u"Sheet taxi"_s, u"2500"_s));
    std::optional<QJsonObject> first;
    WAIT_FOR((first = held(u"Sheet taxi"_s)).has_value());
    ASSERT_NO_FATAL_FAILURE(leaveForm());
    ASSERT_NO_FATAL_FAILURE(writeExpense(u"Sheet fuel"_s, u"7000"_s));
    std::optional<QJsonObject> second;
    WAIT_FOR((second = held(u"Sheet fuel"_s)).has_value());

    // Two expenses, the first one unchanged, each in the shop's currency.
    EXPECT_NE((*second)[u"id"_s].toInteger(), (*first)[u"id"_s].toInteger());
    const std::optional<QJsonObject> firstNow = held(u"Sheet taxi"_s);
    ASSERT_TRUE(firstNow.has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*firstNow)[u"amount"_s]), 2500);
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*second)[u"amount"_s]), 7000);
    EXPECT_EQ((*firstNow)[u"currency_code"_s].toString(), u"XAF"_s);
    // The store holds both as the service does.
    const QString firstReference = (*first)[u"reference_number"_s].toString();
    ASSERT_FALSE(firstReference.isEmpty());
    EXPECT_NE((*second)[u"reference_number"_s].toString(), firstReference);
    WAIT_FOR(startUp->objectBox()->getExpense(firstReference).has_value());
    EXPECT_EQ(startUp->objectBox()->getExpense(firstReference)->description, u"Sheet taxi"_s);
}

} // namespace
