# The account switcher: the round button with its sheet, and the choice.
quorvel_qml(
  QML
    SwitchAccount.qml
  SOURCES
    AccountSwitcher.h
    AccountSwitcher.cpp)
