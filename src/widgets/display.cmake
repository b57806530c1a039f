# The display widgets: pictures and waiting marks, page heads, small pieces,
# containers, the countdown, slides, contact blocks and the collection cards.
quorvel_qml(
  QML
    ImageWidget.qml
    ImageWidgetNoEvent.qml
    ImageWidgetPhotoView.qml
    RoundedPicture.qml
    PreviewPopup.qml
    LoadingPage.qml
    Logo.qml
    PageHead.qml
    MenuWidget.qml
    ShopHead.qml
    UserHead.qml
    VersionWidget.qml
    ViewsWidget.qml
    BubbleWidget.qml
    BlinkingIcon.qml
    ContainerWidget.qml
    CountdownDecoration.qml
    CountdownWidget.qml
    ContactRow.qml
    ContactUs.qml
    ContactUsWidget.qml
    ContactCard.qml
    GridContainer.qml
    HorizontalListWidget.qml
    CarouselView.qml
    SlidesWidget.qml
    CarouselWidget.qml
    BannerWidget.qml
    DescriptionWidget.qml
  SOURCES
    DisplayRules.h
    DisplayRules.cpp
    QrCodeImages.h
    QrCodeImages.cpp
    CountdownModel.h
    CountdownModel.cpp
    ContactBlockModel.h
    ContactBlockModel.cpp
    BarPlacement.h
    BarPlacement.cpp
    ChatWidgetOpener.h
    ChatWidgetOpener.cpp
    SlidesModel.h
    SlidesModel.cpp
    DescriptionModel.h
    DescriptionModel.cpp
    OverWindow.h
    OverWindow.cpp
    UserClicks.h
    UserClicks.cpp)

# Their pictures (drawn for this program), at qrc:/Quorvel/assets/images/….
qt_add_library(quorvel_display_assets ${QUORVEL_LIBRARY_TYPE})
qt_add_resources(quorvel_display_assets "display_assets"
  PREFIX "/Quorvel"
  FILES
    assets/images/product_place_holder.png
    assets/images/shop_login.jpg
    assets/images/timeline_landing.png
    assets/images/logos/logo.png)
