# The build's check of calculator_fields.json must stop on a file that
# differs from the table: a copy with one unit changed (the inductance
# calculator's capacitance in nF, not pF) is checked and must be refused.
#   cmake -DPROGRAM=... -DJSON=calculator_fields.json -DCHECK=calculator_fields.cmake -DWORK=dir -P this
file(READ ${JSON} committed)
string(REPLACE "[\"capacitance\", \"pF\"" "[\"capacitance\", \"nF\"" changed "${committed}")
if(changed STREQUAL committed)
  message(FATAL_ERROR "the inductance calculator's capacitance in pF is not in ${JSON}")
endif()
file(WRITE ${WORK}/calculator_fields_changed.json "${changed}")
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DJSON=${WORK}/calculator_fields_changed.json
                        -P ${CHECK}
                RESULT_VARIABLE status ERROR_VARIABLE message)
# CMake wraps a message's lines where the paths make them long.
string(REGEX REPLACE "[ \t\r\n]+" " " message "${message}")
if(status EQUAL 0 OR NOT message MATCHES "does not match core/calculators/calculator_table.h")
  message(FATAL_ERROR "a changed calculator_fields.json passed the check (${status}): ${message}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DJSON=${JSON} -P ${CHECK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the committed calculator_fields.json failed the check")
endif()
