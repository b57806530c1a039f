import QtQuick
import QtQuick.Controls

// A bold heading of size 12.
Label {
    textFormat: Text.PlainText
    font.pixelSize: 12
    font.weight: Font.Bold
    wrapMode: Text.Wrap
}
