# tb_embed(TARGET NAME BASE DIR FILES f1 f2 ...): compiles the files into TARGET; at run time
# tb::embedded::find("relative/path") returns their bytes. Paths are relative to DIR.
function(tb_embed target name)
  cmake_parse_arguments(E "" "BASE" "FILES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${name}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND tb_embed_tool ${out} ${E_BASE} ${E_FILES}
    DEPENDS tb_embed_tool ${E_FILES}
    COMMENT "Embedding ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PUBLIC tb_embedded)
endfunction()
