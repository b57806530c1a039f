import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The invitation a guest coming from checkout reads on the sign-in screen.
Pane {
    id: card
    objectName: "accountDetailsCard"
    width: parent ? parent.width : 300
    Material.elevation: 2
    Material.background: "#E3F2FD"
    Label {
        width: card.availableWidth
        wrapMode: Text.Wrap
        color: "#1565C0"
        font.pixelSize: 16
        font.weight: Font.Medium
        text: qsTr("Create an account today for a personalized shopping experience! Save your preferences, track your orders, and receive exclusive offers. Plus, enjoy faster checkout and secure payment information, or continue as a guest to complete your purchase.")
    }
}
