import QtQuick
import Quorvel.Shops

// The current shop's set-up list of its campaigns.
SetupListPage {
    objectName: "shopCampaignsPage"
    kind: "campaigns"
}
