// The game window: shows the rules' control models and forwards the player's input to them.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "round_report.h"
#include "sheet_rules.h"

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
    explicit MainWindow(pilvo::Tsheet& sheet, QWidget* parent = nullptr);
    ~MainWindow() override;
    // Shows every control model as it stands.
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
    void buildLabelBuddies();
    void nameFields();
    void centreOnScreen();
    void showIcon(const QIcon& installed);
    void parkFocusBeforeClosing();
    bool focusButtonWhenNothingHasFocus();
    void tellScreenReaders(const QString& report, bool captionChanged);
    bool staysOpen(QWidget* control) const;

    pilvo::Tsheet& sheet_;
    bool shown_ = false;
    bool refreshing_ = false;
    std::function<QIcon()> iconAfterFirstFrame_;
    std::vector<std::pair<QLabel*, const pilvo::LabelModel*>> labels_;
    std::array<DieWidget*, 3> dice_{};
    std::array<QComboBox*, 3> lists_{};
    std::vector<SpinFieldWidget*> fields_;
    std::array<QShortcut*, 3> diceKeys_{};
    std::array<std::pair<QAction*, const pilvo::CheckItemModel*>, 3> levels_{};
    QPushButton* button_ = nullptr;
    StatusLine* status_ = nullptr;
    pilvo::GameState told_;  // the game as the status line last reported it
};
