#include "controllers/workflow/TillTag.h"

#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString kTillKey = QStringLiteral("till");
// Digits and capitals without the look-alikes (0/O, 1/I): 32 signs, so four
// of them leave two tills about one chance in a million of drawing the same
// tag (and those would still have to sell in the same second). Four keep an
// order's reference on one line of a narrow receipt.
const QString kSigns = QStringLiteral("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
constexpr int kLength = 4;

bool wellFormed(const QString &tag)
{
    return tag.size() == kLength
        && std::all_of(tag.begin(), tag.end(), [](QChar c) { return kSigns.contains(c); });
}

} // namespace

QString tillTag(KvContainer *box)
{
    if (!box)
        return {};
    const QString kept = storedString(box, kTillKey);
    if (wellFormed(kept))
        return kept;
    QString tag;
    for (int i = 0; i < kLength; ++i)
        tag.append(kSigns.at(int(QRandomGenerator::system()->bounded(quint32(kSigns.size())))));
    box->write(kTillKey, Json(tag).dump());
    return tag;
}

QString taggedReference(const QString &reference, const QString &tag)
{
    return tag.isEmpty() ? reference : reference + u'-' + tag;
}
