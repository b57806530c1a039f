pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// The head of the photo search's sheets and consent screen: its picture
// (as wide as `pictureSize`, no higher), its name, what it is.
Column {
    id: intro
    property int pictureSize: 150
    spacing: 12

    Image {
        objectName: "lensoraPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/Quorvel/assets/images/lensora.png"
        width: intro.pictureSize
        height: intro.pictureSize
        sourceSize.width: intro.pictureSize
        sourceSize.height: intro.pictureSize
        fillMode: Image.PreserveAspectFit
    }
    Label {
        // The tool's name is no text to translate.
        text: "Lensora"
        color: Themes.ink(Themes.primary, Material.theme === Material.Dark)
        font.pixelSize: 30
        font.weight: 800
    }
    Label {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("What's is Lensora?")
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }
    Label {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Lensora is a QuorVel tool that allows you to easily find and buy products by just taking a picture or using an existing picture or screenshot.")
        font.pixelSize: 16
    }
}
