#pragma once

#include "controllers/DataController.h"
#include "core/messages/MessageService.h"
#include "features/stocks/controllers/StockController.h"
#include "platform/ProgramServices.h"
#include "providers/StockProvider.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

struct FeatureWiring;

// The stock sub-application's entry: its registration for the shell, its
// routes, and what the catalogue screens ask of it.
class StockApp : public QObject
{
    Q_OBJECT

public:
    // What this part of the program puts in the set its views ask for services.
    static void putServices(ProgramServices &set);
    // Its start-up wiring: the stock's branch filter, which the order form,
    // its stock grid and the shop's list controllers read, and which the
    // current shop's own-branch choice sets. (Its entry, StocksEntry.h, is
    // compiled below this library, so start-up calls this itself, first of
    // the shop's.)
    static void wire(const FeatureWiring &w);

    explicit StockApp(QObject *parent = nullptr);
    ~StockApp() override;

    // Keeps the StockController start-up made (the order form reads it from
    // the first screen on); registers one only when none is. The provider
    // holds nothing and is not registered: `services` finds it and the bars.
    template<class Registry> static QStringList bindings(Registry &registry, const ProgramServices &services)
    {
        if (!registry.template isRegistered<StockController>())
            registry.putEager(std::make_unique<StockController>(StockController::Dependencies { .data
                = registry.template isRegistered<DataController>() ? registry.template find<DataController>()
                                                                   : nullptr,
                .messages = &services.need<MessageService>(),
                .stocks = &services.need<StockProvider>() }));
        return { QString::fromLatin1(StockController::staticMetaObject.className()) };
    }

    // The routes the shell's table holds for the stock pages.
    static QList<std::pair<QString, QString>> pages();

    // Whether a sellable's stock display shows: from level 5, or always to
    // those allowed to edit.
    Q_INVOKABLE static bool showsStock(bool allowed, int level);
    // A stock that names only its sellable, shop and level: what the
    // displays of a sellable start from.
    Q_INVOKABLE static Stock stockOf(const QString &type, double id, double shopId, int level);
    // An asset status's text and colour, for filters and chips.
    Q_INVOKABLE static QString statusText(int status);
    Q_INVOKABLE static QString statusColor(int status);
    // The shop signed in to, 0 for none: as a number the views know. The
    // shops are those of the engine that made this singleton.
    Q_INVOKABLE double currentShopId() const;
    // A new asset of the stock, ready to be typed in.
    Q_INVOKABLE static Trackable newAssetOf(const Stock &stock);
};
