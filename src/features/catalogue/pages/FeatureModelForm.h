#pragma once

#include "models/catalogue/Feature.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class DataController;
class MessageService;
class HomeProvider;

// The feature picker of a product or a variant: one of the shop's features
// and one of its values, handed back through `saved`; nothing is sent. The
// features offered are the data hub's, refreshed from the local store and the
// server (whose rows are stored on this machine too).
class FeatureModelForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Feature feature READ feature NOTIFY recordChanged)
    Q_PROPERTY(QString featureName READ featureName NOTIFY recordChanged)
    Q_PROPERTY(QString valueName READ valueName NOTIFY recordChanged)
    Q_PROPERTY(int offeredCount READ offeredCount NOTIFY listsChanged)

public:
    explicit FeatureModelForm(QObject *parent = nullptr);

    // Tests hand their own hub and message service; a null message service:
    // the program's. Made by QML, the hub is the one of its engine.
    void setServices(DataController *hub, MessageService *messages);
    // The server the features are read from; made by QML, the one of its engine.
    void setServer(HomeProvider *server) { m_server = server; }

    void classBegin() override;
    void componentComplete() override { }

    // The picker starts on this entry of the record `typeId`; without a shop
    // the features of shop 0 are offered.
    void start(Feature feature, qint64 typeId, std::optional<Shop> shop);
    // The same from a view, whose feature may be none (a blank one then).
    Q_INVOKABLE void startFor(const QVariant &feature, qint64 typeId, const Shop &shop);
    Q_INVOKABLE void startWithoutShop(const QVariant &feature, qint64 typeId);
    // After the first frame: the local store's and the server's features.
    Q_INVOKABLE void load();
    QCoro::Task<> loadFromServer();

    const Feature &feature() const { return m_feature; }
    QString featureName() const { return m_feature.name; }
    QString valueName() const;
    QList<Feature> offered() const;
    int offeredCount() const { return int(offered().size()); }

    // The searchable lists' rows: "id", "name", "selected".
    Q_INVOKABLE QVariantList featureRows(const QString &term = {}) const;
    Q_INVOKABLE QVariantList valueRows(const QString &term = {}) const;
    Q_INVOKABLE void chooseFeature(qint64 id);
    Q_INVOKABLE void chooseValue(qint64 id);
    // Hands the feature back when both are chosen; else tells what is missing.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void recordChanged();
    void listsChanged();
    void saved(const Feature &feature);

private:
    DataController *hub() const;
    MessageService *messages() const;
    qint64 shopId() const { return m_shop ? m_shop->id : 0; }

    DataController *m_hub = nullptr;
    MessageService *m_messages = nullptr;
    HomeProvider *m_server = nullptr;
    Feature m_feature;
    std::optional<Shop> m_shop;
    // Without a data hub the picker keeps the server's rows itself.
    QList<Feature> m_own;
};
