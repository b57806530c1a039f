import QtQuick
import QtQuick.Controls

// A bold heading of size 20.
Label {
    textFormat: Text.PlainText
    font.pixelSize: 20
    font.weight: Font.Bold
    wrapMode: Text.Wrap
}
