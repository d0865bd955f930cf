# Writes a C++ source that holds bitmaps FIRST to LAST of FOLDER (bitmapN.bmp) as byte arrays,
# behind kelvar::embeddedBitmap(number), for programs that must not read them from the build tree.
# cmake -DFOLDER=<bitmaps> -DFIRST=<n> -DLAST=<n> -DOUTPUT=<file.cpp> -P EmbedBitmaps.cmake
set(arrays "")
set(cases "")
foreach(number RANGE ${FIRST} ${LAST})
  file(READ "${FOLDER}/bitmap${number}.bmp" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Lines of 24 bytes keep the file readable in an editor.
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr std::uint8_t bitmap${number}[] = {\n    ${bytes}\n};\n")
  string(APPEND cases "    case ${number}: return bitmap${number};\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by cmake/EmbedBitmaps.cmake from the generated bitmaps.
#include \"EmbeddedBitmaps.h\"

namespace kelvar {
namespace {

${arrays}
} // namespace

std::span<const std::uint8_t> embeddedBitmap(std::uint16_t number)
{
    switch (number) {
${cases}    default: return {};
    }
}

} // namespace kelvar
")
# Rewritten only when it changes, so the program is not relinked for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
