# Delivery, customer and geography records.
set(QUORVEL_DELIVERY_RECORDS
  Address.cpp Quarter.cpp Zone.cpp Relay.cpp Point.cpp City.cpp Country.cpp Customer.cpp Receiver.cpp
  Transporter.cpp Tariff.cpp DeliveryProduct.cpp Ride.cpp Delivery.cpp)
target_sources(quorvel_models PRIVATE
  Address.h Quarter.h Zone.h Relay.h Point.h City.h Country.h Customer.h Receiver.h Transporter.h Tariff.h DeliveryProduct.h Ride.h Delivery.h
  ${QUORVEL_DELIVERY_RECORDS}
  support/StoreRebuild.h support/HeldTimes.h support/HeldTimes.cpp support/LinkedAccount.h support/PartyStore.h
)
