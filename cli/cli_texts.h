// The command line's own words, in each language the program has (the
// "cli." texts of languages/*.json): the help around the list of
// calculators, the usage errors, the reasons of batch errors and the lines
// that say why a field was refused. The calculators' names, fields, units
// and summaries come from the core's table; the answers' texts (the result
// lines, "Введено неверное значение !", the fault messages) are the core's.
//
// "%1", "%2"... in a text stand for the values that FillText puts in, so
// that a language may order them as it needs. A text made of lines has no
// newline after its last one.
#pragma once

#include <string_view>

#include "core/calculators/calculator_table.h"
#include "languages/language_texts.h"

namespace lccalc::cli {

struct CliTexts {
    std::string_view helpHead;  // before the list of calculators; %1 the languages, a line each
    // After it, up to the end with the notes: %1 the invalid-input text, %2
    // and %3 the units nF and µH, %4 the result of `frequency 0.47 22`.
    std::string_view helpBody;

    // A usage error: %1 the reason, %2 the calculators' names.
    std::string_view usageError;
    std::string_view noCalculator;
    std::string_view helpTakesNoArguments;
    std::string_view versionTakesNoArguments;
    std::string_view batchTakesOnlyNotes;
    std::string_view unknownOption;      // %1 the option
    std::string_view unknownCalculator;  // %1 the name
    std::string_view missingLanguage;    // %1 the languages there are
    std::string_view unknownLanguage;    // %1 the code given, %2 the languages there are
    std::string_view languageTwice;

    // Batch answers: error<TAB>reason.
    std::string_view emptyLine;
    std::string_view noTab;
    std::string_view unknownCalculatorInLine;  // %1 the name, quoted
    std::string_view didYouMean;               // %1 a calculator's name

    // A refused field: %1 its number, %2 its name and unit as the help
    // lists them, %3 the reason.
    std::string_view refusedField;
    std::string_view emptyField;
    std::string_view characterNotAccepted;  // %1 the position, %2 the character, quoted
    std::string_view endsTooEarly;
    std::string_view notGreaterThanZero;
    std::string_view belowSmallestValue;
    std::string_view tooLargeToStore;

    std::string_view lowerBound;   // standard error, after a turns result that is a lower bound
    std::string_view writeFailed;  // %1 the system's reason
    std::string_view readFailed;
};

// The texts of a language of Languages(), gathered once when the program is
// built.
const CliTexts& CliTextsOf(const Language& language);

// The calculator's one line in the help ("cli.summary.<name>").
std::string_view CalculatorSummary(const Language& language, const Calculator& calculator);

}  // namespace lccalc::cli
