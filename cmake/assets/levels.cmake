# The campaign levels' layer images, made from their text sources at build time.
set(QUORVEX_LEVEL_LAYERS LandType Pavement Buildings Resources TurretDefenceBugSpawn SpecialItems)
set(QUORVEX_LEVEL_OUTPUTS)
foreach(n RANGE 0 21)
  set(src ${CMAKE_SOURCE_DIR}/Assets/Levels/Level_${n}.txt)
  set(out ${QUORVEX_ASSET_DIR}/Textures/Levels/Level_${n})
  set(pngs)
  foreach(layer IN LISTS QUORVEX_LEVEL_LAYERS)
    list(APPEND pngs ${out}/${layer}.png)
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND levelgen ${src} ${out}
    DEPENDS levelgen ${src}
    COMMENT "Level ${n} map images"
    VERBATIM)
  list(APPEND QUORVEX_LEVEL_OUTPUTS ${pngs})
endforeach()
# The sandbox paints its own land, buildings, resources and spawns; these two stay blank.
set(sandbox ${QUORVEX_ASSET_DIR}/Textures/Levels/Level_99)
add_custom_command(OUTPUT ${sandbox}/Pavement.png ${sandbox}/SpecialItems.png
  COMMAND levelgen --blank ${sandbox}
  DEPENDS levelgen
  COMMENT "Sandbox blank layers"
  VERBATIM)
list(APPEND QUORVEX_LEVEL_OUTPUTS ${sandbox}/Pavement.png ${sandbox}/SpecialItems.png)
add_custom_target(quorvex_levels DEPENDS ${QUORVEX_LEVEL_OUTPUTS})
add_dependencies(quorvex_assets quorvex_levels)
