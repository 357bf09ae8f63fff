# Every library comes from Debian's packages; tools/setup.sh installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)

foreach(package fmt spdlog glm nlohmann_json yaml-cpp date CLI11 CURL SQLite3 GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()
