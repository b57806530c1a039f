// The payment form, its values and its save, through its view offscreen.

#include "app/ProgramServiceList.h"
#include "controllers/SettingController.h"
#include "core/messages/MessageService.h"
#include "features/orders/pages/PaymentFormModel.h"
#include "platform/ProgramServices.h"
#include "providers/OrderProvider.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/Settles.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The record the form tests start from: 10000 in total, a payment of 4000 with status 2 and one of
// 1000 with status 1. Only the status 2 payment counts as paid, so the form is expected to show
// 4000 advanced and 10000 - 4000 = 6000 left. Counting both payments would give 5000.
Order owing()
{
    Order order;
    order.id = 31;
    order.orderTotal = 10000;
    order.currencyCode = u"XAF"_s;
    order.paymentMethod = u"CASH"_s;
    Payment paid;
    paid.amount = 4000;
    paid.status = 2;
    Payment pending;
    pending.amount = 1000;
    pending.status = 1;
    order.payments = { paid, pending };
    return order;
}

// Installs its own SettingController as the program-wide instance, so the form finds the three
// payment methods without asking the server for them. Messages are kept in the fixture too, and
// each test hands them to its form.
class PaymentFormTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The service's methods, as the setting controller holds them.
        for (const auto &[id, code] :
            { std::pair { 1, u"CASH"_s }, std::pair { 2, u"MTNMOMO"_s }, std::pair { 3, u"QUORMONEY"_s } }) {
            PaymentMethod method;
            method.id = id;
            method.code = code;
            settings.addPaymentMethod(method);
        }
        SettingController::setInstance(&settings);
    }
    void TearDown() override
    {
        // The instance points at a member of this fixture, so it is cleared before that member is
        // destroyed.
        SettingController::setInstance(nullptr);
        ApiTest::TearDown();
    }
    // The newest message is the last row. With no message yet the result is an empty string, so a
    // test can also use it to check that nothing was said.
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }
    MessageService messages;
    SettingController settings { settingUses() };
};

TEST_F(PaymentFormTest, startsFromTheRecordAndRefusesBadAmounts)
{
    PaymentFormModel form;
    form.setMessages(&messages);
    form.setServer(&OrderProvider::instance());
    form.setOrder(owing());
    EXPECT_DOUBLE_EQ(form.amountDue(), 10000);
    EXPECT_DOUBLE_EQ(form.advancedPayments(), 4000);
    EXPECT_DOUBLE_EQ(form.amountLeft(), 6000);
    EXPECT_DOUBLE_EQ(form.amountToPay(), 6000);
    // Text that is no number must leave the amount as it was. "inf" and "nan" are in the list
    // because Qt's number parsing accepts them as doubles, so a failed conversion alone would not
    // catch them.
    for (const QString &typed : { u"abc"_s, u"inf"_s, u"nan"_s }) {
        form.setAmountText(typed);
        EXPECT_DOUBLE_EQ(form.amountToPay(), 6000) << qPrintable(typed);
    }

    const struct
    {
        double amount;
        QString message;
    } refused[] = {
        { 0, u"Please enter an amount greater than 0"_s },
        { 6000.5, u"Please enter an amount less than or equals to 6000.0"_s },
    };
    // One amount on each side of the allowed range: 0 is not above zero, and 6000.5 is half a unit
    // over the 6000 left. Waiting for saveNow to finish guarantees that the refusal has been
    // posted before the last message is read.
    for (const auto &r : refused) {
        form.setAmountToPay(r.amount);
        QCoro::waitFor(form.saveNow());
        EXPECT_EQ(lastMessage(), r.message);
    }
    // Both refusals come from the form's own checks, before a request goes out.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PaymentFormTest, saveIsOffWhileThePaymentIsSentAndOneTapSendsOnePayment)
{
    // The delay keeps the payment in flight long enough for the checks below to see the form busy
    // and its button off. With an immediate reply that state could pass unseen.
    server.on("POST", u"/api/orders/payment/31"_s,
        FakeReply::json(R"({"id":31,"reference":"P1","order_total":10000})").delayed(300));
    PaymentFormModel form;
    form.setMessages(&messages);
    form.setServer(&OrderProvider::instance());
    form.setOrder(owing());
    QSignalSpy saved(&form, &PaymentFormModel::orderSaved);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/PaymentForm.qml"_s),
        { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&form)) } }, QSize(390, 600)))
        << h.errors().toStdString();
    // The order starts on CASH, which needs no phone number. The field shows up once a mobile
    // money method is tapped.
    EXPECT_FALSE(h.item(u"paymentPhone"_s)->isVisible());
    EXPECT_TRUE(h.item(u"method_CASH"_s));
    EXPECT_FALSE(h.item(u"method_QUORMONEY"_s)) << "the wallet is never offered";
    ASSERT_TRUE(h.click(u"method_MTNMOMO"_s));
    EXPECT_TRUE(h.item(u"paymentPhone"_s)->isVisible());
    form.setPaymentPhone(u"677000111"_s);
    ASSERT_TRUE(h.click(u"save"_s));
    // The click only starts the save, so the test waits for the busy state before it looks at the
    // button.
    ASSERT_TRUE(settles([&] { return form.busy(); }));
    EXPECT_FALSE(h.item(u"save"_s)->isEnabled());
    EXPECT_FALSE(h.click(u"save"_s));
    // The click above is stopped by the disabled button. This call goes round the view, so it
    // checks that the model itself ignores a second save while one is running; the request count
    // of 1 below proves both.
    form.save();
    ASSERT_TRUE(settles([&] { return saved.size() == 1 && !form.busy(); }));
    EXPECT_TRUE(h.item(u"save"_s)->isEnabled());
    EXPECT_EQ(server.requestCount(), 1);
    const Json body = Json::parse(server.lastRequest().body);
    // The amount travels as text with one decimal, so 6000 is sent as "6000.0".
    EXPECT_EQ(body.value("amount").toText(), u"6000.0"_s);
    EXPECT_EQ(body.value("operator").toText(), u"MTNMOMO"_s);
    EXPECT_EQ(body.value("payment_phone").toText(), u"677000111"_s);
}

TEST_F(PaymentFormTest, theAmountFieldStartsAtTheAmountLeftAndTakesATypedDecimal)
{
    server.on("POST", u"/api/orders/payment/31"_s,
        FakeReply::json(R"({"id":31,"reference":"P1","order_total":10000})"));
    PaymentFormModel form;
    form.setMessages(&messages);
    form.setServer(&OrderProvider::instance());
    form.setOrder(owing());
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/PaymentForm.qml"_s),
        { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&form)) } }, QSize(390, 600)))
        << h.errors().toStdString();
    QQuickItem *amount = h.item(u"amount"_s);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->property("text").toString(), u"6000.0"_s);
    // Selecting the whole text first makes the typed digits replace "6000.0" instead of being
    // inserted into it.
    amount->forceActiveFocus();
    QMetaObject::invokeMethod(amount, "selectAll");
    ASSERT_TRUE(h.type(u"amount"_s, u"2500.5"_s));
    EXPECT_EQ(amount->property("text").toString(), u"2500.5"_s);
    EXPECT_DOUBLE_EQ(form.amountToPay(), 2500.5);
    ASSERT_TRUE(h.click(u"save"_s));
    // The request is counted while its reply may still be on the way, so the wait also asks for
    // the form to be idle before it is given another record.
    ASSERT_TRUE(settles([&] { return server.requestCount() == 1 && !form.busy(); }));
    EXPECT_EQ(Json::parse(server.lastRequest().body).value("amount").toText(), u"2500.5"_s);

    // A form given another record starts its field from that record.
    Order other = owing();
    // The payments are unchanged, so the amount left is 7500 - 4000 = 3500. The field has to show
    // it even though a person typed 2500.5 into it before.
    other.orderTotal = 7500;
    form.setOrder(other);
    EXPECT_EQ(amount->property("text").toString(), u"3500.0"_s);
}

TEST_F(PaymentFormTest, aDeliveryOwesItsTotalAmountAndRefusalsShowAMessage)
{
    Delivery delivery;
    delivery.id = 8;
    // No payments are set on this delivery, so its whole 2500 is due and is what the first save
    // sends.
    delivery.totalAmount = 2500;
    PaymentFormModel form;
    form.setMessages(&messages);
    form.setServer(&OrderProvider::instance());
    form.setDelivery(delivery);
    EXPECT_DOUBLE_EQ(form.amountDue(), 2500);
    QSignalSpy saved(&form, &PaymentFormModel::deliverySaved);
    server.on("POST", u"/api/orders/payment/8"_s, FakeReply::json(R"({"id":8,"total_amount":2500})"));
    QCoro::waitFor(form.saveNow());
    EXPECT_EQ(saved.size(), 1);

    // A refusal that carries the server's own text shows that text. A bare 500 and a connection
    // without a reply have none to show, so both fall back to the general message.
    const struct
    {
        FakeReply reply;
        QString message;
    } refusals[] = {
        { FakeReply::error(422, u"Closed"_s), u"Closed"_s },
        { FakeReply::error(500), u"Error adding payment"_s },
        { FakeReply::noReply(), u"Error adding payment"_s },
    };
    for (const auto &r : refusals) {
        // Replies registered for the same path can queue up, so the server is reset before each
        // case gets its own.
        server.reset();
        server.on("POST", u"/api/orders/payment/8"_s, r.reply);
        QCoro::waitFor(form.saveNow());
        EXPECT_EQ(lastMessage(), r.message);
        // A failed save must also end the busy state, or the form could not be used to try again;
        // the next case saves through this same form.
        EXPECT_FALSE(form.busy());
    }
}

TEST_F(PaymentFormTest, aFormOpenedBeforeTheMethodsWereLoadedAsksForThem)
{
    // A controller without methods takes the place of the fixture's filled one, as when the form
    // opens before the settings have been loaded.
    SettingController empty(settingUses());
    SettingController::setInstance(&empty);
    server.on("GET", u"/api/payment-methods"_s,
        FakeReply::json(R"({"data":[{"id":1,"code":"CASH"},{"id":2,"code":"ORANGEMONEY"}]})"));
    PaymentFormModel form;
    form.setOrder(owing());
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Orders/PaymentForm.qml"_s),
        { { u"model"_s, QVariant::fromValue(static_cast<QObject *>(&form)) } }, QSize(390, 600)))
        << h.errors().toStdString();
    // The method's button can only exist after the fetched list has reached the view, so its
    // appearance shows that the answer was used and not just requested.
    ASSERT_TRUE(settles([&] { return h.item(u"method_ORANGEMONEY"_s) != nullptr; }));
    EXPECT_EQ(count(u"/api/payment-methods"_s), 1);
    // The local controller is destroyed at the end of this test, so the fixture's one is put back
    // while both still exist.
    SettingController::setInstance(&settings);
}

} // namespace
