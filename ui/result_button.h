// The button of a calculation window that is both its command and its
// result display (ui/calc_window.h), with a way to take the result along:
// Ctrl+C (the platform's Copy keys) while the button has the focus, and a
// context menu of one entry, put the result line on the clipboard exactly
// as the button shows it. Before the first result the menu's one entry is
// disabled and says that there is nothing to copy yet, and Ctrl+C does
// nothing. The caption, the layout and every other key stay as they are.
#pragma once

#include <QString>

#include "ui/calc_controls.h"

class QMenu;

namespace lccalc {

class ResultButton : public CommandButton {
    Q_OBJECT

public:
    explicit ResultButton(QWidget* parent = nullptr);

    // Shows `text` as the caption and keeps it as the result to copy.
    void ShowResult(const QString& text);

    // The result shown, empty before the first one.
    const QString& Result() const { return result_; }

    // Puts the result on the clipboard; nothing before the first result.
    void CopyResult() const;

    // The context menu as the button shows it, owned by the caller.
    QMenu* MakeContextMenu(QWidget* parent) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString result_;
};

}  // namespace lccalc
