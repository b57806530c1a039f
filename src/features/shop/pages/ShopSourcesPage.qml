import QtQuick
import Quorvel.Shops

// The current shop's set-up list of its sources.
SetupListPage {
    objectName: "shopSourcesPage"
    kind: "sources"
}
