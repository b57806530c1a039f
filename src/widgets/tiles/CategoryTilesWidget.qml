pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls

// One level of the category chooser. A category with sub-categories is a
// row that expands into its children, loaded when first opened (what the
// cache knows shows at once); a child with children of its own is a nested
// level. Leaves are ticked with a tap. All levels of one tree share one
// `chooser`, so ticks survive collapsing and each change is reported once,
// by the top level's added() and removed().
Column {
    id: level
    objectName: "categoryLevel_" + TileRules.categoryId(category)

    property category category
    property var selectedCategories: []
    // Expanded content height; 0 or less: 100 per sub-category.
    property real contentHeight: 0
    // Shared by the levels of one tree; the top level makes its own.
    property CategoryChooser chooser: ownChooser

    signal added(category record)
    signal removed(category record)

    readonly property double categoryId: TileRules.categoryId(category)
    readonly property bool branch: TileRules.childrenCount(category) !== 0
    readonly property bool isTop: chooser === ownChooser
    property bool expanded: false
    readonly property real expandedHeight: contentHeight > 0 ? contentHeight : TileRules.childrenCount(category) * 100
    // Read again on every change of the chooser. The revision takes part in
    // the value: a bare read of it as a statement kept no dependency, so the
    // rows of an opened level never came.
    readonly property var subCategories: chooser.revision >= 0 ? chooser.childrenList(categoryId) : []
    readonly property bool loading: chooser.loadingRevision >= 0 && chooser.isLoading(categoryId)
    readonly property bool ticked: chooser.revision >= 0 && chooser.isSelected(categoryId)

    width: parent ? parent.width : 300

    CategoryChooser {
        id: ownChooser
        selected: level.selectedCategories
        onAdded: record => level.added(record)
        onRemoved: record => level.removed(record)
    }
    // Asked when the level is first placed; a leaf's request only refreshes the cache.
    Component.onCompleted: chooser.open(categoryId)

    ItemDelegate {
        id: head
        objectName: "categoryRow_" + level.categoryId
        // Read, not drawn: the content item draws the name.
        text: Helpers.asLabel(level.category.name)
        width: level.width
        highlighted: !level.branch && level.ticked
        contentItem: Row {
            spacing: 8
            ImageWidgetNoEvent {
                width: 40
                height: 40
                url: level.category.photo
                borderRadius: 5
                errorWidget: Component {
                    MissingPicture {}
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: head.width - 60 - (level.branch ? 32 : 0)
                Text {
                    textFormat: Text.PlainText
                    text: level.category.name
                    color: head.highlighted ? Themes.ink(Themes.primary, Material.theme === Material.Dark)
                                            : Material.foreground
                    font.pixelSize: 14
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "categorySubtitle_" + level.categoryId
                    visible: text.length > 0
                    width: parent.width
                    text: DisplayRules.readableText(level.category.description)
                    color: Material.foreground
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    font.pixelSize: 12
                }
            }
            // A branch folds and unfolds: the arrow points where it goes.
            Icon {
                objectName: "categoryFold_" + level.categoryId
                visible: level.branch
                anchors.verticalCenter: parent.verticalCenter
                name: "forward"
                size: 24
                color: "grey"
                rotation: level.expanded ? -90 : 90
            }
        }
        onClicked: {
            if (level.branch)
                level.expanded = !level.expanded
            else
                level.chooser.toggle(level.category)
        }
    }

    Item {
        visible: level.branch && level.expanded
        width: level.width
        height: visible ? level.expandedHeight : 0
        ListView {
            id: childList
            objectName: "categoryChildren_" + level.categoryId
            anchors.fill: parent
            clip: true
            model: level.expanded ? level.subCategories : []
            delegate: Item {
                id: childRow
                required property category modelData
                // A child with children is a nested level of the same tree.
                readonly property bool nested: TileRules.childrenCount(modelData) !== 0
                width: childList.width
                implicitHeight: nested ? nestedLevel.implicitHeight : leafRow.implicitHeight
                height: implicitHeight
                Loader {
                    id: nestedLevel
                    width: parent.width
                    Component.onCompleted: {
                        if (childRow.nested)
                            setSource(Qt.resolvedUrl("CategoryTilesWidget.qml"),
                                      { category: childRow.modelData, chooser: level.chooser })
                    }
                }
                BoundLoader {
                    id: leafRow
                    width: parent.width
                    active: !childRow.nested
                    sourceComponent: leaf
                }
                Component {
                    id: leaf
                    ItemDelegate {
                        objectName: "categoryLeaf_" + TileRules.categoryId(childRow.modelData)
                        readonly property bool ticked: level.chooser.revision >= 0 && level.chooser.isSelected(TileRules.categoryId(childRow.modelData))
                        width: childList.width
                        highlighted: ticked
                        text: Helpers.asLabel(childRow.modelData.name)
                        onClicked: level.chooser.toggle(childRow.modelData)
                    }
                }
            }
        }
        LoadingWidget {
            visible: level.loading
            anchors.centerIn: parent
        }
    }
}
