import QtQuick
import Quorvel.Widgets

// A view's header, footer or highlight for a file bound to its ids. Qt 6.4's
// views make those components in a context of their own, where a component
// of a bound file is refused and nothing shows. This file is unbound, so the
// view can make `view`; its BoundLoader makes `part`, declared in the bound
// file, in the context it was declared in, reading that file's ids:
//     header: ordersHead.view
//     ViewPart { id: ordersHead; part: ColumnLayout { width: list.width } }
// The part takes the size the view gives (a highlight's), or gives its own.
QtObject {
    id: viewPart

    required property Component part

    readonly property Component view: Component {
        BoundLoader {
            // This file's own id, read from its own component: the linter
            // cannot follow it here.
            sourceComponent: viewPart.part // qmllint disable unqualified
        }
    }
}
