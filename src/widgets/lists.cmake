# The sheet trigger, the picture placeholder and the
# share page with its QR code.
find_package(ZXing REQUIRED GLOBAL)
quorvel_qml(
  QML
    BottomWidget.qml
    NotFoundWidget.qml
  SOURCES
    DrawnImages.h
    DrawnImages.cpp
    QrCodeEncoder.h
    QrCodeEncoder.cpp)
