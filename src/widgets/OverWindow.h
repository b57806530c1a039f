#pragma once

#include <QString>
#include <QVariantMap>

class QQuickItem;

// Makes the popup at `url` over the window that holds `anchor` and opens it; the popup destroys
// itself once closed. Without an anchor (a tap handled in C++) it opens over the window the
// program shows. Nothing opens when the component does not load.
void openOverWindow(QQuickItem *anchor, const QString &url, const QVariantMap &properties);
