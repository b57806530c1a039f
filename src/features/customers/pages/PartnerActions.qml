pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The "Action" pill of one customer or supplier: a tap opens a sheet of the
// kind's status actions ({ text, path, question, title } each); a choice
// asks the question (PartnerConfirm) and, once the person proceeds, says
// which (confirmed). Shown only to those who may save the kind. With
// `closesSheet` the sheet closes before the question.
Item {
    id: actions

    required property PartnerController partners
    required property string recordName
    property var entries: []
    property bool closesSheet: false
    property string namePrefix: "partner"

    signal confirmed(var entry)

    implicitWidth: pill.implicitWidth
    implicitHeight: 40
    visible: actions.partners.canSave()

    Button {
        id: pill
        objectName: actions.namePrefix + "ActionButton"
        anchors.fill: parent
        text: qsTr("Action")
        // The shade the light look gives, in either look: white reads on it.
        Material.background: Material.color(Material.Pink)
        Material.foreground: "white"
        font.pixelSize: 14
        onClicked: sheet.open()
    }

    BottomSheet {
        id: sheet
        objectName: actions.namePrefix + "ActionSheet"
        showTop: false
        initialChildSize: 0.5
        content: Component {
            Column {
                spacing: 0
                Repeater {
                    model: actions.entries
                    delegate: ItemDelegate {
                        id: entry
                        required property var modelData
                        required property int index
                        objectName: actions.namePrefix + "Action_" + entry.index
                        width: parent ? parent.width : 0
                        text: String(entry.modelData.text)
                        onClicked: {
                            if (actions.closesSheet)
                                sheet.close()
                            confirm.entry = entry.modelData
                            confirm.title = String(entry.modelData.title)
                            confirm.question = actions.partners.question(actions.recordName,
                                                                         String(entry.modelData.question))
                            confirm.open()
                        }
                    }
                }
            }
        }
    }

    PartnerConfirm {
        id: confirm
        objectName: actions.namePrefix + "ActionConfirm"
        property var entry: ({})
        partners: actions.partners
        closesFirst: actions.closesSheet
        onProceeded: actions.confirmed(confirm.entry)
    }
}
