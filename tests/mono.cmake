# The MS-NRBF peer: a C# program run by Mono checks our save files and writes its own for us to
# read. Built and tested only where mcs and mono are found; the tests skip otherwise.
find_program(QUORVEX_MCS mcs)
find_program(QUORVEX_MONO mono)
if(QUORVEX_MCS AND QUORVEX_MONO)
  set(QUORVEX_PEER_DIR ${CMAKE_CURRENT_BINARY_DIR}/peer)
  set(QUORVEX_PEER_EXE ${QUORVEX_PEER_DIR}/Quorvex.exe)
  add_custom_command(OUTPUT ${QUORVEX_PEER_EXE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_PEER_DIR}
    COMMAND ${QUORVEX_MCS} -nologo -out:${QUORVEX_PEER_EXE} ${CMAKE_CURRENT_SOURCE_DIR}/peer/Quorvex.cs
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/peer/Quorvex.cs
    COMMENT "Building the Mono save-file peer")
  add_custom_target(quorvex_peer ALL DEPENDS ${QUORVEX_PEER_EXE})
  add_dependencies(quorvex_tests quorvex_peer)
  target_compile_definitions(quorvex_tests PRIVATE
    QUORVEX_MONO="${QUORVEX_MONO}" QUORVEX_PEER_EXE="${QUORVEX_PEER_EXE}")
  # The peer's checker accepts its own files and notices a changed value and a lost reference.
  add_test(NAME nrbf_mono_peer_selftest COMMAND ${QUORVEX_MONO} ${QUORVEX_PEER_EXE} selftest ${QUORVEX_PEER_DIR})
else()
  message(STATUS "mcs or mono not found: the Mono save-file peer tests are skipped")
endif()
