// The command line's own words, in one table a language: the help around
// the list of calculators, the reasons of batch errors and the lines that
// say why a field was refused. The calculators' names, fields, units and
// summaries come from the core's table; the windows' texts (the result
// lines, "Введено неверное значение !", the fault messages) are the
// program's own and never pass through here.
//
// "%1", "%2"... in a text stand for the values that Fill puts in, so that a
// language may order them as it needs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lccalc::cli {

struct CliTexts {
    std::string_view helpHead;  // before the list of calculators
    std::string_view helpBody;  // after it, up to the end with the notes

    // Batch answers: error<TAB>reason.
    std::string_view emptyLine;
    std::string_view noTab;
    std::string_view unknownCalculator;  // %1 the name, quoted
    std::string_view didYouMean;         // %1 a calculator's name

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

// The texts of the language in use.
const CliTexts& Texts();

// pattern with each %N replaced by values[N - 1]; a % followed by anything
// else stays as it stands.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace lccalc::cli
