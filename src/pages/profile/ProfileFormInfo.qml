import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The profile wizard: five pages the user completes after signing in, with
// "Previous", the page marks and "Next" / "Finish" in a bar at the bottom.
// Its page lives in UserController, so reopening it comes back to the page
// it was left on. "Finish" hands the session user back to the sign-in flow;
// leaving any other way tells it the wizard was not finished.
Page {
    id: wizard
    objectName: "profileFormInfo"

    property var params: ({})
    property bool answered: false

    function answer(finished) {
        if (answered)
            return
        answered = true
        AuthController.profileFormClosed(finished)
    }
    function finish() {
        answer(true)
        Router.back()
    }
    function next() {
        if (UserController.tabIndex < UserController.pageCount - 1)
            pages.incrementCurrentIndex()
        else
            finish()
    }

    Component.onDestruction: answer(false)

    SwipeView {
        id: pages
        objectName: "profilePages"
        anchors.fill: parent
        clip: true
        // Opens on the page it was left on; later moves slide over 500 ms.
        currentIndex: Math.min(UserController.tabIndex, 4)
        Component.onCompleted: contentItem.highlightMoveDuration = 500
        onCurrentIndexChanged: if (currentIndex !== UserController.tabIndex)
            UserController.changeTabIndex(currentIndex)

        UserPhotoForm {}
        UserDetailsForm {}
        UserGenderForm {}
        UserDobForm {}
        UserBioForm {}
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        color: wizard.Material.backgroundColor

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16

            Button {
                objectName: "previousButton"
                text: qsTr("Previous")
                // Outlined: a border on the page's colour.
                flat: true
                background: Rectangle {
                    implicitWidth: 88
                    implicitHeight: 40
                    radius: 20
                    color: "transparent"
                    border.width: 1
                    border.color: parent.enabled ? Themes.primary : "#9E9E9E"
                }
                enabled: UserController.tabIndex > 0
                onClicked: pages.decrementCurrentIndex()
            }
            Item { Layout.fillWidth: true }
            Row {
                objectName: "pageMarks"
                Repeater {
                    model: UserController.pageCount
                    Rectangle {
                        required property int index
                        readonly property bool current: index === UserController.tabIndex
                        objectName: "pageMark" + index
                        width: current ? 18 : 10
                        height: 8
                        radius: 12
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        color: current ? "#9E9E9E" : Themes.lightBlue
                        Behavior on width { NumberAnimation { duration: 150 } }
                        Behavior on color { ColorAnimation { duration: 150 } }
                    }
                }
                // 4 of margin on either side of each mark.
                spacing: 8
            }
            Item { Layout.fillWidth: true }
            Button {
                id: nextButton
                objectName: "nextButton"
                // Filled in the primary colour.
                contentItem: Label {
                    text: nextButton.text
                    color: "white"
                    font: nextButton.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 88
                    implicitHeight: 40
                    radius: 20
                    color: nextButton.down ? Qt.darker(Themes.primary, 1.2) : Themes.primary
                }
                text: UserController.tabIndex < UserController.pageCount - 1 ? qsTr("Next") : qsTr("Finish")
                onClicked: wizard.next()
            }
        }
    }
}
