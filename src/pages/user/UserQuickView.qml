import QtQuick
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The components of this file are made by loaders, which on this Qt cannot
// make components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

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
            width: quickView.width
            user: quickView.user
        }
    }
}
