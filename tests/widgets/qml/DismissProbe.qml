import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A window-sized scope that drops the focus on a tap, holding one field at
// its top and nothing else.
DismissKeyboard {
    width: 390
    height: 800

    TextField {
        objectName: "dismissField"
        width: 300
    }
}
