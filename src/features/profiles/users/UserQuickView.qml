pragma ComponentBehavior: Bound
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

    content: Component {
        UserDetailsPage {
            id: bodyRoot
            width: quickView.width
            user: quickView.user
        }
    }
}
