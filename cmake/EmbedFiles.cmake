# cmake -DOUTPUT=file.cpp -DFILES="a;b" -P EmbedFiles.cmake: a C++ source holding each file's bytes,
# found by its file name through kelvar::embeddedFile (frontend/web/EmbeddedFiles.h).
set(entries "")
set(arrays "")
set(index 0)
foreach(path IN LISTS FILES)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name ${path} NAME)
  file(SIZE ${path} size)
  string(APPEND arrays "const unsigned char file${index}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${name}\", {reinterpret_cast<const char*>(file${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by cmake/EmbedFiles.cmake.\n#include \"frontend/web/EmbeddedFiles.h\"\n\n"
  "#include <array>\n#include <utility>\n\nnamespace kelvar {\n\nnamespace {\n\n${arrays}\n"
  "const std::pair<std::string_view, std::span<const char>> files[] = {\n${entries}};\n\n} // namespace\n\n"
  "std::span<const char> embeddedFile(std::string_view name)\n{\n"
  "    for (const auto& [fileName, bytes] : files)\n        if (fileName == name)\n            return bytes;\n"
  "    return {};\n}\n\n} // namespace kelvar\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
