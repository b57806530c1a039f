# The form inputs: the text field, the date and country fields, the profile picture.
quorvel_qml(
  QML
    TextFieldWidget.qml
    DateFieldWidget.qml
    CountryFieldWidget.qml
    ProfileWidget.qml
  SOURCES
    CountryChoices.h
    CountryChoices.cpp)
