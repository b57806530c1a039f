#pragma once

#include "controllers/workflow/QueryMap.h"

#include <QString>
#include <QUrl>

// The download addresses of the order exports and the rule for the bearer
// that goes with them.
namespace ExportUrl {
// "https://<service host>" + `path` + "?" + the form-encoded query. The host
// is that of the configured service address; the scheme is always https.
QString build(const QUrl &serviceBase, const QString &path, const QueryMap &query);
// Whether a download of `url` may carry the session's bearer token: only over
// https, and only to the host and port of the configured service address.
bool carriesToken(const QUrl &url, const QUrl &serviceBase);
} // namespace ExportUrl
