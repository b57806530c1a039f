import QtQuick
import QtQuick.Controls

// A bold heading of size 16.
Label {
    textFormat: Text.PlainText
    font.pixelSize: 16
    font.weight: Font.Bold
    elide: Text.ElideRight
    maximumLineCount: 1
}
