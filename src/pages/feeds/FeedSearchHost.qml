import QtQuick
import Quorvel.Feeds
import Quorvel.Lensora

// The components of this file are made on demand, which on this Qt cannot
// make components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// Opens the feed search wherever the photo search's icon was used: a new
// screen on the photo, or with the scanned code as its text.
Item {
    id: host

    Component {
        id: screen
        FeedSearchService {
            onClosed: destroy()
        }
    }

    Connections {
        target: LensoraApp
        function onFeedSearchRequested(photo, hasPhoto, code) {
            const opened = screen.createObject(host, { "query": code, "photo": photo, "hasPhoto": hasPhoto }) as FeedSearchService
            opened.open()
        }
    }
}
