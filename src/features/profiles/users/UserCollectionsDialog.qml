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
        Loader {
            width: dialog.width // qmllint disable unqualified
            height: dialog.height // qmllint disable unqualified
            active: dialog.visible // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: UserCollections {
                width: dialog.width // qmllint disable unqualified
                height: dialog.height // qmllint disable unqualified
                user: dialog.user // qmllint disable unqualified
            }
        }
    }
}
