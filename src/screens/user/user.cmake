# The sign-in screens of the phone-code, consent and sign-out steps.
quorvel_qml(
  QML
    user/PhoneNumberVerificationScreen.qml
    user/PrivacyScreen.qml
    user/LogoutScreen.qml
  SOURCES
    user/UserScreens.h
    user/UserScreens.cpp)

# The login screen (also the "/phonescreen" page) and its actions.
quorvel_qml(QML user/LoginScreen.qml user/PhoneNumberScreen.qml SOURCES user/LoginActions.h user/LoginActions.cpp)

# Its pictures (drawn for this program), at qrc:/Quorvel/assets/images/…: the
# QML module takes QML files only, so they go in a resource library that
# links into the views.
qt_add_library(quorvel_login_assets ${QUORVEL_LIBRARY_TYPE})
qt_add_resources(quorvel_login_assets "login_assets"
  PREFIX "/Quorvel"
  BASE user
  FILES
    user/assets/images/logos/logo_with_text-4x.png)

# The account switcher: the round button with its sheet, and the choice.
quorvel_qml(
  QML
    user/SwitchAccount.qml
  SOURCES
    user/AccountSwitcher.h
    user/AccountSwitcher.cpp)

# The session's dialogs (promoter's code, promo code, username) and its share page.
quorvel_qml(
  QML
    user/SessionDialogs.qml
    user/SessionDialog.qml
    user/PromoterCodeDialog.qml
    user/PromoCodeDialog.qml
    user/CreatePromoCodeDialog.qml
    user/UserNameDialog.qml
    user/ContactDialogs.qml
    user/LinkDialog.qml)

# The code countdown and the social sign-in card of the sign-in screens.
quorvel_qml(QML user/SmsCountDownWidget.qml user/LoginWithSocial.qml)
