// The program's start-up, in the order main() runs it:
//
//   1. EstablishArithmeticEnvironment() (core/arithmetic/arithmetic_environment.h);
//      the language (--lang, else the user's: ui/language_option.h) is taken
//      out of the arguments; --help and --version (ui/program_info.h) are
//      answered here, and the program ends with 0; otherwise the language is
//      given to the windows (SetWindowLanguage);
//      DisplayProblem() first makes sure there is a display to open, since
//      Qt would abort without one;
//   2. the QApplication, then SetUpApplication(): the application icon, the
//      windows' description to screen readers (ui/window_accessibility.h) and
//      the tooltips with their timings (ui/tooltips.h), whose controller
//      main() holds until the windows are gone and before the application is;
//   3. the application title (ApplicationTitle(), ui/window_look.h), which
//      the boxes show as their caption and the main window as its icon text;
//   4. CreateWindows(): Form1, shown as it is created, then Form2 to Form6,
//      hidden and owned by Form1;
//   5. the event loop, until Form1 closes;
//   6. the windows are destroyed, then the tooltip controller, then the
//      application, and the program ends with exit code 0.
#pragma once

#include <memory>

#include <QString>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

class QApplication;

namespace lccalc {
class TooltipController;
}

namespace lccalc {

// Why no graphical display can be opened, in a few words; empty when one can
// (or when a platform is chosen explicitly, by QT_QPA_PLATFORM or
// -platform, in which case Qt decides).
QString DisplayProblem(int argc, char* argv[]);

// The application-wide settings: the icon of every window and the tooltips.
// The caller owns the tooltip controller and ends its life before `app`'s.
[[nodiscard]] std::unique_ptr<TooltipController> SetUpApplication(QApplication& app);

// The six windows. Form1 owns the other five.
struct ProgramWindows {
    std::unique_ptr<TForm1> Form1;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
};

// Creates the windows in the order Form1 to Form6; Form1 is shown as soon as
// it exists, before Form2 is created.
ProgramWindows CreateWindows();

// For start-up measurements only (bench/startup/measure.sh): when the
// environment variable LCCALC_REPORT_SHOWN is set, the first time `window` is
// exposed on the screen the program writes one line to standard error,
// "lccalc: shown <nanoseconds since the Unix epoch>". Otherwise nothing.
void ReportWhenShown(QWidget* window);

}  // namespace lccalc
