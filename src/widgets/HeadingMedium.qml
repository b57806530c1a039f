import QtQuick
import QtQuick.Controls

// A bold heading of size 14.
Label {
    textFormat: Text.PlainText
    font.pixelSize: 14
    font.weight: Font.Bold
    wrapMode: Text.Wrap
}
