# The headless screenshot end to end: the menu at phone size drawn through GL with no display, and
# the test scene with no EGL library to be found, drawn by the software renderer instead.
set(QUORVEX_SHOTS ${CMAKE_CURRENT_BINARY_DIR}/screenshots)
set(QUORVEX_SHOT_ENV "QUORVEX_DATA_DIR=${QUORVEX_SHOTS}/data;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
add_test(NAME headless_screenshot_gl COMMAND ${CMAKE_COMMAND} -DQUORVEX=$<TARGET_FILE:quorvex>
  -DOUT=${QUORVEX_SHOTS}/menu-gl.png -DSIZE=1080x1920 -DVIA=opengl
  -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/HeadlessScreenshot.cmake)
add_test(NAME headless_screenshot_without_gl COMMAND ${CMAKE_COMMAND} -DQUORVEX=$<TARGET_FILE:quorvex>
  -DOUT=${QUORVEX_SHOTS}/test-software.png -DSIZE=540x960 -DVIA=software -DSCENE=test
  -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/HeadlessScreenshot.cmake)
set_tests_properties(headless_screenshot_gl PROPERTIES ENVIRONMENT "${QUORVEX_SHOT_ENV}")
set_tests_properties(headless_screenshot_without_gl PROPERTIES
  ENVIRONMENT "${QUORVEX_SHOT_ENV};SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1")
