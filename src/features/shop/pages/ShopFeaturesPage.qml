import QtQuick
import Quorvel.Shops

// The current shop's set-up list of its features.
SetupListPage {
    objectName: "shopFeaturesPage"
    kind: "features"
}
