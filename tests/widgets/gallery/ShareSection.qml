import QtQuick
import Quorvel.Widgets

// The share page, at the window's size.
SharePage {
    link: "https://quorvel.com/collections/12?&l=en"
    canShare: true
}
