# cmake -DQUORVEX=... -DDIR=... -P BattleSaveCli.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(ENV{QUORVEX_DATA_DIR} ${DIR})

function(run expected_rc)
  execute_process(COMMAND ${QUORVEX} --headless ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "quorvex ${ARGN}: exit ${rc}, not ${expected_rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text where)
  string(FIND "${where}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${text}\" in:\n${where}")
  endif()
endfunction()

run(2 --battle 0 --continue)
expect("--continue: no battle to resume on level 0: level 0 has no battle save" "${err}")

run(0 --battle 0 --seed 1 --save-at 1.5)
expect("saved level 0 at 90.0 s of battle clock to ${DIR}/levelProgress0.dat" "${out}")
if(NOT EXISTS ${DIR}/levelProgress0.dat)
  message(FATAL_ERROR "no levelProgress0.dat")
endif()

# Resumed where it stood: ten more seconds on the clock after 600 frames.
run(0 --battle 0 --continue --frames 600)
expect("clock 100.0 s" "${out}")

# Saved again from the resumed battle, and resumed once more.
run(0 --battle 0 --continue --save-at 2)
expect("saved level 0 at 120.0 s" "${out}")

file(WRITE ${DIR}/levelProgress0.dat "not a battle")
run(2 --battle 0 --continue)
expect("--continue: no battle to resume on level 0: not a serialization stream" "${err}")
# The failed read cleared the level's flag for good; the file stays until the next save.
run(2 --battle 0 --continue)
expect("level 0 has no battle save" "${err}")
file(READ ${DIR}/levelProgress0.dat kept)
if(NOT kept STREQUAL "not a battle")
  message(FATAL_ERROR "the unreadable file was not kept")
endif()
