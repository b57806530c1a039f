import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets
import Quorvel.Records

// The form field of a place: the device's position (after the person's
// consent and the system's permission), a place picked on the map, or the
// caller's address. `position(point)` hears every known point,
// `addressPicked(point, place, removed)` every new or removed place, as an
// `Address` record.
Pane {
    id: widget
    objectName: "locationWidget"

    property string titleText: ""
    property var address: ({})
    property bool hasAddress: false
    property bool autoLoad: true
    property bool canEdit: true
    property bool dense: true
    property bool pickOnMap: true
    property bool showIcon: true
    readonly property LocationField field: field

    signal position(var point)
    signal addressPicked(var point, address place, bool removed)
    // The map page is opening for a pick: a host sheet steps aside, else it
    // covers the map and takes its taps.
    signal mapOpening()

    Material.elevation: 2
    padding: dense ? 8 : 16
    Behavior on implicitHeight { NumberAnimation { duration: 200 } }

    LocationField {
        id: field
        hasAddress: widget.hasAddress
        autoLoad: widget.autoLoad
        canEdit: widget.canEdit
        address: widget.address
        onPosition: (latitude, longitude) => widget.position({ latitude: latitude, longitude: longitude })
        onAddressPicked: (latitude, longitude, place, removed) =>
            widget.addressPicked({ latitude: latitude, longitude: longitude }, place, removed)
        onConsentRequested: consent.open()
    }
    Component.onCompleted: {
        field.start()
        afterFirstFrame.start()
    }
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: field.firstFrame()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            visible: field.loading || widget.showIcon

            BusyIndicator {
                objectName: "locationSpinner"
                anchors.centerIn: parent
                width: 40
                height: 40
                running: field.loading
                visible: field.loading
            }
            Label {
                anchors.centerIn: parent
                visible: !field.loading && widget.showIcon
                text: "\u{1F4CD}"
                font.pixelSize: 32
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                textFormat: Text.PlainText
                text: widget.titleText
                font.bold: true
                Layout.fillWidth: true
            }
            Label {
                textFormat: Text.PlainText
                objectName: "locationText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: field.loading ? qsTr("Loading current location")
                    : field.addressText !== "" ? field.addressText
                    : qsTr("Tab here to see shops in your current location")
            }
            RowLayout {
                spacing: 4
                visible: widget.canEdit
                Button {
                    objectName: "locationPick"
                    visible: widget.canEdit && widget.pickOnMap
                    flat: true
                    text: qsTr("Pick on map")
                    onClicked: {
                        widget.mapOpening()
                        field.pickOnMap()
                    }
                }
                Button {
                    objectName: "locationRemove"
                    visible: widget.canEdit && field.addressText !== ""
                    flat: true
                    Material.foreground: Material.Red
                    text: qsTr("Remove")
                    onClicked: field.remove()
                }
            }
        }
    }
    TapHandler {
        onTapped: field.tapped()
    }

    Dialog {
        id: consent
        objectName: "locationConsent"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 420)
        modal: true
        closePolicy: Popup.NoAutoClose
        title: qsTr("Use your location")

        ColumnLayout {
            width: parent.width
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Quorvel collects location data to enable Maps address finder, locate your delivery address, even when the app is closed or not in use.")
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Tap \"accept\" to allow Quorvel to collect and sync location.")
            }
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "consentNotNow"
                flat: true
                text: qsTr("Not Now")
                onClicked: consent.close()
            }
            Button {
                objectName: "consentAccept"
                flat: true
                text: qsTr("Accept")
                onClicked: {
                    consent.close()
                    field.acceptConsent()
                }
            }
        }
    }
}
