# Sound effects and music: each recipe Assets/Sounds/<Name>.synth becomes "Sounds/<Name>.wav" in the
# asset tree (Assets/Sounds/Music/<Name>.synth becomes "Sounds/Music/<Name>.wav"). A sound is
# rendered again only when its recipe or the synthesiser changes.
file(GLOB_RECURSE QUORVEX_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/Sounds/*.synth)
set(QUORVEX_SOUND_FILES)
foreach(recipe IN LISTS QUORVEX_SOUND_RECIPES)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/Assets ${recipe})
  string(REGEX REPLACE "\\.synth$" ".wav" rel ${rel})
  set(out ${QUORVEX_ASSET_DIR}/${rel})
  add_custom_command(
    OUTPUT ${out}
    COMMAND quorvex_synth ${recipe} ${out}
    DEPENDS ${recipe} quorvex_synth
    COMMENT "Synthesising ${rel}"
    VERBATIM)
  list(APPEND QUORVEX_SOUND_FILES ${out})
endforeach()
add_custom_target(quorvex_sounds DEPENDS ${QUORVEX_SOUND_FILES})
add_dependencies(quorvex_assets quorvex_sounds)
