import QtQuick

// The program's logo, fitted whole into what it is given.
Image {
    objectName: "logo"
    source: "qrc:/Quorvel/assets/images/logos/logo.png"
    fillMode: Image.PreserveAspectFit
}
