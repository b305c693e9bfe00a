# Plays a scenario that must fail: the game exits non-zero and says why. RUN is the command,
# "|"-separated; MESSAGE a text the error output must hold.
string(REPLACE "|" ";" run "${RUN}")
execute_process(COMMAND ${run} OUTPUT_VARIABLE events ERROR_VARIABLE errors RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "the scenario passed; it must fail with \"${MESSAGE}\"")
endif()
string(FIND "${errors}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the scenario failed, but without \"${MESSAGE}\":\n${errors}")
endif()
