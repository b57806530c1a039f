pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.Widgets

// One staff member of a shop, made or edited: the user (found on the
// server from three letters, or among the contacts), the roles, the branch,
// and the user name and password for signing in on this machine. Save of a
// new member needs the right to add staff, Save and Delete of a known one
// the right to edit staff; on a wide window the member's
// activity shows beside the form.
Page {
    id: page
    objectName: "administratorPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string administratorId: String(page.routeParams["administratorId"] || "")
    readonly property string routeShopId: page.routeParams["shopId"] !== undefined ? String(page.routeParams["shopId"]) : ""
    // Untyped: the linter of this Qt cannot type the shop's 64-bit id.
    readonly property shop currentShop: ShopController.currentShop
    readonly property bool wide: page.width >= 1200
    readonly property bool phone: page.width < 600
    // Save needs the right to add staff for a new member and the right to
    // edit staff for one the server has; Delete the right to edit staff.
    readonly property bool canSave: AdministratorController.currentId > 0 ? AdministratorController.canEdit()
                                                                          : AdministratorController.canAdd()
    readonly property bool canDelete: AdministratorController.currentId > 0 && AdministratorController.canEdit()
    readonly property bool showLoading: AdministratorController.lookingUp
    readonly property bool showError: AdministratorController.lookupFailed

    Component.onCompleted: AdministratorController.open(page.administratorId, page.routeShopId)

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        height: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "administratorBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Administrator")
                font.pixelSize: 20
                font.bold: true
            }
            Item {
                implicitWidth: 48
            }
        }
    }

    LoadingWidget {
        objectName: "administratorLoading"
        anchors.centerIn: parent
        visible: page.showLoading
    }

    ErrorScreen {
        objectName: "administratorNotFound"
        anchors.fill: parent
        visible: page.showError
        title: qsTr("Administrator not found")
        message: qsTr("The administrator you are trying see could not load. Please try again.")
    }

    // Made once the member is at hand, so that each field starts from it.
    BoundLoader {
        anchors.fill: parent
        active: !page.showLoading && !page.showError
        sourceComponent: body
    }

    Component {
        id: body
        RowLayout {
            id: bodyRoot
            spacing: 0
            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: !page.wide
                Layout.preferredWidth: page.wide ? page.width * 3 / 16 : page.width
                spacing: 0
                Flickable {
                    id: form
                    objectName: "administratorForm"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: formColumn.implicitHeight + 24
                    clip: true
                    onDragEnded: if (!AdministratorController.busy && form.contentY < form.originY - 80)
                        AdministratorController.open(page.administratorId, page.routeShopId, true)
                    ColumnLayout {
                        id: formColumn
                        width: form.width
                        spacing: 0
                        ItemDelegate {
                            id: userEntry
                            objectName: "administratorUser"
                            // Read, not drawn: the content item draws the field's name and value.
                            text: qsTr("User") + ", " + userShown
                            readonly property string userShown: AdministratorController.currentUserId !== 0 ? AdministratorController.userName || " " : qsTr("Tap to select a user")
                            Layout.fillWidth: true
                            onClicked: userSheet.open()
                            contentItem: RowLayout {
                                spacing: 12
                                ImageWidgetNoEvent {
                                    Layout.preferredWidth: 50
                                    Layout.preferredHeight: 50
                                    url: AdministratorController.userAvatar
                                    loadImage: DataController.showImages
                                    errorWidget: Component { Label { text: "\u{1F464}"; font.pixelSize: 32 } }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Label {
                                        Layout.fillWidth: true
                                        text: qsTr("User")
                                        font.bold: true
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        objectName: "administratorUserName"
                                        Layout.fillWidth: true
                                        text: userEntry.userShown
                                    }
                                }
                                Label {
                                    text: "›"
                                }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Material.dividerColor
                        }
                        ItemDelegate {
                            id: rolesEntry
                            objectName: "administratorRolesEntry"
                            // Read, not drawn: the content item draws the field's name and value.
                            text: qsTr("Roles") + ", " + rolesShown
                            readonly property string rolesShown: AdministratorController.roleNames !== "" ? AdministratorController.roleNames : qsTr("Tap to select one or more roles")
                            Layout.fillWidth: true
                            onClicked: rolesSheet.open()
                            contentItem: RowLayout {
                                spacing: 12
                                Label {
                                    text: "\u{1F6E1}"
                                    font.pixelSize: 32
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Label {
                                        text: qsTr("Roles")
                                        font.bold: true
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        objectName: "administratorRoleNames"
                                        Layout.fillWidth: true
                                        text: rolesEntry.rolesShown
                                        maximumLineCount: 2
                                        wrapMode: Text.Wrap
                                        elide: Text.ElideRight
                                    }
                                }
                                Label {
                                    text: "›"
                                }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Material.dividerColor
                        }
                        ItemDelegate {
                            id: branchEntry
                            objectName: "administratorBranchEntry"
                            // Read, not drawn: the content item draws the field's name and value.
                            text: qsTr("Branch") + ", " + branchShown
                            readonly property string branchShown: AdministratorController.currentWarehouseId !== 0 ? AdministratorController.branchName || " " : qsTr("Tap to select a branch")
                            Layout.fillWidth: true
                            onClicked: branchSheet.open()
                            contentItem: RowLayout {
                                spacing: 12
                                Label {
                                    text: "\u{1F3EC}"
                                    font.pixelSize: 32
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Label {
                                        text: qsTr("Branch")
                                        font.bold: true
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        objectName: "administratorBranchName"
                                        Layout.fillWidth: true
                                        text: branchEntry.branchShown
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                    }
                                }
                                Label {
                                    text: "›"
                                }
                            }
                        }
                        GridLayout {
                            Layout.fillWidth: true
                            Layout.margins: 12
                            columns: page.phone ? 1 : 2
                            columnSpacing: 10
                            rowSpacing: 10
                            TextFieldWidget {
                                objectName: "administratorUsername"
                                Layout.fillWidth: true
                                label: "Username"
                                name: "username"
                                initialValue: AdministratorController.username
                                onChanged: text => AdministratorController.setUsername(text)
                            }
                            TextFieldWidget {
                                objectName: "administratorPassword"
                                Layout.fillWidth: true
                                label: "Password"
                                name: "password"
                                obscure: true
                                onChanged: text => AdministratorController.setPassword(text)
                            }
                        }
                    }
                }
                Rectangle {
                    visible: page.wide
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Material.dividerColor
                }
                Pane {
                    objectName: "administratorSaveBar"
                    Layout.fillWidth: true
                    visible: page.canSave || page.canDelete
                    Material.elevation: page.wide ? 0 : 4
                    RowLayout {
                        anchors.fill: parent
                        spacing: 8
                        Button {
                            objectName: "administratorDelete"
                            visible: page.canDelete
                            enabled: !AdministratorController.busy
                            Layout.fillWidth: true
                            flat: true
                            text: "\u{1F5D1} " + qsTr("Delete")
                            Material.foreground: Material.Red
                            font.pixelSize: 16
                            onClicked: confirmDelete.open()
                        }
                        Button {
                            objectName: "administratorSave"
                            visible: page.canSave
                            enabled: !AdministratorController.busy
                            Layout.fillWidth: true
                            highlighted: true
                            text: "\u{1F4BE} " + qsTr("Save")
                            font.pixelSize: 16
                            onClicked: AdministratorController.submit()
                        }
                    }
                }
            }
            Rectangle {
                visible: page.wide
                Layout.fillHeight: true
                implicitWidth: 1
                color: Material.dividerColor
            }
            BoundLoader {
                active: page.wide
                visible: page.wide
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: AdministratorActivity {
                    shopId: page.currentShop.id
                    showForNew: true
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 50
        visible: AdministratorController.busy
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    Dialog {
        id: confirmDelete
        objectName: "administratorConfirmDelete"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm delete")
        Label {
            text: qsTr("Are you sure to remove the administrator")
        }
        footer: Item {
            implicitHeight: confirmButtons.implicitHeight
            Row {
                id: confirmButtons
                anchors.right: parent.right
                padding: 8
                spacing: 8
                Button {
                    objectName: "administratorConfirmDeleteCancel"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: confirmDelete.reject()
                }
                Button {
                    objectName: "administratorConfirmDeleteOk"
                    text: qsTr("Delete")
                    highlighted: true
                    onClicked: confirmDelete.accept()
                }
            }
        }
        onAccepted: AdministratorController.deleteCurrent()
    }

    BottomSheet {
        id: userSheet
        objectName: "administratorUserSheet"
        initialChildSize: 0.9
        content: Component {
            TabsWidget {
                width: parent ? parent.width : 390
                pageHeight: userSheet.screenHeight * 0.7
                tabs: [qsTr("User"), qsTr("Contacts")]
                contents: [usersTab, contactsTab]
            }
        }
    }
    Component {
        id: usersTab
        SelectTilesWidget {
            objectName: "administratorUserTiles"
            kind: "user"
            searchPath: "/find/users"
            autoLoad: false
            // A search asks the server from three letters on.
            shortestSubmit: 3
            items: AdministratorController.staffUsers()
            query: ({ "shop": String(AdministratorController.currentShopId), "available": "1", "per_page": "100" })
            listHeight: userSheet.screenHeight * 0.65
            showLoadMore: true
            itemBuilder: Component {
                ItemDelegate {
                    id: userTile
                    required property var record
                    required property int index
                    property bool selected: false
                    objectName: "staffUser_" + record.id
                    // Read, not drawn: the content item draws the name.
                    text: Helpers.asLabel(userTile.record.name || "")
                    highlighted: Number(record.id) === AdministratorController.currentUserId
                    onClicked: {
                        AdministratorController.setUser(record)
                        userSheet.close()
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        ImageWidgetNoEvent {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            url: userTile.record.avatar
                            loadImage: DataController.showImages
                            errorWidget: Component { Label { text: "\u{1F464}"; font.pixelSize: 28 } }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: userTile.record.name || " "
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                visible: userTile.record.username.length > 0
                                text: "@" + userTile.record.username
                                opacity: 0.7
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: contactsTab
        ColumnLayout {
            id: contacts
            property string filter: ""
            TextField {
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                onTextChanged: contacts.filter = text.toLowerCase()
            }
            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                clip: true
                model: AdministratorController.matchedContacts()
                delegate: ItemDelegate {
                    id: contactRow
                    required property var modelData
                    width: ListView.view.width
                    visible: String(contactRow.modelData.name).toLowerCase().indexOf(contacts.filter) >= 0
                    height: visible ? implicitHeight : 0
                    highlighted: Number(contactRow.modelData.friendId) === AdministratorController.currentUserId
                    onClicked: {
                        userSheet.close()
                        AdministratorController.setContact(contactRow.modelData)
                    }
                    contentItem: ColumnLayout {
                        Label {
                            textFormat: Text.PlainText
                            text: contactRow.modelData.name || " "
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: contactRow.modelData.phone || " "
                            opacity: 0.7
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: rolesSheet
        objectName: "administratorRolesSheet"
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                id: roles
                property string filter: ""
                property var chosen: []
                // The member's roles, ticked each time the sheet opens: the
                // sheet is made with the page, before the member is read.
                function preselect() {
                    const picked = []
                    const all = SettingController.roles
                    for (let i = 0; i < all.length; ++i) {
                        if (AdministratorController.hasRole(all[i].name))
                            picked.push(all[i])
                    }
                    roles.chosen = picked
                }
                Component.onCompleted: roles.preselect()
                Connections {
                    target: rolesSheet
                    function onAboutToShow() {
                        roles.preselect()
                    }
                }
                TextField {
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    onTextChanged: roles.filter = text.toLowerCase()
                }
                ListView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 355
                    clip: true
                    model: SettingController.roles
                    delegate: CheckDelegate {
                        id: roleRow
                        required property role modelData
                        objectName: "role_" + roleRow.modelData.name
                        width: ListView.view.width
                        visible: roleRow.modelData.displayName.toLowerCase().indexOf(roles.filter) >= 0
                        height: visible ? implicitHeight : 0
                        text: Helpers.asLabel(roleRow.modelData.displayName)
                        checked: roles.chosen.some(r => r.name === roleRow.modelData.name)
                        onClicked: {
                            const others = roles.chosen.filter(r => r.name !== roleRow.modelData.name)
                            roles.chosen = checked ? others.concat([roleRow.modelData]) : others
                        }
                    }
                }
                Button {
                    objectName: "rolesSave"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Save")
                    onClicked: {
                        rolesSheet.close()
                        AdministratorController.setRoles(roles.chosen)
                    }
                }
            }
        }
    }

    BottomSheet {
        id: branchSheet
        objectName: "administratorBranchSheet"
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                id: branches
                property string filter: ""
                TextField {
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    onTextChanged: branches.filter = text.toLowerCase()
                }
                ListView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 355
                    clip: true
                    model: DataController.warehouses
                    delegate: ItemDelegate {
                        id: branchRow
                        required property warehouse record
                        objectName: "staffBranch_" + branchRow.record.code
                        // Read, not drawn: the content item draws the name.
                        text: branchRow.record.name || ""
                        width: ListView.view.width
                        visible: branchRow.record.name.toLowerCase().indexOf(branches.filter) >= 0
                                 || branchRow.record.code.toLowerCase().indexOf(branches.filter) >= 0
                        height: visible ? implicitHeight : 0
                        highlighted: branchRow.record.id === AdministratorController.currentWarehouseId
                        contentItem: RowLayout {
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: branchRow.record.name || " "
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: branchRow.record.code || " "
                            }
                        }
                        onClicked: {
                            AdministratorController.toggleBranch(branchRow.record.id)
                            branchSheet.close()
                        }
                    }
                }
            }
        }
    }
}
