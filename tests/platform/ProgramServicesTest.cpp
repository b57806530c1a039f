#include "platform/ProgramServices.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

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
