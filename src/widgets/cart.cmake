# The buying controls: the add-to-cart panel and its sheet, the cart icon,
# the basket's per-shop block and its bar.
quorvel_qml(
  QML
    cart/AddToCartWidget.qml
    cart/AddToCartSheet.qml
    cart/CartButtonWidget.qml
    cart/CartShopWidget.qml
    cart/CartPreviewWidget.qml
    cart/DiscountWidget.qml
    cart/DiscountsWidget.qml
  SOURCES cart/AddToCartModel.h cart/AddToCartModel.cpp cart/CartOffers.h cart/CartOffers.cpp
    cart/SellForm.h cart/SellForm.cpp)
