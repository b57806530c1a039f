pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// One wish: the page of the wished collection, or of the wished product for
// any other kind, opened in the context of the wish. The loading screen
// while the wish is asked for, the error screen when it cannot be had.
Page {
    id: page
    objectName: "wishPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string wishId: String(page.routeParams["wishId"] || "")
    readonly property wish current: WishController.wish
    readonly property bool ready: !WishController.loadingWish && !WishController.wishFailed
        && String(DisplayRules.idOf(page.current)) === page.wishId

    Component.onCompleted: WishController.open(page.wishId, false)

    BoundLoader {
        anchors.fill: parent
        sourceComponent: WishController.wishFailed ? failed : page.ready ? shown : waiting
    }

    Component {
        id: waiting
        LoadingScreen {}
    }

    Component {
        id: failed
        ErrorScreen {
            title: qsTr("Wish not found")
            message: qsTr("The wish you are trying see could not load. Please try again.")
        }
    }

    // The wished item's own page, given the wish.
    Component {
        id: shown
        Loader {
            objectName: "wishItemPage"
            Component.onCompleted: {
                const wished = page.current
                if (wished.type === "collection")
                    setSource("qrc:/Quorvel/Collections/CollectionPage.qml",
                        { "params": { "collectionId": String(wished.typeId), "wishId": page.wishId } })
                else
                    setSource("qrc:/Quorvel/Products/ProductPage.qml",
                        { "params": { "productId": String(wished.typeId), "wishId": page.wishId }, "inWish": true })
            }
        }
    }
}
