# Art: hand-drawn SVGs under Assets/Art are rasterised by rsvg-convert to the same path in the asset
# tree (Assets/Art/Textures/X.svg -> Textures/X.png, a ".meta" beside it is copied along); the land
# and cloud atlases come from the generator in tools/art. One command per file, so only what changed
# is redone.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ART_SOURCE_DIR ${CMAKE_SOURCE_DIR}/Assets/Art)
set(ART_WORK_DIR ${CMAKE_BINARY_DIR}/art)
set(ART_OUTPUTS)

file(GLOB_RECURSE ART_SVGS CONFIGURE_DEPENDS ${ART_SOURCE_DIR}/*.svg)
foreach(svg IN LISTS ART_SVGS)
  file(RELATIVE_PATH rel ${ART_SOURCE_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  set(png ${QUORVEX_ASSET_DIR}/${rel_png})
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rasterising ${rel}" VERBATIM)
  list(APPEND ART_OUTPUTS ${png})
endforeach()

file(GLOB_RECURSE ART_METAS CONFIGURE_DEPENDS ${ART_SOURCE_DIR}/*.meta)
foreach(meta IN LISTS ART_METAS)
  file(RELATIVE_PATH rel ${ART_SOURCE_DIR} ${meta})
  add_custom_command(OUTPUT ${QUORVEX_ASSET_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${meta} ${QUORVEX_ASSET_DIR}/${rel}
    DEPENDS ${meta} VERBATIM)
  list(APPEND ART_OUTPUTS ${QUORVEX_ASSET_DIR}/${rel})
endforeach()

set(LAND_ATLAS_SVG ${ART_WORK_DIR}/LandAtlas.svg)
set(LAND_ATLAS_PNG ${QUORVEX_ASSET_DIR}/Textures/Land/LandAtlas.png)
set(CLOUD_ATLAS_PNG ${QUORVEX_ASSET_DIR}/Textures/Clouds/CloudAtlas.png)
add_custom_command(OUTPUT ${LAND_ATLAS_SVG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_WORK_DIR}
  COMMAND quorvex_artgen land ${LAND_ATLAS_SVG}
  DEPENDS quorvex_artgen
  COMMENT "Generating the land atlas" VERBATIM)
add_custom_command(OUTPUT ${LAND_ATLAS_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_ASSET_DIR}/Textures/Land
  COMMAND ${RSVG_CONVERT} -o ${LAND_ATLAS_PNG} ${LAND_ATLAS_SVG}
  DEPENDS ${LAND_ATLAS_SVG}
  COMMENT "Rasterising the land atlas" VERBATIM)
add_custom_command(OUTPUT ${CLOUD_ATLAS_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_ASSET_DIR}/Textures/Clouds
  COMMAND quorvex_artgen clouds ${CLOUD_ATLAS_PNG}
  DEPENDS quorvex_artgen
  COMMENT "Generating the cloud atlas" VERBATIM)
set(CAMPAIGN_ATLAS_PNG ${QUORVEX_ASSET_DIR}/Textures/GlobalMap/GlobalMapAtlas.png)
set(CAMPAIGN_MAP_PNG ${QUORVEX_ASSET_DIR}/Textures/GlobalMap/GlobalMap.png)
add_custom_command(OUTPUT ${CAMPAIGN_ATLAS_PNG} ${CAMPAIGN_MAP_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_ASSET_DIR}/Textures/GlobalMap
  COMMAND quorvex_artgen campaign ${CAMPAIGN_ATLAS_PNG} ${CAMPAIGN_MAP_PNG}
  DEPENDS quorvex_artgen
  COMMENT "Generating the campaign map's atlas and landscape" VERBATIM)
list(APPEND ART_OUTPUTS ${LAND_ATLAS_PNG} ${CLOUD_ATLAS_PNG} ${CAMPAIGN_ATLAS_PNG} ${CAMPAIGN_MAP_PNG})

# Unit sheets, bases and turret tops: the generator writes one SVG per sprite and the ".meta" files
# straight into the tree; each SVG is rasterised when the generator changed. The list is the
# generator's; the art test loads every one of them.
set(GENERATED_SPRITES)
foreach(kind LOADER WATER REPAIR DEFENDER ATTACKER)
  foreach(m 0 1 2)
    list(APPEND GENERATED_SPRITES Textures/Units/ANT/ANT_${kind}_${m})
  endforeach()
endforeach()
list(APPEND GENERATED_SPRITES Textures/Units/ANT/ANT_TROOPER_0)
foreach(kind LOADER MINER DEFENDER ATTACKER PATROLLING)
  foreach(m 0 1 2)
    list(APPEND GENERATED_SPRITES Textures/Units/ROBOT/ROBOT_${kind}_${m})
  endforeach()
endforeach()
foreach(kind BUG_SMALL BUG_MEDIUM BUG_LARGE SPIDER)
  list(APPEND GENERATED_SPRITES Textures/Units/BUG/${kind})
endforeach()
foreach(faction ANT ROBOT BUG)
  foreach(place BOTTOM MIDDLE TOP)
    list(APPEND GENERATED_SPRITES Textures/Buildings/BASE/Base_${faction}_${place})
  endforeach()
endforeach()
list(APPEND GENERATED_SPRITES Textures/Buildings/Base/Base_BUG_TOP)
foreach(turret TURRET_CANNON TURRET_ROCKET_LAUNCHER)
  foreach(faction ANT ROBOT)
    list(APPEND GENERATED_SPRITES Textures/Buildings/Turrets/${turret}_${faction})
  endforeach()
endforeach()

# Icons of the buttons and panels, the crates, shots, markers and effect circles.
foreach(a TURRET_CANNON TURRET_ROCKET_LAUNCHER LIGHTNING_FIELD BOMB_THAT_EXPLODES_WHEN_THE_BASE_IS_CAPTURED
    SECOND_RESOURCE_DRILL CAMMO_TO_HIDE_BASE GEM_MULTIPLIER PROCESSOR_TO_MAKE_PRODUCTION_FASTER GEM_TO_ENERGY
    ENERGY_REACTOR MEGAPHONE_TO_ATTRACKT_ENEMY_TO_BASE INSTRUCTIONS_TO_GIVE_MORE_RESOURCE WRENCH)
  list(APPEND GENERATED_SPRITES Textures/Artifacts/${a})
endforeach()
foreach(p BASE_HEALING ANT_TROOPERS POWER_FREEZE BASE_DAMAGE ORBIT_STRIKE POWER_FIRE POWER_RESOURCE_REGROWING
    CancelPowerSprite)
  list(APPEND GENERATED_SPRITES Textures/Powers/${p})
endforeach()
foreach(u BASE_HP BASE_PRODUCTION_SPEED BASE_NUMBER_OF_UNITS)
  list(APPEND GENERATED_SPRITES Textures/Buildings/Upgrades/${u})
endforeach()
foreach(r ENERGY ORE WATER GEM UNIT_PROMOTION UNIT_SPEED UNIT_DOUBLE)
  list(APPEND GENERATED_SPRITES Textures/UI/ResourceIcon/${r}_icon)
endforeach()
foreach(c ResourceContainer LightContainer TimeSpeedContainer RobotContainer ResourceContainerOpened
    RobotContainerOpened)
  list(APPEND GENERATED_SPRITES Textures/Containers/${c})
endforeach()
list(APPEND GENERATED_SPRITES Textures/UI/AntsIcon Textures/UI/RobotsIcon Textures/UI/BugIcon2
  Textures/Bullets/CannonShot Textures/Bullets/AcidShot Textures/Bullets/Rocket Textures/UI/BugSpawnPoint
  Textures/UI/RangeCircle Textures/VFX/LightCircle Textures/WhiteCircleGradient)

set(SPRITES_STAMP ${ART_WORK_DIR}/sprites.stamp)
set(SPRITE_SVGS)
set(SPRITE_METAS)
foreach(rel IN LISTS GENERATED_SPRITES)
  list(APPEND SPRITE_SVGS ${ART_WORK_DIR}/${rel}.svg)
  list(APPEND SPRITE_METAS ${QUORVEX_ASSET_DIR}/${rel}.meta)
endforeach()
add_custom_command(OUTPUT ${SPRITES_STAMP}
  BYPRODUCTS ${SPRITE_SVGS} ${SPRITE_METAS}
  COMMAND quorvex_artgen sprites ${ART_WORK_DIR} ${QUORVEX_ASSET_DIR} ${SPRITES_STAMP}
  DEPENDS quorvex_artgen
  COMMENT "Generating the unit, building, icon and field sprites" VERBATIM)
foreach(rel IN LISTS GENERATED_SPRITES)
  set(png ${QUORVEX_ASSET_DIR}/${rel}.png)
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${RSVG_CONVERT} -o ${png} ${ART_WORK_DIR}/${rel}.svg
    DEPENDS ${SPRITES_STAMP}
    COMMENT "Rasterising ${rel}" VERBATIM)
  list(APPEND ART_OUTPUTS ${png})
endforeach()
list(APPEND ART_OUTPUTS ${SPRITES_STAMP})

add_custom_target(quorvex_art DEPENDS ${ART_OUTPUTS})
add_dependencies(quorvex_assets quorvex_art)

# Not part of the build: `cmake --build --preset release --target art_preview` writes random fields
# of land tiles per class to build/<preset>/art/LandPreview.png for checking seams by eye.
add_custom_target(art_preview
  COMMAND quorvex_artgen preview ${LAND_ATLAS_PNG} ${ART_WORK_DIR}/LandPreview.png 2
  DEPENDS ${LAND_ATLAS_PNG} VERBATIM)

# Not part of the build: `cmake --build --preset release --target units_picture` redraws
# docs/units.png, the contact sheet of every unit kind's frames, the bases and the turrets.
add_custom_target(units_picture
  COMMAND quorvex_artgen contact ${QUORVEX_ASSET_DIR} ${ART_WORK_DIR}/units.svg
  COMMAND ${RSVG_CONVERT} -o ${CMAKE_SOURCE_DIR}/docs/units.png ${ART_WORK_DIR}/units.svg
  DEPENDS quorvex_art VERBATIM)

# Not part of the build: `cmake --build --preset release --target icons_picture` redraws
# docs/icons.png, the icons at button size and at 60 pixels, the crates, shots and effect circles.
add_custom_target(icons_picture
  COMMAND quorvex_artgen iconcontact ${QUORVEX_ASSET_DIR} ${ART_WORK_DIR}/icons.svg
  COMMAND ${RSVG_CONVERT} -o ${CMAKE_SOURCE_DIR}/docs/icons.png ${ART_WORK_DIR}/icons.svg
  DEPENDS quorvex_art VERBATIM)
