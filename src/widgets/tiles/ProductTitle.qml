import QtQuick

// A product card's title: at most two lines, cut with an ellipsis.
Text {
    textFormat: Text.PlainText
    objectName: "productTitle"
    font.pixelSize: 14
    maximumLineCount: 2
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
