# Runs kazoru-solve on a puzzle file with a contradiction, a damaged puzzle file and a text
# puzzle: the two good files are reported as expected_report.txt holds, the damaged one on
# standard error with exit status 2.
#   cmake -DCOMMAND=<kazoru-solve> -P CheckReport.cmake   (in this directory)
execute_process(
    COMMAND ${COMMAND} contradiction.kzx damaged.kzx classic.txt
    OUTPUT_VARIABLE report
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
file(READ expected_report.txt expected)
if(NOT report STREQUAL expected)
    message(FATAL_ERROR "report differs from expected_report.txt:\n${report}")
endif()
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, expected 2")
endif()
if(NOT errors STREQUAL "damaged.kzx: '12x' は整数ではありません\n")
    message(FATAL_ERROR "unexpected standard error: ${errors}")
endif()
