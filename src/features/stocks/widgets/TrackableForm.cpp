/*
 * Holds the editing state of one asset and the asset list of one stock, and hands saves and
 * deletes to the stock controller. Both classes change their own copies and tell the views by
 * signals. send(), remove() and deleteTrackable() start a coroutine detached; it raises a busy
 * flag, awaits the controller and, if its object still exists, lowers the flag and reports the
 * outcome. start() or setStock() loads the record that the other calls then work on.
 */
#include "features/stocks/widgets/TrackableForm.h"

#include "core/messages/Detached.h"
#include "features/stocks/controllers/StockController.h"
#include "models/procurement/Warehouse.h"
#include "platform/ProgramServices.h"
#include "platform/media/SoundPlayer.h"

#include <algorithm>

TrackableForm::TrackableForm(QObject *parent)
    : QObject(parent)
{
}

TrackableForm::~TrackableForm() = default;

void TrackableForm::setController(StockController *controller)
{
    m_controller = controller;
}

StockController *TrackableForm::controller() const
{
    // A controller that was set wins. Without one, or once it is destroyed and the QPointer reads
    // null, the program's services are asked at each call. The callers check the result for null.
    return m_controller ? m_controller.data() : ProgramServices::of(this).find<StockController>();
}

void TrackableForm::setSaving(bool on)
{
    m_saving = on;
    Q_EMIT savingChanged();
}

void TrackableForm::start(const Trackable &asset)
{
    m_asset = asset;
    Q_EMIT trackableChanged();
}

void TrackableForm::setField(const QString &field, const QString &text)
{
    if (field == u"code")
        m_asset.code = text;
    else if (field == u"identifier")
        m_asset.identifier = text;
    else if (field == u"description")
        m_asset.description = text;
    Q_EMIT trackableChanged();
}

void TrackableForm::setStatus(int status)
{
    m_asset.status = status;
    Q_EMIT trackableChanged();
}

QVariantList TrackableForm::branches() const
{
    QVariantList out;
    if (StockController *stocks = controller())
        for (const Warehouse &branch : stocks->hubBranches())
            out.append(QVariant::fromValue(branch));
    return out;
}

void TrackableForm::chooseBranch(double id)
{
    StockController *stocks = controller();
    // The id arrives as a double and is cut to a whole number, so 12.0 looks up branch 12. With no
    // controller or no such branch the asset keeps the branch it had and no signal goes out.
    if (const std::optional<Warehouse> branch = stocks ? stocks->hubBranch(qint64(id)) : std::nullopt) {
        // The id and the branch record change together, so the asset never names one branch and
        // carries another.
        m_asset.warehouseId = branch->id;
        m_asset.warehouse = *branch;
        Q_EMIT trackableChanged();
    }
}

void TrackableForm::send()
{
    startDetached(save(), QStringLiteral("Saving the asset"));
}

QCoro::Task<> TrackableForm::save()
{
    // The form can be destroyed while the controller works. The pointer then turns null, and the
    // check after co_await stops the resumed coroutine from touching members that are gone.
    QPointer<TrackableForm> self(this);
    StockController *stocks = controller();
    if (!stocks)
        co_return;
    setSaving(true);
    auto saving = stocks->saveTrackable(m_asset);
    const StockController::AssetSaveResult result = co_await saving;
    if (!self)
        co_return;
    // Lowered before the outcome is signalled, so a handler of saved() or savedLocally() already
    // reads saving as false.
    setSaving(false);
    switch (result.outcome) {
    case StockController::AssetSave::Saved:
        // The returned copy replaces the edited one, so a further save starts from what the server
        // holds.
        m_asset = result.asset;
        Q_EMIT trackableChanged();
        Q_EMIT saved(result.asset);
        break;
    case StockController::AssetSave::SavedLocally:
        Q_EMIT savedLocally(result.asset);
        break;
    // Only the saving flag changes back; the form keeps what was typed for another try.
    case StockController::AssetSave::Refused:
        break;
    }
}

void TrackableForm::remove()
{
    startDetached(deleteAsset(), QStringLiteral("Deleting the asset"));
}

QCoro::Task<> TrackableForm::deleteAsset()
{
    QPointer<TrackableForm> self(this);
    StockController *stocks = controller();
    if (!stocks)
        co_return;
    setSaving(true);
    auto deleting = stocks->deleteTrackable(m_asset);
    const bool gone = co_await deleting;
    if (!self)
        co_return;
    setSaving(false);
    if (gone)
        Q_EMIT deleted(m_asset);
}

StockAssets::StockAssets(QObject *parent)
    : QObject(parent)
{
}

StockAssets::~StockAssets() = default;

void StockAssets::setController(StockController *controller)
{
    m_controller = controller;
}

StockController *StockAssets::controller() const
{
    return m_controller ? m_controller.data() : ProgramServices::of(this).find<StockController>();
}

void StockAssets::setSounds(SoundPlayer *sounds)
{
    m_sounds = sounds;
}

SoundPlayer *StockAssets::sounds() const
{
    return m_sounds ? m_sounds.data() : ProgramServices::of(this).find<SoundPlayer>();
}

void StockAssets::play(void (SoundPlayer::*sound)()) const
{
    // Callers pass a pointer to the player's method, which keeps the null check in this one place:
    // without a player the list works silently.
    if (SoundPlayer *player = sounds())
        (player->*sound)();
}

void StockAssets::setStock(const Stock &stock)
{
    m_stock = stock;
    // The player loads each sound once, however often the screen opens.
    if (SoundPlayer *player = sounds())
        player->load({ SoundPlayer::addSound(), SoundPlayer::removeSound(), SoundPlayer::errorSound() });
    Q_EMIT changed();
}

void StockAssets::takeScan(const QString &code)
{
    if (code.isEmpty() || code == u"-1")
        return;
    // Must come before shown(), which filters by this text. Scanning the same code twice sends no
    // second changed(), but the sound still plays.
    setSearchText(code);
    play(shown().isEmpty() ? &SoundPlayer::playError : &SoundPlayer::playAdd);
}

void StockAssets::setSearchText(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    Q_EMIT changed();
}

QList<Trackable> StockAssets::shown() const
{
    QList<Trackable> out;
    if (!m_stock.trackables)
        return out;
    // An empty search splits into one empty word, which every text contains, so all assets are
    // listed. Double spaces inside the text add empty words that are harmless for the same reason.
    const QStringList words = m_search.trimmed().toLower().split(u' ');
    const auto has
        = [](const QString &text, const QString &part) { return text.contains(part, Qt::CaseInsensitive); };
    for (const Trackable &asset : *m_stock.trackables) {
        const QString title = asset.stock ? asset.stock->getTitle() : QString();
        const bool whole = has(asset.description, m_search) || has(asset.code, m_search)
            || has(asset.identifier, m_search) || has(title, m_search);
        // Words may match in different fields: "dell 42" finds an asset titled "Dell laptop" with
        // code "A42", though no field holds the whole text. The description counts only for the
        // whole text.
        const bool everyWord = std::all_of(words.cbegin(), words.cend(), [&](const QString &w) {
            return has(title, w) || has(asset.code, w) || has(asset.identifier, w);
        });
        if (whole || everyWord)
            out.append(asset);
    }
    return out;
}

QVariantList StockAssets::shownValue() const
{
    QVariantList out;
    for (const Trackable &asset : shown())
        out.append(QVariant::fromValue(asset));
    return out;
}

void StockAssets::addTrackable(const Trackable &asset)
{
    if (!m_stock.trackables)
        m_stock.trackables = QList<Trackable> {};
    QList<Trackable> &list = *m_stock.trackables;
    // An empty code or an id that is unset or zero never counts as a match, so two new assets
    // without either are both kept. A held asset with code "A1" and no id is replaced by one with
    // code "A1" and id 7.
    const auto same = [&asset](const Trackable &held) {
        return (!held.code.isEmpty() && held.code == asset.code)
            || (held.id.value_or(0) > 0 && held.id == asset.id);
    };
    const auto found = std::find_if(list.begin(), list.end(), same);
    if (found != list.end())
        *found = asset;
    else
        list.append(asset);
    Q_EMIT changed();
}

void StockAssets::removeTrackable(const Trackable &asset)
{
    if (!m_stock.trackables)
        return;
    m_stock.trackables->removeIf([&asset](const Trackable &held) {
        // A positive id decides alone: removing id 7 leaves an asset with the same code but id 8.
        // The code is compared only when the given asset has no such id.
        return asset.id.value_or(0) > 0 ? held.id == asset.id : held.code == asset.code;
    });
    play(&SoundPlayer::playRemove);
    Q_EMIT changed();
    Q_EMIT removed(asset);
}

void StockAssets::deleteTrackable(const Trackable &asset)
{
    startDetached(deleteNow(asset), QStringLiteral("Deleting the asset"));
}

// The asset is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first suspension.
QCoro::Task<bool> StockAssets::deleteNow(Trackable asset)
{
    QPointer<StockAssets> self(this);
    StockController *stocks = controller();
    if (!stocks)
        co_return false;
    m_busy = true;
    Q_EMIT changed();
    auto deleting = stocks->deleteTrackable(asset);
    const bool gone = co_await deleting;
    if (!self)
        co_return gone;
    // Cleared before either branch signals. removeTrackable() emits changed() itself, so the idle
    // state and the shorter list reach the views together; the failure branch has to emit its own.
    m_busy = false;
    if (gone) {
        removeTrackable(asset);
    } else {
        play(&SoundPlayer::playError);
        Q_EMIT changed();
    }
    co_return gone;
}

#include "moc_TrackableForm.cpp"
