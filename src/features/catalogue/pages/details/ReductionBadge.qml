pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The red reduction label: "- 12.5%".
Label {
    textFormat: Text.PlainText
    color: "white"
    font.bold: true
    padding: 4
    background: Rectangle { color: "red"; radius: 4 }
}
