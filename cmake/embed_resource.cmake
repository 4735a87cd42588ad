# Turns one file into a C++ source that registers it as a named resource.
# Called as: cmake -DNAME=TFORM1 -DINPUT=file -DOUTPUT=file.cpp -P embed_resource.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"#include \"platform/vcl/resources.h\"\n"
"namespace {\n"
"const unsigned char data[] = {\n${bytes}0};\n"
"const vcl::ResourceRegistration registration(\"${NAME}\", data, ${size});\n"
"}  // namespace\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
