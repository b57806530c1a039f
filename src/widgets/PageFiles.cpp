/*
 * Looks addresses up among compiled-in resources or local files; any other scheme gives false.
 */
#include "widgets/PageFiles.h"

#include <QFile>

bool PageFiles::exists(const QUrl &url)
{
    if (url.scheme() == u"qrc")
        return QFile::exists(u':' + url.path());
    return url.isLocalFile() && QFile::exists(url.toLocalFile());
}

#include "moc_PageFiles.cpp"
