import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The picker's tiles are made by a loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// One staff filter of the returns and deliveries filter sheets: a tile
// naming the first chosen member (or asking for one), which opens the
// shop's staff, those at hand first, then "/administrators" page by page.
// A tap chooses a member or drops it again; closing keeps the choice.
// Object names: "<prefix>Staff_<key>" for the tile, "<prefix>StaffChoice_<key>_<row>".
ColumnLayout {
    id: staff

    required property string namePrefix
    // The list's controller (chips, chosen, toggleStaff, staffChosen,
    // shopStaff, keepStaff).
    required property var controller
    // The filter's key ("creators", "validators", "processors",
    // "delivery_agents"), the tile's texts with nothing chosen.
    required property string key
    required property string emptyTitle
    required property string emptyHint
    required property int shopId

    // The chosen members' labels, redone as the filters change.
    readonly property var chosen: staff.controller.chips.length >= 0 ? staff.controller.chosen(staff.key) : []

    ItemDelegate {
        objectName: staff.namePrefix + "Staff_" + staff.key
        Layout.fillWidth: true
        onClicked: picker.open()
        contentItem: ColumnLayout {
            spacing: 2
            Label {
                objectName: staff.namePrefix + "StaffTitle_" + staff.key
                Layout.fillWidth: true
                elide: Text.ElideRight
                font.bold: true
                text: staff.chosen.length > 0 ? String(staff.chosen[0].label) : staff.emptyTitle
            }
            Label {
                Layout.fillWidth: true
                elide: Text.ElideRight
                opacity: 0.7
                text: staff.chosen.length > 0 ? staff.chosen.map(c => c.label).join(", ") : staff.emptyHint
            }
        }
    }

    Popup {
        id: picker
        objectName: staff.namePrefix + "StaffPicker_" + staff.key
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 520)
        height: Math.min(parent ? parent.height - 64 : 480, 560)
        modal: true
        ColumnLayout {
            anchors.fill: parent
            Label {
                text: qsTr("Administrators")
                font.bold: true
                font.pixelSize: 18
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: picker.visible
                sourceComponent: SelectTilesWidget {
                    kind: "administrator"
                    searchPath: "/administrators"
                    query: ({ "shop": String(staff.shopId), "shop_id": String(staff.shopId), "available": "1" })
                    items: staff.controller.shopStaff(staff.shopId)
                    showLoadMore: true
                    listHeight: picker.height * 0.75
                    onDecoded: rows => staff.controller.keepStaff(rows)
                    itemBuilder: Component {
                        ItemDelegate {
                            id: member
                            required property administrator record
                            required property int index
                            property bool selected: false
                            objectName: staff.namePrefix + "StaffChoice_" + staff.key + "_" + member.index
                            text: member.record.userName
                            highlighted: staff.chosen.length >= 0 && staff.controller.staffChosen(staff.key, member.record)
                            onClicked: staff.controller.toggleStaff(staff.key, member.record)
                        }
                    }
                }
            }
        }
    }
}
