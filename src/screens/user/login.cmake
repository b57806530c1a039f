# The login screen (also the "/phonescreen" page) and its actions.
quorvel_qml(QML LoginScreen.qml PhoneNumberScreen.qml SOURCES LoginActions.h LoginActions.cpp)

# Its pictures (drawn for this program), at qrc:/Quorvel/assets/images/…: the
# QML module takes QML files only, so they go in a resource library that
# links into the views.
qt_add_library(quorvel_login_assets STATIC)
qt_add_resources(quorvel_login_assets "login_assets"
  PREFIX "/Quorvel"
  FILES
    assets/images/shop_login.jpg
    assets/images/logos/logo_with_text-4x.png)
set_property(GLOBAL APPEND PROPERTY QUORVEL_UI_LIBS quorvel_login_assets)
