// Form6: the inductance of a single-layer coil (microhenries) from its
// winding length and its diameter (millimetres) and its number of turns.
#pragma once

#include <QLabel>
#include <QObject>

#include "ui/calc_controls.h"
#include "ui/calc_window.h"
#include "ui/result_button.h"

namespace lccalc {

class TForm6 : public CalcWindow {
    Q_OBJECT

public:
    // owner: the window this one belongs to (see CalcWindow), or none.
    explicit TForm6(QWidget* owner = nullptr);

    ResultButton* Button1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    FieldEdit* Edit1;
    FieldEdit* Edit2;
    FieldEdit* Edit3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;

    void Button1Click(QObject* sender);
};

}  // namespace lccalc
