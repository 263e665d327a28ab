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
list(APPEND ART_OUTPUTS ${LAND_ATLAS_PNG} ${CLOUD_ATLAS_PNG})

add_custom_target(quorvex_art DEPENDS ${ART_OUTPUTS})
add_dependencies(quorvex_assets quorvex_art)

# Not part of the build: `cmake --build --preset release --target art_preview` writes random fields
# of land tiles per class to build/<preset>/art/LandPreview.png for checking seams by eye.
add_custom_target(art_preview
  COMMAND quorvex_artgen preview ${LAND_ATLAS_PNG} ${ART_WORK_DIR}/LandPreview.png 2
  DEPENDS ${LAND_ATLAS_PNG} VERBATIM)
