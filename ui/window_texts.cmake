# Makes window_texts_data.h, the C++ form of window_texts.json, when CMake
# configures (again whenever the JSON changes): the windows are built from
# the same texts as the web page, with nothing but CMake.
#   lccalc_generate_window_texts(JSON OUTPUT)
function(lccalc_generate_window_texts json output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json})
  file(READ ${json} doc)
  string(JSON count LENGTH "${doc}" windows)
  if(count EQUAL 0)
    message(FATAL_ERROR "${json}: no windows")
  endif()
  math(EXPR last "${count} - 1")
  # Texts go into raw string literals, which need no escapes; a text that
  # could end one early is refused.
  set(delimiter "lccalc_text")
  # What each unit is called, under its key; a field names its unit by key.
  string(JSON unit_count LENGTH "${doc}" units)
  math(EXPR last_unit "${unit_count} - 1")
  set(units "")
  foreach(u RANGE ${last_unit})
    string(JSON key MEMBER "${doc}" units ${u})
    string(JSON name GET "${doc}" units "${key}")
    string(APPEND units "    {R\"${delimiter}(${key})${delimiter}\", R\"${delimiter}(${name})${delimiter}\"},\n")
    string(FIND "${key}${name}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${json}: the unit ${key} holds \")${delimiter}\"")
    endif()
  endforeach()
  set(code "// Made by ui/window_texts.cmake from ui/window_texts.json; edit that file.\n#pragma once\n\nnamespace lccalc {\n")
  set(all "")
  foreach(i RANGE ${last})
    set(texts "")
    foreach(key form calculator caption hint button)
      string(JSON value GET "${doc}" windows ${i} ${key})
      set(${key} "${value}")
      string(APPEND texts "${value}")
    endforeach()
    string(JSON field_count LENGTH "${doc}" windows ${i} fields)
    math(EXPR last_field "${field_count} - 1")
    set(fields "")
    foreach(f RANGE ${last_field})
      string(JSON prompt GET "${doc}" windows ${i} fields ${f} 0)
      string(JSON unit_key GET "${doc}" windows ${i} fields ${f} 1)
      string(JSON unit ERROR_VARIABLE no_unit GET "${doc}" units "${unit_key}")
      if(no_unit)
        message(FATAL_ERROR "${json}: ${form} names the unit \"${unit_key}\", which \"units\" does not name")
      endif()
      string(APPEND texts "${prompt}${unit_key}${unit}")
      string(APPEND fields "    {R\"${delimiter}(${prompt})${delimiter}\", R\"${delimiter}(${unit_key})${delimiter}\", "
                           "R\"${delimiter}(${unit})${delimiter}\"},\n")
    endforeach()
    string(FIND "${texts}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${json}: a text of ${form} holds \")${delimiter}\"")
    endif()
    if(NOT form MATCHES "^[A-Za-z][A-Za-z0-9]*$")
      message(FATAL_ERROR "${json}: \"${form}\" is not a window name")
    endif()
    string(APPEND code "
inline constexpr FieldTexts k${form}Fields[] = {
${fields}};
inline constexpr WindowTexts k${form}Texts = {
    \"${form}\", CalculatorNamed(R\"${delimiter}(${calculator})${delimiter}\"),
    R\"${delimiter}(${caption})${delimiter}\",
    R\"${delimiter}(${hint})${delimiter}\",
    k${form}Fields,
    R\"${delimiter}(${button})${delimiter}\",
};
")
    string(APPEND all "&k${form}Texts, ")
  endforeach()
  string(APPEND code "
inline constexpr UnitName kUnitNames[] = {
${units}};

// In the order of the main window's buttons.
inline constexpr const WindowTexts* kWindowTexts[] = {${all}};

}  // namespace lccalc
")
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${output} CONTENT "${code}" @ONLY)
endfunction()
