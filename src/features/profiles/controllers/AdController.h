#pragma once

#include "core/RecordListModel.h"
#include "models/shop/Ad.h"
#include "platform/Singleton.h"

#include <QObject>

#include <memory>

class KvContainer;

// The adverts kept on this machine, under "ads" in the default container.
class AdController : public QObject, public Singleton<AdController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *ads READ adsModel CONSTANT)

public:
    explicit AdController(KvContainer *box, QObject *parent = nullptr);
    ~AdController() override;

    // Start hook: the kept adverts come back and every change is written.
    void onInit();

    RecordListModel<Ad> *adsModel() const { return m_ads.get(); }
    const QList<Ad> &ads() const { return m_ads->records(); }
    void setAds(const QList<Ad> &ads) { m_ads->assign(ads); }

private:
    KvContainer *m_box = nullptr;
    std::unique_ptr<RecordListModel<Ad>> m_ads;
};
