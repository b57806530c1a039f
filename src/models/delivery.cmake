# Delivery, customer and geography records.
set(QUORVEL_DELIVERY_RECORDS
  delivery/Address.cpp delivery/Quarter.cpp delivery/Zone.cpp delivery/Relay.cpp delivery/Point.cpp delivery/City.cpp delivery/Country.cpp delivery/Customer.cpp delivery/Receiver.cpp
  delivery/Transporter.cpp delivery/Tariff.cpp delivery/DeliveryProduct.cpp delivery/Ride.cpp delivery/Delivery.cpp)
target_sources(quorvel_models PRIVATE
  delivery/Address.h delivery/Quarter.h delivery/Zone.h delivery/Relay.h delivery/Point.h delivery/City.h delivery/Country.h delivery/Customer.h delivery/Receiver.h delivery/Transporter.h delivery/Tariff.h delivery/DeliveryProduct.h delivery/Ride.h delivery/Delivery.h
  ${QUORVEL_DELIVERY_RECORDS}
  support/StoreRebuild.h support/HeldTimes.h support/HeldTimes.cpp support/LinkedAccount.h support/PartyStore.h
)
