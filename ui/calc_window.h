// What the five calculation windows (TForm2 to TForm6) have in common.
//
// Each window is a fixed-size top-level widget with one row per input (a
// prompt label, an edit field, a label naming the measure) and Button1 under
// the rows. A click on Button1 reads the fields, runs the window's
// calculator (the one its texts name, from the core's table) and shows the
// answer's text: a Result becomes Button1's caption (the button is both the
// command and the result display, from which the result can be copied:
// ui/result_button.h), a refused field brings up the message box, and a
// fault goes to the program's fault display (ui/message_boxes.h). The
// windows share nothing and are never destroyed before the program ends:
// closing one only hides it.
//
// A window is made from its description (ui/window_layout.json, through
// window_layout.h): its place and size, its controls in the order they are
// made, each at its designed rectangle, and its tab order. A window class
// names its controls as members (LabelAt(LabelIndex(kGeometry, "Label1"))),
// each found when the program is built.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QString>
#include <QWidget>

#include "core/calculators/calculator_table.h"
#include "ui/calc_controls.h"
#include "ui/result_button.h"
#include "ui/window_layout.h"
#include "ui/window_texts.h"

namespace lccalc {

class CalcWindow : public QWidget {
    Q_OBJECT

public:
    // True from the moment the window is shown until it is hidden, also
    // while it is minimised or covered by other windows.
    bool IsShown() const;

    // Shows the window at its current position and in the state it last had
    // (normal, minimised or maximised), bringing it to the front and
    // activating it unless it is minimised; or hides it. Position, field
    // texts, caption and the focused control survive any number of hides.
    void SetShown(bool shown);

protected:
    // A hidden window as its description has it: named and captioned by
    // its texts, running their calculator, its outer frame at its place on
    // the screen and its client area at its size, which cannot be resized,
    // with its controls made and in its tab order, the button running the
    // calculator. An owner (the main window) keeps it out of the task bar,
    // takes it along when it is minimised and destroys it with itself; the
    // window still stands on its own, placed on the screen and shown or
    // hidden by itself.
    explicit CalcWindow(const WindowGeometry& geometry, QWidget* owner = nullptr);

    // The controls the description names, by their place among them
    // (LabelIndex, EditIndex, ButtonIndex: found when the program is built,
    // of the kind asked for).
    QLabel* LabelAt(std::size_t index) const { return static_cast<QLabel*>(controls_[index]); }
    FieldEdit* EditAt(std::size_t index) const { return static_cast<FieldEdit*>(controls_[index]); }
    ResultButton* ButtonAt(std::size_t index) const { return static_cast<ResultButton*>(controls_[index]); }

    // Runs the window's calculator on the fields' texts, in the calculator's
    // field order, and shows the answer on the button; see above.
    void Calculate() const;

    // An owned window is kept out of the task bar each time it is shown, and
    // the control that had the focus when it was hidden has it again.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The controls, each at its designed place. A label sizes itself to its
    // text and an edit field takes its font's line height plus 8 pixels for
    // its border, both keeping their top left corner.
    QLabel* MakeLabel(const ControlGeometry& control, const QString& text);
    FieldEdit* MakeEdit(const ControlGeometry& control);
    ResultButton* MakeButton(const ControlGeometry& control, const QString& caption);

    // Gives an edit field a font of its own: the window font in black.
    static void GiveOwnFont(FieldEdit* edit);

    // Names the field after its prompt for screen readers; the measure label
    // becomes its description.
    static void LabelField(QLabel* prompt, FieldEdit* field, const QLabel* measure);

    // Tab and Shift+Tab follow the description's order, wrapping around at
    // the ends.
    void SetTabOrder(std::span<const std::string_view> names);

    QWidget* ControlNamed(std::string_view name) const;

    const Calculator& calculator_;
    std::vector<QWidget*> controls_;  // in the description's order
    std::vector<FieldEdit*> fields_;  // in the calculator's field order
    ResultButton* button_ = nullptr;
    // The control that had the focus when the window was last hidden. While
    // it is hidden, a window system may still hand it the activation for a
    // moment (Wine does, when the active window is hidden and the next one
    // activated before the hidden one loses the focus), and Qt, finding the
    // focused control hidden, moves the focus on to the next control.
    QPointer<QWidget> focusWhenHidden_;
};

}  // namespace lccalc
