// Asking for a Bluetooth printer while a document waits: the sheet of the
// host that answers for the asker, what closing or picking answers, and a
// pushed print whose record has no printer.

#include "services/ApiTestSupport.h"
#include "support/Frames.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"

#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/printing/pages/PushPrinting.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Answer = std::optional<BluetoothDevice>;

// One question, asked for `owner`; `answer` holds what came back.
struct Question
{
    // The coroutine starts running here, so the question is already asked when the constructor
    // returns.
    explicit Question(QObject *owner)
        : task(run(owner))
    {
    }
    QCoro::Task<> run(QObject *owner)
    {
        auto asking = BluetoothPrompt::instance()->ask(owner);
        answer = co_await asking;
    }
    // The outer optional says whether anything came back, the inner one whether a device was
    // picked: a closed sheet gives a set answer that holds none. It must stay declared before
    // task, because run() can finish inside the constructor, as it does for a page nobody shows,
    // and a later initialisation of answer would wipe the result.
    std::optional<Answer> answer;
    QCoro::Task<> task;
};

// Visible alone is not enough: the popup must also have entered, so that close and picked reach a
// sheet that is fully open.
bool sheetIn(const QmlHarness &h)
{
    QQuickItem *picker = h.item(u"bluetoothPromptPicker"_s);
    return picker && picker->isVisible() && popupEntered(picker);
}

} // namespace

TEST(BluetoothPrompt, TheWindowsSheetAnswersWithThePrinterPickedOrNoneWhenClosed)
{
    // The engine gets the services before the QML loads, so the host has its prompt from the
    // start.
    auto set = std::make_shared<ProgramServices>();
    set->put(BluetoothPrompt::instance());
    QmlHarness h;
    ProgramServices::handTo(h.engine(), set);
    ASSERT_TRUE(h.load(QmlHarness::module(u"Printing/BluetoothPromptHost.qml"_s)))
        << h.errors().toStdString();

    // A null owner makes this the window's question, which the loaded host takes.
    Question closed(nullptr);
    WAIT_FOR(sheetIn(h));
    ASSERT_TRUE(QMetaObject::invokeMethod(h.find(u"bluetoothPromptSheet"_s), "close"));
    WAIT_FOR(closed.answer.has_value());
    EXPECT_FALSE(*closed.answer);

    Question picked(nullptr);
    WAIT_FOR(sheetIn(h));
    // The picker passes the address first and the name second, while BluetoothDevice holds the
    // name first, hence the swapped order in the expected value.
    ASSERT_TRUE(QMetaObject::invokeMethod(h.item(u"bluetoothPromptPicker"_s), "picked",
        Q_ARG(QString, u"00:11:22:33:44:55"_s), Q_ARG(QString, u"Pocket 58"_s)));
    WAIT_FOR(picked.answer.has_value());
    ASSERT_TRUE(*picked.answer);
    EXPECT_EQ(**picked.answer, (BluetoothDevice { u"Pocket 58"_s, u"00:11:22:33:44:55"_s }));
    // The sheet has to be gone before the last question, which must not bring it back.
    WAIT_FOR(!h.find(u"bluetoothPromptSheet"_s)->property("visible").toBool());

    // A page's question is not the window's to answer: nobody shows it.
    QObject page;
    Question unshown(&page);
    ASSERT_TRUE(unshown.answer.has_value()) << "answered at once";
    EXPECT_FALSE(*unshown.answer);
}

TEST(BluetoothPrompt, AHostThatGoesAnswersItsOpenQuestionWithNone)
{
    QObject page;
    auto host = std::make_unique<BluetoothPromptRequests>();
    host->setPrompt(BluetoothPrompt::instance());
    // The host is built by hand in the order the QML engine uses: properties first, then
    // componentComplete().
    host->setOwner(&page);
    host->componentComplete();
    int asked = 0;
    QObject::connect(host.get(), &BluetoothPromptRequests::ask, host.get(), [&] { ++asked; });
    Question open(&page);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(open.answer.has_value());
    // The question has been shown once and is still open. Unless the host answers as it is
    // destroyed, the waiting coroutine would never resume.
    host.reset();
    WAIT_FOR(open.answer.has_value());
    EXPECT_FALSE(*open.answer);
}

class PushedBluetoothPrint : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"printer"_s, u"printers"_s }));
        settings = std::make_unique<PrinterSettings>(box(u"printer"_s), box(u"printers"_s));
        settings->setServer(&HomeProvider::instance());
        MessageService::setInstance(&messages);
    }
    void TearDown() override
    {
        // The instance points at a member of this fixture, so it is cleared before that member
        // dies.
        MessageService::setInstance(nullptr);
        ApiTest::TearDown();
    }
    MessageService messages;
    std::unique_ptr<PrinterSettings> settings;
};

TEST_F(PushedBluetoothPrint, ARecordWithoutAPrinterAsksTheWindowAndAClosedPickerIsTold)
{
    PushPrinting push(
        settings.get(), &messages, [] { return u"en"_s; }, {}, BluetoothPrompt::instance());
    Printer pocket;
    pocket.code = u"order"_s; // a fresh record is BLUETOOTH, without a printer
    settings->store(pocket);

    BluetoothPromptRequests window;
    // No owner is set, which makes this host the window's.
    window.setPrompt(BluetoothPrompt::instance());
    window.componentComplete();
    int asked = 0;
    QObject::connect(&window, &BluetoothPromptRequests::ask, &window, [&](int id) {
        ++asked;
        // Answering with an empty address and name counts as a closed picker. It happens inside
        // the ask signal, so the prompt must cope with an answer that arrives while it is still
        // asking.
        window.answer(id, QString(), QString());
    });
    Json order = Json::object();
    order.set(u"reference", Json(u"A-7"_s));
    push.printOrder(*push.printerSettings(u"order"_s), order);
    WAIT_EQ(asked, 1);
    WAIT_FOR(messages.rowCount() > 0);
    EXPECT_EQ(messages.data(messages.index(messages.rowCount() - 1), MessageService::MessageRole).toString(),
        u"Select a bluetooth printer"_s);
    EXPECT_FALSE(settings->stored(u"order"_s)->bluetoothAddress) << "nothing picked, nothing kept";
}
