pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// The radial shade over a tile's photo: black at 90 % in the centre, 70 %
// half way out and 90 % again at the edge. One picture for every shade of
// its size, drawn at that size.
Image {
    id: shade
    // Asked for once the box has its size, so it is drawn once, at that size.
    source: width > 0 && height > 0 ? DrawnImages.shade() : ""
    sourceSize.width: width
    sourceSize.height: height
    // Drawn at its own size: smoothing would change nothing but the cost.
    smooth: false
}
