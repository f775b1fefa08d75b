# oy_embed_file(INPUT SYMBOL OUTPUT): writes OUTPUT, a C++ file defining
#   extern const unsigned char SYMBOL[]; extern const unsigned long SYMBOL##Size;
# in namespace oy::embedded, holding the bytes of INPUT. Regenerated when INPUT changes.
function(oy_embed_file input symbol output)
  if(NOT EXISTS "${input}")
    message(FATAL_ERROR "${input} is missing: install Debian's fonts-dejavu-core (make deps)")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DSYMBOL=${symbol} -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedFileScript.cmake
    DEPENDS "${input}" ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedFileScript.cmake
    COMMENT "Embedding ${input}"
    VERBATIM)
endfunction()
