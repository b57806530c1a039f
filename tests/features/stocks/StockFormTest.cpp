/*
 * Runs the stock editor and the list of a stock's assets without a window, against a fake server.
 * A test opens a stock, changes fields, saves, and then reads the message shown, the request sent
 * and the stock as the form now holds it. The form, the controller, the hub and the messages are
 * shared through the fixture, so one save can be followed from the check of its input to the hub
 * and the store. The asset lists are made inside their tests and are given the same controller.
 * The coroutines are waited for, so their results can be read on the next line.
 */
#include "StockSupport.h"

#include "features/stocks/widgets/StockForm.h"
#include "features/stocks/widgets/TrackableForm.h"
#include "platform/media/SoundPlayer.h"

#include <QSignalSpy>

#include <functional>

namespace {

class StockFormTest : public StockTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the controller and the services handed to the form below
        // are taken from it.
        StockTest::SetUp();
        form.setMessages(&messages);
        form.setController(stocks.get());
        ProgramServices::handTo(&form, services);
    }
    // Returns when begin has finished, including the lookup it makes for a stock without an id.
    void open(const Stock &stock) { QCoro::waitFor(form.begin(stock)); }
    void save() { QCoro::waitFor(form.save()); }

    StockForm form;
};

const QString kAssets = uR"([{"id":1,"code":"A1"},{"id":2,"code":"A2"},{"id":3,"code":"A3"}])"_s;

TEST_F(StockFormTest, TheChecksRunInOrderAndSendNothingUntilTheyPass)
{
    // Level 3, branch 3 and three assets: the numbers the steps below run up against.
    Stock stock = stockOf(4, 3, 3, kAssets);
    stock.sku.clear();
    open(stock);
    EXPECT_TRUE(form.loaded());
    EXPECT_EQ(server.requestCount(), 0);

    // The steps build on each other. A change stays in force for the steps after it, so each step
    // mends the previous complaint and runs into the next check; their order is part of the test.
    struct Step
    {
        const char *name;
        std::function<void()> change;
        QString message;
    } steps[] = {
        { "no SKU, even in transfer mode", [this] { form.toggleTransferring(); }, u"Please enter the SKU"_s },
        { "no destination", [this] { form.setField(u"sku"_s, u"S4"_s); },
            u"You must select a branch to transfer stocks to"_s },
        { "more than the level",
            [this] {
                // 5 is more than the level of 3. Branch 3 is the stock's own, yet the level is
                // complained of first, which shows the order of the two checks.
                form.chooseBranch(3);
                form.setField(u"amount"_s, u"5"_s);
            },
            u"You can't transfer more than available stock 3."_s },
        { "a quantity below 1", [this] { form.setField(u"amount"_s, u"-2"_s); },
            u"The quantity to transfer must be at least 1."_s },
        { "into its own branch", [this] { form.setField(u"amount"_s, u"2"_s); },
            u"You can't transfer stocks to their own branch"_s },
        { "assets not matching the quantity",
            [this] {
                // Branch 5 is a true destination, so the assets are next: three are ticked against
                // a quantity of 2.
                form.chooseBranch(5);
                form.toggleAsset(u"A1"_s);
                form.toggleAsset(u"A2"_s);
                form.toggleAsset(u"A3"_s);
            },
            u"The quantity of assets must be equal to 2."_s },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        save();
        EXPECT_EQ(lastMessage(), step.message);
        EXPECT_EQ(server.requestCount(), 0);
    }

    // A letter after the number leaves the quantity as it was.
    form.setField(u"amount"_s, u"2x"_s);
    EXPECT_EQ(form.stock().amount, 2);
    // Nor does a cost a number reader takes for no number.
    form.setField(u"unitCost"_s, u"150"_s);
    form.setField(u"unitCost"_s, u"nan"_s);
    EXPECT_EQ(form.stock().unitCost, 150);

    // A second toggle takes A3 off again. A1 and A2 are left, two assets for a quantity of 2, and
    // the save goes out with their ids, [1,2].
    form.toggleAsset(u"A3"_s);
    server.on("POST", u"/api/shop/stocks/update"_s, FakeReply::json(stockJson(4, 1, 3)));
    QSignalSpy changed(&form, &StockForm::changed);
    save();
    ASSERT_EQ(server.requestCount(), 1);
    const Json body = Json::parse(server.lastRequest().body);
    EXPECT_EQ(body.value(u"transfer").toText(), u"5"_s);
    EXPECT_EQ(body.value(u"trackables").toText(), u"[1,2]"_s);
    EXPECT_EQ(body.value(u"amount").toText(), u"2"_s);
    EXPECT_EQ(lastMessage(), u"Stock updated successfully"_s);
    EXPECT_EQ(changed.size(), 1);
    // The level comes from the server's reply. The form does not keep the 3 it was opened with.
    EXPECT_EQ(form.stock().level, 1);
    // The editor stays in its mode with its choices.
    EXPECT_TRUE(form.transferring());
    EXPECT_TRUE(form.hasDestination());
}

TEST_F(StockFormTest, ADestinationLeftAfterTransferModeStillBoundsTheQuantityButSendsNoTransfer)
{
    open(stockOf(4, 3));
    form.toggleTransferring();
    form.chooseBranch(5);
    // Leaves transfer mode but keeps the destination chosen above. That is why 4 is still measured
    // against the level of 3, while 3 passes and is sent as a plain update.
    form.toggleEditing();
    form.setField(u"amount"_s, u"4"_s);
    save();
    EXPECT_EQ(lastMessage(), u"You can't transfer more than available stock 3."_s);
    form.setField(u"amount"_s, u"3"_s);
    server.on("POST", u"/api/shop/stocks/update"_s, FakeReply::error(422, u"Locked"_s));
    save();
    const Json body = Json::parse(server.lastRequest().body);
    EXPECT_FALSE(body.contains(u"transfer"));
    EXPECT_FALSE(body.contains(u"trackables"));
    // A refusal shows its message; the stock is not marked for a resend.
    EXPECT_EQ(lastMessage(), u"Locked"_s);
    // A refusal is an answer, so the stock is neither marked nor put in the hub. Only a save with
    // no reply at all does that, as the next test shows.
    EXPECT_EQ(form.stock().unsaved, 0);
    EXPECT_TRUE(data->stockList().records().isEmpty());
}

TEST_F(StockFormTest, NoReplyKeepsTheStockMarkedUnsavedAndSaysSo)
{
    open(stockOf(4, 3));
    server.on("POST", u"/api/shop/stocks/update"_s, FakeReply::noReply());
    save();
    EXPECT_EQ(lastMessage(), u"Connection error. Stock saved locally"_s);
    EXPECT_EQ(form.stock().unsaved, 1);
    ASSERT_EQ(data->stockList().size(), 1);
    EXPECT_EQ(data->stockList().at(0).unsaved, 1);
    // The write to the store is waited for, as it may end after the save itself has returned.
    WAIT_FOR(stored(4).has_value());
}

TEST_F(StockFormTest, AStockWithoutIdIsAskedForFirst)
{
    Stock probe;
    probe.stockableType = u"product"_s;
    probe.stockableId = 8;
    probe.shopId = 7;
    // With no id the path ends in 0 and the stock is named by its sellable in the query. The reply
    // brings the real id, 44.
    server.on("GET", u"/api/shop/stocks/0"_s, FakeReply::json(stockJson(44, 6)));
    QSignalSpy changed(&form, &StockForm::changed);
    open(probe);
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"stockable_id"_s), u"8"_s);
    EXPECT_TRUE(form.loaded());
    EXPECT_EQ(form.stock().id, 44);
    EXPECT_EQ(changed.size(), 1);

    // A refused lookup shows the stock as it was given.
    StockForm other;
    ProgramServices::handTo(&other, services);
    // Takes away the earlier reply for this path, so that the second form meets the 404.
    server.reset();
    server.on("GET", u"/api/shop/stocks/0"_s, FakeReply::error(404));
    QCoro::waitFor(other.begin(probe));
    EXPECT_TRUE(other.loaded());
    EXPECT_EQ(other.stock().stockableId, 8);
}

TEST_F(StockFormTest, TheAssetListReplacesByCodeOrIdAndKeepsARefusedDelete)
{
    StockAssets assets;
    assets.setController(stocks.get());
    assets.setStock(stockOf(
        9, 2, 3, uR"([{"id":5,"stock_id":9,"code":"SN-5"},{"code":"SN-6","description":"red case"}])"_s));
    Trackable same = readJson<Trackable>(QByteArray(R"({"code":"SN-5","identifier":"new"})"));
    assets.addTrackable(same);
    Trackable blank;
    assets.addTrackable(blank);
    assets.addTrackable(blank);
    // SN-5 is replaced in place, while a blank asset has neither code nor id to match and is added
    // each time: 2 + 0 + 1 + 1 = 4.
    ASSERT_EQ(assets.stock().trackables->size(), 4);
    EXPECT_EQ(assets.stock().trackables->at(0).identifier, u"new"_s);

    assets.setSearchText(u"red case"_s);
    EXPECT_EQ(assets.shown().size(), 1);
    assets.setSearchText({});

    Trackable saved = readJson<Trackable>(QByteArray(R"({"id":6,"stock_id":9,"code":"SN-6"})"));
    server.on("DELETE", u"/api/stocks/trackables/9/6"_s, FakeReply::error(500));
    EXPECT_FALSE(QCoro::waitFor(assets.deleteNow(saved)));
    EXPECT_EQ(assets.stock().trackables->size(), 4);
    EXPECT_EQ(lastMessage(), u"An unknown error occurred. Please try again."_s);
}

// A scanned code searches the list and says by its sound whether it found an
// asset; a cancelled scan changes nothing; an asset taken off the list
// sounds its removal, a refused delete the error.
TEST_F(StockFormTest, AScanSoundsWhetherItFoundAnAssetAndARemovalSoundsToo)
{
    RecordingSoundPlayer sounds;
    StockAssets assets;
    assets.setController(stocks.get());
    assets.setSounds(&sounds);
    assets.setStock(stockOf(9, 2, 3, uR"([{"id":5,"stock_id":9,"code":"SN-5"},{"code":"SN-6"}])"_s));

    assets.takeScan(u"SN-5"_s);
    EXPECT_EQ(assets.shown().size(), 1);
    // "-1" and an empty text both stand for a scan that was given up. The search stays at SN-5 and
    // no sound is added to the record.
    assets.takeScan(u"-1"_s);
    assets.takeScan(QString());
    EXPECT_EQ(assets.searchText(), u"SN-5"_s);
    assets.takeScan(u"ZZ-9"_s);
    EXPECT_TRUE(assets.shown().isEmpty());
    EXPECT_EQ(sounds.played(), (QStringList { SoundPlayer::addSound(), SoundPlayer::errorSound() }));

    sounds.clear();
    // Taken from the stock's whole list by index, since the search for ZZ-9 is still on and the
    // shown list is empty. SN-5 stays at index 0 for the refused delete.
    assets.removeTrackable(assets.stock().trackables->at(1));
    server.on("DELETE", u"/api/stocks/trackables/9/5"_s, FakeReply::error(500));
    EXPECT_FALSE(QCoro::waitFor(assets.deleteNow(assets.stock().trackables->at(0))));
    EXPECT_EQ(sounds.played(), (QStringList { SoundPlayer::removeSound(), SoundPlayer::errorSound() }));
}

} // namespace
