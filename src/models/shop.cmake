# Shop and marketing records.
target_sources(quorvel_models PRIVATE
  shop/Shop.h shop/Shop.cpp
  shop/ShopType.h shop/ShopType.cpp
  shop/Sell.h shop/Sell.cpp
  shop/Promotion.h shop/Promotion.cpp
  shop/PromotionProduct.h shop/PromotionProduct.cpp
  shop/Pagination.h shop/Pagination.cpp
  shop/Search.h shop/Search.cpp
  shop/Campaign.h shop/Campaign.cpp
  shop/Medium.h shop/Medium.cpp
  shop/Source.h shop/Source.cpp
  shop/Slide.h shop/Slide.cpp
  shop/Division.h shop/Division.cpp
  shop/AgeRange.h shop/AgeRange.cpp
  shop/Interest.h shop/Interest.cpp
  shop/Occasion.h shop/Occasion.cpp
  shop/Setting.h shop/Setting.cpp
  shop/Language.h shop/Language.cpp
  shop/Service.h shop/Service.cpp
  shop/Ad.h shop/Ad.cpp
  shop/Day.h shop/Day.cpp
  shop/View.h shop/View.cpp
  support/AttributionChannel.h support/GiftCriterion.h
  support/Reduction.h support/Reduction.cpp
  support/Translate.h support/Translate.cpp
)
