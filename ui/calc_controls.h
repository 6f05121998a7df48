// The two kinds of control of a calculation window that behave differently
// from their Qt base classes.
#pragma once

#include <QLineEdit>
#include <QPushButton>

namespace lccalc {

// A single-line edit field that selects its whole text when it gets the focus
// from the keyboard (Tab, Shift+Tab, the arrow keys of a push button) or from
// its window's activation, but not from a mouse click, which only places the
// caret. Its selection is not shown while it does not have the focus.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A push button for a window that has no default button: Enter and Space
// click it while it has the focus (Space on release, as Qt does), and the
// arrow keys move the focus to the next (Right, Down) or previous (Left, Up)
// control of the tab order, whatever the layout direction.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lccalc
