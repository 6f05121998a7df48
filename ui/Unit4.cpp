#include "ui/Unit4.h"

#include <string>

#include "core/resonant_circuit.h"

namespace lccalc {

TForm4::TForm4(QWidget* owner)
    : CalcWindow(QStringLiteral("Form4"), QStringLiteral("Расчет частоты резонанса контура"), {10, 307}, {401, 90},
                 owner) {
    // clang-format off
    Label1  = MakeLabel ("Label1",  {  8,  8, 171, 13}, QStringLiteral("Введите значение емкости :"));
    Label2  = MakeLabel ("Label2",  {  8, 32, 209, 13}, QStringLiteral("Введите значение индуктивности :"));
    Label3  = MakeLabel ("Label3",  {320,  8,  66, 13}, QStringLiteral("нанофарад"));
    Label4  = MakeLabel ("Label4",  {320, 32,  72, 13}, QStringLiteral("микрогенри"));
    Button1 = MakeButton("Button1", {  8, 56, 385, 25}, QStringLiteral("Нажмите сюда для расчета"));
    Edit1   = MakeEdit  ("Edit1",   {232,  8,  81, 17});
    Edit2   = MakeEdit  ("Edit2",   {232, 32,  81, 17});
    // clang-format on

    SetTabOrder({Button1, Edit1, Edit2});
    LabelField(Label1, Edit1, Label3);
    LabelField(Label2, Edit2, Label4);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm4::Button1Click(QObject* /*sender*/) {
    ShowOutcome(Button1, [this] {
        const std::u32string capacitanceNF = Edit1->text().toStdU32String();
        const std::u32string inductanceUH = Edit2->text().toStdU32String();
        return FrequencyCalc(capacitanceNF, inductanceUH);
    });
}

}  // namespace lccalc
