// Form4: the resonance frequency of a circuit (kilohertz) from its
// capacitance (nanofarads) and its inductance (microhenries).
#pragma once

#include <QLabel>
#include <QObject>

#include "ui/calc_controls.h"
#include "ui/calc_window.h"
#include "ui/result_button.h"

namespace lccalc {

class TForm4 : public CalcWindow {
    Q_OBJECT

public:
    // owner: the window this one belongs to (see CalcWindow), or none.
    explicit TForm4(QWidget* owner = nullptr);

    ResultButton* Button1;
    QLabel* Label1;
    QLabel* Label2;
    FieldEdit* Edit1;
    FieldEdit* Edit2;
    QLabel* Label3;
    QLabel* Label4;

    void Button1Click(QObject* sender);
};

}  // namespace lccalc
