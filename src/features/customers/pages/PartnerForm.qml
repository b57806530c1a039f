pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Media
import Quorvel.Widgets

// The form of a customer or a supplier: while the record is new, a tile
// that links a registered user from the address book; the picture; the
// kind's text fields; the country, the city, the place and the places
// taken. "Save" (and, once saved, the record's action button) stand in the
// bar below, for those who may save the kind. The form edits the
// controller's copy of the record: the lists show it once it is saved.
RecordFormPage {
    id: form

    required property PartnerController partners
    // The route's parameter that holds the record's id.
    required property string idKey
    // The text fields, in order: { key, label, phone } each.
    required property var fields
    // The action button of a saved record.
    property Component actionButton: null
    property bool whiteSave: false

    readonly property string routeId: String(form.routeParams[form.idKey] || "null")
    readonly property string routeShop: String(form.routeParams["shop_id"] || "")
    readonly property bool isNew: form.partners.revision >= 0 && form.partners.currentId() <= 0

    function reload() {
        form.partners.open(form.routeId, form.routeShop)
    }

    openState: form.partners.openState
    busy: form.partners.busy
    bodyWidth: 640
    bodyGap: 24
    saveBelow: true
    barShown: form.partners.canSave()
    onBackClicked: Router.back()
    onSaveClicked: form.partners.save(false)
    barActions: BoundLoader {
        objectName: form.namePrefix + "FormAction"
        Layout.fillWidth: true
        active: !form.isNew && form.actionButton !== null
        sourceComponent: form.actionButton
    }

    Component.onCompleted: form.reload()
    // After the first frame: the contact picker has contacts to offer.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (ContactController.contacts.length === 0)
                ContactController.fetchContacts()
        }
    }

    body: ColumnLayout {
        spacing: 12

        ItemDelegate {
            id: contactTile
            objectName: form.namePrefix + "ContactTile"
            // Read, not drawn: the content item draws the contact.
            text: Helpers.asLabel(contactName)
            readonly property string contactName: form.partners.revision >= 0 && form.partners.linkedName().length > 0
                                                  ? form.partners.linkedName() : qsTr("Select from contact")
            Layout.fillWidth: true
            visible: form.isNew
            onClicked: contactSheet.open()
            contentItem: RowLayout {
                spacing: 12
                Image {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    fillMode: Image.PreserveAspectCrop
                    source: form.partners.revision >= 0 ? form.partners.linkedAvatar() : ""
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        font.bold: true
                        text: contactTile.contactName
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        opacity: 0.7
                        text: form.partners.revision >= 0 && form.partners.linkedName().length > 0
                              ? form.partners.linkedPhone() : qsTr("Tap here to select an existing contact")
                    }
                }
                Button {
                    objectName: form.namePrefix + "ContactRemove"
                    visible: form.partners.revision >= 0 && form.partners.linkedName().length > 0
                    flat: true
                    text: qsTr("Remove")
                    onClicked: form.partners.unlinkContact()
                }
            }
        }

        // The circle is drawn 128 across: scaled down into its 100 box, so
        // that it stays clear of the name below.
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            ProfileWidget {
                objectName: form.namePrefix + "Picture"
                anchors.centerIn: parent
                scale: 100 / 128
                circular: true
                editable: true
                imageUrl: form.partners.revision >= 0 ? form.partners.photoUrl() : ""
                onChanged: files => {
                    const picked = form.partners.pickedPicture(files)
                    if (!picked.hasBytes)
                        return
                    pictureEditor.edit(picked)
                }
            }
        }

        Repeater {
            model: form.fields
            delegate: TextField {
                id: field
                required property var modelData
                objectName: form.namePrefix + "Field_" + field.modelData.key
                Layout.fillWidth: true
                placeholderText: field.modelData.label
                inputMethodHints: field.modelData.phone ? Qt.ImhDialableCharactersOnly : Qt.ImhNone
                text: form.partners.revision >= 0 ? form.partners.text(field.modelData.key) : ""
                onTextEdited: form.partners.setText(field.modelData.key, field.text)
            }
        }

        CountryFieldWidget {
            objectName: form.namePrefix + "Country"
            Layout.fillWidth: true
            country: form.partners.country
            onChanged: chosen => form.partners.chooseCountry(chosen)
        }

        ItemDelegate {
            objectName: form.namePrefix + "City"
            Layout.fillWidth: true
            text: Helpers.asLabel(qsTr("City/town") + "\n" + (form.partners.revision >= 0 && form.partners.cityName().length > 0
                                             ? form.partners.cityName() : qsTr("Please select a city/town")))
            onClicked: citySheet.open()
        }

        LocationWidget {
            objectName: form.namePrefix + "Place"
            Layout.fillWidth: true
            titleText: qsTr("Address")
            hasAddress: true
            autoLoad: false
            onAddressPicked: (point, place, removed) => {
                if (!removed)
                    form.partners.addPlace(place)
            }
        }

        Repeater {
            model: form.partners.revision >= 0 ? form.partners.places() : []
            delegate: RowLayout {
                id: placeRow
                required property address modelData
                required property int index
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        text: form.partners.placeName(placeRow.modelData)
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        opacity: 0.7
                        text: form.partners.placeLine(placeRow.modelData)
                    }
                }
                Button {
                    objectName: form.namePrefix + "PlaceRemove_" + placeRow.index
                    flat: true
                    text: qsTr("Remove")
                    onClicked: form.partners.removePlace(placeRow.index)
                }
            }
        }
    }

    // The address book's contacts that matched a user of the service.
    BottomSheet {
        id: contactSheet
        objectName: form.namePrefix + "ContactSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                spacing: 4
                Label {
                    Layout.margins: 12
                    text: qsTr("Contacts")
                    font.bold: true
                }
                TextField {
                    id: contactSearch
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    placeholderText: qsTr("Search...")
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: ContactController.contacts
                        delegate: ItemDelegate {
                            id: contactRow
                            required property var modelData
                            objectName: "partnerContact_" + Number(contactRow.modelData.friendId)
                            width: parent ? parent.width : 0
                            visible: Number(contactRow.modelData.friendId) > 0
                                     && contactRow.modelData.name.toLowerCase().indexOf(contactSearch.text.toLowerCase()) >= 0
                            text: Helpers.asLabel(contactRow.modelData.name + "\n" + contactRow.modelData.phone)
                            onClicked: {
                                form.partners.linkContact(contactRow.modelData)
                                contactSheet.close()
                            }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: citySheet
        objectName: form.namePrefix + "CitySheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: citySheet.visible
                sourceComponent: SelectTilesWidget {
                    kind: "city"
                    searchPath: "/cities"
                    listHeight: citySheet.screenHeight * 0.65
                    showLoadMore: true
                    itemBuilder: Component {
                        ItemDelegate {
                            required property city record
                            required property int index
                            property bool selected: false
                            text: Helpers.asLabel(record.name + "\n" + record.code)
                            onClicked: {
                                form.partners.chooseCity(record)
                                citySheet.close()
                            }
                        }
                    }
                }
            }
        }
    }

    // The image editor over the whole window, on the picture just chosen:
    // the photo it ends with becomes the record's and is sent. Closed
    // otherwise (Escape), it hands nothing back.
    ImageEditorPopup {
        id: pictureEditor
        objectName: form.namePrefix + "PictureEditor"
        onFinished: edited => form.partners.takePicture(edited)
    }
}
