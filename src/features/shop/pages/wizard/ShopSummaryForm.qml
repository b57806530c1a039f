import QtQuick
import Quorvel.Shops

// The wizard's last page: the whole shop under edit to look over and change
// again before "Finish".
Flickable {
    id: summary
    objectName: "shopSummaryForm"

    required property ShopWizard wizard

    clip: true
    contentWidth: width
    contentHeight: Math.max(height + 150, content.implicitHeight + 64)
    boundsBehavior: Flickable.DragAndOvershootBounds

    ShopSummaryBody {
        id: content
        width: summary.width
        wizard: summary.wizard
    }
}
