// Form5: the number of turns of a single-layer coil from the wanted
// inductance (microhenries), the winding diameter, the wire diameter and the
// assumed winding pitch (millimetres).
#pragma once

#include <QLabel>
#include <QObject>

#include "ui/calc_controls.h"
#include "ui/calc_window.h"
#include "ui/result_button.h"

namespace lccalc {

class TForm5 : public CalcWindow {
    Q_OBJECT

public:
    // owner: the window this one belongs to (see CalcWindow), or none.
    explicit TForm5(QWidget* owner = nullptr);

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
    QLabel* Label7;
    FieldEdit* Edit4;
    QLabel* Label8;

    void Button1Click(QObject* sender);
};

}  // namespace lccalc
