# Writes the two ICO files as C++ byte arrays: cmake -DOUT=... -DMAKER=... -DDEVICE=... -P embed.cmake
function(to_array path var out)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${out} "inline constexpr uint8_t ${var}[] = {${bytes}};\n" PARENT_SCOPE)
endfunction()
to_array("${MAKER}" kMakerIco maker)
to_array("${DEVICE}" kDeviceIco device)
file(WRITE "${OUT}" "// Generated from resources/maker.ico and resources/device.ico.\n#pragma once\n#include <cstdint>\nnamespace torvelin::resources {\n${maker}${device}}  // namespace torvelin::resources\n")
