pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Widgets

// The feature picker of a product or a variant: a feature of the shop and
// one of its values. `save(feature)` hands back the given feature with the
// choice, its `type` "product" and `typeId`; nothing is sent to the server.
// The caller closes the sheet it lives in. Without a `shop` the features of
// shop 0 are offered.
Item {
    id: widget
    objectName: "featureModelForm"

    property var feature: null
    property string type: "product"
    property real typeId: 0
    property var shop: null

    readonly property FeatureModelForm form: form

    signal save(var chosen)

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    FeatureModelForm {
        id: form
        onSaved: f => widget.save(f)
        onListsChanged: {
            featureSheet.revision++
            valueSheet.revision++
        }
        onRecordChanged: {
            featureSheet.revision++
            valueSheet.revision++
        }
    }

    Component.onCompleted: {
        if (widget.shop)
            form.startFor(widget.feature, widget.typeId, widget.shop)
        else
            form.startWithoutShop(widget.feature, widget.typeId)
        afterFirstFrame.start()
    }
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: form.load()
    }

    ColumnLayout {
        id: column
        width: widget.width
        spacing: 0

        ItemDelegate {
            objectName: "featureRow"
            Layout.fillWidth: true
            contentItem: RowLayout {
                Label { text: qsTr("Feature"); Layout.fillWidth: true }
                Label { textFormat: Text.PlainText; text: form.featureName; elide: Text.ElideRight; Layout.maximumWidth: widget.width * 0.5 }
                Icon { name: "forward"; width: 18; height: 18 }
            }
            onClicked: featureSheet.open()
        }
        MenuSeparator { Layout.fillWidth: true }
        ItemDelegate {
            objectName: "featureValueRow"
            Layout.fillWidth: true
            contentItem: RowLayout {
                Label { text: qsTr("Feature value"); Layout.fillWidth: true }
                Label { textFormat: Text.PlainText; text: form.valueName; elide: Text.ElideRight; Layout.maximumWidth: widget.width * 0.5 }
                Icon { name: "forward"; width: 18; height: 18 }
            }
            onClicked: valueSheet.open()
        }
        Button {
            objectName: "featureSave"
            Layout.fillWidth: true
            Layout.margins: 12
            highlighted: true
            text: qsTr("Save")
            onClicked: form.save()
        }
    }

    VariantChoiceSheet {
        id: featureSheet
        objectName: "featureChoices"
        listHeight: 0.6
        rowsFor: term => form.featureRows(term)
        onChosen: id => form.chooseFeature(id)
    }
    VariantChoiceSheet {
        id: valueSheet
        objectName: "featureValueChoices"
        rowsFor: term => form.valueRows(term)
        onChosen: id => form.chooseValue(id)
    }
}
