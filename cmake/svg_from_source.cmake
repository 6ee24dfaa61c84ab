# Sanitizer builds rasterise SVGs with SDL2_image's own SVG reader built here from the Debian
# source of the installed version (script/svg-source), so AddressSanitizer sees its reads and
# libFuzzer its branches; other builds call the installed library, the same code.
option(QUARTET_SVG_FROM_SOURCE "Build SDL2_image's SVG rasteriser from its source" ${QUARTET_SANITIZE})
if(QUARTET_SVG_FROM_SOURCE AND TARGET quartet_sdl)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/script/svg-source
                  OUTPUT_VARIABLE svg_source OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE svg_source_failed)
  if(svg_source_failed OR NOT EXISTS "${svg_source}/IMG_svg.c")
    message(FATAL_ERROR "The SVG rasteriser's source could not be fetched (script/svg-source); "
                        "configure with -DQUARTET_SVG_FROM_SOURCE=OFF to use the installed one")
  endif()
  add_library(quartet_svg_raster STATIC ${svg_source}/IMG_svg.c)
  # Named apart from the installed library's functions; its own warnings are not ours.
  target_compile_options(quartet_svg_raster PRIVATE
    -include ${CMAKE_SOURCE_DIR}/platform/sdl/svg_source_names.h -w)
  target_compile_definitions(quartet_svg_raster PRIVATE LOAD_SVG)
  target_include_directories(quartet_svg_raster PRIVATE ${svg_source})
  target_link_libraries(quartet_svg_raster PRIVATE PkgConfig::SDL2)
  target_link_libraries(quartet_sdl PRIVATE quartet_svg_raster)
  target_compile_definitions(quartet_sdl PRIVATE QUARTET_SVG_FROM_SOURCE)
endif()
