import QtQuick
import Quorvel.Shops

// The form of one value of feature.
ValueFormSheet {
    objectName: "featureValueForm"
}
