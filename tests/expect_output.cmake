# Runs COMMAND (a list) and passes only when it ends with EXIT_STATUS (a
# number, or "nonzero" for any number but 0: a crash is no exit status) and
# its standard output and standard error match OUTPUT_PATTERN and
# ERROR_PATTERN (regular expressions; one left out is not checked).
#   cmake -DCOMMAND=prog;arg -DEXIT_STATUS=2 -DERROR_PATTERN=... -P expect_output.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(ok TRUE)
if(EXIT_STATUS STREQUAL "nonzero")
  if(NOT status MATCHES "^[1-9][0-9]*$")
    set(ok FALSE)
  endif()
elseif(NOT status STREQUAL EXIT_STATUS)
  set(ok FALSE)
endif()
if(DEFINED OUTPUT_PATTERN AND NOT out MATCHES "${OUTPUT_PATTERN}")
  set(ok FALSE)
endif()
if(DEFINED ERROR_PATTERN AND NOT err MATCHES "${ERROR_PATTERN}")
  set(ok FALSE)
endif()
if(NOT ok)
  message(FATAL_ERROR "exit status: ${status} (expected ${EXIT_STATUS})\n"
                      "standard output:\n${out}\nstandard error:\n${err}")
endif()
