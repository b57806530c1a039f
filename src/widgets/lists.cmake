# The sheet trigger, the picture placeholder, the drawn pictures and the
# cards' full-page backdrops, and the share page with its QR code.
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
    QrCodeEncoder.h
    QrCodeEncoder.cpp)
