import QtQuick
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// A person's quick view: their details card in a sheet at 0.9 of the
// window; "View profile" opens their profile.
BottomSheet {
    id: quickView
    objectName: "userQuickView"

    property user user

    title: quickView.user.name
    viewTitle: qsTr("View profile")
    initialChildSize: 0.9
    hasViewAction: true
    onViewClicked: Router.to("/profile/" + quickView.user.idValue)
    onClosed: destroy()

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        UserDetailsPage {
            id: bodyRoot
            readonly property UserQuickView host: quickView as UserQuickView // qmllint disable unqualified
            width: bodyRoot.host.width
            user: bodyRoot.host.user
        }
    }
}
