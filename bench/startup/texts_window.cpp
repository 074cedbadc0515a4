// A floor for the start-up benchmark that shows what the game shows: every text of the game
// window as it opens, in the game's fonts and at its places, as plain labels and nothing else. It
// loads and draws the same glyphs as the game, so what the game spends above it is what its
// controls, dice and frames cost.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>

#include "player_input.h"
#include "sheet_view.h"
#include "window_layout.h"
#include "window_table.h"

namespace {

class NoPlatform : public pilvo::Platform {
public:
    int Random(int) override { return 0; }
    void ShowMessage(const std::string&) override {}
    void SetTooltipsEnabled(bool) override {}
    void ShowHelp() override {}
    void Terminate() override {}
};

QString shown(std::string caption) {
    std::erase(caption, '&');
    return QString::fromStdString(caption);
}

void addText(QWidget& client, const QString& name, const std::string& text, const QFont& font,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(shown(text), &client);
    label->setFont(font);
    label->setAlignment(alignment);
    const pilvo::Control& place = *pilvo::controlNamed(name.toStdString());
    label->setObjectName(name);
    label->setGeometry(place.left, place.top, place.width, place.height);
    if (!place.hint.empty()) {
        label->setToolTip(window_layout::qs(pilvo::tr(place.hint)));
        label->setAccessibleName(window_layout::qs(pilvo::tr(place.hint)));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    NoPlatform platform;
    pilvo::Tsheet sheet(platform);
    pilvo::applyInput(sheet, {});  // the game's first view

    const QFont font = window_layout::windowFont();
    const QFont bold = window_layout::labelFont();
    QWidget window;
    window.setFont(font);
    window.setWindowTitle("Texts");
    constexpr int kMenuBarHeight = 19;
    window.setFixedSize(pilvo::kClientWidth, kMenuBarHeight + pilvo::kClientHeight);
    int left = 6;
    for (const char* title : {"Game", "Help"}) {
        auto* label = new QLabel(QString::fromLatin1(title), &window);
        label->move(left, 3);
        left += 40;
    }
    auto* client = new QWidget(&window);
    client->setGeometry(0, kMenuBarHeight, pilvo::kClientWidth, pilvo::kClientHeight);
    const pilvo::SheetView view = pilvo::viewOf(sheet.state());
    for (std::size_t i = 0; i < view.labels.size(); ++i) {
        const std::string_view name = pilvo::kLabels[i];
        const pilvo::LabelModel& label = view.labels[i];
        if (label.visible) addText(*client, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), label.caption, bold);
    }
    for (std::size_t c = 0; c < view.lists.size(); ++c) {
        const pilvo::ListModel& list = view.lists[c];
        if (list.selected >= 0)
            addText(*client, QStringLiteral("Bet%1").arg(c + 1), list.items[static_cast<std::size_t>(list.selected)], font);
    }
    for (std::size_t i = 0; i < view.fields.size(); ++i) {
        const std::string_view name = pilvo::kSpinFields[i].first;
        const pilvo::FieldView& field = view.fields[i];
        if (field.visible) addText(*client, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), field.text, font);
    }
    addText(*client, QStringLiteral("Button1"), view.button.caption, font, Qt::AlignCenter);
    addText(*client, QStringLiteral("Stat"), view.status, font);
    window.show();
    return QApplication::exec();
}
