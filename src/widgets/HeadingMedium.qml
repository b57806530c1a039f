import QtQuick
import QtQuick.Controls

// A bold heading of size 14.
Label {
    font.pixelSize: 14
    font.weight: Font.Bold
    wrapMode: Text.Wrap
}
