import QtQuick
import Quorvel.Shops

// The form of one value of attribute.
ValueFormSheet {
    objectName: "attributeValueForm"
}
