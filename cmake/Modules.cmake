# quillmoor_module(NAME [USES modules...] [LIBRARIES libraries...] [EXCLUDE regex])
#
# Makes the library NAME from the sources under the current directory. Its headers are reached as
# "NAME/..." through a link that only its users have on their include path, so an include against
# the direction of dependence fails to build. LIBRARIES stay private to the module.
function(quillmoor_module name)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "EXCLUDE" "USES;LIBRARIES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(module_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${module_EXCLUDE})
  endif()

  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includes}/${name} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC ${module_USES} PRIVATE ${module_LIBRARIES})
endfunction()
