# Run by oy_embed_file: turns the bytes of INPUT into a C++ array named SYMBOL in OUTPUT.
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\nnamespace oy::embedded {\nextern const unsigned char ${SYMBOL}[] = {\n${bytes}\n};\nextern const unsigned long ${SYMBOL}Size = ${size};\n}  // namespace oy::embedded\n")
