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

    WizardBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        index: UserController.tabIndex
        count: UserController.pageCount
        onPrevious: pages.decrementCurrentIndex()
        onNext: wizard.next()
    }
}
