pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets
import Quorvel.Controllers

// The current account's picture as a round button; a tap lists the session's
// accounts in a sheet to act as another one. Signed out it only says "Login".
// shopChanged() is emitted once a shop account has been made current.
Item {
    id: switcher
    objectName: "switchAccount"

    property bool shopsOnly: false
    property real size: 30

    signal shopChanged()

    readonly property bool signedIn: AuthController.isLogged
    readonly property bool loading: AuthController.isLoadingUser
    readonly property account current: AuthController.account
    // The searchable list takes a plain list: the accounts as typed values.
    readonly property var allAccounts: AuthController.accounts.values
    // The accounts offered, in the session's order.
    readonly property var accounts: shopsOnly ? allAccounts.filter(a => a.type === "shop") : allAccounts
    readonly property real screenHeight: Window.height > 0 ? Window.height : 800
    readonly property alias sheetOpen: trigger.isOpen

    function isCurrent(account) {
        return chooser.same(account, current)
    }
    function matches(account, text) {
        return account.getTitle().toLowerCase().includes(String(text).toLowerCase())
    }
    function typeLabel(type) {
        switch (type) {
        case "shop": return qsTr("Shop account")
        case "user": return qsTr("User account")
        case "guest": return qsTr("Guest account")
        default: return ""
        }
    }

    implicitWidth: signedIn ? size : loginText.implicitWidth
    implicitHeight: signedIn ? size : loginText.implicitHeight

    AccountSwitcher {
        id: chooser
        onShopChanged: switcher.shopChanged()
        onCloseRequested: trigger.close()
    }

    Label {
        id: loginText
        objectName: "switchAccountLogin"
        anchors.centerIn: parent
        visible: !switcher.signedIn
        // In the person's language: an English word alone on a French
        // start page reads as a fault.
        text: qsTr("Login")
    }

    BottomWidget {
        id: trigger
        objectName: "switchAccountButton"
        Accessible.name: qsTr("Switch Account")
        anchors.centerIn: parent
        width: switcher.size
        height: switcher.size
        visible: switcher.signedIn
        enabled: switcher.signedIn
        initialSize: 0.9
        sheet: accountsSheet

        CirclePicture {
            objectName: "switchAccountPhoto"
            width: switcher.size
            height: switcher.size
            source: switcher.current.getPhoto()
        }
        Rectangle {
            width: switcher.size
            height: switcher.size
            radius: width / 2
            color: "transparent"
            border.color: Themes.primary
            border.width: 1
        }
        ProgressRing {
            objectName: "switchAccountLoading"
            width: switcher.size
            height: switcher.size
            visible: switcher.loading
        }
    }

    Component {
        id: accountsSheet
        Column {
            objectName: "switchAccountSheet"
            width: parent ? parent.width : 0
            spacing: 8
            HeadingXLarge {
                x: 12
                width: parent.width - 24
                text: qsTr("Switch Account")
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Material.dividerColor
            }
            FilterListViewWidget {
                objectName: "switchAccountList"
                x: 12
                width: parent.width - 24
                filter: switcher.matches
                items: switcher.accounts
                selectedItems: switcher.accounts.filter(a => switcher.isCurrent(a))
                listHeight: switcher.screenHeight * 0.7
                searchLabel: "Search..."
                itemBuilder: accountRow
            }
        }
    }

    Component {
        id: accountRow
        ItemDelegate {
            id: row
            required property account modelData
            required property int index
            readonly property bool marked: switcher.isCurrent(modelData)

            objectName: "accountRow_" + chooser.rowName(modelData)
            // Read, not drawn: the content item draws the account.
            text: Helpers.asLabel(row.modelData.getTitle())
            width: parent ? parent.width : 0
            onClicked: chooser.chooseRow(modelData)

            contentItem: RowLayout {
                spacing: 16
                CirclePicture {
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 50
                    source: row.modelData.getPhoto()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        objectName: "accountTitle"
                        Layout.fillWidth: true
                        text: row.modelData.getTitle()
                        color: row.marked ? Themes.ink(Themes.primary, Material.theme === Material.Dark) : Material.foreground
                        elide: Text.ElideRight
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "accountSubtitle"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: switcher.typeLabel(row.modelData.type)
                        color: row.marked ? Themes.ink(Themes.primary, Material.theme === Material.Dark) : Material.secondaryTextColor
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                }
                BottomWidget {
                    objectName: "accountDetails"
                    Accessible.name: qsTr("Details")
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    initialSize: 0.7
                    sheet: Component {
                        AccountDetails {
                            account: row.modelData
                            person: chooser.userOf(row.modelData)
                            business: chooser.shopOf(row.modelData)
                        }
                    }
                    EyeIcon {
                        anchors.centerIn: parent
                        color: row.marked ? Themes.ink(Themes.primary, Material.theme === Material.Dark) : Material.foreground
                    }
                }
            }
        }
    }

    // A picture cut to a circle, the placeholder where it cannot be shown.
    // Painted by hand: the clip must hold wherever the scene is drawn, with or
    // without graphics effects.
    component CirclePicture: Item {
        id: picture
        property string source: ""
        readonly property bool shown: image.status === Image.Ready

        Image {
            id: image
            visible: false
            source: picture.source
            asynchronous: true
            onStatusChanged: face.requestPaint()
        }
        Canvas {
            id: face
            anchors.fill: parent
            visible: picture.shown
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onVisibleChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                if (!picture.shown)
                    return
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
                ctx.clip()
                // Cover: the middle of the picture, scaled to fill the circle.
                const w = image.sourceSize.width
                const h = image.sourceSize.height
                const scale = Math.max(width / w, height / h)
                const sw = width / scale
                const sh = height / scale
                ctx.drawImage(image, (w - sw) / 2, (h - sh) / 2, sw, sh, 0, 0, width, height)
            }
        }
        // The placeholder on a circle of its own grey.
        Rectangle {
            anchors.fill: parent
            visible: !picture.shown
            radius: width / 2
            color: "#E0E0E0"
            NotFoundWidget {
                anchors.centerIn: parent
                width: parent.width * 0.7
                height: parent.height * 0.7
            }
        }
    }

    // A turning arc, stroke 2, over the button while the profile loads.
    component ProgressRing: Canvas {
        id: ring
        property real angle
        onAngleChanged: requestPaint()
        NumberAnimation on angle {
            running: ring.visible
            from: 0
            to: 2 * Math.PI
            duration: 1200
            loops: Animation.Infinite
        }
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2
            ctx.strokeStyle = Themes.primary
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.min(width, height) / 2 - 1, angle, angle + 1.5 * Math.PI)
            ctx.stroke()
        }
    }

    component EyeIcon: Canvas {
        id: eye
        property color color: "black"
        implicitWidth: 24
        implicitHeight: 24
        onColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = eye.color
            ctx.beginPath()
            ctx.moveTo(1, 12)
            ctx.quadraticCurveTo(12, 1, 23, 12)
            ctx.quadraticCurveTo(12, 23, 1, 12)
            ctx.closePath()
            ctx.fill()
            ctx.fillStyle = "white"
            ctx.beginPath()
            ctx.arc(12, 12, 4.5, 0, 2 * Math.PI)
            ctx.fill()
            ctx.fillStyle = eye.color
            ctx.beginPath()
            ctx.arc(12, 12, 2.5, 0, 2 * Math.PI)
            ctx.fill()
        }
    }

    // What the eye of a row shows: the user's card, the shop's page, nothing
    // for a guest. Both are short versions made from the account's own copy
    // of the record.
    component AccountDetails: Column {
        id: details
        required property account account
        required property user person
        required property shop business
        readonly property bool isUser: account.type === "user"
        readonly property bool hasRecord: isUser || account.type === "shop"

        objectName: "accountDetailsView"
        width: parent ? parent.width : 0
        spacing: 8
        padding: 12
        visible: hasRecord

        CirclePicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
            source: details.account.getPhoto()
        }
        HeadingXLarge {
            objectName: "accountDetailsTitle"
            width: details.width - 24
            horizontalAlignment: Text.AlignHCenter
            text: details.account.getTitle()
        }
        Repeater {
            // The few facts worth a glance, in the order a person reads them.
            model: {
                if (!details.hasRecord)
                    return []
                const p = details.person
                const b = details.business
                const lines = details.isUser
                            ? [p.username ? "@" + p.username : "", p.about]
                            : [b.description, b.address, b.phone, b.email]
                return lines.filter(l => String(l).length > 0)
            }
            delegate: Label {
                textFormat: Text.PlainText
                required property var modelData
                width: details.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: modelData
            }
        }
    }
}
