# Shop and marketing records.
target_sources(quorvel_models PRIVATE
  Shop.h Shop.cpp
  ShopType.h ShopType.cpp
  Sell.h Sell.cpp
  Promotion.h Promotion.cpp
  PromotionProduct.h PromotionProduct.cpp
  Pagination.h Pagination.cpp
  Search.h Search.cpp
  Campaign.h Campaign.cpp
  Medium.h Medium.cpp
  Source.h Source.cpp
  Slide.h Slide.cpp
  Division.h Division.cpp
  AgeRange.h AgeRange.cpp
  Interest.h Interest.cpp
  Occasion.h Occasion.cpp
  Setting.h Setting.cpp
  Language.h Language.cpp
  Service.h Service.cpp
  Ad.h Ad.cpp
  Day.h Day.cpp
  View.h View.cpp
  support/AttributionChannel.h support/GiftCriterion.h
  support/Reduction.h support/Reduction.cpp
  support/Translate.h support/Translate.cpp
)
