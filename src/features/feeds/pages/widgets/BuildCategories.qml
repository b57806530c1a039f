pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The interests page: the top categories to follow, each chip a follow
// toggle. The categories known show at once; the load after the first frame
// adds the server's; the column settles into place meanwhile, so a failed
// load leaves it in place.
Item {
    id: page
    objectName: "buildCategories"

    property real settle: 0

    // After the first frame: the load, and the column settling into place
    // whatever the load answers.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            page.interests.start()
            arrive.start()
        }
    }
    readonly property InterestCategories interests: InterestCategories {}
    NumberAnimation {
        id: arrive
        target: page
        property: "settle"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutQuad
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1565C0" }
            GradientStop { position: 1; color: "#8E24AA" }
        }
    }
    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: 60
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.DragOverBounds
        Column {
            id: column
            objectName: "interestsColumn"
            x: 20
            y: 20 - 50 * (1 - page.settle)
            width: parent.width - 40
            spacing: 10
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Select Your Interests")
                color: "white"
                font.pixelSize: 24
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "white"
                text: qsTr("Select the categories you are interested in. This will help us personalize your timeline based on your preferences.")
            }
            Flow {
                width: parent.width
                spacing: 5
                Repeater {
                    model: page.interests
                    // The category's name in both states: only the colours
                    // tell whether it is followed.
                    delegate: FollowWidget {
                        // The role "record" fills the toggle's own record.
                        required property string name
                        objectName: "interestChip"
                        type: "type"
                        activeLabel: name
                        inactiveLabel: name
                    }
                }
            }
        }
    }
    Button {
        objectName: "viewAllCategories"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        text: qsTr("View All Categories")
        onClicked: {
            ViewRecords.post("top_categories_widget")
            allCategories.open()
        }
    }

    // Every top category, paged on from the server, from those the page
    // holds; made while it shows.
    DialogWidget {
        id: allCategories
        objectName: "interestsCategoriesDialog"
        content: Component {
            BoundLoader {
                width: allCategories.width
                height: allCategories.height
                active: allCategories.visible
                sourceComponent: CustomGridsWidget {
                    objectName: "interestsCategoriesGrid"
                    title: qsTr("Categories")
                    kind: "category"
                    // The linter does not see what this model has of its C++ template base.
                    items: page.interests.values // qmllint disable type
                    searchPath: "/types"
                    query: page.interests.dialogQuery
                    crossAxisCount: 2
                    aspectRatio: 0.85
                    itemBuilder: Component {
                        CategoryGrid {
                            property int index
                            property category record
                            category: record
                        }
                    }
                }
            }
        }
    }
}
