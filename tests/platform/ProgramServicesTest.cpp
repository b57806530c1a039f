#include "platform/ProgramServices.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class Shops : public QObject
{
};
class Orders : public QObject
{
};
struct Server
{
    int answers = 0;
};

std::unique_ptr<QObject> made(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject {}", QUrl());
    return std::unique_ptr<QObject>(component.create());
}

} // namespace

// What an object finds: its own set, else its engine's, else its parents'
// in turn; outside all of them nothing.
TEST(ProgramServicesTest, AnObjectFindsTheNearestSetAndNothingOutsideOne)
{
    Shops shops;
    Orders orders;
    Server server;
    auto program = std::make_shared<ProgramServices>();
    program->put(&shops);
    program->put(&server);

    QQmlEngine engine;
    ProgramServices::handTo(&engine, program);
    std::unique_ptr<QObject> qmlMade = made(engine);
    ASSERT_TRUE(qmlMade);
    QObject child(qmlMade.get());
    QObject loose;

    EXPECT_EQ(ProgramServices::of(qmlMade.get()).find<Shops>(), &shops);
    EXPECT_EQ(ProgramServices::of(&child).find<Server>(), &server);
    EXPECT_EQ(ProgramServices::of(&child).find<Orders>(), nullptr);
    EXPECT_EQ(ProgramServices::of(&loose).find<Shops>(), nullptr);
    EXPECT_EQ(ProgramServices::of(nullptr).find<Shops>(), nullptr);

    // A set handed to the object itself comes before its engine's.
    auto own = std::make_shared<ProgramServices>();
    own->put(&orders);
    ProgramServices::handTo(qmlMade.get(), own);
    EXPECT_EQ(ProgramServices::of(&child).find<Orders>(), &orders);
    EXPECT_EQ(ProgramServices::of(&child).find<Shops>(), nullptr);
    ProgramServices::handTo(qmlMade.get(), nullptr);
    EXPECT_EQ(ProgramServices::of(&child).find<Shops>(), &shops);

    // Another engine's objects do not see this one's set.
    QQmlEngine other;
    std::unique_ptr<QObject> elsewhere = made(other);
    EXPECT_EQ(ProgramServices::of(elsewhere.get()).find<Shops>(), nullptr);
}

// A service is asked for each time: one built again is the one found, and
// the last put of a type wins.
TEST(ProgramServicesTest, AServiceIsFoundWhenAskedFor)
{
    auto first = std::make_unique<Shops>();
    Shops *current = first.get();
    ProgramServices set;
    set.put<Shops>([&current] { return current; });
    EXPECT_EQ(set.find<Shops>(), first.get());

    auto rebuilt = std::make_unique<Shops>();
    current = rebuilt.get();
    EXPECT_EQ(set.find<Shops>(), rebuilt.get());
    current = nullptr;
    EXPECT_EQ(set.find<Shops>(), nullptr);

    Shops fixed;
    set.put(&fixed);
    EXPECT_EQ(set.find<Shops>(), &fixed);
}

// What every object may need (the message bars, say) comes from the first
// set on its way up that has it, the application's last; a type no set has
// fails, naming it.
TEST(ProgramServicesTest, AServiceAnObjectNeedsComesFromTheFirstSetThatHasIt)
{
    Shops programShops;
    Orders programOrders;
    auto program = std::make_shared<ProgramServices>();
    program->put(&programShops);
    program->put(&programOrders);
    const std::shared_ptr<const ProgramServices> kept = ProgramServices::heldBy(QCoreApplication::instance());
    ProgramServices::handTo(QCoreApplication::instance(), program);

    Shops testShops;
    auto test = std::make_shared<ProgramServices>();
    test->put(&testShops);
    test->put<Orders>(std::function<Orders *()>([] { return nullptr; }));
    QQmlEngine engine;
    ProgramServices::handTo(&engine, test);
    std::unique_ptr<QObject> qmlMade = made(engine);
    ASSERT_TRUE(qmlMade);
    QObject loose;

    EXPECT_EQ(&ProgramServices::needFor<Shops>(qmlMade.get()), &testShops);
    // The engine's set has no orders now: the application's are found.
    EXPECT_EQ(&ProgramServices::needFor<Orders>(qmlMade.get()), &programOrders);
    EXPECT_EQ(&ProgramServices::needFor<Shops>(&loose), &programShops);
    EXPECT_EQ(&ProgramServices::needFor<Shops>(nullptr), &programShops);
    EXPECT_EQ(ProgramServices::findFor<Server>(qmlMade.get()), nullptr);

    const auto failure = [](auto ask) -> std::string {
        try {
            ask();
        } catch (const std::out_of_range &e) {
            return e.what();
        }
        return "no failure";
    };
    EXPECT_NE(
        failure([&] { ProgramServices::needFor<Server>(qmlMade.get()); }).find("Server"), std::string::npos);
    EXPECT_NE(failure([&] { test->need<Orders>(); }).find("Orders"), std::string::npos);
    EXPECT_EQ(&test->need<Shops>(), &testShops);

    ProgramServices::handTo(QCoreApplication::instance(), kept);
}
