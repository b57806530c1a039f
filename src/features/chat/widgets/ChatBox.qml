pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Records
import Quorvel.Widgets

// The composer at the foot of a conversation: the link preview of the text
// typed, the panel of pictures picked (with their captions) and of the
// discount proposal in a cart conversation, the text field with its emoji
// panel, and the send or record button. A voice recording waiting shows as
// its waveform with a delete button; the record button is disabled, and
// says why, on a machine without a microphone.
ColumnLayout {
    id: box
    objectName: "chatBox"

    property MessageController page: null
    readonly property ChatComposer composer: composer
    property bool emojiShown: false

    spacing: 4


    ChatComposer {
        id: composer
        page: box.page
    }
    // The file dialog and the camera answer what the composer asks the
    // program's picker for.
    MediaPickerHost {
        owner: composer
    }

    LinkWidget {
        Layout.fillWidth: true
        visible: composer.text.length > 0
        text: composer.text
    }

    ColumnLayout {
        objectName: "chatPanel"
        Layout.fillWidth: true
        visible: composer.panelOpen
        Repeater {
            model: composer.pending
            delegate: RowLayout {
                id: pendingRow
                required property var modelData
                required property int index
                visible: index === box.composer.currentIndex
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    objectName: "chatPendingShared"
                    visible: pendingRow.modelData.type !== "photo"
                    Layout.maximumWidth: 160
                    text: ChatViews.preview(String(pendingRow.modelData.caption))
                    font.bold: true
                    elide: Text.ElideRight
                }
                ImageWidgetNoEvent {
                    visible: pendingRow.modelData.type === "photo"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    fit: Image.PreserveAspectFit
                    url: ChatViews.ownFileUrl(String(pendingRow.modelData.photo.type === "video"
                        ? pendingRow.modelData.photo.thumbnail : pendingRow.modelData.photo.path))
                }
                TextField {
                    objectName: "chatCaption"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Caption...")
                    readOnly: pendingRow.modelData.type === "shop"
                    onTextEdited: box.composer.setCaption(text)
                }
                // A picture (not a video) opens in the photo editor.
                ToolButton {
                    objectName: "chatEditPhoto"
                    visible: pendingRow.modelData.type === "photo" && pendingRow.modelData.photo.type === "photo"
                        && String(pendingRow.modelData.photo.videoUrl).length === 0
                    text: "\u{1F3A8}"
                    onClicked: {
                        if (!editor.item)
                            editor.source = "qrc:/Quorvel/Media/ImageEditorPopup.qml"
                        // The editor is made from its address (the media views load after the
                        // chat's), so the linter cannot know its type.
                        editor.item.edit(box.composer.currentPhoto()) // qmllint disable type
                    }
                }
                ToolButton {
                    objectName: "chatRemovePending"
                    text: "\u2715"
                    Accessible.name: qsTr("Remove")
                    onClicked: box.composer.removeCurrent()
                }
            }
        }
        RowLayout {
            Button {
                objectName: "chatCamera"
                text: qsTr("Camera")
                flat: true
                onClicked: composer.takePicture()
            }
            Button {
                objectName: "chatPhotos"
                text: qsTr("Photos")
                flat: true
                onClicked: composer.choosePhotos()
            }
            Button {
                objectName: "chatRecordVideo"
                text: qsTr("Record")
                flat: true
                onClicked: composer.recordVideo()
            }
            Button {
                objectName: "chatVideo"
                text: qsTr("Video")
                flat: true
                onClicked: composer.chooseVideo()
            }
        }
        RowLayout {
            Button {
                objectName: "chatShareMarket"
                text: qsTr("Market")
                flat: true
                onClicked: marketSheet.open()
            }
            Button {
                objectName: "chatShareWish"
                text: qsTr("Wish")
                flat: true
                onClicked: wishSheet.open()
            }
            Button {
                objectName: "chatShareShop"
                text: qsTr("Shop")
                flat: true
                onClicked: shopSheet.open()
            }
            Button {
                objectName: "chatShareContact"
                text: qsTr("Contact")
                flat: true
                onClicked: contactSheet.open()
            }
            Button {
                objectName: "chatDiscount"
                visible: ChatController.chat.type === "cart"
                text: qsTr("Discount")
                flat: true
                onClicked: discountSheet.open()
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Rectangle {
            objectName: "chatLevels"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            visible: composer.recording
            radius: 12
            color: "#2196F3"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 18
                spacing: 2
                Repeater {
                    model: composer.levels
                    delegate: Rectangle {
                        required property real modelData
                        anchors.verticalCenter: parent.verticalCenter
                        width: 2
                        height: Math.max(2, 44 * modelData)
                        color: "white"
                    }
                }
            }
        }
        WaveBubble {
            objectName: "chatRecorded"
            Layout.fillWidth: true
            visible: !composer.recording && composer.recorded
            own: true
            localPath: composer.recordedPath
            deletable: true
            onDeleteRequested: composer.deleteRecording()
        }
        RoundButton {
            objectName: "chatPlus"
            visible: !composer.recording && !composer.recorded
            text: "+"
            Accessible.name: qsTr("Add")
            onClicked: composer.panelOpen = !composer.panelOpen
        }
        TextArea {
            id: field
            objectName: "chatField"
            Layout.fillWidth: true
            visible: !composer.recording && !composer.recorded
            placeholderText: qsTr("Write message...")
            wrapMode: TextEdit.Wrap
            text: composer.text
            onTextChanged: {
                if (composer.text !== text)
                    composer.text = text
            }
        }
        ToolButton {
            objectName: "chatEmoji"
            visible: !composer.recording && !composer.recorded
            text: "\u{1F642}"
            Accessible.name: qsTr("Emoji")
            checked: box.emojiShown
            onClicked: box.emojiShown = !box.emojiShown
        }
        RoundButton {
            objectName: "chatSend"
            visible: composer.canSend
            text: "\u27A4"
            Accessible.name: qsTr("Send")
            onClicked: composer.send()
        }
        RoundButton {
            objectName: "chatRecord"
            visible: !composer.canSend
            enabled: composer.recording || composer.recorderUnavailable.length === 0
            text: composer.recording ? "\u25A0" : "\u{1F3A4}"
            ToolTip.visible: !enabled && hovered
            ToolTip.text: composer.recorderUnavailable
            onClicked: composer.startOrStopRecording()
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "chatRecorderUnavailable"
        visible: composer.recorderUnavailable.length > 0 && !composer.canSend
        text: composer.recorderUnavailable
        font.pixelSize: 10
        opacity: 0.7
    }

    EmojiPanel {
        Layout.fillWidth: true
        visible: box.emojiShown
        onChosen: emoji => {
            const at = field.cursorPosition
            field.insert(at, emoji)
            composer.text = field.text
        }
    }

    // The photo editor belongs to the media views, which load after the
    // chat's: it is made from its address once a photo is edited.
    Loader {
        id: editor
        objectName: "chatPhotoEditor"
    }
    Connections {
        target: editor.item
        function onEdited(edited) {
            composer.takeEditedPhoto(edited)
        }
    }

    SharePicker {
        id: marketSheet
        objectName: "chatMarketSheet"
        composer: box.composer
        kind: "sell"
        searchPath: "/v1/sells"
        hint: qsTr("Search the marketplace...")
    }
    SharePicker {
        id: wishSheet
        objectName: "chatWishSheet"
        composer: box.composer
        kind: "wish"
        searchPath: "/wishes"
        hint: qsTr("Search wishes...")
        allLabel: qsTr("All Wishes")
        mineLabel: qsTr("Your Wishes")
        mineQuery: ({ me: "true" })
    }
    SharePicker {
        id: shopSheet
        objectName: "chatShopSheet"
        composer: box.composer
        kind: "shop"
        searchPath: "/shops"
        hint: qsTr("Search shops...")
        allLabel: qsTr("All shops")
        mineLabel: qsTr("Your shops")
        mineQuery: ({ me: "1" })
    }
    // The people of the address book who use the service.
    BottomSheet {
        id: contactSheet
        objectName: "chatContactSheet"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            FilterListViewWidget {
                items: ChatViews.knownFriends()
                searchLabel: qsTr("Search...")
                filter: (friend, text) => String(friend.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                itemBuilder: Component {
                    ItemDelegate {
                        id: contactRow
                        required property var modelData
                        required property int index
                        objectName: "sharePick_contact"
                        width: parent ? parent.width : 0
                        rightPadding: 48
                        text: Helpers.asLabel(ChatViews.preview(String(modelData.name)) + "\n" + ChatViews.preview(String(modelData.phone)))
                        // Shows the person without choosing them.
                        ToolButton {
                            objectName: "sharePreview_contact"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u{1F441}"
                            onClicked: {
                                contactPreview.person = ChatViews.contactUser(contactRow.modelData)
                                contactPreview.open()
                            }
                        }
                        onClicked: {
                            box.composer.toggleContact(String(modelData.name), String(modelData.avatar),
                                Number(modelData.friendId), String(modelData.phone))
                            contactSheet.close()
                        }
                    }
                }
            }
        }
    }

    // A contact's details, in a plain sheet over the picker. The details
    // are the people pages' own view, which reaches the chat the other way
    // round.
    BottomSheet {
        id: contactPreview
        objectName: "chatContactPreview"
        property user person
        initialChildSize: 0.9
        showTop: false
        content: Component {
            // Made for the person at each opening, gone once closed.
            Loader {
                id: details
                width: parent ? parent.width : 0
                Connections {
                    target: contactPreview
                    function onAboutToShow() {
                        details.setSource("qrc:/Quorvel/User/UserDetailsPage.qml", { user: contactPreview.person })
                    }
                    function onClosed() {
                        details.source = ""
                    }
                }
            }
        }
    }

    BottomSheet {
        id: discountSheet
        objectName: "discountSheet"
        initialChildSize: 0.5
        showTop: false
        // Made at each opening, from the conversation's amount due of that
        // moment (discounts agreed since included); closed, what was typed
        // goes.
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: discountSheet.visible
                sourceComponent: DiscountProposal {
                    page: box.page
                    onCloseRequested: discountSheet.close()
                }
            }
        }
    }
}
