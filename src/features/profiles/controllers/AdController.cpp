#include "features/profiles/controllers/AdController.h"

#include "core/json/StoredJson.h"
#include "platform/kvstore/KvContainer.h"

using namespace Qt::StringLiterals;

namespace adverts {
const QString kKey = u"ads"_s;
} // namespace adverts

AdController::AdController(KvContainer *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_ads(std::make_unique<RecordListModel<Ad>>([](const Ad &ad) { return ad.id.value_or(0); }))
{
}

AdController::~AdController() = default;

void AdController::onInit()
{
    if (std::optional<QList<Ad>> kept = storedList<Ad>(m_box, adverts::kKey, BadEntry::SkipsEntry))
        m_ads->assign(*kept);
    connect(m_ads.get(), &RecordListModelBase::valuesChanged, this, [this] {
        if (m_box)
            m_box->write(adverts::kKey, jsonArrayOf(m_ads->records()).dump());
    });
}

#include "moc_AdController.cpp"
