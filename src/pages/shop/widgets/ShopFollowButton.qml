import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Shops

// The follow toggle of a shop: "Follow" or "Unfollow" with the number of
// its followers.
Button {
    id: button
    objectName: "shopFollow"

    property shop shop
    // The onboarding opened for a signed-out user: what holds the button
    // makes way for it.
    signal signInOpened()

    enabled: !follow.busy
    highlighted: !follow.following
    text: (follow.following ? qsTr("Unfollow") : qsTr("Follow")) + " · " + follow.count
    onClicked: follow.toggle()

    ShopFollow {
        id: follow
        shop: button.shop
        onSignInOpened: button.signInOpened()
    }
}
