/*
 * Wraps the base style in three places and passes every other request on. One standard icon is
 * handed out as an engine that holds only the style and the icon's number until something draws or
 * measures it. Palettes get their disabled text colour after the base style has set them up, and
 * push button panels are first offered to drawStretchedPanel.
 */
#include "game_style.h"

#include <QIconEngine>
#include <QPainter>

#include "stretched_panel.h"

namespace {

// Stands for one of the style's icons and asks the style for it on first use.
class IconOnFirstUse : public QIconEngine {
public:
    IconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Answered without loading, since looking at the real icon here would read it too early.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("IconOnFirstUse"); }
    // A copy made before the first use loads the icon for itself later.
    QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

private:
    const QIcon& icon() {
        // Without a style, loaded_ stays false and the empty icon is returned.
        if (!loaded_ && style_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }

    // Not owned: it must outlive each icon that has yet to load.
    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

}  // namespace

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // The engine gets baseStyle(), not this style, whose standardIcon would return another such
    // engine and recurse without end. QIcon owns the engine.
    if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new IconOnFirstUse(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void GameStyle::polish(QPalette& palette) {
    // Goes first, so that the base style cannot overwrite the colours set below.
    QProxyStyle::polish(palette);
    // QColor ignores the alpha of a plain QRgb, so 0x595959 becomes an opaque (89, 89, 89).
    for (const auto role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(kDisabledText));
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // A false result means the panel is still to be drawn, by the base style.
    if (element == PE_PanelButtonCommand && drawStretchedPanel(*baseStyle(), option, painter, widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
