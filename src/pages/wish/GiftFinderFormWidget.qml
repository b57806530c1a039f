import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Widgets

// The components of this file are made by loaders and views; unbound, the
// linter cannot follow the file's ids into them.
// qmllint disable unqualified

// The gift finder's form over a gift request: what the request says of the
// person and the occasion; a guest is asked to sign in first.
Column {
    id: form
    objectName: "giftFinderForm"

    property bool pageForm: false
    property gift gift

    padding: 16
    spacing: 8

    Label {
        objectName: "giftGuestNotice"
        visible: form.pageForm && !Shell.signedIn
        width: form.width - 32
        wrapMode: Text.Wrap
        text: qsTr("Sorry, only users with an account on QuorVel can use this feature. Login below to continue.")
    }
    Button {
        objectName: "giftLogin"
        visible: !Shell.signedIn
        highlighted: true
        text: qsTr("Login to find a gift")
        onClicked: Shell.to("/privacyscreen")
    }
    Repeater {
        model: Shell.signedIn ? [form.gift.gender, form.gift.age, form.gift.preferences, form.gift.info] : []
        delegate: Label {
            required property string modelData
            visible: modelData !== ""
            width: form.width - 32
            wrapMode: Text.Wrap
            text: modelData
        }
    }
}
