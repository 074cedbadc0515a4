// The game window: draws the steps of the game's door and turns the player's clicks, picks, keys
// and menu commands into moves. Where the focus is, what a key does and what a screen reader is
// told all come from the door; the window only puts them on the screen.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game_door.h"
#include "laid_out_label.h"

class BetList;
class DieWidget;
class QAction;
class QIcon;
class QLabel;
class QPushButton;
class Machine;
class SpinFieldWidget;
class StatusLine;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The machine shows the messages, the help and the tooltips, and ends the program.
    MainWindow(pilvo::GameDoor& door, Machine& machine, QWidget* parent = nullptr);
    ~MainWindow() override;
    // Shows the game's step as it stands.
    void refresh();
    // Loads the window's icon only once its first frame is painted, rather than when it is shown.
    void setIconAfterFirstFrame(std::function<QIcon()> load);
    // A move of the player's, as the controls send it.
    void play(const pilvo::PlayerInput& move);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls(QWidget* client);
    void buildTabOrder();
    QWidget* control(std::string_view name) const;
    QWidget* focusTarget(int id) const;
    void centreOnScreen();
    void showIcon(const QIcon& installed);
    void present(const pilvo::Outcome& outcome);
    void openMenu(const QString& name);
    void draw(const pilvo::Step& step);
    void drawLabels(const pilvo::SheetView& view);
    void drawFocus(const pilvo::SheetView& view);
    void announce(const QString& message, bool withMessage);
    bool keyPressed(QObject* watched, QKeyEvent* event);
    bool isOurs(QObject* watched) const;
    void focusEntered(QObject* watched, Qt::FocusReason reason);

    pilvo::GameDoor& door_;
    Machine& machine_;
    bool shown_ = false;
    bool drawing_ = false;
    bool drawnOnce_ = false;
    bool tooltips_ = true;
    std::function<QIcon()> iconAfterFirstFrame_;
    std::vector<QLabel*> labels_;
    // The captions the labels were last fitted to, unbroken.
    std::vector<std::string> captions_;
    std::array<DieWidget*, 3> dice_{};
    std::array<BetList*, 3> lists_{};
    std::vector<SpinFieldWidget*> fields_;
    std::array<QAction*, 3> levels_{};
    QPushButton* button_ = nullptr;
    StatusLine* status_ = nullptr;
    // The labels' texts as measured to fit them, and laid out for the labels to paint.
    LabelLayouts labelLayouts_;
    QString heldAnnouncement_;
};
