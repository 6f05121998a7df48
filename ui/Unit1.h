// Form1: the main window, the program's front page.
//
// Five speed buttons switch the five calculation windows (TForm2 to TForm6)
// between shown and hidden, "Выход" closes this window and with it the
// program, a picture and a short read-only text say what the program is.
// The window does no calculation itself.
//
// The controls are created in their designed order, each at its designed
// place (pixels at 96 dpi, relative to the client area of the control that
// contains it). The panels and the speed buttons never take the focus, so
// Memo1 is the only control that does.
//
// Closing the window by any means (Выход, the close box, Alt+F4, the system
// menu) ends the event loop; the calculation windows belong to it and go
// with it. Minimising it takes the shown ones off the screen, and restoring
// it brings them back: the program behaves as one.
#pragma once

#include <array>

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QTextEdit>
#include <QWidget>

#include "ui/bevel_panel.h"
#include "ui/calc_window.h"
#include "ui/picture_label.h"
#include "ui/speed_button.h"

namespace lccalc {

class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1();

    BevelPanel* Panel1;
    SpeedButton* SpeedButton1;
    SpeedButton* SpeedButton2;
    SpeedButton* SpeedButton3;
    SpeedButton* SpeedButton4;
    SpeedButton* SpeedButton10;
    QTextEdit* Memo1;
    SpeedButton* SpeedButton5;
    BevelPanel* Panel2;
    PictureLabel* Image1;

    void SpeedButton1Click(QObject* sender);
    void SpeedButton10Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton5Click(QObject* sender);

    // The windows that SpeedButton1 to SpeedButton5 switch, in that order.
    void SetCalcWindows(const std::array<CalcWindow*, 5>& windows);

    // The memo's text, its four lines joined by line breaks.
    static QString MemoText();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Minimising this window takes the shown calculation windows off the
    // screen too; restoring it brings them back as they were.
    void changeEvent(QEvent* event) override;

private:
    // Hides the window if it is shown, else shows it; nothing else is asked.
    static void Switch(CalcWindow* window);

    std::array<CalcWindow*, 5> calcWindows_{};
    // Whether the shown calculation windows are off the screen with this one.
    bool calcWindowsTakenAlong_ = false;
    std::array<bool, 5> shownBeforeMinimising_{};
};

}  // namespace lccalc
