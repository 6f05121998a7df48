// A development entry until the main window exists: opens the five
// calculation windows at their designed places.
#include <initializer_list>

#include <QApplication>

#include "core/arithmetic_environment.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

int main(int argc, char* argv[]) {
    lccalc::EstablishArithmeticEnvironment();
    QApplication app(argc, argv);
    lccalc::TForm2 form2;
    lccalc::TForm3 form3;
    lccalc::TForm4 form4;
    lccalc::TForm5 form5;
    lccalc::TForm6 form6;
    for (lccalc::CalcWindow* form :
         std::initializer_list<lccalc::CalcWindow*>{&form2, &form3, &form4, &form5, &form6}) {
        form->setAttribute(Qt::WA_QuitOnClose);  // without a main window, the last one ends
        form->SetShown(true);
    }
    return app.exec();
}
