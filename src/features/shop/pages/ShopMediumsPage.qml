import QtQuick
import Quorvel.Shops

// The current shop's set-up list of its mediums.
SetupListPage {
    objectName: "shopMediumsPage"
    kind: "mediums"
}
