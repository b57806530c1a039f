import QtQuick
import Quorvel.Widgets

// A box of one colour with rounded corners behind a card's content, as a
// picture drawn once per look and size: the software renderer fills a
// translucent or rounded rectangle again in every frame, where a picture
// is only copied. It holds nothing; what it backs lies over it.
Image {
    property color color: "transparent"
    property real radius: 0

    source: width > 0 && height > 0 ? DrawnImages.box(color, radius) : ""
    sourceSize.width: width
    sourceSize.height: height
    smooth: false
}
