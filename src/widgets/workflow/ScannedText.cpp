#include "widgets/workflow/ScannedText.h"

#include "core/messages/Navigation.h"
#include "utils/Links.h"

#include <QUrl>

int ScannedText::kindOf(const QString &input)
{
    const QString text = input.trimmed();
    if (text.startsWith(u"/businesses/")) {
        // One path of the program: nothing that could name another host or
        // climb out of the route's folder.
        const bool plain = isInAppPath(text) && !text.contains(u"..") && !text.contains(u'\\')
            && !text.contains(u' ') && !text.contains(u"//");
        return plain ? Route : Refused;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty())
        return Link;
    return Refused;
}

bool ScannedText::open(const QString &input, bool confirmed)
{
    const QString text = input.trimmed();
    switch (kindOf(text)) {
    case Route:
        Navigation::to(text);
        return true;
    case Link:
        if (!confirmed)
            return false;
        LinkOpener::openLink(text, false, true);
        return true;
    default:
        return false;
    }
}

#include "moc_ScannedText.cpp"
