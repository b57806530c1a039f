pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// A person's wish lists over the blurred window, from a grid cell's tap.
DialogWidget {
    id: dialog
    objectName: "userCollectionsDialog"

    property user user

    onClosed: destroy()

    content: Component {
        BoundLoader {
            id: bodyRoot
            width: dialog.width
            height: dialog.height
            active: dialog.visible
            sourceComponent: UserCollections {
                id: sourceComponentRoot
                width: dialog.width
                height: dialog.height
                user: dialog.user
            }
        }
    }
}
