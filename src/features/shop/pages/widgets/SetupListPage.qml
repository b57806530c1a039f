pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// One of the current shop's set-up lists: the entries kept here and the
// server's, "Add" and, on an entry the person may change, its form; for
// attributes and features each entry's "Values" opens its values. The
// forms open over the page; "←" goes back to where the page came from.
Page {
    id: page
    // The parts the component bodies below reach through their host.
    readonly property SetupList setupObject: setup

    property var params: ({})
    required property string kind
    // The entry whose values are shown ("" none), and the value whose form
    // is open (-1 a new value; -2 none).
    property string valuesKey: ""
    property int valueIndex: -2
    // The entry whose form is open ("" a new one); formOpen says whether.
    property string formKey: ""
    property bool formOpen: false

    SetupList {
        id: setup
        kind: page.kind
    }

    // Once the first frame is up.
    Timer {
        interval: 0
        running: true
        onTriggered: setup.open()
    }

    function openForm(key: string) {
        page.formKey = key
        page.formOpen = true
    }
    header: ToolBar {
        height: 56
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "setupBack"
                text: "←"
                Accessible.name: qsTr("Back")
                font.pixelSize: 20
                onClicked: Router.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "setupTitle"
                Layout.fillWidth: true
                text: setup.title
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            Button {
                objectName: "setupAdd"
                highlighted: true
                text: qsTr("Add")
                onClicked: page.openForm("")
            }
            Item {
                Layout.preferredWidth: 8
            }
        }
    }

    ListView {
        id: entries
        objectName: "setupRows"
        anchors.fill: parent
        topMargin: 16
        clip: true
        model: setup.rows
        delegate: ItemDelegate {
            id: entry
            required property string key
            required property string title
            required property string subtitle
            required property bool editable
            required property int index
            objectName: "setupRow_" + entry.index
            // Read, not drawn: the content item draws the title.
            text: entry.title
            width: ListView.view.width
            onClicked: if (entry.editable) page.openForm(entry.key)
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: entry.title || " "
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: entry.subtitle.length > 0
                        text: entry.subtitle || " "
                        textFormat: Text.PlainText
                        opacity: 0.7
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                    Button {
                        objectName: "setupValues_" + entry.index
                        visible: page.setupObject.hasValues
                        flat: true
                        padding: 0
                        text: qsTr("Values")
                        Material.foreground: "#1e88e5"
                        onClicked: {
                            page.valuesKey = entry.key
                            page.valueIndex = -2
                        }
                    }
                }
                Label {
                    objectName: "setupEdit_" + entry.index
                    visible: entry.editable
                    text: "✎"
                    font.pixelSize: 18
                }
            }
        }
    }

    // The values of one entry, over the lower part of the page.
    Rectangle {
        id: valuesSheet
        objectName: "setupValuesSheet"
        visible: page.valuesKey.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.9
        color: Material.dialogColor
        radius: 12
        z: 5
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Item {
                    Layout.fillWidth: true
                }
                ToolButton {
                    objectName: "setupValuesClose"
                    text: "✕"
                    Accessible.name: qsTr("Close")
                    onClicked: page.valuesKey = ""
                }
            }
            Button {
                objectName: "setupAddValue"
                Layout.fillWidth: true
                flat: true
                text: qsTr("Add a value")
                Material.foreground: "#1e88e5"
                background: Rectangle {
                    radius: 8
                    border.color: "#1e88e5"
                    color: "transparent"
                }
                onClicked: page.valueIndex = -1
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: page.valuesKey.length > 0 && setup.rows.count >= 0 ? setup.valuesOf(page.valuesKey) : []
                delegate: ItemDelegate {
                    id: valueRow
                    required property var modelData
                    required property int index
                    objectName: "setupValue_" + valueRow.index
                    width: ListView.view.width
                    onClicked: if (valueRow.modelData.editable) page.valueIndex = valueRow.index
                    contentItem: RowLayout {
                        Label {
                            objectName: "setupValueName_" + valueRow.index
                            Layout.fillWidth: true
                            text: valueRow.modelData.name || " "
                            textFormat: Text.PlainText
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Label {
                            visible: valueRow.modelData.editable
                            text: "✎"
                        }
                    }
                }
            }
        }
    }

    // The value form, over the values.
    BoundLoader {
        objectName: "setupValueFormSlot"
        active: page.valuesKey.length > 0 && page.valueIndex > -2
        anchors.fill: parent
        z: 7
        sourceComponent: setup.kind === "features" ? featureValueForm : attributeValueForm
    }
    function valueClosed(finished: bool) {
        page.valueIndex = -2
        // Saved or deleted: both sheets close.
        if (finished)
            page.valuesKey = ""
    }
    Component {
        id: attributeValueForm
        AttributeValueFormWidget {
            list: page.setupObject
            entryKey: page.valuesKey
            valueIndex: page.valueIndex
            onClosed: page.valueClosed(false)
            onFinished: page.valueClosed(true)
        }
    }
    Component {
        id: featureValueForm
        FeatureValueFormWidget {
            list: page.setupObject
            entryKey: page.valuesKey
            valueIndex: page.valueIndex
            onClosed: page.valueClosed(false)
            onFinished: page.valueClosed(true)
        }
    }

    // The entry form, over the whole page.
    BoundLoader {
        objectName: "setupFormSlot"
        active: page.formOpen
        anchors.fill: parent
        z: 10
        sourceComponent: CategoryFormWidget {
            list: page.setupObject
            entryKey: page.formKey
            onClosed: page.formOpen = false
        }
    }
}
