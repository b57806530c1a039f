pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The wizard's place of the shop: its position or address, its country,
// city and market zone. The fields are made when the page first shows, so
// the search for the device's position starts then, not when the wizard
// opens.
ShopStep {
    id: step
    objectName: "shopAddressForm"

    required property ShopWizard wizard
    property bool shown: false

    heading: qsTr("Address information")
    line: qsTr("Set your shop's address and make it easy for customers to find you.")

    SwipeView.onIsCurrentItemChanged: if (SwipeView.isCurrentItem)
        shown = true

    BoundLoader {
        Layout.fillWidth: true
        active: step.shown
        sourceComponent: ShopPlaceFields {
            wizard: step.wizard
        }
    }
}
