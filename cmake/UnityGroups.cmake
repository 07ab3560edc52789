# Sources are compiled a few at a time as one translation unit, the files of
# one folder together, so that the headers they share (the standard library,
# Qt, GoogleTest, the model) are read once per group instead of once per file.
# What a file declares at file scope is therefore seen by the files after it
# in its group: the test UnityGroups.FileScopeNamesDifferWithinAFolder
# (tests/unity) checks every folder grouped here, whether or not this build
# groups them.
option(QO_UNITY_BUILD "Compile the sources of each folder in groups" ON)

# qo_unity_by_folder(<target> <batch size>): groups of up to <batch size>
# files of one folder of the target's sources. The folders are listed in the
# global property QO_UNITY_FOLDERS.
function(qo_unity_by_folder target batch)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    set_property(GLOBAL APPEND PROPERTY QO_UNITY_FOLDERS ${folder})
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
  if(NOT QO_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # g++ 12 at -O3 stopped with an internal compiler error ("in assign_temp")
  # on a call through an interface whose one implementation was in the same
  # group: speculative devirtualisation turns such a call into a guarded
  # direct call to that implementation, and a group brings implementations
  # and their callers together in any folder. Only that guess is turned off:
  # a call whose target is known is still made direct.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -fno-devirtualize-speculatively)
  endif()
endfunction()
