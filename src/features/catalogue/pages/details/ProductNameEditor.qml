pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Widgets

// The product's name. A personal product keeps one name, copied into every
// language; a shop's product one name per language, the title following the
// user's language. Every keystroke changes the current product. A text too
// long to lay out at once is edited a page at a time, and kept whole.
ColumnLayout {
    id: nameEditor
    objectName: "productNameEditor"

    // "description" edits the description the same way.
    property string part: "title"
    readonly property bool isTitle: nameEditor.part === "title"

    spacing: 12

    ProductDetails {
        id: details
        controller: ProductController
    }

    LongTextField {
        visible: nameEditor.shopless
        Layout.fillWidth: true
        Layout.margins: 12
        label: nameEditor.isTitle ? qsTr("Product name") : qsTr("Description")
        name: nameEditor.isTitle ? "title" : "description"
        maxLines: nameEditor.isTitle ? 3 : 5
        keyboardType: nameEditor.isTitle ? "text" : "multiline"
        hashtags: true
        initialValue: nameEditor.isTitle ? details.product.title : details.product.description
        onChanged: text => nameEditor.isTitle ? details.setTitleForAll(text) : details.setDescriptionForAll(text)
    }

    Repeater {
        model: nameEditor.shopless ? [] : details.languages
        delegate: LongTextField {
            id: languageField
            required property var modelData
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            label: languageField.modelData.title
            name: (nameEditor.isTitle ? "title_" : "info_") + languageField.modelData.code
            maxLines: nameEditor.isTitle ? 3 : 5
            keyboardType: nameEditor.isTitle ? "text" : "multiline"
            hashtags: true
            initialValue: nameEditor.isTitle ? details.titleIn(languageField.modelData.code) : details.descriptionIn(languageField.modelData.code)
            onChanged: text => nameEditor.isTitle ? details.setTitleIn(languageField.modelData.code, text)
                                              : details.setDescriptionIn(languageField.modelData.code, text)
        }
    }

    // Which form is chosen when the editor opens, not at every keystroke.
    readonly property bool shopless: details.shopId === 0
}
