#include "DeliveryTestSupport.h"

#include "database/objectbox/Delivery.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/SalesStore.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Ride.h"
#include "models/sales/Order.h"

// A delivery nests the order it ships, and that order nests its deliveries again. In the JSON the
// nesting ends where the server's text ends. In the store the delivery does not write its order
// and finds it again by the order's server id; an order rebuilt for a delivery comes back without
// its deliveries, which is where the cycle order → delivery → order is cut.

namespace {

Delivery deliveryWithOrder()
{
    return readJson<Delivery>(deliveryFixture(u"delivery_with_order.json"_s));
}

const char *const kRideWithOrder = R"({"id":56,"status":1,"title":"Course Akwa",
    "created_at":"2024-05-02T09:00:00.000000Z","date_start":"2024-05-02 09:10:00","date_end":"2024-05-02 09:40:00",
    "order":{"id":4100,"reference":"R42","status":2,"total":"3000","created_at":"2024-05-01T10:00:00.000000Z"}})";

} // namespace

TEST(DeliveryOrder, FixtureReadsWritesAndReadsBackWithItsOrder)
{
    const Delivery d = deliveryWithOrder();
    ASSERT_TRUE(d.order);
    EXPECT_EQ(d.order->reference, u"R42");
    EXPECT_EQ(d.order->id, 4100);
    ASSERT_EQ(d.order->products->size(), 1);
    ASSERT_EQ(d.order->deliveries.size(), 1);
    EXPECT_EQ(d.order->deliveries[0].orderId, 4100); // names the order it sits in
    EXPECT_FALSE(d.order->deliveries[0].order);
    EXPECT_TRUE(d.getIndexes().startsWith(u"LIV-R42-1 R42 null null null null Kente scarf"));

    const Json full = d.toJson();
    EXPECT_EQ(full.value(u"order").value(u"reference"), Json(u"R42"_s));
    EXPECT_FALSE(d.toServerJson().contains(u"order"));
    EXPECT_EQ(Delivery().toJson().value(u"order"), Json());

    // The full form does not carry the order id, the staff ids, the payment flags or a line's
    // branch, nor the order id of the delivery nested in the order.
    Delivery expected = d;
    expected.orderId = 0;
    expected.creatorId = expected.validatorId = expected.shipperId = 0;
    for (DeliveryProduct &line : *expected.products)
        line.warehouseId = 0;
    expected.order->deliveries[0].orderId = 0;
    const Delivery back = throughCache(d);
    EXPECT_EQ(back.order->reference, u"R42");
    EXPECT_EQ(back, expected);
}

TEST(DeliveryOrder, RideCarriesItsOrderInTheFullFormOnly)
{
    const Ride r = readText<Ride>(kRideWithOrder);
    ASSERT_TRUE(r.order);
    EXPECT_EQ(r.order->reference, u"R42");
    EXPECT_EQ(r.order->total, 3000);
    EXPECT_TRUE(r.toJson().value(u"order").isObject());
    EXPECT_EQ(throughCache(r), r);
    EXPECT_EQ(readText<Ride>(R"({"created_at":"2024-05-02"})").toJson().value(u"order"), Json());
}

class DeliveryOrderStore : public FreshStore
{
};

TEST_F(DeliveryOrderStore, OrderAndItsDeliveryFindEachOtherWithoutEndlessRebuilding)
{
    const Delivery d = deliveryWithOrder();

    // Stored alone, the delivery does not write its order and finds none.
    objectbox::Delivery entity = d.toObjectBox(*store);
    EXPECT_FALSE(Delivery::fromObjectBox(*store, entity).order);
    EXPECT_TRUE(all<objectbox::SaleOrder>().empty());

    // The order stores its deliveries and its ride; then the full delivery replaces the order's copy.
    Order order = *d.order;
    order.ride = readText<Ride>(kRideWithOrder);
    const objectbox::SaleOrder orderEntity = order.toObjectBox(*store);
    EXPECT_EQ(orderEntity.deliveries, QList<qint64>({ 7060 }));
    entity = d.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Delivery>().size(), 1u);
    EXPECT_TRUE(entity.indexes.startsWith(u"LIV-R42-1 R42 "));

    const Delivery back = Delivery::fromObjectBox(*store, entity);
    ASSERT_TRUE(back.order);
    EXPECT_EQ(back.order->reference, u"R42");
    EXPECT_EQ(back.order->id, 4100);
    EXPECT_EQ(back.order->products->size(), 1);
    EXPECT_TRUE(back.order->deliveries.isEmpty()); // the cut

    const Order restored = Order::fromObjectBox(*store, *objectbox::getOrder(*store, u"R42"_s));
    ASSERT_EQ(restored.deliveries.size(), 1);
    const Delivery &nested = restored.deliveries[0];
    EXPECT_EQ(nested.reference, u"LIV-R42-1");
    EXPECT_EQ(nested.products->size(), 1);
    ASSERT_TRUE(nested.order);
    EXPECT_EQ(nested.order->reference, u"R42");
    EXPECT_TRUE(nested.order->deliveries.isEmpty());
    ASSERT_TRUE(restored.ride);
    EXPECT_EQ(restored.ride->id, 56);
    EXPECT_FALSE(restored.ride->order); // a ride never keeps its order in the store
}

TEST_F(DeliveryOrderStore, OrderGetsItsDeliveriesBackInItsOwnOrder)
{
    Order order = *deliveryWithOrder().order;
    Delivery earlier = readText<Delivery>(R"({"id":7061,"reference":"LIV-R42-2","order_id":4100})");
    Delivery later = readText<Delivery>(R"({"id":7062,"reference":"LIV-R42-3","order_id":4100})");
    earlier.toObjectBox(*store); // stored before the order, so first in the store
    order.deliveries = { later, earlier };
    order.toObjectBox(*store);

    const Order restored = Order::fromObjectBox(*store, *objectbox::getOrder(*store, u"R42"_s));
    ASSERT_EQ(restored.deliveries.size(), 2);
    EXPECT_EQ(restored.deliveries[0].reference, u"LIV-R42-3");
    EXPECT_EQ(restored.deliveries[1].reference, u"LIV-R42-2");
}
