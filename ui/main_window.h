// The game window: draws the game's view and turns the player's input into moves through the
// game's door, showing the steps that follow each.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "game_door.h"

class BetList;
class DieWidget;
class QAction;
class QComboBox;
class QIcon;
class QLabel;
class QPushButton;
class QShortcut;
class SpinFieldWidget;
class StatusLine;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The platform shows the messages of the steps and ends the program.
    MainWindow(pilvo::GameDoor& door, pilvo::Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;
    // Shows the game as it stands.
    void refresh();
    // Loads the window's icon only once its first frame is painted, rather than when it is shown.
    void setIconAfterFirstFrame(std::function<QIcon()> load);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLabels(QWidget* client);
    void buildDice(QWidget* client);
    void buildBetRows(QWidget* client);
    void buildButtonAndStatus(QWidget* client);
    void buildDiceKeys();
    void buildTabOrder();
    QWidget* control(std::string_view name) const;
    void buildLabelBuddies();
    void nameFields();
    void centreOnScreen();
    void showIcon(const QIcon& installed);
    void play(const pilvo::PlayerInput& move);
    void draw(pilvo::SheetView view, bool standing);
    void parkFocusBeforeClosing(const pilvo::SheetView& view);
    bool focusButtonWhenNothingHasFocus(const pilvo::SheetView& view);
    void tellScreenReaders(const QString& report, bool captionChanged);
    bool staysOpen(QWidget* control, const pilvo::SheetView& view) const;

    pilvo::GameDoor& door_;
    pilvo::Platform& platform_;
    bool shown_ = false;
    bool drawing_ = false;
    bool leftWhileDrawing_ = false;
    std::function<QIcon()> iconAfterFirstFrame_;
    std::vector<QLabel*> labels_;
    std::array<DieWidget*, 3> dice_{};
    std::array<BetList*, 3> lists_{};
    std::vector<SpinFieldWidget*> fields_;
    std::array<QShortcut*, 3> diceKeys_{};
    std::array<QAction*, 3> levels_{};
    QPushButton* button_ = nullptr;
    StatusLine* status_ = nullptr;
};
