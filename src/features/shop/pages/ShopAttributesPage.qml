import QtQuick
import Quorvel.Shops

// The current shop's set-up list of its attributes.
SetupListPage {
    objectName: "shopAttributesPage"
    kind: "attributes"
}
