pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Screens
import Quorvel.Shops
import Quorvel.Widgets

// "Create Shop": seven pages that fill one shop, then "Finish" saves it.
// Each move to another page goes through the wizard's step rules, which
// may send the person back to the page with what is missing. The route's
// "page" opens that page (after a sign-in the wizard asked for).
Page {
    id: page
    objectName: "shopFormInfo"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routePage: parseInt(String(page.routeParams["page"] || "0")) || 0

    ShopWizard {
        id: shopWizard
        onJumpRequested: to => page.jump(to)
        onLandingHome: NavController.moveToPage(3)
    }

    // A move without the slide; it is a page change all the same.
    function jump(to: int) {
        pages.contentItem.highlightMoveDuration = 0
        pages.currentIndex = to
        pages.contentItem.highlightMoveDuration = 500
    }
    function next() {
        if (shopWizard.step < shopWizard.stepCount - 1) {
            if (shopWizard.mayLeaveIntro())
                pages.incrementCurrentIndex()
        } else {
            shopWizard.finish(page.Window.window ? page.Window.window.width : page.width)
        }
    }

    Component.onCompleted: {
        shopWizard.open(page.routePage)
        jump(shopWizard.step)
        ready = true
    }
    property bool ready: false

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "shopFormBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: "white"
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Create Shop")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            // The language names stay as they are in either language.
            ToolButton {
                objectName: "shopFormEnglish"
                text: "English"
                onClicked: Shell.switchLanguage("en")
            }
            ToolButton {
                objectName: "shopFormFrench"
                text: "Français"
                onClicked: Shell.switchLanguage("fr")
            }
        }
    }

    SwipeView {
        id: pages
        objectName: "shopFormPages"
        anchors.fill: parent
        clip: true
        // The frame settles its column's width after the page opened on its
        // step: the page shown stays that step.
        onWidthChanged: (contentItem as ListView).positionViewAtIndex(currentIndex, ListView.Beginning)
        onCurrentIndexChanged: {
            if (!page.ready)
                return
            const shown = shopWizard.changeTabIndex(currentIndex)
            if (shown !== currentIndex)
                page.jump(shown)
        }

        ShopIntroForm {
            wizard: shopWizard
            onGeneratorRequested: generator.open()
        }
        ShopBasicDetailsForm { wizard: shopWizard }
        ShopMediaForm { wizard: shopWizard }
        ShopContactForm { wizard: shopWizard }
        ShopAddressForm { wizard: shopWizard }
        ShopCategoriesForm { wizard: shopWizard }
        ShopSummaryForm { wizard: shopWizard }
    }

    WizardBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        index: shopWizard.step
        count: shopWizard.stepCount
        onPrevious: pages.decrementCurrentIndex()
        onNext: page.next()
    }

    // The content generator over the whole window, on the same shop; once
    // it has saved the shop, the wizard goes on to the summary.
    Popup {
        id: generator
        objectName: "shopGeneratorPopup"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        onClosed: if (shopWizard.shopId > 0)
            page.jump(shopWizard.summaryStep)
        contentItem: BoundLoader {
            active: generator.visible
            sourceComponent: ShopContentGeneratorPage {
                wizard: shopWizard
                onClosed: generator.close()
            }
        }
    }
}
