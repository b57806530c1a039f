# The session's dialogs (promoter's code, promo code, username) and its share page.
quorvel_qml(
  QML
    SessionDialogs.qml
    SessionDialog.qml
    PromoterCodeDialog.qml
    PromoCodeDialog.qml
    CreatePromoCodeDialog.qml
    UserNameDialog.qml)
