# Sources are compiled a few at a time as one translation unit, the files of
# one folder together, so that the headers they share (the standard library,
# Qt, GoogleTest, the model) are read once per group instead of once per file.
# Names in a file's anonymous namespace are therefore seen by the files after
# it in its group: they must differ within a folder.
option(QO_UNITY_BUILD "Compile the sources of each folder in groups" ON)

# qo_unity_by_folder(<target> <batch size>): groups of up to <batch size>
# files of one folder of the target's sources.
function(qo_unity_by_folder target batch)
  if(NOT QO_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR group "${count_${key}} / ${batch}")
    math(EXPR count_${key} "${count_${key}} + 1")
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${dir} OUTPUT_VARIABLE relative)
    string(MAKE_C_IDENTIFIER "${relative}_${group}" name)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${name})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
