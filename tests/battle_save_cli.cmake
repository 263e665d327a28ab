# The battle save from the command line: --save-at writes a level's save, --continue resumes it, and
# --continue without a save, or with one that cannot be read, says so and exits 2.
set(QUORVEX_SAVE_CLI ${CMAKE_CURRENT_BINARY_DIR}/battle-save-cli)
add_test(NAME battle_save_cli COMMAND ${CMAKE_COMMAND} -DQUORVEX=$<TARGET_FILE:quorvex> -DDIR=${QUORVEX_SAVE_CLI}
  -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/BattleSaveCli.cmake)
set_tests_properties(battle_save_cli PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
