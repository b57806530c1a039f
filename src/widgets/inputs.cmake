# The profile picture of the forms.
quorvel_qml(QML ProfileWidget.qml)
