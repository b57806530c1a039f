import QtQuick
import Quorvel.Products

// The variant form on a new variant, for tools/screens at the three widths.
Item {
    VariantsModel { id: variants }
    VariantFormWidget {
        anchors.fill: parent
        title: qsTr("New Variant")
        variant: variants.startNew(0)
    }
}
