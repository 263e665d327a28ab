# The translations text asset, copied into the asset tree as it stands.
set(TRANSLATIONS_SRC ${CMAKE_SOURCE_DIR}/Assets/Translations/Translations.txt)
set(TRANSLATIONS_OUT ${QUORVEX_ASSET_DIR}/Translations/Translations.txt)
add_custom_command(OUTPUT ${TRANSLATIONS_OUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVEX_ASSET_DIR}/Translations
  COMMAND ${CMAKE_COMMAND} -E copy ${TRANSLATIONS_SRC} ${TRANSLATIONS_OUT}
  DEPENDS ${TRANSLATIONS_SRC}
  COMMENT "Copying the translations" VERBATIM)
add_custom_target(quorvex_translations DEPENDS ${TRANSLATIONS_OUT})
add_dependencies(quorvex_assets quorvex_translations)
