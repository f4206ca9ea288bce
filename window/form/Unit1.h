#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <memory>

#include "engine/board.h"
#include "engine/grille_engine.h"
#include "grille/random_source.h"
#include "presentation/board_grid.h"
#include "presentation/step_display.h"
#include "window/controls/drawn_image.h"
#include "window/controls/memo_field.h"
#include "window/controls/source_line_edit.h"
#include "window/controls/status_line.h"
#include "window/form/busy_state.h"
#include "window/form/client_area.h"
#include "window/form/form_menus.h"

namespace zilmarin {

class BoardView;
class FormRunWindow;
class SourcePasteNote;

// The main window: the board, the two sliders, the three fields with their
// counters, and the Encrypt and Decrypt commands in the client area as it was
// designed; above it the menu bar with the commands beyond those.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `build_menus` fills the menu bar (BuildMenus, of the menus).
    TForm1(std::unique_ptr<RandomSource> random, MenuBuilder build_menus,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, in the order of the window's design. Each is a child widget of
    // the client area, and carries its name here as its object name.
    QLabel* Label1 = nullptr;
    BoardGrid* table_block = nullptr;
    QSlider* settings_table_width = nullptr;
    QLabel* label_table_width = nullptr;
    QSlider* settings_animation_speed = nullptr;
    QLabel* label_animation_speed = nullptr;
    SourceLineEdit* edit_source_text = nullptr;
    QLabel* label_source_text = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label_key_text = nullptr;
    QLabel* Label_kriptogramma_text = nullptr;
    MemoField* edit_kriptogramma_text = nullptr;
    MemoField* edit_key_text = nullptr;
    DrawnImage* Image_author_copyright = nullptr;
    DrawnImage* Image_program_version = nullptr;

    // Handlers.
    void FormCreate();
    void settings_table_widthChange();
    void settings_animation_speedChange();
    void Button1Click();
    void Button2Click();
    void edit_key_textChange();
    void edit_kriptogramma_textChange();
    void Memo1Change();
    void Button3Click();
    void edit_source_textChange();
    void Image_author_copyrightClick();
    void FormShow();

    // The visible board's cells, and the hidden board that collects a run's letters.
    Board& TableModel() { return table_model_; }
    Board& WorkBlock() { return work_block; }
    GrilleEngine& Engine() { return *engine_; }
    StepDisplay& Steps() { return *step_display_; }
    bool RunUnderWay() const { return step_display_->State() != RunState::kIdle; }
    // The grille's rule beside the size slider, the window's own at first; the
    // title says any other.
    const GrilleRule& Rule() const { return rule_; }
    void SetRule(const GrilleRule& rule);
    // Idle, running or solving: what locks the window's controls.
    BusyState& Busy() { return *busy_; }

    // The area below the menu bar in which the controls take their design places.
    ClientArea* Client() const { return client_; }
    const FormMenus& Menus() const { return menus_; }
    // The board's zoom and full screen.
    BoardView& View() const { return *view_; }

    // The size at which the window's controls take their design places.
    static constexpr QSize kDesignClientSize{709, 614};

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateTitleAndBoard(QWidget* client, AnchoredLayout& layout);
    void CreateSliders(QWidget* client, AnchoredLayout& layout);
    void CreateSourceAndButtons(QWidget* client, AnchoredLayout& layout);
    void CreateKeyAndCryptogram(QWidget* client, AnchoredLayout& layout);
    void CreateImages(QWidget* client, AnchoredLayout& layout);
    // Each counter its field's caption, and every control its design name.
    void NameControls();
    void ConnectHandlers();
    void SetTabOrder();
    // Runs one command with the controls that would corrupt it locked.
    template <typename Run>
    void RunLocked(Run run);
    void RefreshBoard();
    // The source field takes one block of the rule at the slider's size; with
    // `cut`, a longer text is cut to it, as the size slider cuts it.
    void LimitSource(bool cut);
    // The rule in the status line and the title.
    void ShowRule();
    // The title tells when a run is held, and at which step.
    void ShowRunStateInTitle();
    // The status line names the run's stage, and how it ended.
    void ShowRunStage();
    // The status bar shows while it has something to say.
    void ShowStatusBar();
    // The board's description during and after a run: the stage, and where a
    // held run waits.
    void DescribeBoard();

    // Each member is declared after what it refers to, so that it is released
    // first (the destructor releases them in that order explicitly): the engine
    // works through run_window_, which shows steps through step_display_, which
    // paints the grid, which reads table_model_.
    std::unique_ptr<RandomSource> random_;
    Board table_model_;
    // The hidden board that collects a run's letters; it exists as long as the window.
    Board work_block;
    ClientArea* client_ = nullptr;
    // Owns table_block, a child widget, so that the grid goes before the board
    // model it reads (children outlive the members otherwise).
    std::unique_ptr<BoardGrid> grid_;
    std::unique_ptr<StepDisplay> step_display_;
    std::unique_ptr<FormRunWindow> run_window_;
    std::unique_ptr<GrilleEngine> engine_;
    BoardView* view_ = nullptr;  // a child of the form
    FormMenus menus_;
    std::unique_ptr<BusyState> busy_;
    std::unique_ptr<SourcePasteNote> paste_note_;
    QString title_;
    GrilleRule rule_;
    QLabel* rule_summary_ = nullptr;
    StatusLine* run_status_ = nullptr;
};

// The one main window, from its creation to the end of the program.
extern TForm1* Form1;

// Rewrites the source counter from the field's length and limit.
void UpdateSourceCounter();

}  // namespace zilmarin
