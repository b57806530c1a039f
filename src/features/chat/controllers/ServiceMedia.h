#pragma once

#include <QString>

// Pictures and voice messages that a conversation names come from the
// service's own origin (its scheme, host and port), over http or https.
// Anything else a reply may name (a "file:" address, a path on this
// machine, another host, another scheme) is never opened: the view shows
// its placeholder. Files made here (a photo picked, a recording) are shown
// through the local-file rules, not through these.
namespace servicemedia {

// Whether the address is one of the service's media.
bool allowed(const QString &address);
// The address when allowed, else the empty text (the placeholder).
QString address(const QString &address);

} // namespace servicemedia
