#pragma once

#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class SoundPlayer;
class StockController;

// The asset editor's state: one asset's branch, code, identifier, status and
// comment, its save (the server, else this machine) and its delete.
class TrackableForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Trackable trackable READ trackable NOTIFY trackableChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit TrackableForm(QObject *parent = nullptr);
    ~TrackableForm() override;

    Trackable trackable() const { return m_asset; }
    bool saving() const { return m_saving; }
    void setController(StockController *controller);

    Q_INVOKABLE void start(const Trackable &asset);
    // "code", "identifier", "description" (texts), "status" (a whole number).
    Q_INVOKABLE void setField(const QString &field, const QString &text);
    Q_INVOKABLE void setStatus(int status);
    // The hub's branch of this id; nothing for another.
    Q_INVOKABLE void chooseBranch(double id);
    Q_INVOKABLE QVariantList branches() const;

    Q_INVOKABLE void send();
    QCoro::Task<> save();
    Q_INVOKABLE void remove();
    QCoro::Task<> deleteAsset();

Q_SIGNALS:
    void trackableChanged();
    void savingChanged();
    // The server saved the asset: its copy.
    void saved(const Trackable &asset);
    // The save failed and the asset was stored on this machine instead.
    void savedLocally(const Trackable &asset);
    void deleted(const Trackable &asset);

private:
    StockController *controller() const;
    void setSaving(bool on);

    QPointer<StockController> m_controller;
    Trackable m_asset;
    bool m_saving = false;
};

// The assets of one stock, as the asset list shows and changes them: the
// stock's own list, searched, with the asset of the same non-empty code or
// the same id replaced rather than listed twice.
class StockAssets : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Stock stock READ stock WRITE setStock NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(QVariantList shown READ shownValue NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit StockAssets(QObject *parent = nullptr);
    ~StockAssets() override;

    Stock stock() const { return m_stock; }
    void setStock(const Stock &stock);
    QString searchText() const { return m_search; }
    void setSearchText(const QString &text);
    bool busy() const { return m_busy; }
    void setController(StockController *controller);
    // The program's short sounds unless given.
    void setSounds(SoundPlayer *sounds);

    // The assets whose description, code, identifier or stock title holds
    // the search text, or whose title, code or identifier holds every word.
    QList<Trackable> shown() const;
    QVariantList shownValue() const;
    Q_INVOKABLE void addTrackable(const Trackable &asset);
    // Takes the asset of this id, or else of this code, off the list.
    Q_INVOKABLE void removeTrackable(const Trackable &asset);
    // Deletes on the server first; a refused delete keeps the asset.
    Q_INVOKABLE void deleteTrackable(const Trackable &asset);
    QCoro::Task<bool> deleteNow(Trackable asset);
    // A code read by either scanner becomes the search: a beep when it
    // finds assets, the error sound when it finds none; a cancelled scan
    // ("-1" or nothing) changes nothing.
    Q_INVOKABLE void takeScan(const QString &code);

Q_SIGNALS:
    void changed();
    void removed(const Trackable &asset);

private:
    StockController *controller() const;
    SoundPlayer *sounds() const;
    void play(void (SoundPlayer::*sound)()) const;

    QPointer<StockController> m_controller;
    QPointer<SoundPlayer> m_sounds;
    Stock m_stock;
    QString m_search;
    bool m_busy = false;
};
