// Form2: the inductance of a resonant circuit from its resonance frequency
// (kilohertz) and its capacitance (picofarads).
#pragma once

#include <QLabel>
#include <QObject>

#include "ui/calc_controls.h"
#include "ui/calc_window.h"
#include "ui/result_button.h"

namespace lccalc {

class TForm2 : public CalcWindow {
    Q_OBJECT

public:
    // owner: the window this one belongs to (see CalcWindow), or none.
    explicit TForm2(QWidget* owner = nullptr);

    QLabel* Label1;
    FieldEdit* Edit1;
    QLabel* Label2;
    QLabel* Label3;
    FieldEdit* Edit2;
    QLabel* Label4;
    ResultButton* Button1;

    void Button1Click(QObject* sender);
};

}  // namespace lccalc
