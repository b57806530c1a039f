# At the end of every configure, writes what each target below src/ links, for
# tools/check-layers: one line per target in <build>/quorvel-links.txt,
#   name|folder of its CMakeLists.txt, relative to the source tree|links
# with the links as CMake holds them (a list, perhaps with generator
# expressions around target names).
function(quorvel_write_links)
  set(folders "${CMAKE_SOURCE_DIR}/src")
  set(lines "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${folder}")
    foreach(target IN LISTS targets)
      get_target_property(direct ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      set(links "")
      foreach(part IN ITEMS direct interface)
        if(${part})
          list(APPEND links ${${part}})
        endif()
      endforeach()
      string(APPEND lines "${target}|${rel}|${links}\n")
    endforeach()
  endwhile()
  file(WRITE "${CMAKE_BINARY_DIR}/quorvel-links.txt" "${lines}")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL quorvel_write_links)
