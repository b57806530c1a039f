#pragma once

#include "models/support/RecordContext.h"

// What the records and the permission checks read of the running program:
// the session and the remote configuration. The shop dashboard's current
// shop and staff list are held here until the shop controllers own them.
class AppRecordContext : public RecordContext
{
public:
    double remoteDouble(const QString &key) const override;
    bool isSignedIn() const override;
    qint64 signedInUserId() const override;
    std::optional<qint64> currentShopId() const override { return m_currentShopId; }
    std::optional<qint64> currentAdministratorShopId() const override { return m_currentAdministratorShopId; }
    QList<AdministratorGrant> administrators() const override { return m_administrators; }

    void setCurrentShopId(std::optional<qint64> id) { m_currentShopId = id; }
    void setCurrentAdministratorShopId(std::optional<qint64> id) { m_currentAdministratorShopId = id; }
    void setAdministrators(QList<AdministratorGrant> list) { m_administrators = std::move(list); }

private:
    std::optional<qint64> m_currentShopId;
    std::optional<qint64> m_currentAdministratorShopId;
    QList<AdministratorGrant> m_administrators;
};
