# The sheet trigger, the picture placeholder, the drawn pictures, the cards'
# full-page backdrops and the text a layout settles on, and the share page
# with its QR code.
find_package(ZXing REQUIRED GLOBAL)
quorvel_qml(
  QML
    BottomWidget.qml
    NotFoundWidget.qml
  SOURCES
    DrawnImages.h
    DrawnImages.cpp
    DrawnCache.h
    DrawnCache.cpp
    PageBackdrops.h
    PageBackdrops.cpp
    SettledText.h
    SettledText.cpp
    PagerRows.h
    PagerRows.cpp
    QrCodeEncoder.h
    QrCodeEncoder.cpp)
