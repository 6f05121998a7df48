#include "ui/Unit4.h"

#include "ui/qt_text.h"
#include "ui/window_texts.h"

namespace lccalc {

TForm4::TForm4(QWidget* owner) : CalcWindow(WindowTextsOf("Form4"), {10, 307}, {401, 90}, owner) {
    // clang-format off
    Label1  = MakeLabel ("Label1",  {  8,  8, 171, 13}, QtText(WindowTextsOf("Form4").fields[0].prompt));
    Label2  = MakeLabel ("Label2",  {  8, 32, 209, 13}, QtText(WindowTextsOf("Form4").fields[1].prompt));
    Label3  = MakeLabel ("Label3",  {320,  8,  66, 13}, QtText(WindowTextsOf("Form4").fields[0].unit));
    Label4  = MakeLabel ("Label4",  {320, 32,  72, 13}, QtText(WindowTextsOf("Form4").fields[1].unit));
    Button1 = MakeButton("Button1", {  8, 56, 385, 25}, QtText(WindowTextsOf("Form4").button));
    Edit1   = MakeEdit  ("Edit1",   {232,  8,  81, 17});
    Edit2   = MakeEdit  ("Edit2",   {232, 32,  81, 17});
    // clang-format on

    SetTabOrder({Button1, Edit1, Edit2});
    LabelField(Label1, Edit1, Label3);
    LabelField(Label2, Edit2, Label4);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm4::Button1Click(QObject* /*sender*/) { Calculate(Button1, {Edit1, Edit2}); }

}  // namespace lccalc
