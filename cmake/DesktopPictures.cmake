# The desktop's shipped pictures: the big ones as QOI, beside the generated assets, made from
# their PNGs at build time (the desktop backend reads a QOI in place of the PNG of that path).
# Included from src/CMakeLists.txt after the desktop backend.

set(VORTELLO_QOI_PICTURES Backgrounds/splash Backgrounds/menu Backgrounds/game Backgrounds/game_portrait GUI/Textures/splash)

add_executable(vortello_pack_picture platform/sdl/packer/pack_picture.cpp)
target_link_libraries(vortello_pack_picture PRIVATE vortello_sdl PkgConfig::SDL2_IMAGE)
vortello_warnings(vortello_pack_picture)

set(qoi_files)
foreach(picture ${VORTELLO_QOI_PICTURES})
  set(png ${PROJECT_SOURCE_DIR}/assets/${picture}.png)
  set(qoi ${PROJECT_BINARY_DIR}/assets/${picture}.qoi)
  get_filename_component(qoi_dir ${qoi} DIRECTORY)
  add_custom_command(OUTPUT ${qoi}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qoi_dir}
    COMMAND vortello_pack_picture ${png} ${qoi}
    DEPENDS vortello_pack_picture ${png}
    COMMENT "Packing ${picture} for the desktop")
  list(APPEND qoi_files ${qoi})
endforeach()
add_custom_target(vortello_desktop_pictures ALL DEPENDS ${qoi_files})
add_dependencies(vortello vortello_desktop_pictures)
