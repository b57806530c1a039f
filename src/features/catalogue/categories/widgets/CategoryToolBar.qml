pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The bar heading one category: its picture (with `showPhoto`, when it has
// one), the follow toggle and "See all", which opens the category's
// listings page.
Rectangle {
    id: bar
    objectName: "categoryToolBar"

    property category category
    property bool showPhoto: true

    implicitWidth: 320
    implicitHeight: 56
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.8)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        ImageWidget {
            objectName: "categoryToolBarPhoto"
            visible: bar.showPhoto && bar.category.photo !== ""
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            url: bar.category.photo
            borderRadius: 8
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: bar.category.name
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        FollowWidget {
            objectName: "categoryFollow"
            type: "category"
            record: bar.category
            tint: Themes.primary
        }
        Button {
            objectName: "categorySeeAll"
            text: qsTr("See all")
            onClicked: Router.to("/categories/" + TileRules.categoryId(bar.category))
        }
    }
}
