import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// A person's wish lists over the blurred window, from a grid cell's tap.
DialogWidget {
    id: dialog
    objectName: "userCollectionsDialog"

    property user user

    onClosed: destroy()

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        BoundLoader {
            id: bodyRoot
            readonly property UserCollectionsDialog host: dialog as UserCollectionsDialog // qmllint disable unqualified
            width: bodyRoot.host.width
            height: bodyRoot.host.height
            active: bodyRoot.host.visible
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: UserCollections {
                id: sourceComponentRoot
                readonly property UserCollectionsDialog host: dialog as UserCollectionsDialog // qmllint disable unqualified
                width: sourceComponentRoot.host.width
                height: sourceComponentRoot.host.height
                user: sourceComponentRoot.host.user
            }
        }
    }
}
