// Form3: the capacitance of a resonant circuit (nanofarads) from its
// resonance frequency (kilohertz) and its inductance (microhenries).
#pragma once

#include <QLabel>
#include <QObject>

#include "ui/calc_controls.h"
#include "ui/calc_window.h"
#include "ui/result_button.h"

namespace lccalc {

class TForm3 : public CalcWindow {
    Q_OBJECT

public:
    // owner: the window this one belongs to (see CalcWindow), or none.
    explicit TForm3(QWidget* owner = nullptr);

    ResultButton* Button1;
    QLabel* Label1;
    FieldEdit* Edit1;
    QLabel* Label2;
    QLabel* Label3;
    FieldEdit* Edit2;
    QLabel* Label4;

    void Button1Click(QObject* sender);
};

}  // namespace lccalc
