pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Chat

// The current conversation's messages, oldest at the top and the newest at
// the bottom, grouped by day under a header that stays pinned while the
// group scrolls; a round control scrolls back to the newest. Reaching the
// oldest message tells the page, which asks for an older page. The list
// opens at the newest message and stays there as messages come and rows
// settle their heights, until the person scrolls away from it.
Item {
    id: messages
    objectName: "messagesList"

    property MessageController page: null
    signal replyRequested(message record)

    // Whether the newest message is to stay in sight: until the person
    // leaves the end, and again once they come back to it.
    property bool followNewest: true

    MessageDays {
        id: days
        view: list
    }

    ListView {
        id: list
        objectName: "messagesView"
        anchors.fill: parent
        anchors.bottomMargin: 8
        clip: true
        spacing: 2
        model: ChatController.messagesModel
        section.property: "day"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: days.header
        // A page on its way out loses its list a moment before the rows
        // standing in it, which then read a width of nothing.
        delegate: MessageBubble {
            width: Math.max(0, (list?.width ?? 0) - 16)
            x: 8
            conversation: ChatController.chat
            maxWidth: Math.min(400, (list?.width ?? 0) * 0.75)
            onReplyRequested: r => messages.replyRequested(r)
            onQuoteTapped: q => {
                const row = ChatController.rowOfUuid(q.uuid)
                if (row >= 0)
                    list.positionViewAtIndex(row, ListView.Center)
            }
        }
        onCountChanged: messages.keepNewest()
        onHeightChanged: messages.keepNewest()
        onContentHeightChanged: messages.keepNewest()
        onMovementEnded: messages.followNewest = list.atYEnd
        onContentYChanged: {
            if (list.count > 0 && list.atYBeginning && list.moving && messages.page)
                messages.page.reachedOldest()
        }
    }

    function keepNewest() {
        if (messages.followNewest && !list.moving)
            toEnd.restart()
    }

    // The newest row once the view laid out the ones just come.
    Timer {
        id: toEnd
        interval: 0
        onTriggered: list.positionViewAtEnd()
    }

    RoundButton {
        objectName: "scrollToNewest"
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 30
        height: 30
        text: "\u23EC"
        Accessible.name: qsTr("Newest messages")
        onClicked: {
            messages.followNewest = true
            list.positionViewAtEnd()
        }
    }
}
