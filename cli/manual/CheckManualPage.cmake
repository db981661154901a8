# Renders a manual page with man -l as a reader sees it: the page names the tool, shows the
# usual sections and every option of its --help, and man warns about nothing.
#   cmake -DMAN=<man> -DPAGE=<file.1> -DTOOL=<name> -DCOMMAND=<the tool> -P CheckManualPage.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=100 MANPAGER=cat PAGER=cat ${MAN} -l ${PAGE}
    OUTPUT_VARIABLE page
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "man -l ${PAGE}: status ${status}\n${errors}")
endif()
# man turns hyphens into typographic ones in some locales; compare the plain form.
string(REPLACE "‐" "-" page "${page}")
string(REPLACE "−" "-" page "${page}")
execute_process(COMMAND ${COMMAND} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
foreach(expected "NAME" "${TOOL} -" "SYNOPSIS" "DESCRIPTION" ${options})
    string(FIND "${page}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${PAGE} rendered without '${expected}':\n${page}")
    endif()
endforeach()
