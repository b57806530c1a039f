#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>

class StockTileFeed;

// The texts and the branch badge of a stock tile, painted into one picture
// that is drawn again only when its stock or a colour changes. A list of
// tiles then scrolls one picture per tile instead of a dozen items, and a
// cell given another stock costs one paint rather than a binding per text.
// What it writes comes from the tile's feed; the words ("Level:", "In:"…)
// come translated from the tile. Places are those of the tile's layout:
// the title on top, the level and what came in and went out below, the
// the supply lines left where the stock has any, the value and sales where
// there is no "History" button, and the two text buttons at the foot.
class StockTileFace : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(StockTileFeed *feed READ feed WRITE setFeed NOTIFY feedChanged FINAL)
    Q_PROPERTY(QString levelLabel MEMBER m_levelLabel NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString inLabel MEMBER m_inLabel NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString outLabel MEMBER m_outLabel NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString valueLabel MEMBER m_valueLabel NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString salesLabel MEMBER m_salesLabel NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString linesLabel MEMBER m_linesLabel NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString assetsLabel MEMBER m_assetsLabel NOTIFY buttonsChanged FINAL)
    // The movements button's text; empty: no button, the value and sales
    // instead.
    Q_PROPERTY(QString historyText MEMBER m_historyText NOTIFY buttonsChanged FINAL)
    // The picture's place (with the branch code at its foot) is kept only
    // where pictures are shown.
    Q_PROPERTY(bool showPicture MEMBER m_showPicture NOTIFY contentChanged FINAL)
    Q_PROPERTY(double textX MEMBER m_textX NOTIFY contentChanged FINAL)
    // The top of the supply lines' row (shown only for a stock with lines)
    // and of the text buttons, which follow the rows shown above them.
    Q_PROPERTY(double linesY READ linesY CONSTANT FINAL)
    Q_PROPERTY(double buttonsY READ buttonsY NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY contentChanged FINAL)
    // The level's colours by its state, and those of what came in and out.
    Q_PROPERTY(QColor outOfStockColor MEMBER m_outOfStockColor NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor lowColor MEMBER m_lowColor NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor inStockColor MEMBER m_inStockColor NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor badgeColor MEMBER m_badgeColor NOTIFY contentChanged FINAL)
    // The text buttons' widths, padding included, for the tile's hit areas.
    Q_PROPERTY(double assetsWidth READ assetsWidth NOTIFY buttonsChanged FINAL)
    Q_PROPERTY(double historyWidth READ historyWidth NOTIFY buttonsChanged FINAL)

public:
    explicit StockTileFace(QQuickItem *parent = nullptr);

    static constexpr double kButtonHeight = 44;
    static constexpr double kButtonPadding = 8;
    static constexpr double kRowHeight = 22;
    // The lines' mark is the tile's, drawn before their text.
    static constexpr double kMarkWidth = 18;

    StockTileFeed *feed() const { return m_feed; }
    void setFeed(StockTileFeed *feed);
    const QString &fontFamily() const { return m_family; }
    void setFontFamily(const QString &family);
    double assetsWidth() const;
    static double linesY() { return 52; }
    double buttonsY() const;
    double historyWidth() const;
    // The texts of the last paint, in order: the branch, the title (as
    // elided), level, in, out, the supply lines left, value, sales, assets,
    // history.
    Q_INVOKABLE QStringList texts() const { return m_painted; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void feedChanged();
    void contentChanged();
    void buttonsChanged();

private:
    QString assetsText() const;
    QString elidedTitle() const;
    const QColor &levelColor() const;

    QPointer<StockTileFeed> m_feed;
    QString m_levelLabel;
    QString m_inLabel;
    QString m_outLabel;
    QString m_valueLabel;
    QString m_salesLabel;
    QString m_linesLabel;
    QString m_assetsLabel;
    QString m_historyText;
    bool m_showPicture = true;
    double m_textX = 0;
    QString m_family;
    QColor m_textColor;
    QColor m_outOfStockColor;
    QColor m_lowColor;
    QColor m_inStockColor;
    QColor m_badgeColor;
    // Made once per family: the title's, the figures', the buttons' and
    // the badge's.
    QFont m_titleFont;
    QFont m_textFont;
    QFont m_buttonFont;
    QFont m_badgeFont;
    QStringList m_painted;
};
