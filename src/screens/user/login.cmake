quorvel_qml(QML LoginScreen.qml)
