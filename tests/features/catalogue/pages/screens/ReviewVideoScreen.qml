import QtQuick
import Quorvel.Reviews
import QuorvelGallery
import QuorvelDetailsScreens

// A saved review of the fixture product with its photo and the thumbnail of
// its video, in the review form as its author opens it again.
Rectangle {
    color: "white"

    ReviewFormWidget {
        anchors.fill: parent
        anchors.margins: 12
        review: Viewer.reviewWithVideo(Fixtures.picture("bag"), Fixtures.picture("shoes"))
    }
}
