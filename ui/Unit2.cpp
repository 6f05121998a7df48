#include "ui/Unit2.h"

#include "ui/qt_text.h"
#include "ui/window_texts.h"

namespace lccalc {

TForm2::TForm2(QWidget* owner) : CalcWindow(WindowTextsOf("Form2"), {7, 323}, {401, 91}, owner) {
    // clang-format off
    Label1  = MakeLabel ("Label1",  {  8,  8, 203, 13}, QtText(WindowTextsOf("Form2").fields[0].prompt));
    Label2  = MakeLabel ("Label2",  {320,  8,  65, 13}, QtText(WindowTextsOf("Form2").fields[0].unit));
    Label3  = MakeLabel ("Label3",  {  8, 32, 205, 13}, QtText(WindowTextsOf("Form2").fields[1].prompt));
    Label4  = MakeLabel ("Label4",  {320, 32,  66, 13}, QtText(WindowTextsOf("Form2").fields[1].unit));
    Edit1   = MakeEdit  ("Edit1",   {232,  8,  81, 17});
    Edit2   = MakeEdit  ("Edit2",   {232, 32,  81, 17});
    Button1 = MakeButton("Button1", {  8, 56, 385, 25}, QtText(WindowTextsOf("Form2").button));
    // clang-format on

    SetTabOrder({Edit1, Edit2, Button1});
    LabelField(Label1, Edit1, Label2);
    LabelField(Label3, Edit2, Label4);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm2::Button1Click(QObject* /*sender*/) { Calculate(Button1, {Edit1, Edit2}); }

}  // namespace lccalc
