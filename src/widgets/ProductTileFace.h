#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// What a person only reads on a product's full-page tile, painted over the
// photos: as `Prices`, the reduction badge over the price tag (its implicit
// size theirs); as `Box`, the translucent box with the title and the
// categories (its implicit height the box's at the width given); as
// `Actions`, the chat bubble and the outlined "View" button of the bottom
// row, whose taps the view takes over `chatRect` and `viewRect`. The feed's
// pager makes a tile at every swipe, and the dozen items and the layout
// passes of these texts were most of its making. Two small pictures rather
// than one over the page: the software renderer blends every pixel of a
// picture in every frame.
//
// What a person presses stays with the view, placed in the box by the
// rectangles this item lays out: the stock widget in the gap `stockHeight`
// keeps at `stockTop`, the categories' tap zone over `categoriesRect`, and a
// title with links or a "read more" (`titlePainted` false) as a description
// widget in `titleRect`.
class ProductTileFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Part part MEMBER m_part NOTIFY changed FINAL)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed FINAL)
    // Texts longer than this fold with a "read more" (the description widget's).
    Q_PROPERTY(int trimLength MEMBER m_trimLength NOTIFY changed FINAL)
    // The height of the title when a description widget shows it.
    Q_PROPERTY(double titleItemHeight MEMBER m_titleItemHeight NOTIFY changed FINAL)
    // The stock widget's height, 0 without one.
    Q_PROPERTY(double stockHeight MEMBER m_stockHeight NOTIFY changed FINAL)
    Q_PROPERTY(QString categories MEMBER m_categories NOTIFY changed FINAL)
    Q_PROPERTY(QString reductionLabel MEMBER m_reductionLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool reduced MEMBER m_reduced NOTIFY changed FINAL)
    Q_PROPERTY(bool priced MEMBER m_priced NOTIFY changed FINAL)
    Q_PROPERTY(double price MEMBER m_price NOTIFY changed FINAL)
    Q_PROPERTY(double originalPrice MEMBER m_originalPrice NOTIFY changed FINAL)
    Q_PROPERTY(QColor tagColor MEMBER m_tagColor NOTIFY changed FINAL)
    Q_PROPERTY(bool chatShown MEMBER m_chatShown NOTIFY changed FINAL)
    Q_PROPERTY(QString viewLabel MEMBER m_viewLabel NOTIFY changed FINAL)

    Q_PROPERTY(bool titlePainted READ titlePainted NOTIFY laidOut FINAL)
    Q_PROPERTY(QRectF titleRect READ titleRect NOTIFY laidOut FINAL)
    Q_PROPERTY(double stockTop READ stockTop NOTIFY laidOut FINAL)
    Q_PROPERTY(QRectF categoriesRect READ categoriesRect NOTIFY laidOut FINAL)
    Q_PROPERTY(QRectF chatRect READ chatRect NOTIFY laidOut FINAL)
    Q_PROPERTY(QRectF viewRect READ viewRect NOTIFY laidOut FINAL)
    // What is shown, as painted: "" for what is not.
    Q_PROPERTY(QString shownReduction READ shownReduction NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString shownPrice READ shownPrice NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString shownOriginal READ shownOriginal NOTIFY shownChanged FINAL)
    Q_PROPERTY(QStringList titleLines READ titleLines NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString shownCategories READ shownCategories NOTIFY shownChanged FINAL)

public:
    enum Part { Prices, Box, Actions };
    Q_ENUM(Part)

    explicit ProductTileFace(QQuickItem *parent = nullptr);

    // Read at any time, the layout is that of the fields as they are; its
    // signals come once a frame, from the polish.
    bool titlePainted() const { return fresh().m_titlePainted; }
    QRectF titleRect() const { return fresh().m_titleRect; }
    double stockTop() const { return fresh().m_stockTop; }
    QRectF categoriesRect() const { return fresh().m_categoriesRect; }
    QRectF chatRect() const { return fresh().m_chatRect; }
    QRectF viewRect() const { return fresh().m_viewRect; }
    QString shownReduction() const { return fresh().m_badge.isEmpty() ? QString() : m_reductionLabel; }
    QString shownPrice() const { return fresh().m_shownPrice; }
    QString shownOriginal() const { return fresh().m_shownOriginal; }
    QStringList titleLines() const { return fresh().m_titleLines; }
    QString shownCategories() const { return fresh().m_shownCategories; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();
    // The places the views in the face take.
    void laidOut();
    // What the face paints.
    void shownChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    // What the views placed by the face read of its layout, and what it
    // paints.
    struct Layout
    {
        bool titlePainted;
        QRectF titleRect;
        double stockTop;
        QRectF categoriesRect;
        QRectF chatRect;
        QRectF viewRect;
        bool operator==(const Layout &) const = default;
    };
    struct Shown
    {
        QStringList titleLines;
        QString shownCategories;
        QRectF badge;
        QString shownPrice;
        QString shownOriginal;
        bool operator==(const Shown &) const = default;
    };
    // Marks the layout stale and lays out again at the next polish.
    void invalidate();
    // This face with its layout brought up to date.
    const ProductTileFace &fresh() const;
    void laidOutParts();
    Layout layout() const;
    Shown shown() const;

    Part m_part = Prices;
    QString m_title;
    int m_trimLength = 120;
    double m_titleItemHeight = 0;
    double m_stockHeight = 0;
    QString m_categories;
    QString m_reductionLabel;
    bool m_reduced = false;
    bool m_priced = false;
    double m_price = 0;
    double m_originalPrice = 0;
    QColor m_tagColor;
    bool m_chatShown = false;
    QString m_viewLabel;

    QFont m_titleFont;
    QFont m_smallFont;
    QFont m_priceFont;
    QFont m_originalFont;
    QFont m_chatFont;
    QFont m_viewFont;

    bool m_titlePainted = true;
    QStringList m_titleLines;
    QRectF m_box;
    QRectF m_titleRect;
    double m_stockTop = 0;
    QRectF m_chatRect;
    QRectF m_viewRect;
    QRectF m_categoriesRect;
    QString m_shownCategories;
    QRectF m_badge;
    QRectF m_tag;
    QString m_shownPrice;
    QString m_shownOriginal;
    QSizeF m_implicitSize;

    // A pager reusing the tile sets its fields one by one: the face lays out
    // once for all of them, and tells the views what moved against what it
    // told them last.
    bool m_stale = true;
    Layout m_toldLayout {};
    Shown m_toldShown {};
};
