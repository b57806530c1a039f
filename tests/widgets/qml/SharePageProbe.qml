import QtQuick
import Quorvel.Widgets

// The share page with an action that counts its runs.
SharePage {
    property int shares: 0
    link: "https://quorvel.example/profile/5?&l=en"
    canShare: true
    onShared: shares++
}
