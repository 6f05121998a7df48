# Holds core/calculators/calculator_fields.json to the calculator table, in
# every build (the web page's too, where the program runs under the
# toolchain's emulator): the Python readers take the fields, their units
# and rules from that file, and the table is where they are stated.
#   cmake [-DEMULATOR=...] -DPROGRAM=lccalc_calculator_fields_json -DJSON=calculator_fields.json [-DWRITE=ON]
#         -P calculator_fields.cmake
# WRITE=ON writes the file anew from the table instead of comparing.
set(writer ${EMULATOR} ${PROGRAM})
execute_process(COMMAND ${writer} OUTPUT_VARIABLE table_json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "calculator_fields: ${writer} failed (${status})")
endif()
if(WRITE)
  file(WRITE ${JSON} "${table_json}")
  return()
endif()
file(READ ${JSON} committed)
if(NOT committed STREQUAL table_json)
  string(REPLACE ";" " " command "${writer}")
  message(FATAL_ERROR "${JSON} does not match core/calculators/calculator_table.h. "
    "Write it anew from the table: ${command} > ${JSON}")
endif()
