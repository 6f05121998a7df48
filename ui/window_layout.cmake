# Makes window_layout_data.h, the C++ form of window_layout.json (which
# window runs which calculator), when CMake configures; a name the calculator
# table lacks stops the compilation (CalculatorNamed). The fields are the
# calculator's own.
#   lccalc_generate_window_layout(JSON OUTPUT)
function(lccalc_generate_window_layout json output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} doc)
  string(JSON count LENGTH "${doc}" windows)
  math(EXPR last "${count} - 1")
  set(forms "")
  foreach(i RANGE ${last})
    string(JSON form GET "${doc}" windows ${i} form)
    string(JSON calculator GET "${doc}" windows ${i} calculator)
    if(NOT "${form}${calculator}" MATCHES "^[A-Za-z0-9-]+$")
      message(FATAL_ERROR "${json}: \"${form}\", \"${calculator}\": names are letters, digits and '-'")
    endif()
    string(APPEND forms "    {\"${form}\", CalculatorNamed(\"${calculator}\")},\n")
  endforeach()
  set(code "// Made by ui/window_layout.cmake from ui/window_layout.json; edit that file.\n#pragma once\n\nnamespace lccalc {\n")
  string(APPEND code "\n// In the order of the main window's buttons.\ninline constexpr WindowForm kWindowForms[] = {\n${forms}};\n\n}  // namespace lccalc\n")
  file(CONFIGURE OUTPUT ${output} CONTENT "${code}" @ONLY)
endfunction()
