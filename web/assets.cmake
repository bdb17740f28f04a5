# Lays out the web page in OUTPUT_DIR beside the built vortello.js and vortello.wasm: the page's
# own files, the game's pictures and sounds, the font with its licence, the list of what the
# page loads (assets.json) and the service worker with the list of what it keeps offline.
#   cmake -DSOURCE_DIR=... -DBUILD_ASSETS_DIR=... -DOUTPUT_DIR=... -P web/assets.cmake
cmake_minimum_required(VERSION 3.20)

set(WEB_DIR ${SOURCE_DIR}/web)
file(MAKE_DIRECTORY ${OUTPUT_DIR}/assets ${OUTPUT_DIR}/icons)
file(COPY ${WEB_DIR}/index.html ${WEB_DIR}/page.js ${WEB_DIR}/page.css ${WEB_DIR}/manifest.webmanifest
     DESTINATION ${OUTPUT_DIR})
file(GLOB ICONS ${WEB_DIR}/icons/*.png)
file(COPY ${ICONS} DESTINATION ${OUTPUT_DIR}/icons)

# Pictures and sounds under their resource paths; the art sources stay behind.
file(GLOB_RECURSE PICTURES RELATIVE ${SOURCE_DIR}/assets ${SOURCE_DIR}/assets/*.png)
file(GLOB_RECURSE SOUNDS RELATIVE ${SOURCE_DIR}/assets ${SOURCE_DIR}/assets/*.wav)
list(FILTER PICTURES EXCLUDE REGEX "^art/")
list(FILTER SOUNDS EXCLUDE REGEX "^art/")
list(SORT PICTURES)
list(SORT SOUNDS)
foreach(file IN LISTS PICTURES SOUNDS)
  get_filename_component(dir ${file} DIRECTORY)
  file(COPY ${SOURCE_DIR}/assets/${file} DESTINATION ${OUTPUT_DIR}/assets/${dir})
endforeach()
file(COPY ${BUILD_ASSETS_DIR}/GUI/Fonts/RobotoBold.ttf ${BUILD_ASSETS_DIR}/GUI/Fonts/RobotoBold.copyright
     DESTINATION ${OUTPUT_DIR}/assets/GUI/Fonts)

# A JSON array of resource paths: the files without their extension.
function(json_paths out)
  set(items "")
  foreach(file IN LISTS ARGN)
    string(REGEX REPLACE "\\.[a-z]+$" "" path ${file})
    list(APPEND items "\"${path}\"")
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()
json_paths(PICTURE_PATHS ${PICTURES})
json_paths(SOUND_PATHS ${SOUNDS})
file(WRITE ${OUTPUT_DIR}/assets.json.new
     "{\n  \"pictures\": ${PICTURE_PATHS},\n  \"sounds\": ${SOUND_PATHS},\n  \"fonts\": [\"GUI/Fonts/RobotoBold\"]\n}\n")
file(COPY_FILE ${OUTPUT_DIR}/assets.json.new ${OUTPUT_DIR}/assets.json ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT_DIR}/assets.json.new)

# The service worker keeps every file of the page; its cache is named by their content, so a
# new build replaces what phones kept.
file(GLOB_RECURSE KEPT RELATIVE ${OUTPUT_DIR} ${OUTPUT_DIR}/*)
list(FILTER KEPT EXCLUDE REGEX "^sw\\.js$")
list(SORT KEPT)
set(hashes "")
set(files "\"./\"")
foreach(file IN LISTS KEPT)
  file(SHA256 ${OUTPUT_DIR}/${file} hash)
  string(APPEND hashes "${file}=${hash}\n")
  string(APPEND files ",\n  \"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "[\n  ${files}\n]")
configure_file(${WEB_DIR}/sw.js.in ${OUTPUT_DIR}/sw.js @ONLY)
